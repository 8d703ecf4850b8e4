#include "access/access.h"
#include "app/forms.h"
#include "shell/appearance.h"
#include "shell/navigation.h"
#include "text/breakdictionary.h"

#include <QApplication>
#include <cstdio>
#include <cstring>

namespace {

constexpr const char* usage = "Usage: tarnovel [--help] [--version]\n"
                              "Water volumes and drug doses for ornamental fish, in Thai.\n"
                              "Started without options it opens the home menu; it needs no settings.\n"
                              "  -h, --help     show this help and exit\n"
                              "  -v, --version  show the version and exit\n";

// Qt's own options, which QApplication takes out of the arguments: those
// followed by a value, then those that stand alone.
constexpr const char* qtWithValue[] = {"platform",        "platformpluginpath", "platformtheme", "plugin",
                                       "qwindowgeometry", "qwindowicon",        "qwindowtitle",  "session",
                                       "display",         "geometry",           "title",         "name",
                                       "style",           "stylesheet"};
constexpr const char* qtAlone[] = {"reverse", "widgetcount", "nograb", "dograb", "sync"};

// How many arguments a Qt option at argv[i] takes up, 0 when it is none.
int qtOption(int argc, char** argv, int i) {
    const char* arg = argv[i];
    if (arg[0] != '-')
        return 0;
    const char* name = arg + (arg[1] == '-' ? 2 : 1);
    for (const char* q : qtAlone)
        if (std::strcmp(name, q) == 0)
            return 1;
    for (const char* q : qtWithValue) {
        const size_t n = std::strlen(q);
        if (std::strncmp(name, q, n) == 0 && name[n] == '=')
            return 1;
        if (std::strcmp(name, q) == 0 && i + 1 < argc)
            return 2;
    }
    return std::strncmp(name, "qmljsdebugger=", 14) == 0 ? 1 : 0;
}

// --help and --version answer before Qt starts, so they need no display;
// so does anything not understood. Returns true when the program should
// stop with status *status.
bool answerCommandLine(int argc, char** argv, int* status) {
    for (int i = 1; i < argc; ++i) {
        const char* arg = argv[i];
        if (std::strcmp(arg, "--help") == 0 || std::strcmp(arg, "-h") == 0) {
            std::fputs(usage, stdout);
            *status = 0;
            return true;
        }
        if (std::strcmp(arg, "--version") == 0 || std::strcmp(arg, "-v") == 0) {
            std::printf("Tarnovel %s\n", TARNOVEL_VERSION);
            *status = 0;
            return true;
        }
    }
    for (int i = 1; i < argc;) {
        if (const int taken = qtOption(argc, argv, i)) {
            i += taken;
            continue;
        }
        std::fprintf(stderr,
                     "tarnovel: ไม่รู้จักตัวเลือก \"%s\"\n"
                     "tarnovel: unknown option \"%s\"\n\n%s",
                     argv[i], argv[i], usage);
        *status = 2;
        return true;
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
    tarnovel::access::setUp();
    tarnovel::registerForms();
    tarnovel::navigation::start();
    return app.exec();
}
