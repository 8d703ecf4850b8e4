// What a screen reader hears: every control a user can reach or look at has
// a name, read through Qt's accessibility interface as an assistive tool would.
#include "access/lineeditaccess.h"
#include "look/picturebox.h"
#include "tests/screentest.h"
#include "text/texts.h"

#include <QAccessible>
#include <QFileDialog>
#include <QGroupBox>
#include <QLabel>
#include <QSpinBox>
#include <QTextEdit>

using namespace screentest;

namespace {

// Returns an empty string when Qt has no accessibility interface for the widget, so such a widget
// fails the name checks as unnamed instead of crashing the test.
QString accessibleText(QWidget* w, QAccessible::Text which) {
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(w);
    return iface ? iface->text(which) : QString();
}

// Shorthand for the Name text, the one a screen reader speaks first for a control.
QString accessibleName(QWidget* w) {
    return accessibleText(w, QAccessible::Name);
}

// A line edit holding text as a person types it.
struct TypedField {
    // Declared before edit so that it is built first and can parent the edit; the window owns the
    // edit and deletes it when the struct goes away.
    QWidget window;
    QLineEdit* edit = new QLineEdit(&window);
    // The window is shown and the edit focused so the key events land where a real keystroke
    // would. Each UTF-16 unit is sent as its own key click carrying that unit as the event text,
    // so marks that sit on a letter arrive as separate keys.
    explicit TypedField(const QString& text) {
        window.show();
        edit->setFocus();
        // keyClicks takes Latin-1 only; Thai comes as the key's text.
        for (const QChar c : text)
            QTest::sendKeyEvent(QTest::Click, edit, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
    // Returns nullptr when the edit offers no text interface; every caller checks this with
    // QVERIFY before use.
    QAccessibleTextInterface* text() const {
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(edit);
        return iface ? iface->textInterface() : nullptr;
    }
};

// The line edit's kinds of pieces, by their names in the test rows.
const QList<std::pair<const char*, QAccessible::TextBoundaryType>>& boundaryTypes() {
    // Built once as a function-local static and returned by reference. The names become part of
    // the row names in textPiecesEverywhere_data, and the list order is the order the rows are
    // added.
    static const QList<std::pair<const char*, QAccessible::TextBoundaryType>> types = {
        {"char", QAccessible::CharBoundary},         {"word", QAccessible::WordBoundary},
        {"sentence", QAccessible::SentenceBoundary}, {"paragraph", QAccessible::ParagraphBoundary},
        {"line", QAccessible::LineBoundary},         {"none", QAccessible::NoBoundary},
    };
    return types;
}

} // namespace

// QtTest runs the private slots in declaration order and feeds each test from the rows of its
// matching _data slot. initTestCase runs once before everything, and cleanup runs after every row.
class TestAccessibility : public QObject {
    Q_OBJECT
private slots:
    // screentest's setUp runs once, before any screen is opened.
    void initTestCase() { setUp(); }
    // Closing every screen after each row keeps a screen opened for one row from being found by
    // the next.
    void cleanup() { closeAll(); }
    void everyControlHasAName_data();
    void everyControlHasAName();
    void names_data();
    void names();
    void descriptions_data();
    void descriptions();
    void picturesSayWhatTheyShow_data();
    void picturesSayWhatTheyShow();
    void picturesAreToldApart();
    void resultsAreReadOnlyText();
    void everyLineEditAnswersForItsText();
    void textPiecesEverywhere_data();
    void textPiecesEverywhere();
    void textPiecesAtTheEnd_data();
    void textPiecesAtTheEnd();
    void attributeRunsCoverTheText_data();
    void attributeRunsCoverTheText();
    void cancelSaysItEndsTheProgram();
};

// One row per registered form, named after the form, so a newly registered screen is checked
// without editing this test.
void TestAccessibility::everyControlHasAName_data() {
    QTest::addColumn<QString>("form");
    for (const QString& form : tarnovel::ScreenRegistry::instance().forms())
        QTest::newRow(qPrintable(form)) << form;
}

// Walks every descendant of the screen's client area. Unframed pictures must stay silent and are
// reported if they carry a name. Among the rest, only line edits, buttons, group boxes, framed
// pictures, and labels or text edits reachable by Tab are checked. All failures are collected so
// that a single run lists every unnamed control.
void TestAccessibility::everyControlHasAName() {
    QFETCH(QString, form);
    tarnovel::Screen* s = open(form);
    QStringList unnamed;
    int checked = 0;
    for (QWidget* w : s->client()->findChildren<QWidget*>()) {
        // Null for anything that is not a PictureBox. The same pointer is used again in the filter
        // below, so framed pictures count as controls.
        auto* picture = qobject_cast<tarnovel::PictureBox*>(w);
        if (picture && !picture->isFramed()) {
            // Bullets and frame icons only repeat the words beside them.
            if (!accessibleName(w).isEmpty())
                unnamed << w->objectName() + " (decorative, yet named)";
            continue;
        }
        // A label or text edit counts only if its focus policy includes TabFocus. StrongFocus and
        // WheelFocus include it; NoFocus and ClickFocus do not, so text that cannot be reached by
        // keyboard is skipped.
        const bool readableText =
            (qobject_cast<QLabel*>(w) || qobject_cast<QTextEdit*>(w)) && (w->focusPolicy() & Qt::TabFocus);
        if (!qobject_cast<QLineEdit*>(w) && !qobject_cast<QAbstractButton*>(w) &&
            !qobject_cast<QGroupBox*>(w) && !picture && !readableText)
            continue;
        ++checked;
        // Trimmed, so a name made only of spaces counts as missing.
        if (accessibleName(w).trimmed().isEmpty())
            unnamed << w->objectName();
    }
    // Guards against a form whose controls were not found at all, which would otherwise pass with
    // an empty unnamed list.
    QVERIFY(checked > 0);
    QVERIFY2(unnamed.isEmpty(), qPrintable("no accessible name: " + unnamed.join(", ")));
}

// A field is named by its label and unit; a dose field by its advice row's
// lead-in and the dose's unit; a picture by the screen's title.
void TestAccessibility::names_data() {
    // Each row gives a form, a control's object name and the exact expected name. An empty
    // expected name asserts the control is silent, and QCOMPARE treats an empty and a null QString
    // as equal.
    QTest::addColumn<QString>("form");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("name");
    QTest::newRow("calculator length") << "aquarium_cal"
                                       << "longg"
                                       << "ความยาว นิ้ว";
    QTest::newRow("calculator depth") << "qpond_cal"
                                      << "high"
                                      << "ความลึก เมตร";
    QTest::newRow("calculator radius") << "circle_cal"
                                       << "radius"
                                       << "รัศมีของบ่อ เมตร";
    QTest::newRow("calculator output, right column") << "aquarium_cal"
                                                     << "m3"
                                                     << "ปริมาตรน้ำ ลูกบาศก์เมตร";
    QTest::newRow("calculator button") << "aquarium_cal"
                                       << "GoButton"
                                       << "GO!";
    QTest::newRow("aquarium width") << "ich"
                                    << "wide_ich"
                                    << "ตู้กระจก กว้าง นิ้ว";
    QTest::newRow("aquarium length") << "ich"
                                     << "longg_ich"
                                     << "ตู้กระจก ยาว นิ้ว";
    QTest::newRow("square pond depth") << "ich"
                                       << "high1_ich"
                                       << "บ่อสี่เหลี่ยม ลึก เมตร";
    QTest::newRow("round pond depth") << "ich"
                                      << "deep_ich"
                                      << "บ่อทรงกลม ลึก เมตร";
    QTest::newRow("square pond width") << "ich"
                                       << "wide1_ich"
                                       << "บ่อสี่เหลี่ยม กว้าง เมตร";
    QTest::newRow("round pond radius") << "ich"
                                       << "radius_ich"
                                       << "บ่อทรงกลม รัศมี เมตร";
    QTest::newRow("volume") << "ich"
                            << "lit_ich"
                            << "ปริมาตร ลิตร";
    QTest::newRow("low dose") << "ich"
                              << "Text1"
                              << "แช่ Formalin ในอัตราส่วน CC";
    QTest::newRow("high dose of a range") << "ich"
                                          << "Text5"
                                          << "แช่ Formalin ในอัตราส่วน ถึง CC";
    QTest::newRow("first of two drugs") << "ich"
                                        << "Text3"
                                        << "แช่ Malachite Green ขนาด กรัม";
    QTest::newRow("second of two drugs") << "ich"
                                         << "Text4"
                                         << "แช่ Malachite Green ขนาด กรัม และ Formalin ขนาด CC";
    QTest::newRow("picture") << "ich"
                             << "Picture1"
                             << "โรคจุดขาว";
    QTest::newRow("drug option") << "ich"
                                 << "mala"
                                 << "Malachite Green";
    QTest::newRow("field led by an option") << "hith"
                                            << "kg_fish"
                                            << "Furazolidone น้ำหนักของปลาที่จะรักษา กิโลกรัม";
    QTest::newRow("frame icon is silent") << "home"
                                          << "Image4"
                                          << "";
    QTest::newRow("bullet is silent") << "aquarium_cal"
                                      << "Image1"
                                      << "";
    // A frame is named by its own title, not by the frame around it.
    QTest::newRow("inner frame: drug") << "ich"
                                       << "Frame2"
                                       << "ชื่อยา";
    QTest::newRow("inner frame: container") << "ich"
                                            << "Frame4"
                                            << "ขนาดภาชนะที่ใช้เลี้ยง";
    QTest::newRow("inner frame: volume") << "ich"
                                         << "Frame5"
                                         << "ปริมาตรน้ำ";
    QTest::newRow("inner frame: advice") << "ich"
                                         << "Frame6"
                                         << "คำแนะนำในการรักษา";
    QTest::newRow("outer frame") << "ich"
                                 << "Frame1"
                                 << "โรคจุดขาว";
    QTest::newRow("calculator result frame") << "aquarium_cal"
                                             << "Frame2"
                                             << "ปริมาตรน้ำ";
    QTest::newRow("page text frame") << "parasitbaimai"
                                     << "Frame3"
                                     << "การป้องกันและรักษา";
    QTest::newRow("home frame, without its leading blanks") << "home"
                                                            << "Frame1"
                                                            << "โรคที่เกิดจากพยาธิและปรสิตภายนอก";
}

// Controls are looked up by object name. QVERIFY2 stops the row before a null widget would reach
// the comparison.
void TestAccessibility::names() {
    QFETCH(QString, form);
    QFETCH(QString, control);
    QFETCH(QString, name);
    tarnovel::Screen* s = open(form);
    QWidget* w = s->control(control);
    QVERIFY2(w, qPrintable("no control " + control));
    QCOMPARE(accessibleName(w), name);
}

// Results read like results: the description says so and carries the whole
// sentence of the row; a picture says what it shows. Inputs carry none.
void TestAccessibility::descriptions_data() {
    // Expected descriptions are compared whole and exactly. The rows with an empty expectation
    // assert that input fields and the fish weight carry no description.
    QTest::addColumn<QString>("form");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("description");
    QTest::newRow("volume") << "ich"
                            << "lit_ich"
                            << "ผลการคำนวณ: ปริมาตร … ลิตร";
    QTest::newRow("range of doses with its instructions")
        << "ich"
        << "Text1"
        << "ผลการคำนวณ: แช่ Formalin ในอัตราส่วน … ถึง … CC แช่นาน 1 ชั่วโมง ติดต่อกัน 3-5 วัน "
           "เปลี่ยนน้ำทุกวัน และแช่ยาวันเว้นวันจนกว่าปลาจะดีขึ้น";
    QTest::newRow("two doses in one sentence")
        << "ich"
        << "Text4"
        << "ผลการคำนวณ: แช่ Malachite Green ขนาด … กรัม และ Formalin ขนาด … CC แช่นาน 24 ชั่วโมง ติดต่อกัน "
           "3-7 วัน เปลี่ยนน้ำทุกวัน แช่ยาวันเว้นวันจนดีขึ้น";
    QTest::newRow("calculator output, led by its frame") << "aquarium_cal"
                                                         << "m3"
                                                         << "ผลการคำนวณ: ปริมาตรน้ำ … ลูกบาศก์เมตร";
    QTest::newRow("measurement is no result") << "ich"
                                              << "wide_ich"
                                              << "";
    QTest::newRow("fish weight is no result") << "hith"
                                              << "kg_fish"
                                              << "";
    QTest::newRow("picture") << "ich"
                             << "Picture1"
                             << "ปลาสีน้ำเงินเข้มเกือบดำ มีจุดสีขาวเล็ก ๆ คล้ายเม็ดเกลือขึ้นทั่วลำตัว ครีบ และหาง";
}

// Same lookup as names, but it reads the Description text instead of the Name.
void TestAccessibility::descriptions() {
    QFETCH(QString, form);
    QFETCH(QString, control);
    QFETCH(QString, description);
    tarnovel::Screen* s = open(form);
    QWidget* w = s->control(control);
    QVERIFY2(w, qPrintable("no control " + control));
    QCOMPARE(accessibleText(w, QAccessible::Description), description);
}

namespace {

// Only framed pictures are returned. The unframed ones are the decorative marks that
// everyControlHasAName requires to be silent, so they take no part in the description checks.
QList<tarnovel::PictureBox*> pictures(tarnovel::Screen* s) {
    QList<tarnovel::PictureBox*> found;
    for (auto* picture : s->client()->findChildren<tarnovel::PictureBox*>())
        if (picture->isFramed())
            found << picture;
    return found;
}

} // namespace

// Every picture says what it shows in its own words: not the general
// "picture about <title>", not the title again, none of the invisible marks
// that only steer line breaking, and never in the note Copy result makes.
void TestAccessibility::picturesSayWhatTheyShow_data() {
    QTest::addColumn<QString>("form");
    for (const QString& form : tarnovel::ScreenRegistry::instance().forms())
        QTest::newRow(qPrintable(form)) << form;
}

// Runs for each registered form. Every framed picture's description must be non-empty, must not
// start with the general template, must not contain the picture's own name, must hold no joiner
// characters, and must not appear in the screen's summary.
void TestAccessibility::picturesSayWhatTheyShow() {
    QFETCH(QString, form);
    tarnovel::Screen* s = open(form);
    // arg(QString()) fills the lowest placeholder of the "pictureOf" template with nothing,
    // leaving the general wording that a description must not start with.
    const QString general = tarnovel::TextTable::forScreen(form).value("pictureOf").arg(QString());
    // QString::startsWith on an empty string is true for every description, so an empty template
    // entry is caught here with a clear failure instead.
    QVERIFY(!general.isEmpty());
    // The summary is taken once, before the loop, and then checked in both its plain-text and its
    // HTML form.
    const tarnovel::Summary note = s->summary();
    for (tarnovel::PictureBox* picture : pictures(s)) {
        const QString description = accessibleText(picture, QAccessible::Description);
        const QString where = form + "/" + picture->objectName() + ": " + description;
        QVERIFY2(!description.trimmed().isEmpty(), qPrintable(where));
        QVERIFY2(!description.startsWith(general), qPrintable(where));
        QVERIFY2(!description.contains(accessibleName(picture)), qPrintable(where));
        // A description equal to its own withoutJoiners result contains none of the characters
        // that function strips.
        QVERIFY2(description == tarnovel::withoutJoiners(description), qPrintable(where));
        QVERIFY2(!note.toPlainText().contains(description), qPrintable(where));
        QVERIFY2(!note.toHtml().contains(description), qPrintable(where));
    }
}

// Two screens share a description only when they show the same picture.
void TestAccessibility::picturesAreToldApart() {
    // Maps each description to the last resource seen with it. When the same description comes
    // back with a different resource, that clash is recorded. All clashes are reported together at
    // the end.
    QHash<QString, QString> shownBy; // description -> picture resource
    QStringList shared;
    for (const QString& form : tarnovel::ScreenRegistry::instance().forms()) {
        tarnovel::Screen* s = open(form);
        for (tarnovel::PictureBox* picture : pictures(s)) {
            const QString description = accessibleText(picture, QAccessible::Description);
            const QString resource = picture->resource();
            if (shownBy.contains(description) && shownBy.value(description) != resource)
                shared << shownBy.value(description) + " and " + resource + ": " + description;
            shownBy.insert(description, resource);
        }
        // cleanup only runs after the whole test function, so each form is closed here before the
        // next one is opened.
        closeAll();
    }
    // Fails if no screen had a framed picture, which would make the uniqueness check pass
    // vacuously.
    QVERIFY(!shownBy.isEmpty());
    QVERIFY2(shared.isEmpty(), qPrintable(shared.join("\n")));
}

// A result field is a text box a screen reader reads as such, and says it
// cannot be typed into.
void TestAccessibility::resultsAreReadOnlyText() {
    // The result field must keep the EditableText role even while read-only, so that a reader
    // treats it as a text box, and it must stay focusable so the reader can reach it.
    tarnovel::Screen* s = open("ich");
    QLineEdit* lit = field(s, "lit_ich");
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(lit);
    QCOMPARE(iface->role(), QAccessible::EditableText);
    QVERIFY(iface->state().readOnly && iface->state().focusable);
    QVERIFY(iface->textInterface());
}

// Qt 6.4's own line edit interface loops for ever when asked for the word at
// the end of the text; every line edit, the file dialog's too, has ours.
void TestAccessibility::everyLineEditAnswersForItsText() {
    // Casts the interface Qt hands out. A null interface casts to null, so a widget without one
    // counts as not ours.
    auto isOurs = [](QWidget* w) {
        return dynamic_cast<tarnovel::access::LineEditAccessible*>(
                   QAccessible::queryAccessibleInterface(w)) != nullptr;
    };
    tarnovel::Screen* s = open("ich");
    QVERIFY(isOurs(field(s, "wide_ich")));
    QVERIFY(isOurs(field(s, "lit_ich")));
    // The non-native dialog makes Qt build its own widget tree, so the dialog's line edits exist
    // as children that findChildren can see.
    QFileDialog dialog(nullptr, "Save", QString(), "PDF (*.pdf)");
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    const QList<QLineEdit*> dialogEdits = dialog.findChildren<QLineEdit*>();
    // Fails if the dialog had no line edits, which would let the loop below pass without checking
    // anything.
    QVERIFY(!dialogEdits.isEmpty());
    for (QLineEdit* edit : dialogEdits)
        QVERIFY2(isOurs(edit), qPrintable(edit->objectName()));
    // A spin box reads its own line edit, as Qt has it.
    QSpinBox spin;
    // The spin box's inner line edit must keep Qt's own interface rather than the replacement.
    QVERIFY(!isOurs(spin.findChild<QLineEdit*>()));
}

// Every kind of piece at the start, inside, at the end, past it and at -1
// (the end, to Qt) comes back at once, lies in the text and is its text; the
// pieces from the start, one after the other, make up the whole text.
void TestAccessibility::textPiecesEverywhere_data() {
    // Every text is paired with every boundary kind, giving 7 × 6 = 42 rows, with the type stored
    // as an int. Row names look like word, "7065". The empty text makes every offset case run with
    // n = 0.
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("type");
    const QStringList texts = {"", "0", "7065", "73.728", "12.5 mg", ".pdf", "น้ำหนักปลา 2.5 กิโลกรัม"};
    for (const QString& t : texts)
        for (const auto& [name, type] : boundaryTypes())
            QTest::newRow(qPrintable(QString("%1, \"%2\"").arg(name, t))) << t << int(type);
}

// First confirms the typed text arrived and that characterCount equals its UTF-16 length. The
// results start at -9, so an implementation that leaves them untouched fails the range check.
void TestAccessibility::textPiecesEverywhere() {
    QFETCH(QString, typed);
    QFETCH(int, type);
    const auto boundary = QAccessible::TextBoundaryType(type);
    TypedField f(typed);
    QCOMPARE(f.edit->text(), typed);
    QAccessibleTextInterface* text = f.text();
    QVERIFY(text);
    const int n = int(typed.size());
    QCOMPARE(text->characterCount(), n);
    // For "7065" the offsets are 0, 2, 4, 5 and -1. For the empty text they are 0, 0, 0, 1 and -1.
    for (const int offset : {0, n / 2, n, n + 1, -1}) {
        int atStart = -9, atEnd = -9;
        const QString at = text->textAtOffset(offset, boundary, &atStart, &atEnd);
        int beforeStart = -9, beforeEnd = -9;
        const QString before = text->textBeforeOffset(offset, boundary, &beforeStart, &beforeEnd);
        int afterStart = -9, afterEnd = -9;
        const QString after = text->textAfterOffset(offset, boundary, &afterStart, &afterEnd);
        const QString where = QString("offset %1: before %2-%3, at %4-%5, after %6-%7")
                                  .arg(offset)
                                  .arg(beforeStart)
                                  .arg(beforeEnd)
                                  .arg(atStart)
                                  .arg(atEnd)
                                  .arg(afterStart)
                                  .arg(afterEnd);
        for (const auto& [piece, start, end] :
             {std::tuple{before, beforeStart, beforeEnd}, std::tuple{at, atStart, atEnd},
              std::tuple{after, afterStart, afterEnd}}) {
            // Every piece, including an empty one, must be the exact substring between its bounds.
            // An empty piece therefore needs start equal to end, inside 0..n.
            QVERIFY2(0 <= start && start <= end && end <= n, qPrintable(where));
            QVERIFY2(piece == typed.mid(start, end - start), qPrintable(where));
        }
        // With NoBoundary only the range and text checks above apply; the ordering checks are
        // skipped.
        if (boundary == QAccessible::NoBoundary)
            continue;
        // The piece before must end no later than the piece at starts, and the piece at must end
        // no later than the piece after starts.
        QVERIFY2(beforeEnd <= atStart && atEnd <= afterStart, qPrintable(where));
        // Only an offset inside the text must fall within its own piece; n, n + 1 and -1 carry no
        // such demand.
        if (offset >= 0 && offset < n)
            QVERIFY2(atStart <= offset && offset < atEnd, qPrintable(where));
    }
    QString joined;
    // Stepping from each piece's end must tile the text: each piece starts exactly at the offset
    // and ends past it. For "7065" by character this takes four steps. The steps guard bounds the
    // loop, and the empty text skips the loop, leaving joined empty.
    for (int offset = 0, steps = 0; offset < n; ++steps) {
        QVERIFY2(steps <= n, "the pieces do not move on");
        int start = -1, end = -1;
        joined += text->textAtOffset(offset, boundary, &start, &end);
        QCOMPARE(start, offset);
        QVERIFY(end > offset);
        offset = end;
    }
    QCOMPARE(joined, typed);
}

// What a reader asks after Ctrl+Right, End or Right at the end of a field.
void TestAccessibility::textPiecesAtTheEnd_data() {
    // A "before" value of "-" means the textBeforeOffset check is skipped for that row. For
    // example, "12.5 mg" asked at 7, its end, by word must give "mg", with " " before it.
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("offset");
    QTest::addColumn<QString>("at");
    QTest::addColumn<QString>("before");
    QTest::newRow("word at the end is the last word")
        << "12.5 mg" << int(QAccessible::WordBoundary) << 7 << "mg"
        << " ";
    QTest::newRow("a figure is one word") << "73.728" << int(QAccessible::WordBoundary) << 6 << "73.728"
                                          << "";
    QTest::newRow("no character after the end") << "7065" << int(QAccessible::CharBoundary) << 4 << ""
                                                << "5";
    QTest::newRow("-1 is the end") << "7065" << int(QAccessible::CharBoundary) << -1 << ""
                                   << "5";
    QTest::newRow("past the end: nothing") << "7065" << int(QAccessible::WordBoundary) << 5 << ""
                                           << "";
    QTest::newRow("a Thai letter with its marks") << "น้ำ 2 ลิตร" << int(QAccessible::CharBoundary) << 0 << "น้ำ"
                                                  << "";
    // Qt's Thai breaking decides what stands before it.
    QTest::newRow("Thai last word") << "น้ำ 2 ลิตร" << int(QAccessible::WordBoundary) << 10 << "ลิตร"
                                    << "-";
    QTest::newRow("line at the end") << ".pdf" << int(QAccessible::LineBoundary) << 4 << ".pdf"
                                     << "";
    QTest::newRow("sentence at the end") << "0" << int(QAccessible::SentenceBoundary) << 1 << "0"
                                         << "";
}

// start and end are reused by both calls, and only the returned strings are compared, not the
// bounds.
void TestAccessibility::textPiecesAtTheEnd() {
    QFETCH(QString, typed);
    QFETCH(int, type);
    QFETCH(int, offset);
    QFETCH(QString, at);
    QFETCH(QString, before);
    TypedField f(typed);
    QAccessibleTextInterface* text = f.text();
    QVERIFY(text);
    int start = -9, end = -9;
    QCOMPARE(text->textAtOffset(offset, QAccessible::TextBoundaryType(type), &start, &end), at);
    // The "-" sentinel marks rows, such as the Thai last word, where the text before is left to
    // Qt's breaking.
    if (before != "-")
        QCOMPARE(text->textBeforeOffset(offset, QAccessible::TextBoundaryType(type), &start, &end), before);
}

// A reader builds the spoken line from attribute runs: a run of no length
// would cut the last character ("7065" heard as "706").
void TestAccessibility::attributeRunsCoverTheText_data() {
    // The row names are the raw UTF-8 text; each is converted with fromUtf8 for the typed column.
    QTest::addColumn<QString>("typed");
    for (const char* t : {"", "0", "7065", "73.728", ".pdf", "น้ำ 2 ลิตร"})
        QTest::newRow(t) << QString::fromUtf8(t);
}

// At every offset from 0 to n inclusive, the run must span the whole text. At offset n this means
// 0..n, not an empty run n..n. For the empty text the only offset is 0, and the run must be 0..0.
void TestAccessibility::attributeRunsCoverTheText() {
    QFETCH(QString, typed);
    TypedField f(typed);
    QAccessibleTextInterface* text = f.text();
    QVERIFY(text);
    const int n = int(typed.size());
    for (int offset = 0; offset <= n; ++offset) {
        int start = -9, end = -9;
        // The returned attribute string is ignored; only the run bounds are checked.
        text->attributes(offset, &start, &end);
        QVERIFY2(start == 0 && end == n,
                 qPrintable(QString("offset %1: run %2-%3").arg(offset).arg(start).arg(end)));
    }
    int start = -9, end = -9;
    // One past the end only needs a valid range within the text.
    text->attributes(n + 1, &start, &end);
    QVERIFY(0 <= start && start <= end && end <= n);
}

// Cancel in the input error box ends the program; its caption alone does not
// say so, its description does.
void TestAccessibility::cancelSaysItEndsTheProgram() {
    // Pressing GO with nothing typed opens the input error box, and press stays blocked in it. A
    // 10 ms timer polls for the active modal widget, reads the Cancel button's description, then
    // clicks Retry so the box closes and press returns. Ticks with no modal open simply return.
    tarnovel::Screen* s = open("aquarium_cal");
    QString description;
    QTimer answer;
    // There is no context object; the lambda captures description by reference, and the local
    // timer is destroyed at the end of the function, which ends the connection.
    connect(&answer, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        description = accessibleText(box->button(QMessageBox::Cancel), QAccessible::Description);
        box->button(QMessageBox::Retry)->click();
    });
    answer.start(10);
    press(s, "GoButton"); // nothing typed
    // If the box never appeared, description stays empty and both checks fail. The description
    // must hold both the Thai and the English wording.
    QVERIFY(description.contains("ปิดโปรแกรม"));
    QVERIFY(description.contains("Ends the program"));
}

// QTEST_MAIN creates the application object and runs the slots. The moc include is needed because
// the Q_OBJECT class is defined in this source file.
QTEST_MAIN(TestAccessibility)
#include "test_accessibility.moc"
