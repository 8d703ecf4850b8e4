// The external-parasite screens: every drug for every container kind, the
// order of a press, bad input, and texts that fit their places.
#include "tests/dosetable.h"
#include "text/texts.h"

#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QRegion>
#include <QRegularExpression>

using namespace screentest;

namespace {

// Drug options from top to bottom.
const QHash<QString, QStringList> drugOptions{
    {"in_pa1", {"formalin", "sodium"}},
    {"hebrakang", {"formalin"}},
    {"blood", {"formalin", "sodium"}},
    {"pingsai", {"formalin", "dipterex"}},
    {"mucus", {"formalin", "kmno", "sodium"}},
    {"cyst", {"formalin"}},
    {"hebpla", {"kmno", "dipterex"}},
    {"madpla", {"dipterex"}},
    {"nonsamor", {"dipterex"}},
};

// Aquarium sides in the order they are entered; every aquarium row expects 73.728, which is 24 ×
// 12 × 16 = 4608 times 0.016.
const QStringList aquarium{"24", "12", "16"};
// A 2 × 3 × 1 pond holds 6 cubic metres, shown as 6000 litres, so each dose on it is simply its
// rate per 1000 times 6.
const QStringList pond{"2", "3", "1"};
// 3158.99975585938 litres held in single precision, shown as 3159.
const QStringList oddPond{"1.3", "2.7", "0.9"};
// Round-pond measurements: the expected volumes fit 3.14 × first² × second × 1000, so 1 and 1 give
// 3140, and 1.5 and 0.8 give 3.14 × 2.25 × 0.8 × 1000 = 5652.
const QStringList roundPond{"1", "1"};

// A dose row that first presses every other drug for the same water: the
// last press must put their fields back to 0. Square-pond volumes are single;
// whole factors keep a dose single (rounded after the product and after the
// quotient), fractional factors make it double.
QTestData& row(const char* form, const char* name, const char* container, const QStringList& measurements,
               const QString& drug) {
    // The form's other options, in top-to-bottom order, become the drugs pressed before the one
    // under test. A form with a single option gets an empty list, and so does a form not in the
    // table, since a const QHash returns a default value for a missing key.
    QStringList earlier = drugOptions[form];
    earlier.removeAll(drug);
    // The columns after the name are the container, the measurements, an empty list, the earlier
    // drugs, the drug itself and another empty list. Each call site then appends the expected
    // volume and the dose texts in field order. For mucus with kmno, the earlier drugs are
    // formalin and sodium.
    return doseRow(form, name) << QString(container) << measurements << QStringList() << earlier << drug
                               << QStringList();
}

// Where a label's text can stand: leading blanks leave the start of the first
// line empty, a leading line break the whole first line.
QRegion ink(QWidget* w) {
    const QRect r = w->geometry();
    const auto* label = qobject_cast<QLabel*>(w);
    // Widgets other than labels claim their whole geometry.
    if (!label)
        return r;
    const QString t = label->text();
    const int line = label->fontMetrics().lineSpacing();
    // Only one leading line break is looked at, and the region then starts one line spacing lower.
    if (t.startsWith(QLatin1Char('\n')))
        return r.adjusted(0, line, 0, 0);
    // Only spaces count as blanks; a label starting with any other character keeps its whole
    // rectangle.
    qsizetype blanks = 0;
    while (blanks < t.size() && t.at(blanks) == QLatin1Char(' '))
        ++blanks;
    if (blanks == 0)
        return r;
    const int indent = label->fontMetrics().horizontalAdvance(QString(blanks, QLatin1Char(' ')));
    // The region has two pieces: the first line from the indent rightwards, cut to one line
    // spacing high, and the full width below it. With a 100-pixel-tall label, 16-pixel lines and a
    // 40-pixel indent, the first piece covers x from 40 and y from 0 to 15, and the second covers
    // y from 16 down.
    return QRegion(r.adjusted(indent, 0, 0, line - r.height())) + QRegion(r.adjusted(0, line, 0, 0));
}

// How far right the wrapped text of a label reaches, laid out as the label
// draws it.
int textRight(const QLabel* label) {
    // Left and top alignment with word wrap, as a wrapping label lays out its text; the
    // 100000-pixel height only keeps the bounding rectangle from being clipped vertically.
    const int flags = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap;
    // QRect::right is the last pixel column, so adding 1 gives a width comparable with the
    // label's. A word longer than the label makes the result exceed the width.
    return label->fontMetrics()
               .boundingRect(QRect(0, 0, label->width(), 100000), flags, label->text())
               .right() +
           1;
}

} // namespace

// Data-driven tests of the treatment screens. Each test function has a _data companion whose rows
// QtTest runs one by one.
class TestExternalParasites : public QObject {
    Q_OBJECT
private slots:
    // Runs once, before the first test function.
    void initTestCase() { setUp(); }
    // Runs closeAll after every data row of every test function.
    void cleanup() { closeAll(); }

    void doses_data();
    // checkDoses works on the current row built by doses_data through row.
    void doses() { checkDoses(); }

    void pressIgnoredUntilDrugChosen_data();
    void pressIgnoredUntilDrugChosen();
    void loneDrugStaysChosen_data();
    void loneDrugStaysChosen();
    void captionTitleAndMenu_data();
    void captionTitleAndMenu();
    void initialState_data();
    void initialState();
    void adviceTexts_data();
    void adviceTexts();
    void textsFitTheirPlaces_data();
    void textsFitTheirPlaces();
};

void TestExternalParasites::doses_data() {
    // Sets up the columns that row fills. The comment above each form's block names its dose
    // fields in the order of the expected list and gives the rates per 1000 litres.
    addDoseColumns();
    // in_pa1: Text1 Text2 Text3 Text4; Formalin 30/40, salt 5/10 per 1000
    row("in_pa1", "aquarium formalin", "aquarium", aquarium, "formalin")
        << "73.728" << QStringList{"2.21184", "0", "2.94912", "0"};
    // Salt at 5 and 10 per 1000 gives 73.728 × 0.005 = 0.36864 and 73.728 × 0.01 = 0.73728, in
    // Text2 and Text4. The formalin fields Text1 and Text3 must be back at 0, because formalin was
    // pressed first.
    row("in_pa1", "aquarium salt", "aquarium", aquarium, "sodium")
        << "73.728" << QStringList{"0", "0.36864", "0", "0.73728"};
    // 6000 × 30 / 1000 = 180 and 6000 × 40 / 1000 = 240.
    row("in_pa1", "square pond formalin", "qpond", pond, "formalin")
        << "6000" << QStringList{"180", "0", "240", "0"};
    row("in_pa1", "square pond salt", "qpond", pond, "sodium") << "6000" << QStringList{"0", "30", "0", "60"};
    // The odd pond's 3158.99975585938 litres are shown as 3159. Because 30 and 40 are whole
    // factors, the doses stay single and print with single-precision digits: 94.76999 instead of
    // 94.77, while 126.36 rounds cleanly.
    row("in_pa1", "square pond formalin single", "qpond", oddPond, "formalin")
        << "3159" << QStringList{"94.76999", "0", "126.36", "0"};
    row("in_pa1", "round pond salt", "cpond", roundPond, "sodium")
        << "3140" << QStringList{"0", "15.7", "0", "31.4"};
    // Round-pond volumes carry double-precision digits, and these pass into the doses:
    // 5652.00008422136 × 0.03 = 169.560002526641.
    row("in_pa1", "round pond formalin", "cpond", QStringList{"1.5", "0.8"}, "formalin")
        << "5652.00008422136" << QStringList{"169.560002526641", "0", "226.080003368855", "0"};
    // hebrakang: Text1 Text2; Formalin 150/200 per 1000
    row("hebrakang", "aquarium", "aquarium", aquarium, "formalin")
        << "73.728" << QStringList{"11.0592", "14.7456"};
    row("hebrakang", "square pond", "qpond", pond, "formalin") << "6000" << QStringList{"900", "1200"};
    // Single precision again: 3159 × 150 / 1000 = 473.85, but the 200 rate prints as 631.7999.
    row("hebrakang", "square pond single", "qpond", oddPond, "formalin")
        << "3159" << QStringList{"473.85", "631.7999"};
    // 3140 × 0.15 = 471 and 3140 × 0.2 = 628.
    row("hebrakang", "round pond", "cpond", roundPond, "formalin") << "3140" << QStringList{"471", "628"};
    // blood: Text1 Text2 Text3 Text4; Formalin 25/40, salt 5/10 per 1000
    row("blood", "aquarium formalin", "aquarium", aquarium, "formalin")
        << "73.728" << QStringList{"1.8432", "0", "2.94912", "0"};
    row("blood", "aquarium salt", "aquarium", aquarium, "sodium")
        << "73.728" << QStringList{"0", "0.36864", "0", "0.73728"};
    row("blood", "square pond formalin", "qpond", pond, "formalin")
        << "6000" << QStringList{"150", "0", "240", "0"};
    // The 25 rate on the odd pond: 3159 × 25 / 1000 prints as 78.97499 in single precision.
    row("blood", "square pond formalin single", "qpond", oddPond, "formalin")
        << "3159" << QStringList{"78.97499", "0", "126.36", "0"};
    // Salt on the odd pond gives 15.795 and 31.59, with the formalin fields zeroed.
    row("blood", "square pond salt single", "qpond", oddPond, "sodium")
        << "3159" << QStringList{"0", "15.795", "0", "31.59"};
    row("blood", "round pond formalin", "cpond", roundPond, "formalin")
        << "3140" << QStringList{"78.5", "0", "125.6", "0"};
    // On the 3140-litre round pond, 3140 × 0.005 = 15.7 and 3140 × 0.01 = 31.4.
    row("blood", "round pond salt", "cpond", roundPond, "sodium")
        << "3140" << QStringList{"0", "15.7", "0", "31.4"};
    // pingsai: Text1 Text2 Text3 Text4; Formalin 25/40, Dipterex 0.25/0.5 per 1000
    row("pingsai", "aquarium formalin", "aquarium", aquarium, "formalin")
        << "73.728" << QStringList{"1.8432", "0", "2.94912", "0"};
    // Dipterex at 0.25 and 0.5 per 1000 gives 73.728 × 0.00025 = 0.018432 and 73.728 × 0.0005 =
    // 0.036864.
    row("pingsai", "aquarium dipterex", "aquarium", aquarium, "dipterex")
        << "73.728" << QStringList{"0", "0.018432", "0", "0.036864"};
    row("pingsai", "square pond dipterex", "qpond", pond, "dipterex")
        << "6000" << QStringList{"0", "1.5", "0", "3"};
    // 0.25 is a fractional factor, so the dose is double and exposes the single-precision volume:
    // 3158.99975585938 × 0.00025 gives 0.789749938964844 rather than 0.78975.
    row("pingsai", "square pond dipterex double", "qpond", oddPond, "dipterex")
        << "3159" << QStringList{"0", "0.789749938964844", "0", "1.57949987792969"};
    row("pingsai", "square pond formalin single", "qpond", oddPond, "formalin")
        << "3159" << QStringList{"78.97499", "0", "126.36", "0"};
    // 3140 × 0.00025 = 0.785 and 3140 × 0.0005 = 1.57.
    row("pingsai", "round pond dipterex", "cpond", roundPond, "dipterex")
        << "3140" << QStringList{"0", "0.785", "0", "1.57"};
    row("pingsai", "round pond formalin", "cpond", roundPond, "formalin")
        << "3140" << QStringList{"78.5", "0", "125.6", "0"};
    // mucus, numbered by column: low ends Text1-Text3, high ends Text4-Text6.
    // Formalin 25/40, KMnO4 1/3, salt 4/10 per 1000.
    row("mucus", "aquarium formalin", "aquarium", aquarium, "formalin")
        << "73.728" << QStringList{"1.8432", "0", "0", "2.94912", "0", "0"};
    // KMnO4 at 1 and 3 per 1000 lands in the middle column, Text2 and Text5, as 0.073728 and
    // 0.221184.
    row("mucus", "aquarium kmno", "aquarium", aquarium, "kmno")
        << "73.728" << QStringList{"0", "0.073728", "0", "0", "0.221184", "0"};
    // Salt at 4 and 10 per 1000 fills the last column, Text3 and Text6: 0.294912 and 0.73728.
    row("mucus", "aquarium salt", "aquarium", aquarium, "sodium")
        << "73.728" << QStringList{"0", "0", "0.294912", "0", "0", "0.73728"};
    row("mucus", "square pond formalin", "qpond", pond, "formalin")
        << "6000" << QStringList{"150", "0", "0", "240", "0", "0"};
    // 6000 × 1 / 1000 = 6 and 6000 × 3 / 1000 = 18.
    row("mucus", "square pond kmno", "qpond", pond, "kmno")
        << "6000" << QStringList{"0", "6", "0", "0", "18", "0"};
    row("mucus", "square pond salt", "qpond", pond, "sodium")
        << "6000" << QStringList{"0", "0", "24", "0", "0", "60"};
    // Whole factors on the odd pond stay single precision: 3.159 and 9.476999.
    row("mucus", "square pond kmno single", "qpond", oddPond, "kmno")
        << "3159" << QStringList{"0", "3.159", "0", "0", "9.476999", "0"};
    row("mucus", "round pond formalin", "cpond", roundPond, "formalin")
        << "3140" << QStringList{"78.5", "0", "0", "125.6", "0", "0"};
    row("mucus", "round pond kmno", "cpond", roundPond, "kmno")
        << "3140" << QStringList{"0", "3.14", "0", "0", "9.42", "0"};
    // 3140 × 0.004 = 12.56 and 3140 × 0.01 = 31.4.
    row("mucus", "round pond salt", "cpond", roundPond, "sodium")
        << "3140" << QStringList{"0", "0", "12.56", "0", "0", "31.4"};
    // cyst: Text1; Formalin 200 per 1000 for the emptied container
    row("cyst", "aquarium", "aquarium", aquarium, "formalin") << "73.728" << QStringList{"14.7456"};
    // A 4 × 2 × 1 pond gives 8000 litres, and 8000 × 200 / 1000 = 1600. cyst has one option, so
    // nothing is pressed before it.
    row("cyst", "square pond", "qpond", QStringList{"4", "2", "1"}, "formalin")
        << "8000" << QStringList{"1600"};
    // Single precision: 3159 × 200 / 1000 prints as 631.7999, the same as on hebrakang.
    row("cyst", "square pond single", "qpond", oddPond, "formalin") << "3159" << QStringList{"631.7999"};
    // 5652.00008422136 × 0.2 = 1130.40001684427, keeping the round pond's double-precision digits.
    row("cyst", "round pond", "cpond", QStringList{"1.5", "0.8"}, "formalin")
        << "5652.00008422136" << QStringList{"1130.40001684427"};
    // hebpla: Text1 Text2 Text3 Text4. KMnO4 0.5/1 per 10 litres (Text3 has a whole
    // factor and stays single on a square pond), Dipterex 0.5/0.75 per 1000.
    row("hebpla", "aquarium kmno", "aquarium", aquarium, "kmno")
        << "73.728" << QStringList{"3.6864", "0", "7.3728", "0"};
    // Dipterex at 0.5 and 0.75 per 1000 gives 0.036864 and 0.055296, in Text2 and Text4.
    row("hebpla", "aquarium dipterex", "aquarium", aquarium, "dipterex")
        << "73.728" << QStringList{"0", "0.036864", "0", "0.055296"};
    // KMnO4 is dosed per 10 litres: 6000 × 0.5 / 10 = 300 and 6000 × 1 / 10 = 600.
    row("hebpla", "square pond kmno", "qpond", pond, "kmno") << "6000" << QStringList{"300", "0", "600", "0"};
    // One screen mixes precisions here. 0.5 is fractional, so Text1 is double: 3158.99975585938 ×
    // 0.05 = 157.949987792969. The whole factor 1 keeps Text3 single, at 315.9.
    row("hebpla", "square pond kmno mixed precision", "qpond", oddPond, "kmno")
        << "3159" << QStringList{"157.949987792969", "0", "315.9", "0"};
    row("hebpla", "square pond dipterex", "qpond", pond, "dipterex")
        << "6000" << QStringList{"0", "3", "0", "4.5"};
    row("hebpla", "round pond kmno", "cpond", roundPond, "kmno")
        << "3140" << QStringList{"157", "0", "314", "0"};
    // 3140 × 0.0005 = 1.57 and 3140 × 0.00075 = 2.355.
    row("hebpla", "round pond dipterex", "cpond", roundPond, "dipterex")
        << "3140" << QStringList{"0", "1.57", "0", "2.355"};
    // madpla: Text2 Text4; Dipterex 0.25/0.5 per 1000
    row("madpla", "aquarium", "aquarium", aquarium, "dipterex")
        << "73.728" << QStringList{"0.018432", "0.036864"};
    // madpla has only Text2 and Text4: 6000 × 0.00025 = 1.5 and 6000 × 0.0005 = 3.
    row("madpla", "square pond", "qpond", pond, "dipterex") << "6000" << QStringList{"1.5", "3"};
    // Both factors are fractional, so both doses are double, with the same digits as pingsai's
    // Dipterex on this pond.
    row("madpla", "square pond double", "qpond", oddPond, "dipterex")
        << "3159" << QStringList{"0.789749938964844", "1.57949987792969"};
    row("madpla", "round pond", "cpond", roundPond, "dipterex") << "3140" << QStringList{"0.785", "1.57"};
    // nonsamor: Text2 Text4; Dipterex 0.35/0.5 per 1000
    row("nonsamor", "aquarium", "aquarium", aquarium, "dipterex")
        << "73.728" << QStringList{"0.0258048", "0.036864"};
    // At 0.35 per 1000, 6000 × 0.00035 = 2.1.
    row("nonsamor", "square pond", "qpond", pond, "dipterex") << "6000" << QStringList{"2.1", "3"};
    // 3158.99975585938 × 0.00035 = 1.10564991455078; the 0.5 dose matches madpla's.
    row("nonsamor", "square pond double", "qpond", oddPond, "dipterex")
        << "3159" << QStringList{"1.10564991455078", "1.57949987792969"};
    // 3140 × 0.00035 = 1.099.
    row("nonsamor", "round pond", "cpond", roundPond, "dipterex") << "3140" << QStringList{"1.099", "1.57"};
}

// Only madpla and nonsamor appear, because they are the screens that open with no drug chosen.
void TestExternalParasites::pressIgnoredUntilDrugChosen_data() {
    QTest::addColumn<QString>("form");
    QTest::addColumn<QStringList>("measurements"); // aquarium
    QTest::addColumn<bool>("checkFails");
    QTest::addColumn<QStringList>("afterChoosing"); // lit_ich Text2 Text4
    QTest::newRow("madpla valid") << "madpla" << aquarium << false
                                  << QStringList{"73.728", "0.018432", "0.036864"};
    // Empty and negative measurements raise the input error only once a drug is chosen, and they
    // leave all three fields at 0.
    QTest::newRow("madpla empty") << "madpla" << QStringList{"", "", ""} << true
                                  << QStringList{"0", "0", "0"};
    QTest::newRow("nonsamor valid") << "nonsamor" << aquarium << false
                                    << QStringList{"73.728", "0.0258048", "0.036864"};
    QTest::newRow("nonsamor negative")
        << "nonsamor" << QStringList{"24", "-12", "16"} << true << QStringList{"0", "0", "0"};
}

void TestExternalParasites::pressIgnoredUntilDrugChosen() {
    QFETCH(QString, form);
    QFETCH(QStringList, measurements);
    QFETCH(bool, checkFails);
    QFETCH(QStringList, afterChoosing);

    tarnovel::Screen* s = open(form);
    // The measurements go in with the aquarium container.
    enter(s, "aquarium", measurements);
    // A snapshot of every field's text, used to prove that the first press changes nothing.
    const auto before = fieldTexts(s);
    BoxWatcher boxes(QMessageBox::Retry);
    // With no drug chosen, the press is ignored before any check of the input. No box shows, even
    // for empty or negative measurements, and no field changes.
    press(s, "GoButton");
    QCOMPARE(boxes.count(), 0);
    QCOMPARE(fieldTexts(s), before);

    // Choosing Dipterex arms the button, so the next press runs the check and the calculation.
    choose(s, "dipterex");
    press(s, "GoButton");
    // inputError is the object name of the input error box. Exactly one such box shows for a
    // failing row and none for a valid one.
    QCOMPARE(boxes.names(), checkFails ? QStringList{"inputError"} : QStringList{});
    QCOMPARE(shownTexts(s, {"lit_ich", "Text2", "Text4"}), afterChoosing);
}

void TestExternalParasites::loneDrugStaysChosen_data() {
    QTest::addColumn<QString>("form");
    QTest::addColumn<QString>("drug");
    QTest::newRow("hebrakang") << "hebrakang"
                               << "formalin";
    QTest::newRow("cyst") << "cyst"
                          << "formalin";
    QTest::newRow("madpla") << "madpla"
                            << "dipterex";
    QTest::newRow("nonsamor") << "nonsamor"
                              << "dipterex";
}

// A second click on the only drug option must not clear it, or the screen
// would ignore every later press.
void TestExternalParasites::loneDrugStaysChosen() {
    QFETCH(QString, form);
    QFETCH(QString, drug);

    tarnovel::Screen* s = open(form);
    // The form's only drug option, looked up by its object name.
    auto* option = s->control<QRadioButton>(drug);
    QVERIFY(option);
    if (!option->isChecked()) // madpla and nonsamor start without it
        option->click();
    // This is the click under test: on an option that is already chosen, it must leave the option
    // chosen.
    option->click();
    QVERIFY(option->isChecked());
    enter(s, "aquarium", aquarium);
    press(s, "GoButton");
    // The volume appearing proves that the press was not ignored for want of a drug.
    QCOMPARE(text(s, "lit_ich"), QString("73.728"));
}

void TestExternalParasites::captionTitleAndMenu_data() {
    QTest::addColumn<QString>("form");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QStringList>("menu"); // File menu, Print item, Exit item
    // blood and cyst name their File menu and its items differently from the other screens.
    const QStringList m{"mfile", "mprt", "mexit"}, menufile{"Menufile", "menuprt", "menuexit"};
    QTest::newRow("in_pa1") << "in_pa1"
                            << "Tarnovel V1.2 - Oodinium"
                            << "โรคโอโอดีเนียม" << m;
    QTest::newRow("hebrakang") << "hebrakang"
                               << "Tarnovel V1.2 - Ticks Bell"
                               << "โรคพยาธิเห็บระฆัง" << m;
    QTest::newRow("blood") << "blood"
                           << "Tarnovel V1.2 - External Blood Lacking"
                           << "โรคตกเลือดตามซอกเกล็ด" << menufile;
    QTest::newRow("pingsai") << "pingsai"
                             << "Tarnovel V1.2 - Leeches"
                             << "โรคพยาธิปลิงใส" << m;
    QTest::newRow("mucus") << "mucus"
                           << "Tarnovel V1.2 - Mucus Turbid"
                           << "โรคเมือกขุ่น" << m;
    QTest::newRow("cyst") << "cyst"
                          << "Tarnovel V1.2 - Cyst Under Skin"
                          << "โรคเชื้อสปอร์โรซัว" << menufile;
    QTest::newRow("hebpla") << "hebpla"
                            << "Tarnovel V1.2 - Fish Ticks"
                            << "โรคเห็บปลา" << m;
    QTest::newRow("madpla") << "madpla"
                            << "Tarnovel V1.2 - Fish Cemis"
                            << "โรคหมัดปลา" << m;
    QTest::newRow("nonsamor") << "nonsamor"
                              << "Tarnovel V1.2 - Anchor Worm"
                              << "โรคหนอนสมอ" << m;
}

void TestExternalParasites::captionTitleAndMenu() {
    QFETCH(QString, form);
    QFETCH(QString, caption);
    QFETCH(QString, title);
    QFETCH(QStringList, menu);

    tarnovel::Screen* s = open(form);
    // The window caption is compared whole.
    QCOMPARE(s->windowTitle(), caption);
    auto* frame = s->control<QGroupBox>("Frame1");
    QVERIFY(frame);
    // The group title is compared after tarnovel::withoutJoiners, the same treatment adviceTexts
    // gives label texts.
    QCOMPARE(tarnovel::withoutJoiners(frame->title()), title);
    // 10545 x 10110 twips at 15 twips a pixel.
    QCOMPARE(s->client()->size(), QSize(703, 674));

    // The File menu is looked up by object name among the menu bar's descendants, so a wrong name
    // fails here rather than at the item check.
    auto* file = s->menuBar()->findChild<QMenu*>(menu[0]);
    QVERIFY(file);
    QCOMPARE(file->title(), QString("&File"));
    QStringList items;
    for (QAction* a : file->actions())
        items << a->objectName() + "=" + a->text();
    // There must be exactly four actions, in this order. Print and Exit carry the screen's own
    // names, while save-as-PDF and copy-result carry the same names on each of these screens.
    QCOMPARE(items, (QStringList{menu[1] + "=&Print", "mnuSavePdf=บันทึกเป็น P&DF…",
                                 "mnuCopyResult=คัดลอกผลการคำนวณ (&C)", menu[2] + "=E&xit"}));
}

void TestExternalParasites::initialState_data() {
    QTest::addColumn<QString>("form");
    QTest::addColumn<QStringList>("captions"); // drug options from top to bottom
    QTest::addColumn<QString>("selected");     // empty: none
    QTest::newRow("in_pa1") << "in_pa1" << QStringList{"Formalin (37-40%)", "Salt"} << "formalin";
    QTest::newRow("hebrakang") << "hebrakang" << QStringList{"Formalin (37-40%)"} << "formalin";
    QTest::newRow("blood") << "blood" << QStringList{"Formalin (37-40%)", "Salt"} << "formalin";
    QTest::newRow("pingsai") << "pingsai" << QStringList{"Formalin (37-40%)", "Dipterex"} << "formalin";
    QTest::newRow("mucus") << "mucus" << QStringList{"Formalin (37-40%)", "KMnO4", "Salt"} << "formalin";
    QTest::newRow("cyst") << "cyst" << QStringList{"Formalin (37-40%)"} << "formalin";
    // The trailing space in the Dipterex caption is part of the expected text, since captions are
    // compared exactly.
    QTest::newRow("hebpla") << "hebpla" << QStringList{"KMnO4 (Potassium Permanganate)", "Dipterex "}
                            << "kmno";
    QTest::newRow("madpla") << "madpla" << QStringList{"Dipterex"} << "";
    QTest::newRow("nonsamor") << "nonsamor" << QStringList{"Dipterex"} << "";
}

void TestExternalParasites::initialState() {
    QFETCH(QString, form);
    QFETCH(QStringList, captions);
    QFETCH(QString, selected);

    tarnovel::Screen* s = open(form);
    QStringList shownCaptions, checked;
    // Walks the options in drugOptions order, so the captions must appear top to bottom as listed
    // there.
    for (const QString& name : drugOptions[form]) {
        auto* o = s->control<QRadioButton>(name);
        QVERIFY2(o, qPrintable(name));
        shownCaptions << o->text();
        if (o->isChecked())
            checked << name;
    }
    QCOMPARE(shownCaptions, captions);
    // At most the one named option is chosen; madpla and nonsamor start with none.
    QCOMPARE(checked, selected.isEmpty() ? QStringList{} : QStringList{selected});
    // The aquarium container is expected to be chosen at the start on every screen.
    QVERIFY(s->control<QRadioButton>("aquarium")->isChecked());
    // lit_ich and every dose field of the form must read 0, hence one more 0 than there are dose
    // fields.
    QCOMPARE(shownTexts(s, QStringList{"lit_ich"} + doseFields()[form]),
             QStringList(doseFields()[form].size() + 1, QStringLiteral("0")));
    // Every measurement field starts empty.
    for (const QString& f : measurementFields())
        QCOMPARE(text(s, f), QString());
}

void TestExternalParasites::adviceTexts_data() {
    QTest::addColumn<QString>("form");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("expected"); // the whole text, or how it starts
    QTest::addColumn<bool>("whole");
    QTest::addColumn<QStringList>("numbers"); // figures the instructions must hold
    // Shared lead-in texts for labels that read the same on several screens.
    const QString formalin = "แช่ Formalin ในอัตราส่วน", dipterex = "แช่ Dipterex ในอัตราส่วน";
    QTest::newRow("in_pa1 formalin lead-in") << "in_pa1"
                                             << "Label11" << formalin << true << QStringList{};
    QTest::newRow("in_pa1 salt lead-in") << "in_pa1"
                                         << "Label12"
                                         << "แช่ Salt ในอัตราส่วน" << true << QStringList{};
    QTest::newRow("in_pa1 range") << "in_pa1"
                                  << "Label16"
                                  << "ถึง" << true << QStringList{};
    // With whole false, expected is only the start of the text. Here the text must begin with CC
    // and exactly one space, and must hold 24, 3 and 4 as separate figures.
    QTest::newRow("in_pa1 formalin") << "in_pa1"
                                     << "Label13"
                                     << "CC " << false << QStringList{"24", "3", "4"};
    QTest::newRow("in_pa1 salt") << "in_pa1"
                                 << "Label14"
                                 << "กิโลกรัม " << false << QStringList{"24", "2", "3"};
    QTest::newRow("hebrakang formalin") << "hebrakang"
                                        << "Label13"
                                        << "CC " << false << QStringList{"1", "2", "3"};
    QTest::newRow("hebrakang range") << "hebrakang"
                                     << "Label12"
                                     << "ถึง" << true << QStringList{};
    QTest::newRow("blood formalin") << "blood"
                                    << "Label13"
                                    << "CC " << false << QStringList{"48", "1", "2", "3"};
    QTest::newRow("blood salt") << "blood"
                                << "Label14"
                                << "กิโลกรัม " << false << QStringList{"48", "2", "3"};
    QTest::newRow("pingsai formalin lead-in") << "pingsai"
                                              << "Label11"
                                              << "แช่ Formalin ในอัตราส่วนขนาด" << true << QStringList{};
    QTest::newRow("pingsai dipterex lead-in") << "pingsai"
                                              << "Label12"
                                              << "แช่ Dipterex ในอัตราส่วนขนาด" << true << QStringList{};
    QTest::newRow("pingsai formalin") << "pingsai"
                                      << "Label13"
                                      << "CC " << false << QStringList{"24"};
    QTest::newRow("pingsai dipterex") << "pingsai"
                                      << "Label14"
                                      << "กรัม " << false << QStringList{"24", "1", "2"};
    QTest::newRow("mucus kmno lead-in") << "mucus"
                                        << "Label12"
                                        << "แช่ KMnO4 ในอัตราส่วน" << true << QStringList{};
    QTest::newRow("mucus salt lead-in") << "mucus"
                                        << "Label15"
                                        << "แช่ Salt ในอัตราส่วน" << true << QStringList{};
    QTest::newRow("mucus formalin") << "mucus"
                                    << "Label13"
                                    << "CC ไว้นาน 48 ชั่วโมง" << true << QStringList{};
    QTest::newRow("mucus kmno") << "mucus"
                                << "Label14"
                                << "กรัม ไว้นาน 24 ชั่วโมง" << true << QStringList{};
    QTest::newRow("mucus salt") << "mucus"
                                << "Label17"
                                << "กิโลกรัม ไว้นาน 48 ชั่วโมง" << true << QStringList{};
    QTest::newRow("mucus range") << "mucus"
                                 << "Label19"
                                 << "ถึง" << true << QStringList{};
    QTest::newRow("cyst lead-in") << "cyst"
                                  << "Label11"
                                  << "แช่ภาชนะที่ใช้เลี้ยงด้วย Formalin ในอัตราส่วน" << true << QStringList{};
    QTest::newRow("cyst formalin") << "cyst"
                                   << "Label13"
                                   << "CC " << false << QStringList{"1"};
    // The cyst note must open with exactly one line break, since the character after the prefix
    // may not be whitespace.
    QTest::newRow("cyst note opens with a line break") << "cyst"
                                                       << "Label12"
                                                       << "\n"
                                                       << false << QStringList{};
    QTest::newRow("hebpla kmno lead-in") << "hebpla"
                                         << "Label11"
                                         << "แช่ KMnO4 ในอัตราส่วน" << true << QStringList{};
    QTest::newRow("hebpla kmno") << "hebpla"
                                 << "Label13"
                                 << "กรัม " << false << QStringList{"15", "30"};
    QTest::newRow("hebpla dipterex") << "hebpla"
                                     << "Label14"
                                     << "กรัม " << false << QStringList{"24"};
    QTest::newRow("madpla lead-in") << "madpla"
                                    << "Label12" << dipterex << true << QStringList{};
    QTest::newRow("madpla dipterex") << "madpla"
                                     << "Label14"
                                     << "กรัม " << false << QStringList{"3", "5"};
    // The note must have exactly eight leading spaces before its first visible character, and must
    // contain the figures 2, 3 and 4.
    QTest::newRow("madpla note indent")
        << "madpla"
        << "Label11" << QString(8, ' ') << false << QStringList{"2", "3", "4"};
    QTest::newRow("nonsamor lead-in") << "nonsamor"
                                      << "Label12" << dipterex << true << QStringList{};
    QTest::newRow("nonsamor dipterex") << "nonsamor"
                                       << "Label14"
                                       << "กรัม " << false << QStringList{"24", "3", "5", "2"};
    QTest::newRow("nonsamor note indent") << "nonsamor"
                                          << "Label11" << QString(8, ' ') << false << QStringList{};
}

void TestExternalParasites::adviceTexts() {
    QFETCH(QString, form);
    QFETCH(QString, label);
    QFETCH(QString, expected);
    QFETCH(bool, whole);
    QFETCH(QStringList, numbers);

    tarnovel::Screen* s = open(form);
    auto* l = s->control<QLabel>(label);
    QVERIFY2(l, qPrintable(label));
    const QString t = tarnovel::withoutJoiners(l->text());
    if (whole) {
        QCOMPARE(t, expected);
    } else {
        // The prefix check alone would also pass a longer indent or extra blanks, so the next
        // check is needed.
        QVERIFY2(t.startsWith(expected), qPrintable(t));
        // The indent or line break is exactly as long as designed.
        QVERIFY2(t.size() > expected.size() && !t.at(expected.size()).isSpace(), qPrintable(t));
    }
    for (const QString& n : numbers) {
        // The look-around stops a figure from matching inside a longer number: 24 is found in "x
        // 24 y" but not in "240". The figures are plain digits, so no escaping is needed.
        const QRegularExpression figure(QStringLiteral("(?<![0-9])%1(?![0-9])").arg(n));
        QVERIFY2(t.contains(figure), qPrintable(n + " missing in " + t));
    }
}

void TestExternalParasites::textsFitTheirPlaces_data() {
    QTest::addColumn<QString>("form");
    // ich is included even though it is not in drugOptions, because this test needs only the
    // Frame2 and Frame6 group boxes.
    for (const char* form :
         {"ich", "in_pa1", "hebrakang", "blood", "pingsai", "mucus", "cyst", "hebpla", "madpla", "nonsamor"})
        QTest::newRow(form) << form;
}

void TestExternalParasites::textsFitTheirPlaces() {
    QFETCH(QString, form);
    tarnovel::Screen* s = open(form);

    auto* drugs = s->control<QGroupBox>("Frame2");
    QVERIFY(drugs);
    // A radio button whose preferred width exceeds its actual width would show a clipped caption.
    for (auto* o : drugs->findChildren<QRadioButton*>())
        QVERIFY2(o->sizeHint().width() <= o->width(), qPrintable(o->objectName() + " is cut"));

    auto* advice = s->control<QGroupBox>("Frame6");
    QVERIFY(advice);
    // Within the frame's border and below its title.
    const QRect inside = advice->rect().adjusted(2, advice->fontMetrics().height(), -2, -2);
    QList<QWidget*> parts;
    // Only direct children are collected, so their geometries are in the frame's coordinates,
    // matching inside; hidden widgets are left out.
    for (QObject* o : advice->children())
        if (auto* w = qobject_cast<QWidget*>(o); w && w->isVisible())
            parts << w;
    // Requiring more than three visible parts means a frame that lost its contents cannot pass the
    // loops vacuously.
    QVERIFY(parts.size() > 3);
    for (int i = 0; i < parts.size(); ++i) {
        QWidget* a = parts[i];
        const QString name = a->objectName();
        // The whole geometry must lie inside the border and below the title.
        QVERIFY2(inside.contains(a->geometry()), qPrintable(name + " leaves the advice frame"));
        if (auto* label = qobject_cast<QLabel*>(a)) {
            // Compares the height the label needs at its own width with the height it actually
            // has.
            QVERIFY2(label->heightForWidth(label->width()) <= label->height(),
                     qPrintable(name + " is cut below"));
            // textRight exceeds the width when a single word is too long to wrap.
            QVERIFY2(textRight(label) <= label->width(), qPrintable(name + " runs past its right edge"));
        }
        // Each pair is compared once. ink lets an indented label, or one that opens with a line
        // break, share the empty part of its rectangle with a neighbour.
        for (int j = i + 1; j < parts.size(); ++j)
            QVERIFY2(!ink(a).intersects(ink(parts[j])),
                     qPrintable(name + " overlaps " + parts[j]->objectName()));
    }
}

// QTEST_MAIN creates the application object and runs the private slots in declaration order.
QTEST_MAIN(TestExternalParasites)
#include "test_external_parasites.moc"
