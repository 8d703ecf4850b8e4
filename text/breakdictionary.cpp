#include "text/breakdictionary.h"

#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace tarnovel {

const char* useOwnBreakDictionary() {
    if (std::getenv("LIBTHAI_DICTDIR"))
        return nullptr;
    std::error_code error;
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error)
        return nullptr;
    // A program of the build tree takes that tree's dictionary, never an
    // installed one of another build; an installed program, the one in
    // <prefix>/share/tarnovel beside <prefix>/bin.
    const std::string buildRoot = TARNOVEL_BUILD_ROOT "/";
    static const std::string chosen = exe.native().starts_with(buildRoot)
                                          ? std::string(TARNOVEL_BUILD_DICT_DIR)
                                          : (exe.parent_path().parent_path() / "share/tarnovel").native();
    if (access((chosen + "/thbrk.tri").c_str(), R_OK) != 0 ||
        setenv("LIBTHAI_DICTDIR", chosen.c_str(), 0) != 0)
        return nullptr;
    return chosen.c_str();
}

} // namespace tarnovel
