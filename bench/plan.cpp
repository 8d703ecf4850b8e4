// The treatment plan's opening, from the press on "วางแผนการรักษา…" to its
// first complete paint, against opening a topic screen (the white spot
// screen, built afresh) to its first paint, in the same run.
//   tarnovel-bench-plan [--runs N]
#include "bench/measure.h"
#include "bench/paintwatch.h"

#include "app/forms.h"
#include "shell/appearance.h"
#include "shell/registry.h"
#include "shell/screen.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>

using namespace tarnovel;

namespace {

void typeSample(Screen* s) {
    for (auto [name, value] : {std::pair{"wide_ich", "24"}, {"longg_ich", "12"}, {"high_ich", "16"}})
        s->control<QLineEdit>(QString::fromLatin1(name))->setText(QString::fromLatin1(value));
}

} // namespace

int main(int argc, char** argv) {
    int runs = 41;
    for (int i = 1; i + 1 < argc; ++i)
        if (QByteArray(argv[i]) == "--runs")
            runs = std::max(1, QByteArray(argv[i + 1]).toInt());
    QApplication app(argc, argv);
    bench::quietPlatformWarnings();
    setUpAppearance();
    registerForms();
    bench::PaintWatch watch;

    std::vector<double> topic, plan;
    for (int run = 0; run < runs; ++run) {
        // A topic screen: built from its design, shown, painted.
        bench::Stopwatch clock;
        Screen* s = ScreenRegistry::instance().obtain(QStringLiteral("ich"));
        watch.watch(s);
        s->show();
        watch.waitForPaint();
        topic.push_back(clock.wallMs());

        typeSample(s);
        s->control<QAbstractButton>(QStringLiteral("GoButton"))->click();
        QApplication::processEvents();
        watch.watch([](const QWidget* w) { return w->objectName() == QLatin1String("plan"); });
        bench::Stopwatch planClock;
        s->control<QAbstractButton>(QStringLiteral("cmdPlan"))->click();
        QWidget* painted = watch.waitForPaint();
        plan.push_back(planClock.wallMs());
        painted->close();
        s->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QApplication::processEvents();
    }
    const double t = bench::median(topic), p = bench::median(plan);
    std::printf("\n## The treatment plan's opening (%d runs, median to first paint)\n\n", runs);
    std::printf("| window | ms | ratio to the topic screen |\n|---|---:|---:|\n");
    std::printf("| topic screen (ich) | %.2f | 1.00x |\n", t);
    std::printf("| plan window | %.2f | %.2fx (goal <= 1.0x: %s) |\n", p, p / t,
                bench::verdict(p / t <= 1.0));
    return 0;
}
