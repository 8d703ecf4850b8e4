// The program's own start-up, stage by stage, up to the first painted home
// menu. The stages are those of app/main.cpp, in the same order; the child
// prints monotonic timestamps for the parent that spawned it.
#include "access/access.h"
#include "app/forms.h"
#include "bench/measure.h"
#include "bench/paintwatch.h"
#include "shell/appearance.h"
#include "shell/navigation.h"
#include "text/breakdictionary.h"

#include <QApplication>

int main(int argc, char** argv) {
    bench::StartStamps stamps;
    stamps.main = bench::nowNs();
    tarnovel::useOwnBreakDictionary();
    bench::quietPlatformWarnings();
    QApplication app(argc, argv);
    stamps.app = bench::nowNs();
    bench::PaintWatch paint;
    paint.watch(
        [](const QWidget* w) { return w->objectName() == QLatin1String(tarnovel::navigation::homeForm); });
    tarnovel::setUpAppearance();
    tarnovel::access::setUp();
    stamps.look = bench::nowNs();
    tarnovel::registerForms();
    stamps.forms = bench::nowNs();
    tarnovel::navigation::start();
    stamps.shown = bench::nowNs();
    paint.onPainted = [&](QWidget*) { stamps.reportPaintedAndExit(); };
    return app.exec();
}
