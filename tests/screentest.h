#pragma once

// Helpers shared by the window tests: open screens through the registry,
// type, choose, press, and answer the boxes a press raises.
#include "access/access.h"
#include "app/forms.h"
#include "shell/appearance.h"
#include "shell/registry.h"
#include "shell/screen.h"

#include <QAbstractButton>
#include <QApplication>
#include <QHash>
#include <QLineEdit>
#include <QMap>
#include <QMessageBox>
#include <QPointer>
#include <QProcess>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

namespace screentest {

// Call once from initTestCase().
inline void setUp() {
    tarnovel::setUpAppearance();
    tarnovel::access::setUp();
    if (!tarnovel::ScreenRegistry::instance().contains(QStringLiteral("home")))
        tarnovel::registerForms();
}

inline tarnovel::Screen* open(const QString& form) {
    tarnovel::Screen* s = tarnovel::ScreenRegistry::instance().obtain(form);
    if (s)
        s->show();
    return s;
}

// Runs the deletions that closing a screen leaves behind.
inline void settle() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QApplication::processEvents();
}

// Closes every window and lets the deferred deletions run.
inline void closeAll() {
    QApplication::closeAllWindows();
    settle();
}

// Every screen the user can see, by form name, sorted.
inline QStringList openScreens() {
    QStringList names;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* s = qobject_cast<tarnovel::Screen*>(w); s && s->isVisible() && !s->isClosed())
            names << s->form();
    names.sort();
    return names;
}

inline QLineEdit* field(tarnovel::Screen* s, const QString& name) {
    return s->control<QLineEdit>(name);
}

// Every text box of a screen by name, as it stands.
inline QMap<QString, QString> fieldTexts(tarnovel::Screen* s) {
    QMap<QString, QString> texts;
    for (const QLineEdit* f : s->client()->findChildren<QLineEdit*>())
        texts.insert(f->objectName(), f->text());
    return texts;
}

// Key presses for text at the cursor, one character at a time. QTest's own
// keyClicks sends Latin-1 only; Thai and other letters go as key text.
inline void keys(QWidget* w, const QString& text) {
    for (const QChar ch : text) {
        if (ch.unicode() < 0x80 && ch.isPrint())
            QTest::keyClick(w, ch.toLatin1());
        else
            QTest::sendKeyEvent(QTest::Click, w, Qt::Key_unknown, QString(ch), Qt::NoModifier);
    }
}

// Types into a field as a person does: select all (Ctrl+A), then the keys,
// which replace what was there; an empty text is a Backspace. The field must
// then hold exactly what was typed.
inline void type(tarnovel::Screen* s, const QString& name, const QString& text) {
    QLineEdit* f = field(s, name);
    if (!f)
        QFAIL(qPrintable("no field " + name));
    QVERIFY2(!f->isReadOnly(), qPrintable(name + " is a result field"));
    QTest::keyClick(f, Qt::Key_A, Qt::ControlModifier);
    if (text.isEmpty())
        QTest::keyClick(f, Qt::Key_Backspace);
    else
        keys(f, text);
    QCOMPARE(f->text(), text);
}

inline QString text(tarnovel::Screen* s, const QString& name) {
    QLineEdit* f = field(s, name);
    return f ? f->text() : QStringLiteral("<no field %1>").arg(name);
}

inline void choose(tarnovel::Screen* s, const QString& option) {
    auto* o = s->control<QRadioButton>(option);
    QVERIFY2(o, qPrintable("no option " + option));
    o->click();
}

// A treatment screen's measurement fields: each container option with its
// fields in screen order, in the order a press reads them.
inline const QList<std::pair<QString, QStringList>>& containers() {
    static const QList<std::pair<QString, QStringList>> table{
        {"aquarium", {"wide_ich", "longg_ich", "high_ich"}},
        {"qpond", {"wide1_ich", "longg1_ich", "high1_ich"}},
        {"cpond", {"radius_ich", "deep_ich"}},
    };
    return table;
}

inline QStringList containerFields(const QString& container) {
    for (const auto& [option, fields] : containers())
        if (option == container)
            return fields;
    return {};
}

// All eight, in the order a press reads them.
inline const QStringList& measurementFields() {
    static const QStringList fields = [] {
        QStringList all;
        for (const auto& entry : containers())
            all << entry.second;
        return all;
    }();
    return fields;
}

// Chooses a container and types its measurements.
inline void enter(tarnovel::Screen* s, const QString& container, const QStringList& values) {
    choose(s, container);
    for (int i = 0; i < values.size(); ++i)
        type(s, containerFields(container).value(i), values[i]);
}

inline void press(tarnovel::Screen* s, const QString& button) {
    auto* b = s->control<QAbstractButton>(button);
    QVERIFY2(b, qPrintable("no button " + button));
    b->click();
}

// Presses "GoButton" on input the screen must refuse: afterwards every text
// box reads as before and the screen is still open. The caller's BoxWatcher
// answers and records the box.
inline void pressChangesNothing(tarnovel::Screen* s) {
    const auto before = fieldTexts(s);
    press(s, "GoButton");
    QCOMPARE(fieldTexts(s), before);
    QVERIFY(s->isVisible() && !s->isClosed());
}

// Records the boxes a press raises and answers each with the given button.
class BoxWatcher {
public:
    explicit BoxWatcher(QMessageBox::StandardButton answer = QMessageBox::Retry)
        : answer_(answer) {
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box)
                return;
            titles_ << box->windowTitle();
            names_ << box->objectName();
            texts_ << box->text();
            if (QAbstractButton* b = box->button(answer_))
                b->click();
            else
                box->close();
        });
        timer_.start(10);
    }

    int count() const { return int(titles_.size()); }
    QStringList titles() const { return titles_; }
    QStringList names() const { return names_; }
    QStringList texts() const { return texts_; }

private:
    QMessageBox::StandardButton answer_;
    QTimer timer_;
    QStringList titles_, names_, texts_;
};

// Runs a command-line tool to its end (at most 30 s) and gives what it
// printed on both channels.
inline QString runProgram(const QString& program, const QStringList& args, int* exitCode = nullptr) {
    QProcess p;
    p.start(program, args);
    if (!p.waitForFinished(30000)) {
        p.kill();
        p.waitForFinished();
    }
    if (exitCode)
        *exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    return QString::fromUtf8(p.readAllStandardOutput() + p.readAllStandardError());
}

#ifdef TARNOVEL_TEST_CHILD
// What the program printed when run from its start with the given steps (see
// tests/child/main.cpp), and how it ended: -1 when it crashed or was killed.
struct ChildRun {
    int exitCode = -1;
    QStringList lines;
};

inline ChildRun runChild(const QStringList& steps) {
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::SeparateChannels);
    child.start(QStringLiteral(TARNOVEL_TEST_CHILD), steps);
    ChildRun run;
    if (!child.waitForFinished(30000)) {
        child.kill();
        child.waitForFinished();
        run.lines << QStringLiteral("killed after 30 s");
        return run;
    }
    run.exitCode = child.exitStatus() == QProcess::NormalExit ? child.exitCode() : -1;
    run.lines = QString::fromUtf8(child.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    return run;
}

// The rest of the first line that starts with prefix.
inline QString lineStarting(const ChildRun& run, const QString& prefix) {
    for (const QString& line : run.lines)
        if (line.startsWith(prefix))
            return line.mid(prefix.size());
    return QStringLiteral("<no line %1>").arg(prefix);
}

// The rest of every line that starts with prefix.
inline QStringList linesStarting(const ChildRun& run, const QString& prefix) {
    QStringList found;
    for (const QString& line : run.lines)
        if (line.startsWith(prefix))
            found << line.mid(prefix.size());
    return found;
}
#endif

} // namespace screentest
