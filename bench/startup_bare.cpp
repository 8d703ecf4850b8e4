// The baseline: a bare Qt Widgets program showing one empty main window of
// the home menu's size (746 x 674 logical pixels) under a one-menu menu bar.
// It links Qt Widgets alone and prints the same timestamps as the program.
// With --thai it also shows one Thai caption, which shows what Thai text
// costs the platform at start (a Thai font, the word-break dictionary).
#include "bench/measure.h"
#include "bench/paintwatch.h"

#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <cstring>

int main(int argc, char** argv) {
    bench::StartStamps stamps;
    stamps.main = bench::nowNs();
    bench::quietPlatformWarnings();
    QApplication app(argc, argv);
    // The bare program has no stages of its own between these two.
    stamps.app = stamps.look = stamps.forms = bench::nowNs();
    bench::PaintWatch paint;
    QMainWindow window;
    paint.watch(&window);
    QMenu* file = window.menuBar()->addMenu(QStringLiteral("&File"));
    file->addAction(QStringLiteral("&Print"));
    file->addAction(QStringLiteral("E&xit"), &window, &QWidget::close);
    auto* client = new QWidget(&window);
    client->setFixedSize(746, 674);
    window.setCentralWidget(client);
    if (argc > 1 && std::strcmp(argv[1], "--thai") == 0)
        new QLabel(QString::fromUtf8("\u0E42\u0E23\u0E04\u0E17\u0E35\u0E48\u0E40\u0E01\u0E34\u0E14"), client);
    window.show();
    stamps.shown = bench::nowNs();
    paint.onPainted = [&](QWidget*) { stamps.reportPaintedAndExit(); };
    return app.exec();
}
