// The program's own start-up, stage by stage, up to the first painted home
// menu. The stages are those of shell/main.cpp, in the same order; the child
// prints monotonic timestamps for the parent that spawned it.
#include "appearance.h"
#include "forms.h"
#include "measure.h"
#include "navigation.h"
#include "paintwatch.h"

#include <QApplication>
#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
    const std::int64_t atMain = bench::nowNs();
    bench::quietPlatformWarnings();
    QApplication app(argc, argv);
    const std::int64_t atApp = bench::nowNs();
    bench::PaintWatch paint;
    paint.watch(
        [](const QWidget* w) { return w->objectName() == QLatin1String(tarnovel::navigation::homeForm); });
    tarnovel::setUpAppearance();
    const std::int64_t atLook = bench::nowNs();
    tarnovel::registerForms();
    const std::int64_t atForms = bench::nowNs();
    tarnovel::navigation::start();
    const std::int64_t atShown = bench::nowNs();
    paint.onPainted = [&](QWidget*) {
        const std::int64_t atPaint = bench::nowNs();
        std::printf("main=%lld app=%lld look=%lld forms=%lld shown=%lld painted=%lld cpu=%lld rss=%ld\n",
                    (long long)atMain, (long long)atApp, (long long)atLook, (long long)atForms,
                    (long long)atShown, (long long)atPaint, (long long)bench::processCpuNs(),
                    bench::rssKiB());
        std::fflush(stdout);
        // Nothing after the first paint is measured; skip the teardown.
        std::_Exit(0);
    };
    return app.exec();
}
