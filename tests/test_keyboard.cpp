// Everything done with the keyboard alone: Tab reaches every control and
// comes back round, Enter and Space press buttons, the File menu's access
// keys work, a press's figure takes focus, and the focus ring can be seen.
#include "shell/navigation.h"
#include "tests/screentest.h"

#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QSignalSpy>
#include <QTextEdit>
#include <cmath>

using namespace screentest;

namespace {

QWidget* activeOpen(const QString& form) {
    tarnovel::Screen* s = open(form);
    s->activateWindow();
    if (!QTest::qWaitForWindowActive(s))
        return nullptr;
    return s;
}

// What a user may want to reach: every field, button and readable text; of
// each group of options, one.
bool wanted(QWidget* w) {
    if (!w->isVisibleTo(w->window()) || !w->isEnabled())
        return false;
    if (auto* option = qobject_cast<QRadioButton*>(w))
        return option->isChecked();
    if (qobject_cast<QLabel*>(w))
        return w->focusPolicy() & Qt::TabFocus;
    // The fields of a container not chosen are left to the mouse.
    if (qobject_cast<QLineEdit*>(w))
        return w->focusPolicy() & Qt::TabFocus;
    return qobject_cast<QAbstractButton*>(w) || qobject_cast<QTextEdit*>(w);
}

double luminance(QColor c) {
    auto channel = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
}

double contrast(QColor a, QColor b) {
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The ring: what drawing the control with keyboard focus adds to drawing it
// unfocused. It must be a rectangle of one colour at least 2 pixels thick on
// every side, with at least 3:1 contrast against what it covers.
QString ringProblem(QWidget* w) {
    const QImage with = w->grab().toImage();
    w->clearFocus();
    const QImage without = w->grab().toImage();
    w->setFocus(Qt::TabFocusReason);
    if (qEnvironmentVariableIsSet("RINGDUMP")) {
        with.save("/tmp/i17/" + w->objectName() + "-with.png");
        without.save("/tmp/i17/" + w->objectName() + "-without.png");
    }
    QRect box;
    for (int y = 0; y < with.height(); ++y)
        for (int x = 0; x < with.width(); ++x)
            if (with.pixel(x, y) != without.pixel(x, y))
                box |= QRect(x, y, 1, 1);
    if (box.width() < 8 || box.height() < 8)
        return QStringLiteral("no ring on %1").arg(w->objectName());
    // The ring's colour is the one most of the changed pixels have; other
    // changes (a caret, the base style's own focus marks) are ignored.
    QHash<QRgb, int> counts;
    for (int y = box.top(); y <= box.bottom(); ++y)
        for (int x = box.left(); x <= box.right(); ++x)
            if (with.pixel(x, y) != without.pixel(x, y))
                ++counts[with.pixel(x, y)];
    QRgb ring = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (it.value() > counts.value(ring))
            ring = it.key();
    box = QRect();
    for (int y = 0; y < with.height(); ++y)
        for (int x = 0; x < with.width(); ++x)
            if (with.pixel(x, y) == ring && without.pixel(x, y) != ring)
                box |= QRect(x, y, 1, 1);
    // A 2-pixel band, corners aside, differs from the unfocused look by 3:1
    // or more. Text or a caret may cross it: a few pixels, never a gap.
    int pixels = 0, weak = 0, run = 0;
    QString gap;
    auto check = [&](int x, int y) {
        ++pixels;
        if (contrast(with.pixelColor(x, y), without.pixelColor(x, y)) >= 3.0) {
            run = 0;
            return;
        }
        ++weak;
        if (++run > 3 && gap.isEmpty())
            gap = QStringLiteral("ring on %1: a gap or less than 2 px at %2,%3")
                      .arg(w->objectName())
                      .arg(x)
                      .arg(y);
    };
    for (int t = 0; t < 2; ++t) {
        for (int y : {box.top() + t, box.bottom() - t}) {
            run = 0;
            for (int x = box.left() + 2; x <= box.right() - 2; ++x)
                check(x, y);
        }
        for (int x : {box.left() + t, box.right() - t}) {
            run = 0;
            for (int y = box.top() + 2; y <= box.bottom() - 2; ++y)
                check(x, y);
        }
    }
    if (!gap.isEmpty())
        return gap;
    if (weak * 20 > pixels)
        return QStringLiteral("ring on %1: %2 of %3 pixels under 3:1")
            .arg(w->objectName())
            .arg(weak)
            .arg(pixels);
    return QString();
}

} // namespace

class TestKeyboard : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { setUp(); }
    void cleanup() { closeAll(); }
    void tabReachesEverythingAndComesBack_data();
    void tabReachesEverythingAndComesBack();
    void tabOrderOnIch();
    void tabFollowsTheChosenContainer_data();
    void tabFollowsTheChosenContainer();
    void keysPressAFocusedButton_data();
    void keysPressAFocusedButton();
    void enterPressesAnalyze();
    void resultTakesFocusAfterAPress_data();
    void resultTakesFocusAfterAPress();
    void fileMenuAccessKeys_data();
    void fileMenuAccessKeys();
    void exitByAccessKeys();
    void calculateByAccessKey_data();
    void calculateByAccessKey();
    void ringShowsOnAScreenOpenedByKeyboard();
    void ringOnEveryKindOfControl_data();
    void ringOnEveryKindOfControl();
};

void TestKeyboard::tabReachesEverythingAndComesBack_data() {
    QTest::addColumn<QString>("form");
    for (const QString& form : tarnovel::ScreenRegistry::instance().forms())
        QTest::newRow(qPrintable(form)) << form;
}

// No trap and nothing out of reach: Tab from the first control visits every
// wanted control and returns to where it began.
void TestKeyboard::tabReachesEverythingAndComesBack() {
    QFETCH(QString, form);
    QWidget* s = activeOpen(form);
    QVERIFY(s);
    QSet<QWidget*> missing;
    for (QWidget* w : s->findChildren<QWidget*>())
        if (wanted(w))
            missing << w;
    QVERIFY2(!missing.isEmpty(), "nothing to reach");
    QWidget* first = QApplication::focusWidget();
    QVERIFY2(first, "nothing has focus when the screen opens");
    QWidget* at = first;
    for (int step = 0; step < 200; ++step) {
        missing.remove(at);
        QTest::keyClick(at, Qt::Key_Tab);
        at = QApplication::focusWidget();
        QVERIFY(at);
        if (at == first)
            break;
    }
    QCOMPARE(at, first);
    QStringList names;
    for (QWidget* w : missing)
        names << w->objectName();
    QVERIFY2(missing.isEmpty(), qPrintable("not reached by Tab: " + names.join(", ")));
}

void TestKeyboard::tabOrderOnIch() {
    QWidget* s = activeOpen("ich");
    QVERIFY(s);
    QStringList order;
    QWidget* at = QApplication::focusWidget();
    for (int step = 0; step < 40 && at; ++step) {
        order << at->objectName();
        QTest::keyClick(at, Qt::Key_Tab);
        at = QApplication::focusWidget();
        if (at && at->objectName() == order.first())
            break;
    }
    // The drug, the chosen container and its measurements, the buttons,
    // then the figures in reading order.
    const QStringList expected{"formalin", "aquarium", "wide_ich",    "longg_ich",
                               "high_ich", "cboTank",  "cmdSaveTank", "GoButton"};
    QCOMPARE(order.mid(0, expected.size()), expected);
    QVERIFY(!order.contains("deep_ich"));
    QVERIFY(order.indexOf("lit_ich") > 0);
    QVERIFY(order.indexOf("Text1") > 0);
    QVERIFY(order.indexOf("Command2") > 0);
}

void TestKeyboard::tabFollowsTheChosenContainer_data() {
    QTest::addColumn<QString>("form");
    QTest::addColumn<int>("downs"); // arrow presses from the aquarium option
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("ich, aquarium") << "ich" << 0
                                   << QStringList{"aquarium", "wide_ich",    "longg_ich", "high_ich",
                                                  "cboTank",  "cmdSaveTank", "GoButton"};
    QTest::newRow("ich, square pond")
        << "ich" << 1
        << QStringList{"qpond", "wide1_ich", "longg1_ich", "high1_ich", "cboTank", "cmdSaveTank", "GoButton"};
    QTest::newRow("ich, round pond") << "ich" << 2 << QStringList{"cpond",   "radius_ich",  "deep_ich",
                                                                  "cboTank", "cmdSaveTank", "GoButton"};
    QTest::newRow("hith, round pond") << "hith" << 2 << QStringList{"cpond",   "radius_ich",  "deep_ich",
                                                                    "cboTank", "cmdSaveTank", "GoButton"};
    QTest::newRow("tb, square pond") << "tb" << 1
                                     << QStringList{"qpond",   "wide1_ich",   "longg1_ich", "high1_ich",
                                                    "cboTank", "cmdSaveTank", "GoButton"};
}

// The container is chosen with the arrow keys; Tab then goes through its own
// fields and the saved-tank picker on to Analyze!, past the fields of the other containers, which
// a click still reaches.
void TestKeyboard::tabFollowsTheChosenContainer() {
    QFETCH(QString, form);
    QFETCH(int, downs);
    QFETCH(QStringList, expected);
    QWidget* w = activeOpen(form);
    QVERIFY(w);
    auto* s = static_cast<tarnovel::Screen*>(w);
    auto* aquarium = s->control<QRadioButton>("aquarium");
    aquarium->setFocus(Qt::TabFocusReason);
    for (int i = 0; i < downs; ++i)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    QWidget* option = QApplication::focusWidget();
    QCOMPARE(option->objectName(), expected.first());
    QVERIFY(static_cast<QRadioButton*>(option)->isChecked());
    QStringList order{option->objectName()};
    while (order.size() < expected.size()) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        order << QApplication::focusWidget()->objectName();
    }
    QCOMPARE(order, expected);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    QCOMPARE(QApplication::focusWidget()->objectName(), expected.at(expected.size() - 2));
    for (const QString& name : measurementFields()) {
        if (expected.contains(name))
            continue;
        QLineEdit* other = field(s, name);
        QTest::mouseClick(other, Qt::LeftButton);
        QVERIFY2(other->hasFocus(), qPrintable(name + " cannot be clicked into"));
    }
}

void TestKeyboard::keysPressAFocusedButton_data() {
    QTest::addColumn<QString>("form");
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("key");
    const std::pair<const char*, int> keys[] = {
        {"Return", Qt::Key_Return}, {"keypad Enter", Qt::Key_Enter}, {"Space", Qt::Key_Space}};
    const std::pair<const char*, const char*> buttons[] = {{"home", "Command1"},
                                                           {"ich", "Command2"},
                                                           {"aquarium_cal", "GoButton"},
                                                           {"water", "Command1"},
                                                           {"ich", "GoButton"}};
    for (auto [form, button] : buttons)
        for (auto [keyName, key] : keys)
            QTest::addRow("%s %s, %s", form, button, keyName) << form << button << key;
}

void TestKeyboard::keysPressAFocusedButton() {
    QFETCH(QString, form);
    QFETCH(QString, button);
    QFETCH(int, key);
    tarnovel::Screen* s = open(form);
    auto* b = s->control<QAbstractButton>(button);
    QVERIFY(b);
    BoxWatcher retry; // an empty calculation raises the input error box
    QSignalSpy clicked(b, &QAbstractButton::clicked);
    b->setFocus();
    QTest::keyClick(b, Qt::Key(key));
    QCOMPARE(clicked.count(), 1);
}

// Enter on a focused "Analyze!" runs the calculation itself.
void TestKeyboard::enterPressesAnalyze() {
    tarnovel::Screen* s = open("ich");
    enter(s, "aquarium", {"24", "12", "16"});
    auto* go = s->control<QAbstractButton>("GoButton");
    go->setFocus();
    QTest::keyClick(go, Qt::Key_Return);
    QVERIFY(text(s, "lit_ich") != "0");
    QVERIFY(text(s, "Text1") != "0");
}

void TestKeyboard::resultTakesFocusAfterAPress_data() {
    QTest::addColumn<QString>("form");
    QTest::addColumn<QStringList>("fields");
    QTest::addColumn<QStringList>("values");
    QTest::addColumn<QString>("result");
    QTest::newRow("treatment screen") << "ich" << QStringList{"wide_ich", "longg_ich", "high_ich"}
                                      << QStringList{"24", "12", "16"} << "lit_ich";
    QTest::newRow("calculator") << "aquarium_cal" << QStringList{"longg", "wide", "high"}
                                << QStringList{"24", "12", "16"} << "lit";
    QTest::newRow("dose by the fish's weight")
        << "hith" << QStringList{"kg_fish"} << QStringList{"1.5"} << "Text4";
}

// The figure is read out because focus moves to it; the fields keep what
// the press wrote, nothing selected, and the measurements stay as typed.
void TestKeyboard::resultTakesFocusAfterAPress() {
    QFETCH(QString, form);
    QFETCH(QStringList, fields);
    QFETCH(QStringList, values);
    QFETCH(QString, result);
    QWidget* w = activeOpen(form);
    QVERIFY(w);
    auto* s = static_cast<tarnovel::Screen*>(w);
    if (form == "hith")
        choose(s, "fura");
    for (int i = 0; i < fields.size(); ++i)
        type(s, fields[i], values[i]);
    QLineEdit* last = field(s, fields.last());
    last->setFocus();
    QTest::keyClick(last, Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget()->objectName(), result);
    QVERIFY(text(s, result) != "0");
    QVERIFY(!field(s, result)->hasSelectedText());
    for (int i = 0; i < fields.size(); ++i)
        QCOMPARE(text(s, fields[i]), values[i]);
}

void TestKeyboard::fileMenuAccessKeys_data() {
    QTest::addColumn<QString>("form");
    for (const QString& form : tarnovel::ScreenRegistry::instance().forms())
        QTest::newRow(qPrintable(form)) << form;
}

// Alt+F, then P or X, on every screen.
void TestKeyboard::fileMenuAccessKeys() {
    QFETCH(QString, form);
    tarnovel::Screen* s = open(form);
    QMenu* file = s->menuBar()->findChild<QMenu*>();
    QVERIFY(file);
    QCOMPARE(QKeySequence::mnemonic(file->title()), QKeySequence(Qt::ALT | Qt::Key_F));
    QStringList keys;
    for (QAction* a : file->actions())
        if (!a->isSeparator())
            keys << QKeySequence::mnemonic(a->text()).toString();
    // The Help screens have no Print item; Save as PDF and Copy result
    // stand before Exit everywhere.
    const bool help = form == "about" || form == "contact" || form == "update" || form == "references";
    const QStringList keeping{"Alt+D",
                              QKeySequence::mnemonic(QStringLiteral("คัดลอกผลการคำนวณ (&C)")).toString()};
    const QStringList expected =
        help ? keeping + QStringList{"Alt+X"} : QStringList{"Alt+P"} + keeping + QStringList{"Alt+X"};
    QCOMPARE(keys, expected);
}

// Typed for real: Alt+F opens the menu, X closes the screen.
void TestKeyboard::exitByAccessKeys() {
    QWidget* s = activeOpen("ich");
    QVERIFY(s);
    QPointer<QWidget> screen = s;
    QTest::keyClick(s, Qt::Key_F, Qt::AltModifier);
    QMenu* file = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    QVERIFY2(file, "Alt+F opened no menu");
    QTest::keyClick(file, Qt::Key_X);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(screen.isNull() || !screen->isVisible());
}

void TestKeyboard::calculateByAccessKey_data() {
    QTest::addColumn<QString>("form");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<int>("key");
    QTest::addColumn<QStringList>("fields");
    QTest::addColumn<QString>("result");
    QTest::newRow("Analyze!") << "ich"
                              << "Analyze!" << int(Qt::Key_A)
                              << QStringList{"wide_ich", "longg_ich", "high_ich"} << "lit_ich";
    QTest::newRow("GO!") << "aquarium_cal"
                         << "GO!" << int(Qt::Key_G) << QStringList{"longg", "wide", "high"} << "lit";
}

// Alt and the caption's underlined letter press the button from any field;
// the caption reads as before.
void TestKeyboard::calculateByAccessKey() {
    QFETCH(QString, form);
    QFETCH(QString, caption);
    QFETCH(int, key);
    QFETCH(QStringList, fields);
    QFETCH(QString, result);
    QWidget* w = activeOpen(form);
    QVERIFY(w);
    auto* s = static_cast<tarnovel::Screen*>(w);
    auto* go = s->control<QAbstractButton>("GoButton");
    QCOMPARE(QKeySequence::mnemonic(go->text()), QKeySequence(Qt::ALT | key));
    QCOMPARE(QString(go->text()).remove('&'), caption);
    const QStringList values{"24", "12", "16"};
    for (int i = 0; i < fields.size(); ++i)
        type(s, fields[i], values[i]);
    QLineEdit* first = field(s, fields.first());
    first->setFocus();
    QTest::keyClick(first, Qt::Key(key), Qt::AltModifier);
    // The button shows itself pressed for a moment first.
    QTRY_VERIFY(text(s, result) != "0");
    QCOMPARE(text(s, fields.first()), values.first());
}

// Back! pressed with Enter: the home menu opens with its ring already drawn
// on the focused button, before any other key.
void TestKeyboard::ringShowsOnAScreenOpenedByKeyboard() {
    tarnovel::navigation::openTopic(nullptr, "ich");
    tarnovel::Screen* ich = tarnovel::ScreenRegistry::instance().find("ich");
    QVERIFY(ich);
    QVERIFY(QTest::qWaitForWindowActive(ich));
    auto* back = ich->control<QAbstractButton>("Command2");
    back->setFocus();
    QTest::keyClick(back, Qt::Key_Return);
    tarnovel::Screen* home = tarnovel::ScreenRegistry::instance().find("home");
    QVERIFY(home);
    QVERIFY(QTest::qWaitForWindowActive(home));
    QWidget* focused = QApplication::focusWidget();
    QVERIFY(focused);
    QCOMPARE(focused->window(), home);
    QVERIFY(home->testAttribute(Qt::WA_KeyboardFocusChange));
    const QString problem = ringProblem(focused);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
}

void TestKeyboard::ringOnEveryKindOfControl_data() {
    QTest::addColumn<QString>("form");
    QTest::addColumn<QString>("control");
    QTest::newRow("topic button") << "home"
                                  << "Command1";
    QTest::newRow("field") << "ich"
                           << "wide_ich";
    QTest::newRow("option") << "ich"
                            << "aquarium";
    QTest::newRow("result field") << "aquarium_cal"
                                  << "lit";
    QTest::newRow("page text") << "water"
                               << "Label1";
    QTest::newRow("Help text") << "about"
                               << "Label1";
    QTest::newRow("dose references") << "references"
                                     << "Label2";
}

// Reached by Tab, each kind of control shows a ring of 2 px and 3:1.
void TestKeyboard::ringOnEveryKindOfControl() {
    QFETCH(QString, form);
    QFETCH(QString, control);
    QWidget* s = activeOpen(form);
    QVERIFY(s);
    QWidget* target = s->findChild<QWidget*>(control);
    QVERIFY(target);
    // At least one Tab: focus given when a window opens by mouse shows no ring.
    for (int step = 0; step == 0 || (step < 200 && QApplication::focusWidget() != target); ++step)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), target);
    const QString problem = ringProblem(target);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
}

QTEST_MAIN(TestKeyboard)
#include "test_keyboard.moc"
