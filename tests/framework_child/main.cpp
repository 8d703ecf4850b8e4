// Opens the white spot screen with empty fields beside the About screen,
// presses "Analyze!" and answers the input error box as told:
//   tarnovel_framework_child cancel|escape|close|retry
// Prints "box:<title>" for the box it answered and, once the event loop has
// ended, "open:<n>" for the windows still shown. Exit code 3: still running a
// second after the answer; 4: the box never came.
#include "app/forms.h"
#include "shell/appearance.h"
#include "shell/navigation.h"
#include "shell/registry.h"
#include "shell/screen.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <cstdio>

using namespace tarnovel;

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const QByteArray answer = argc > 1 ? QByteArray(argv[1]) : QByteArray("cancel");
    setUpAppearance();
    registerForms();

    Screen* ich = ScreenRegistry::instance().obtain(QStringLiteral("ich"));
    ich->show();
    navigation::openBeside(QStringLiteral("about"));

    bool answered = false;
    QTimer watcher;
    QObject::connect(&watcher, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || answered)
            return;
        answered = true;
        std::printf("box:%s\n", qPrintable(box->windowTitle()));
        std::fflush(stdout);
        QTimer::singleShot(1000, [] { QCoreApplication::exit(3); });
        if (answer == "escape")
            QTest::keyClick(box, Qt::Key_Escape);
        else if (answer == "close")
            box->close();
        else if (answer == "retry")
            box->button(QMessageBox::Retry)->click();
        else
            box->button(QMessageBox::Cancel)->click();
    });
    watcher.start(20);
    QTimer::singleShot(5000, [] { QCoreApplication::exit(4); });
    QTimer::singleShot(0, ich, [ich] { ich->control<QAbstractButton>(QStringLiteral("GoButton"))->click(); });

    const int code = app.exec();
    int open = 0;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible())
            ++open;
    std::printf("open:%d\n", open);
    std::fflush(stdout);
    return code;
}
