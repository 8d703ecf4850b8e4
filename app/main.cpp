#include "app/forms.h"
#include "shell/appearance.h"
#include "shell/breakdictionary.h"
#include "shell/navigation.h"

#include <QApplication>
#include <cstdio>
#include <cstring>

namespace {

// --help and --version answer before Qt starts, so they need no display.
// Returns true when the program should stop with status *status.
bool answerCommandLine(int argc, char** argv, int* status) {
    for (int i = 1; i < argc; ++i) {
        const char* arg = argv[i];
        if (std::strcmp(arg, "--help") == 0 || std::strcmp(arg, "-h") == 0) {
            std::printf("Usage: tarnovel [--help] [--version]\n"
                        "Water volumes and drug doses for ornamental fish, in Thai.\n"
                        "Started without options it opens the home menu; it needs no settings.\n"
                        "  -h, --help     show this help and exit\n"
                        "  -v, --version  show the version and exit\n");
            *status = 0;
            return true;
        }
        if (std::strcmp(arg, "--version") == 0 || std::strcmp(arg, "-v") == 0) {
            std::printf("Tarnovel %s\n", TARNOVEL_VERSION);
            *status = 0;
            return true;
        }
    }
    return false;
}

} // namespace

int main(int argc, char** argv) {
    if (int status = 0; answerCommandLine(argc, argv, &status))
        return status;
    tarnovel::useOwnBreakDictionary();
    QApplication app(argc, argv);
    tarnovel::setUpAppearance();
    tarnovel::registerForms();
    tarnovel::navigation::start();
    return app.exec();
}
