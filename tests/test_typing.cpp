// Typing as a person types: every key lands where the cursor is in every field
// a user types into, on every screen; the figures a press writes cannot be
// typed over; a measurement read as less than it says is marked; and the
// input error box's Escape and close box keep the screen as it was.
#include "tests/screentest.h"

#include <QAccessible>
#include <QClipboard>
#include <QGuiApplication>

using namespace screentest;
using tarnovel::Screen;

namespace {

// Every form with a field to type into.
QStringList formsWithFields() {
    // Opens each registered form in turn and keeps its name only when the screen opened and its
    // client area holds at least one line edit; a form that gives no screen is skipped.
    QStringList forms;
    for (const QString& form : tarnovel::ScreenRegistry::instance().forms()) {
        Screen* s = open(form);
        if (s && !s->client()->findChildren<QLineEdit*>().isEmpty())
            forms << form;
        // Closing after every form means each one is checked alone, and the later loops can reopen
        // it from the name list.
        closeAll();
    }
    return forms;
}

// Splits a screen's line edits by their "result" property: true gives the fields a press writes,
// false the fields a user types into. A field without the property counts as typed into, because
// an empty QVariant converts to false.
QList<QLineEdit*> fieldsOf(Screen* s, bool results) {
    QList<QLineEdit*> found;
    for (QLineEdit* f : s->client()->findChildren<QLineEdit*>())
        if (f->property("result").toBool() == results)
            found << f;
    return found;
}

// The arrow keys and Home/End a person would press, then the keys.
void moveAndType(QLineEdit* f, const QString& moves, const QString& typed) {
    // Each letter of moves is one key: H Home, E End, R right arrow, L left arrow, A Ctrl+A. Any
    // other letter sends nothing.
    for (const QChar m : moves) {
        if (m == u'H')
            QTest::keyClick(f, Qt::Key_Home);
        else if (m == u'E')
            QTest::keyClick(f, Qt::Key_End);
        else if (m == u'R')
            QTest::keyClick(f, Qt::Key_Right);
        else if (m == u'L')
            QTest::keyClick(f, Qt::Key_Left);
        else if (m == u'A')
            QTest::keyClick(f, Qt::Key_A, Qt::ControlModifier);
    }
    // The text goes in last, so it lands wherever the moves left the cursor, or replaces what
    // Ctrl+A selected.
    keys(f, typed);
}

// A press on white spot for a 10 x 10 inch tank whose width reads as typed.
Screen* pressIchWithWidth(const QString& width) {
    // Fills width, length and height in that order. A width of 24 gives 24 × 10 × 10 × 0.016 =
    // 38.4 litres, the same rate that turns 10 x 10 x 10 into 16.
    Screen* s = open(QStringLiteral("ich"));
    enter(s, QStringLiteral("aquarium"), {width, QStringLiteral("10"), QStringLiteral("10")});
    // The watcher lives across the press, so a box raised for a width that is no number is
    // answered and the press returns. The screen is handed back still open.
    BoxWatcher boxes;
    press(s, QStringLiteral("GoButton"));
    return s;
}

// Returns the field itself when a visible direct child named "readAs" sits on it, otherwise null,
// so the result works as a truth value in QVERIFY.
QLineEdit* readAsMarked(QLineEdit* f) {
    QWidget* mark = f->findChild<QWidget*>(QStringLiteral("readAs"), Qt::FindDirectChildrenOnly);
    return mark && mark->isVisibleTo(f) ? f : nullptr;
}

} // namespace

class TestTyping : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { setUp(); }
    // Every screen is closed after each row, so no typed text carries into the next one.
    void cleanup() { closeAll(); }
    void keysLandWhereTheCursorIs_data();
    void keysLandWhereTheCursorIs();
    void resultsRefuseKeys();
    void readAsMark_data();
    void readAsMark();
    void readAsMarkGoesWithTheNextKey();
    void errorBoxKeepsTheScreen_data();
    void errorBoxKeepsTheScreen();
};

// Each row starts from an empty field, types start, makes the moves, types more and expects holds.
// For example, "15" then Home and Right puts the cursor between 1 and 5, so "2" makes "125".
void TestTyping::keysLandWhereTheCursorIs_data() {
    QTest::addColumn<QString>("start"); // typed first, from an empty field
    QTest::addColumn<QString>("moves"); // H Home, E End, L/R arrows, A Ctrl+A
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("holds");
    QTest::newRow("into an empty field") << ""
                                         << ""
                                         << "12"
                                         << "12";
    QTest::newRow("a fraction") << ""
                                << ""
                                << "0.5"
                                << "0.5";
    QTest::newRow("after a 0") << "0"
                               << "E"
                               << "12"
                               << "012";
    QTest::newRow("before a 0") << "0"
                                << "H"
                                << "12"
                                << "120";
    QTest::newRow("in the middle") << "15"
                                   << "HR"
                                   << "2"
                                   << "125";
    QTest::newRow("select all replaces") << "0"
                                         << "A"
                                         << "0.5"
                                         << "0.5";
    // End then Left leaves the cursor before the 4 of "24", so ".5" makes "2.54".
    QTest::newRow("left of the end") << "24"
                                     << "EL"
                                     << ".5"
                                     << "2.54";
}

// In every field a user types into, on every screen, including the weight
// field that starts with "0".
void TestTyping::keysLandWhereTheCursorIs() {
    QFETCH(QString, start);
    QFETCH(QString, moves);
    QFETCH(QString, typed);
    QFETCH(QString, holds);
    // Counts fields across all forms, so the check at the end fails if almost none were found and
    // the loops passed with nothing to test.
    int fields = 0;
    for (const QString& form : formsWithFields()) {
        Screen* s = open(form);
        for (QLineEdit* f : fieldsOf(s, false)) {
            f->setFocus();
            // Ctrl+A then Backspace clears whatever the field opened with, such as the weight
            // field's "0", before the row's start is typed.
            QTest::keyClick(f, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClick(f, Qt::Key_Backspace);
            keys(f, start);
            moveAndType(f, moves, typed);
            QVERIFY2(f->text() == holds,
                     qPrintable(QStringLiteral("%1 %2 holds \"%3\"").arg(form, f->objectName(), f->text())));
            ++fields;
        }
        closeAll();
    }
    QVERIFY(fields > 100);
}

// Result fields take focus and can be selected and copied, and are heard,
// but no key changes them; what a press wrote stays.
void TestTyping::resultsRefuseKeys() {
    // Tries typing at the end, Backspace, Delete at Home and a paste on every result field; its
    // text must match what it held before.
    int checked = 0;
    for (const QString& form : formsWithFields()) {
        Screen* s = open(form);
        for (QLineEdit* f : fieldsOf(s, true)) {
            const QString before = f->text();
            QVERIFY2(f->isReadOnly() && f->focusPolicy() != Qt::NoFocus, qPrintable(f->objectName()));
            f->setFocus();
            QTest::keyClick(f, Qt::Key_End);
            keys(f, QStringLiteral("99"));
            QTest::keyClick(f, Qt::Key_Backspace);
            QTest::keyClick(f, Qt::Key_Home);
            QTest::keyClick(f, Qt::Key_Delete);
            // The clipboard holds "7", so an accepted paste would show in the text.
            QGuiApplication::clipboard()->setText(QStringLiteral("7"));
            QTest::keyClick(f, Qt::Key_V, Qt::ControlModifier);
            QVERIFY2(f->text() == before, qPrintable(form + ' ' + f->objectName() + ": " + f->text()));
            // Select all and copy must still work and must give exactly the shown text.
            QTest::keyClick(f, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClick(f, Qt::Key_C, Qt::ControlModifier);
            QCOMPARE(QGuiApplication::clipboard()->text(), before);
            // The field must report itself to accessibility as read only and visible, with the
            // shown text as its value.
            QAccessibleInterface* a = QAccessible::queryAccessibleInterface(f);
            QVERIFY(a && a->state().readOnly && !a->state().invisible);
            QCOMPARE(a->text(QAccessible::Value), before);
            ++checked;
        }
        closeAll();
    }
    QVERIFY(checked > 50);

    // After a press too: the figure stays what the press computed.
    Screen* s = pressIchWithWidth(QStringLiteral("24"));
    QLineEdit* volume = field(s, QStringLiteral("lit_ich"));
    QCOMPARE(volume->text(), QString("38.4"));
    volume->setFocus();
    keys(volume, QStringLiteral("99"));
    QCOMPARE(volume->text(), QString("38.4"));
}

// Litres follow the width as read × 10 × 10 × 0.016: "1,5" read as 1 gives 1.6, "24.5.1" read as
// 24.5 gives 39.2, and "&HA" gives 16, the same as 10.
void TestTyping::readAsMark_data() {
    QTest::addColumn<QString>("width");
    QTest::addColumn<QString>("said"); // empty: no mark
    QTest::addColumn<QString>("litres");
    QTest::newRow("comma") << "1,5"
                           << "อ่านค่าเป็น 1"
                           << "1.6";
    QTest::newRow("letters after") << "12abc"
                                   << "อ่านค่าเป็น 12"
                                   << "19.2";
    QTest::newRow("two points") << "24.5.1"
                                << "อ่านค่าเป็น 24.5"
                                << "39.2";
    QTest::newRow("unit typed") << "5 m"
                                << "อ่านค่าเป็น 5"
                                << "8";
    QTest::newRow("plain") << "2.5"
                           << ""
                           << "4";
    QTest::newRow("leading blank") << " 2.5"
                                   << ""
                                   << "4";
    QTest::newRow("exponent") << "1E1"
                              << ""
                              << "16";
    QTest::newRow("hexadecimal") << "&HA"
                                 << ""
                                 << "16";
    // Refused by the check, yet the keeper is told what was read.
    QTest::newRow("no number") << "abc"
                               << "อ่านค่าเป็น 0"
                               << "0";
    // A lone sign reads as 0, so the press is refused and the volume keeps "0", yet the field
    // still carries the mark.
    QTest::newRow("sign alone") << "-"
                                << "อ่านค่าเป็น 0"
                                << "0";
}

// The figures are those of the reading; the field says how it was read.
void TestTyping::readAsMark() {
    QFETCH(QString, width);
    QFETCH(QString, said);
    QFETCH(QString, litres);
    Screen* s = pressIchWithWidth(width);
    QLineEdit* f = field(s, QStringLiteral("wide_ich"));
    QCOMPARE(text(s, QStringLiteral("lit_ich")), litres);
    // The field keeps exactly what was typed; only the mark shows the reading.
    QCOMPARE(f->text(), width);
    // An empty said means the whole text was read, so there must be no mark, no tooltip and no
    // accessible description.
    if (said.isEmpty()) {
        QVERIFY(!readAsMarked(f));
        QCOMPARE(f->toolTip(), QString());
        QCOMPARE(f->accessibleDescription(), QString());
        return;
    }
    QVERIFY(readAsMarked(f));
    // Both the tooltip and the accessible description begin with the said text and a space.
    QVERIFY2(f->toolTip().startsWith(said + ' '), qPrintable(f->toolTip()));
    QVERIFY2(f->accessibleDescription().startsWith(said + ' '), qPrintable(f->accessibleDescription()));
    // The other measurements were read whole.
    QVERIFY(!readAsMarked(field(s, QStringLiteral("longg_ich"))));
}

// Typing answers the mark; a later press of a whole text leaves none; the
// weight field and the calculators are marked the same way.
void TestTyping::readAsMarkGoesWithTheNextKey() {
    Screen* s = pressIchWithWidth(QStringLiteral("1,5"));
    QLineEdit* f = field(s, QStringLiteral("wide_ich"));
    QVERIFY(readAsMarked(f));
    QTest::keyClick(f, Qt::Key_End);
    // One Backspace is enough to clear the mark, the tooltip and the description, with no new
    // press.
    QTest::keyClick(f, Qt::Key_Backspace);
    QVERIFY(!readAsMarked(f));
    QCOMPARE(f->toolTip(), QString());
    QCOMPARE(f->accessibleDescription(), QString());

    // The weight field on the hith screen, with fura chosen, is marked for "1,5" the same way.
    s = open(QStringLiteral("hith"));
    choose(s, QStringLiteral("fura"));
    type(s, QStringLiteral("kg_fish"), QStringLiteral("1,5"));
    press(s, QStringLiteral("GoButton"));
    QCOMPARE(text(s, QStringLiteral("Text4")), QString("70"));
    QVERIFY(readAsMarked(field(s, QStringLiteral("kg_fish"))));

    s = open(QStringLiteral("aquarium_cal"));
    type(s, QStringLiteral("wide"), QStringLiteral("10"));
    // "10cm" read as 10 gives the same 16 litres as three whole 10s. Typing a plain 10 and
    // pressing again removes the mark.
    type(s, QStringLiteral("longg"), QStringLiteral("10cm"));
    type(s, QStringLiteral("high"), QStringLiteral("10"));
    press(s, QStringLiteral("GoButton"));
    QCOMPARE(text(s, QStringLiteral("lit")), QString("16"));
    QVERIFY(readAsMarked(field(s, QStringLiteral("longg"))));
    type(s, QStringLiteral("longg"), QStringLiteral("10"));
    press(s, QStringLiteral("GoButton"));
    QVERIFY(!readAsMarked(field(s, QStringLiteral("longg"))));
}

// firstFailed is the field expected to take focus after the answer and to be named in the box's
// description.
void TestTyping::errorBoxKeepsTheScreen_data() {
    QTest::addColumn<QString>("form");
    QTest::addColumn<QStringList>("typed"); // field=text
    QTest::addColumn<QString>("how");       // escape, close or retry
    QTest::addColumn<QString>("firstFailed");
    QTest::newRow("escape, tank with no length")
        << "ich" << QStringList{"wide_ich=10", "high_ich=5"} << "escape"
        << "longg_ich";
    QTest::newRow("close box, everything empty") << "ich" << QStringList{} << "close"
                                                 << "wide_ich";
    QTest::newRow("retry, negative height")
        << "ich" << QStringList{"wide_ich=10", "longg_ich=3", "high_ich=-1"} << "retry"
        << "high_ich";
    QTest::newRow("escape, no fish weight") << "hith" << QStringList{"kg_fish="} << "escape"
                                            << "kg_fish";
    QTest::newRow("escape on a calculator") << "circle_cal" << QStringList{"radius=2"} << "escape"
                                            << "deep";
}

void TestTyping::errorBoxKeepsTheScreen() {
    QFETCH(QString, form);
    QFETCH(QStringList, typed);
    QFETCH(QString, how);
    QFETCH(QString, firstFailed);
    Screen* s = open(form);
    // The screen must be active before typing, so the focus check at the end refers to this
    // window.
    QVERIFY(QTest::qWaitForWindowActive(s));
    if (form == QLatin1String("hith"))
        choose(s, QStringLiteral("fura"));
    for (const QString& pair : typed)
        type(s, pair.section('=', 0, 0), pair.section('=', 1));
    const auto before = fieldTexts(s);
    QString described;
    int seen = 0;
    // The box is modal and the press does not return until it is answered, so a timer started
    // before the press answers it every 10 ms. seen counts the boxes it found, and exactly one is
    // expected.
    QTimer answer;
    QObject::connect(&answer, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        // A tick before the box appears, or after it closes, does nothing.
        if (!box || !box->isVisible())
            return;
        ++seen;
        described = box->accessibleDescription();
        if (how == QLatin1String("escape"))
            QTest::keyClick(box, Qt::Key_Escape);
        else if (how == QLatin1String("close"))
            box->close();
        else
            box->button(QMessageBox::Retry)->click();
    });
    answer.start(10);
    press(s, QStringLiteral("GoButton"));
    QCOMPARE(seen, 1);
    // Whatever the answer, the screen stays open and every field keeps its text.
    QVERIFY(s->isVisible() && !s->isClosed());
    QCOMPARE(fieldTexts(s), before);
    QLineEdit* failed = field(s, firstFailed);
    // The window's focus: offscreen, no window is made active again.
    QCOMPARE(s->focusWidget(), static_cast<QWidget*>(failed));
    // The box's description must contain the accessible name of the first field that failed.
    QVERIFY2(described.contains(failed->accessibleName()), qPrintable(described));
}

QTEST_MAIN(TestTyping)
#include "test_typing.moc"
