// The program as it starts for the user, driven by a script of steps, so the
// tests can watch how and when it ends: the input error box's Cancel and the
// end rule can only be seen from outside the process.
//   tarnovel-test-child STEP...
// Steps, run one after the other once the home menu shows:
//   menu:ACTION         choose a home-menu item (Menuabout, Menucontact, ...)
//   press:FORM:BUTTON   press a button on an open screen
//   item:FORM:ACTION    choose a File-menu item on an open screen
//   close:FORM          close a screen with its close box
//   answer:HOW          answer the next input error box: retry, cancel,
//                       escape or close; the box is described on stdout
//   check               print the open screens: "running: a b c"
//   plugins             paint the open screens, then print the image and
//                       icon plugins loaded so far: "plugins: a b" (or none)
//   threads             paint the open screens, then print the number of
//                       the process's threads: "threads: 1"
// When its event loop returns N the program prints "windows shown: W" (the
// windows still visible) and "ended N"; it prints "still running" (exit code
// 3) when nothing ended it within a few seconds.
#include "tests/screentest.h"

#include "access/access.h"
#include "app/forms.h"
#include "shell/appearance.h"
#include "shell/navigation.h"
#include "shell/registry.h"
#include "shell/screen.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <cstdio>
#include <memory>

using namespace tarnovel;
using screentest::openScreens;

namespace {

bool stillRunning = false;

void say(const QString& line) {
    std::printf("%s\n", qPrintable(line));
    std::fflush(stdout);
}

Screen* screen(const QString& form) {
    Screen* s = ScreenRegistry::instance().find(form);
    if (!s)
        say("no open screen " + form);
    return s;
}

QString buttonName(QMessageBox* box, QAbstractButton* b) {
    switch (box->standardButton(b)) {
    case QMessageBox::Retry:
        return QStringLiteral("Retry");
    case QMessageBox::Cancel:
        return QStringLiteral("Cancel");
    case QMessageBox::Ok:
        return QStringLiteral("Ok");
    default:
        return b ? b->text() : QStringLiteral("none");
    }
}

// Waits for the input error box, describes it and answers it.
void answerBox(const QString& how) {
    auto* poll = new QTimer(qApp);
    QObject::connect(poll, &QTimer::timeout, [poll, how] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        poll->stop();
        poll->deleteLater();
        QStringList buttons;
        for (QAbstractButton* b : box->buttons())
            buttons << buttonName(box, b);
        buttons.sort();
        say("box name: " + box->objectName());
        say("box title: " + box->windowTitle());
        say("box text: " + box->text());
        say("box icon: " + QString::number(box->icon()));
        say("box buttons: " + buttons.join(QLatin1Char(' ')));
        say("box default: " + buttonName(box, box->defaultButton()));
        say("open: " + openScreens().join(QLatin1Char(' ')));
        if (how == QLatin1String("retry"))
            box->button(QMessageBox::Retry)->click();
        else if (how == QLatin1String("cancel"))
            box->button(QMessageBox::Cancel)->click();
        else if (how == QLatin1String("escape"))
            QTest::keyClick(box, Qt::Key_Escape);
        else
            box->close();
    });
    poll->start(20);
}

void paintOpenScreens() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible())
            w->grab();
}

void run(const QString& step) {
    const QStringList part = step.split(QLatin1Char(':'));
    const QString verb = part.value(0);
    if (verb == QLatin1String("menu")) {
        if (Screen* home = screen(QString::fromLatin1(navigation::homeForm)))
            if (auto* a = home->findChild<QAction*>(part.value(1)))
                a->trigger();
    } else if (verb == QLatin1String("press")) {
        if (Screen* s = screen(part.value(1)))
            if (auto* b = s->control<QAbstractButton>(part.value(2)))
                b->click();
    } else if (verb == QLatin1String("item")) {
        if (Screen* s = screen(part.value(1)))
            if (auto* a = s->findChild<QAction*>(part.value(2)))
                a->trigger();
    } else if (verb == QLatin1String("close")) {
        if (Screen* s = screen(part.value(1)))
            s->close();
    } else if (verb == QLatin1String("answer")) {
        answerBox(part.value(1));
    } else if (verb == QLatin1String("check")) {
        say("running: " + openScreens().join(QLatin1Char(' ')));
    } else if (verb == QLatin1String("threads")) {
        paintOpenScreens();
        const QDir tasks(QStringLiteral("/proc/self/task"));
        say("threads: " + QString::number(tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot).size()));
    } else if (verb == QLatin1String("plugins")) {
        paintOpenScreens();
        QFile maps(QStringLiteral("/proc/self/maps"));
        QStringList loaded;
        if (maps.open(QIODevice::ReadOnly))
            for (const QByteArray& line : maps.readAll().split('\n'))
                if (line.contains("/imageformats/") || line.contains("/iconengines/"))
                    loaded << QString::fromLatin1(line.mid(line.lastIndexOf('/') + 1));
        loaded.removeDuplicates();
        say("plugins: " + (loaded.isEmpty() ? QStringLiteral("none") : loaded.join(QLatin1Char(' '))));
    } else {
        say("unknown step " + step);
    }
}

// Each step runs from the event loop, as a user's action would, a tenth of a
// second after the one before has run: timed from the start instead, steps
// late on a busy machine would run back to back, before what the earlier one
// posted (the end of the program, say) has been handled.
void runFrom(QStringList steps) {
    if (steps.isEmpty()) {
        QTimer::singleShot(3000, qApp, [] {
            say("still running");
            // Through the event loop, so the program winds down as it would
            // on its own (std::exit here trips the sanitizers at exit).
            stillRunning = true;
            QCoreApplication::exit(3);
        });
        return;
    }
    QTimer::singleShot(100, qApp, [steps]() mutable {
        run(steps.takeFirst());
        runFrom(steps);
    });
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    setUpAppearance();
    access::setUp();
    registerForms();
    navigation::start();

    runFrom(app.arguments().mid(1));
    const int rc = app.exec();
    if (stillRunning)
        return 3;
    int shown = 0;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible())
            ++shown;
    say(QStringLiteral("windows shown: %1").arg(shown));
    say(QStringLiteral("ended %1").arg(rc));
    return rc;
}
