// The Analyze procedure every treatment screen shares, on small screens made
// up here: the order of its decisions, which drug it takes, what a refused
// press leaves, and how the program ends from the input error box.
#include "tests/screentest.h"
#include "treatment/treatmentscreen.h"

using namespace screentest;
using namespace tarnovel;

namespace {

constexpr Twips pictureBox{6720, 360, 3060, 3060};

// Two rows give Text1 .. Text4: a range (Text1 to Text4), then two singles.
std::vector<AdviceRow> fixtureAdvice() {
    return {
        {.top = 360,
         .bullet = "Image1",
         .leadIn = "Label11",
         .first = "Text1",
         .firstLeft = 2400,
         .unit = "Label13",
         .unitPlace = {4320},
         .join = "Label19",
         .joinLeft = 3240,
         .second = "Text4",
         .secondLeft = 3480},
        {.top = 1200,
         .bullet = "Image2",
         .leadIn = "Label12",
         .first = "Text2",
         .firstLeft = 2400,
         .unit = "Label14",
         .unitPlace = {3240}},
        {.top = 1920,
         .bullet = "Image3",
         .leadIn = "Label15",
         .first = "Text3",
         .firstLeft = 2400,
         .unit = "Label17",
         .unitPlace = {3240}},
    };
}

// Made-up regimens: only their rules matter here.
DoseRule rule(Operand factor, Operand divisor) {
    return {Substance::Formalin, Unit::CC, AmountOf::FormalinAsSold, factor, divisor};
}
const Regimen firstRegimen{
    "fixture", "first", DoseBasis::Water, {rule(int16(150), int16(1000)), rule(int16(200), int16(1000))}, {}};
const Regimen secondRegimen{"fixture", "second", DoseBasis::Water, {rule(int16(10), int16(1))}, {}};
const Regimen thirdRegimen{"fixture", "third", DoseBasis::Water, {rule(real(0.5), int16(1))}, {}};

// Three drugs, tested in an order that differs from the order they are shown
// in: "second", then "first", then "third" (the fallback).
//   first:  Text1 = V × 150 ÷ 1000, Text4 = V × 200 ÷ 1000
//   second: Text2 = V × 10 ÷ 1
//   third:  Text3 = V × 0.5 ÷ 1
const TreatmentDefinition& threeDrugs() {
    static const TreatmentDefinition d{
        .screen = {"fixture_three", "Three Drugs", 10545, 10110, {}},
        .picture = pictureBox,
        .buttonsTop = 3480,
        .options = {{"first", "First", {240, 360}, true},
                    {"second", "Second", {240, 960}},
                    {"third", "Third", {240, 1560}}},
        .drugs = {{"second", secondRegimen, {"Text2"}},
                  {"first", firstRegimen, {"Text1", "Text4"}},
                  {"third", thirdRegimen, {"Text3"}}},
        .advice = fixtureAdvice(),
    };
    return d;
}

// The same drugs with none chosen at start.
const TreatmentDefinition& threeDrugsNoneChosen() {
    static const TreatmentDefinition d = [] {
        TreatmentDefinition t = threeDrugs();
        t.screen.form = "fixture_none";
        t.options[0].selected = false;
        return t;
    }();
    return d;
}

// One drug, not chosen at start: Text1 = V × 150 ÷ 1000, Text4 = V × 200 ÷ 1000
// (Text2 and Text3 belong to no drug).
const TreatmentDefinition& oneDrug() {
    static const TreatmentDefinition d{
        .screen = {"fixture_one", "One Drug", 10545, 10110, {}},
        .picture = pictureBox,
        .buttonsTop = 3480,
        .options = {{"solo", "Solo", {240, 360}}},
        .drugs = {{"solo", firstRegimen, {"Text1", "Text4"}}},
        .advice = fixtureAdvice(),
    };
    return d;
}

const QHash<QString, const TreatmentDefinition*>& fixtures() {
    static const QHash<QString, const TreatmentDefinition*> all{
        {"three", &threeDrugs()}, {"none", &threeDrugsNoneChosen()}, {"one", &oneDrug()}};
    return all;
}

Screen* openFixture(const QString& name) {
    auto* s = new TreatmentScreen(*fixtures().value(name));
    s->show();
    return s;
}

const QStringList measurementNames{"wide_ich",   "longg_ich", "high_ich",   "wide1_ich",
                                   "longg1_ich", "high1_ich", "radius_ich", "deep_ich"};

// Every text box of a screen by name.
QStringList doses(Screen* s, int count = 4) {
    QStringList shown;
    for (int i = 1; i <= count; ++i)
        shown << text(s, QStringLiteral("Text%1").arg(i));
    return shown;
}

// "name=value" pairs typed in order.
void typeAll(Screen* s, const QStringList& typed) {
    for (const QString& pair : typed)
        type(s, pair.section('=', 0, 0), pair.section('=', 1));
}

// The container options can be switched but not cleared by the user; the
// procedure still has an answer for none, or for two at once.
void setOptions(Screen* s, const QStringList& names, const QStringList& checked) {
    for (const QString& name : names) {
        auto* o = s->control<QRadioButton>(name);
        QVERIFY2(o, qPrintable(name));
        o->setAutoExclusive(false);
        o->setChecked(checked.contains(name));
    }
    for (const QString& name : names)
        QVERIFY2(s->control<QRadioButton>(name)->isChecked() == checked.contains(name), qPrintable(name));
}

const QStringList containerNames{"aquarium", "qpond", "cpond"};

} // namespace

class TestTreatmentFramework : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { setUp(); }
    void cleanup() { closeAll(); }

    void decisionOrder_data();
    void decisionOrder();
    void drugChoice_data();
    void drugChoice();
    void retryKeepsEveryField_data();
    void retryKeepsEveryField();
    void otherDrugsReturnToZero_data();
    void otherDrugsReturnToZero();
    void outOfRangeChangesNothing_data();
    void outOfRangeChangesNothing();
    void enterInAFieldPresses_data();
    void enterInAFieldPresses();
    void registeredFixtureOpensFresh();
    void pressHasAValue();
    void inputErrorAnswer_data();
    void inputErrorAnswer();
};

// Drug first, then container, then the check of that container alone.
void TestTreatmentFramework::decisionOrder_data() {
    QTest::addColumn<QString>("fixture");
    QTest::addColumn<QString>("drug");                  // chosen by the user; empty keeps the opening state
    QTest::addColumn<QStringList>("checkedContainers"); // "-" keeps the opening state
    QTest::addColumn<QStringList>("typed");
    QTest::addColumn<QStringList>("boxes");
    QTest::addColumn<QString>("litres");
    QTest::addColumn<QStringList>("doses"); // Text1 .. Text4

    const QStringList keep{"-"};
    const QStringList unchanged{"0", "0", "0", "0"};
    QTest::newRow("one drug not chosen ignores empty fields")
        << "one"
        << "" << keep << QStringList() << QStringList() << "0" << unchanged;
    QTest::newRow("one drug not chosen ignores bad fields")
        << "one"
        << "" << keep << QStringList{"wide_ich=-5", "longg_ich=abc", "high_ich=0"} << QStringList() << "0"
        << unchanged;
    QTest::newRow("one drug not chosen ignores good fields")
        << "one"
        << "" << keep << QStringList{"wide_ich=10", "longg_ich=10", "high_ich=10"} << QStringList() << "0"
        << unchanged;
    QTest::newRow("one drug chosen checks empty fields")
        << "one"
        << "solo" << keep << QStringList() << QStringList{"inputError"} << "0" << unchanged;
    QTest::newRow("several drugs, none chosen: told, nothing checked")
        << "none"
        << "" << keep << QStringList{"wide_ich=abc"} << QStringList{"noDrug"} << "0" << unchanged;
    QTest::newRow("no container chosen: nothing, not even the check")
        << "three"
        << "" << QStringList() << QStringList() << QStringList() << "0" << unchanged;
    QTest::newRow("square pond ignores garbage elsewhere")
        << "one"
        << "solo" << QStringList{"qpond"}
        << QStringList{"wide1_ich=2",  "longg1_ich=3", "high1_ich=1",  "wide_ich=abc",
                       "longg_ich=-1", "high_ich=",    "radius_ich=x", "deep_ich=0"}
        << QStringList() << "6000" << QStringList{"900", "0", "0", "1200"};
    QTest::newRow("round pond ignores garbage elsewhere")
        << "three"
        << "third" << QStringList{"cpond"}
        << QStringList{"radius_ich=1", "deep_ich=1", "wide_ich=-1", "wide1_ich=zz", "high1_ich=-7"}
        << QStringList() << "3140" << QStringList{"0", "0", "1570", "0"};
    QTest::newRow("aquarium checked even when the ponds are good")
        << "three"
        << "" << keep
        << QStringList{"wide1_ich=2", "longg1_ich=3", "high1_ich=1", "radius_ich=1", "deep_ich=1"}
        << QStringList{"inputError"} << "0" << unchanged;
    QTest::newRow("round pond depth 0")
        << "three"
        << "" << QStringList{"cpond"} << QStringList{"radius_ich=1", "deep_ich=0"}
        << QStringList{"inputError"} << "0" << unchanged;
    QTest::newRow("first container in order wins")
        << "three"
        << "" << QStringList{"qpond", "cpond"}
        << QStringList{"wide1_ich=2", "longg1_ich=1", "high1_ich=0.5", "radius_ich=1", "deep_ich=1"}
        << QStringList() << "1000" << QStringList{"150", "0", "0", "200"};
    QTest::newRow("aquarium") << "three"
                              << "" << keep << QStringList{"wide_ich=24", "longg_ich=12", "high_ich=16"}
                              << QStringList() << "73.728" << QStringList{"11.0592", "0", "0", "14.7456"};
}

void TestTreatmentFramework::decisionOrder() {
    QFETCH(QString, fixture);
    QFETCH(QString, drug);
    QFETCH(QStringList, checkedContainers);
    QFETCH(QStringList, typed);
    QFETCH(QStringList, boxes);
    QFETCH(QString, litres);
    QFETCH(QStringList, doses);

    Screen* s = openFixture(fixture);
    if (!drug.isEmpty())
        choose(s, drug);
    if (checkedContainers != QStringList{"-"})
        setOptions(s, containerNames, checkedContainers);
    typeAll(s, typed);
    const auto before = fieldTexts(s);

    BoxWatcher watcher(QMessageBox::Retry);
    press(s, "GoButton");
    QCOMPARE(watcher.names(), boxes);
    QCOMPARE(text(s, "lit_ich"), litres);
    QCOMPARE(::doses(s), doses);
    for (const QString& name : measurementNames)
        QCOMPARE(text(s, name), before.value(name));
}

// Each drug writes its own rows; the last in the test order is taken only
// when it is the one chosen, and with none chosen the user is told.
void TestTreatmentFramework::drugChoice_data() {
    QTest::addColumn<QString>("fixture");
    QTest::addColumn<QString>("drug"); // empty: as the screen opens
    QTest::addColumn<QStringList>("boxes");
    QTest::addColumn<QString>("litres");
    QTest::addColumn<QStringList>("doses"); // Text1 .. Text4, aquarium 10 x 10 x 10 = 16 litres
    QTest::newRow("first") << "three"
                           << "first" << QStringList() << "16" << QStringList{"2.4", "0", "0", "3.2"};
    QTest::newRow("second") << "three"
                            << "second" << QStringList() << "16" << QStringList{"0", "160", "0", "0"};
    QTest::newRow("third as fallback") << "three"
                                       << "third" << QStringList() << "16" << QStringList{"0", "0", "8", "0"};
    QTest::newRow("none chosen") << "none"
                                 << "" << QStringList{"noDrug"} << "0" << QStringList{"0", "0", "0", "0"};
    QTest::newRow("chosen after none") << "none"
                                       << "third" << QStringList() << "16" << QStringList{"0", "0", "8", "0"};
}

void TestTreatmentFramework::drugChoice() {
    QFETCH(QString, fixture);
    QFETCH(QString, drug);
    QFETCH(QStringList, boxes);
    QFETCH(QString, litres);
    QFETCH(QStringList, doses);
    Screen* s = openFixture(fixture);
    if (!drug.isEmpty())
        choose(s, drug);
    typeAll(s, {"wide_ich=10", "longg_ich=10", "high_ich=10"});
    BoxWatcher watcher;
    press(s, "GoButton");
    QCOMPARE(watcher.names(), boxes);
    QCOMPARE(text(s, "lit_ich"), litres);
    QCOMPARE(::doses(s), doses);
}

// After a good press the user breaks a measurement and types into the output
// fields; Retry leaves every box exactly as it was.
void TestTreatmentFramework::retryKeepsEveryField_data() {
    QTest::addColumn<QString>("container");
    QTest::addColumn<QString>("badField");
    QTest::addColumn<QString>("badText");
    QTest::newRow("aquarium width empty") << "aquarium"
                                          << "wide_ich"
                                          << "";
    QTest::newRow("aquarium height zero") << "aquarium"
                                          << "high_ich"
                                          << "0";
    QTest::newRow("square pond length negative") << "qpond"
                                                 << "longg1_ich"
                                                 << "-5";
    QTest::newRow("square pond depth text") << "qpond"
                                            << "high1_ich"
                                            << "abc";
    QTest::newRow("round pond radius comma first") << "cpond"
                                                   << "radius_ich"
                                                   << ",5";
    QTest::newRow("round pond depth blanks") << "cpond"
                                             << "deep_ich"
                                             << "   ";
}

void TestTreatmentFramework::retryKeepsEveryField() {
    QFETCH(QString, container);
    QFETCH(QString, badField);
    QFETCH(QString, badText);
    Screen* s = openFixture("three");
    choose(s, container);
    typeAll(s, {"wide_ich=24", "longg_ich=12", "high_ich=16", "wide1_ich=2", "longg1_ich=1", "high1_ich=0.5",
                "radius_ich=1", "deep_ich=1"});
    press(s, "GoButton");
    QVERIFY(text(s, "lit_ich") != "0");
    type(s, badField, badText);
    BoxWatcher watcher(QMessageBox::Retry);
    pressChangesNothing(s);
    QCOMPARE(watcher.titles(), QStringList{"Your Information Error"});
}

// A successful press leaves no dose of another drug beside its new volume.
void TestTreatmentFramework::otherDrugsReturnToZero_data() {
    QTest::addColumn<QString>("earlier");
    QTest::addColumn<QString>("later");
    QTest::addColumn<QStringList>("doses"); // Text1 .. Text4 after the later press, 32 litres
    QTest::newRow("range then single") << "first"
                                       << "second" << QStringList{"0", "320", "0", "0"};
    QTest::newRow("single then fallback") << "second"
                                          << "third" << QStringList{"0", "0", "16", "0"};
    QTest::newRow("fallback then range") << "third"
                                         << "first" << QStringList{"4.8", "0", "0", "6.4"};
    QTest::newRow("same drug again") << "first"
                                     << "first" << QStringList{"4.8", "0", "0", "6.4"};
}

void TestTreatmentFramework::otherDrugsReturnToZero() {
    QFETCH(QString, earlier);
    QFETCH(QString, later);
    QFETCH(QStringList, doses);
    Screen* s = openFixture("three");
    typeAll(s, {"wide_ich=10", "longg_ich=10", "high_ich=10"});
    choose(s, earlier);
    press(s, "GoButton");
    QCOMPARE(text(s, "lit_ich"), QString("16"));
    type(s, "high_ich", "20");
    choose(s, later);
    BoxWatcher watcher;
    press(s, "GoButton");
    QCOMPARE(watcher.count(), 0);
    QCOMPARE(text(s, "lit_ich"), QString("32"));
    QCOMPARE(::doses(s), doses);
}

// The screen keeps what its last press computed: a refused press leaves it,
// and a result field typed over does not change what is copied.
void TestTreatmentFramework::pressHasAValue() {
    auto* s = static_cast<TreatmentScreen*>(openFixture("three"));
    QVERIFY(!s->lastPress());
    for (const char* name : {"wide_ich", "longg_ich", "high_ich"})
        QTest::keyClicks(field(s, name), "10");
    choose(s, "first");
    press(s, "GoButton");
    QVERIFY(s->lastPress());
    auto figures = [s] {
        QStringList out;
        for (const Number& n : s->lastPress()->figures)
            out << QString::fromStdString(formatGeneral(n));
        return out;
    };
    QCOMPARE(s->lastPress()->regimen, &firstRegimen);
    QCOMPARE(formatGeneral(*s->lastPress()->volume), std::string("16"));
    QCOMPARE(figures(), (QStringList{"2.4", "3.2"}));

    QLineEdit* dose = field(s, "Text1");
    dose->setFocus();
    QTest::keyClick(dose, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(dose, "999");
    const QString note = s->summary().toPlainText();
    QVERIFY2(note.contains("2.4") && !note.contains("999"), qPrintable(note));

    QLineEdit* height = field(s, "high_ich");
    height->setFocus();
    QTest::keyClick(height, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(height, "-1");
    {
        BoxWatcher watcher;
        press(s, "GoButton");
        QCOMPARE(watcher.names(), QStringList{"inputError"});
    }
    QCOMPARE(s->lastPress()->regimen, &firstRegimen);
    QCOMPARE(figures(), (QStringList{"2.4", "3.2"}));

    QTest::keyClick(height, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(height, "20");
    choose(s, "second");
    press(s, "GoButton");
    QCOMPARE(s->lastPress()->regimen, &secondRegimen);
    QCOMPARE(figures(), QStringList{"320"});
    QVERIFY(s->pressedFigure("Text2") && !s->pressedFigure("Text1"));
}

// A volume or dose too large for its number type is refused before anything
// is written.
void TestTreatmentFramework::outOfRangeChangesNothing_data() {
    QTest::addColumn<QString>("container");
    QTest::addColumn<QString>("drug");
    QTest::addColumn<QStringList>("typed");
    // 1E20 cubed overflows the single-precision square pond volume.
    QTest::newRow("square pond volume")
        << "qpond"
        << "third" << QStringList{"wide1_ich=1E20", "longg1_ich=1E20", "high1_ich=1E20"};
    // About 1E38 litres still fits; times the whole factor 200 it does not.
    QTest::newRow("square pond dose")
        << "qpond"
        << "first" << QStringList{"wide1_ich=1E12", "longg1_ich=1E12", "high1_ich=1E11"};
    // A measurement beyond the single range is no number the volume can use.
    QTest::newRow("aquarium measurement") << "aquarium"
                                          << "second" << QStringList{"wide_ich=1E39"};
}

void TestTreatmentFramework::outOfRangeChangesNothing() {
    QFETCH(QString, container);
    QFETCH(QString, drug);
    QFETCH(QStringList, typed);
    Screen* s = openFixture("three");
    typeAll(s,
            {"wide_ich=24", "longg_ich=12", "high_ich=16", "wide1_ich=2", "longg1_ich=1", "high1_ich=0.5"});
    choose(s, container);
    choose(s, drug);
    press(s, "GoButton");
    QVERIFY(text(s, "lit_ich") != "0");
    typeAll(s, typed);
    BoxWatcher watcher;
    pressChangesNothing(s);
    QCOMPARE(watcher.names(), QStringList{"outOfRange"});
}

// Enter in any measurement field presses "Analyze!", whichever container the
// field belongs to.
void TestTreatmentFramework::enterInAFieldPresses_data() {
    QTest::addColumn<QString>("fieldName");
    QTest::addColumn<int>("key");
    for (const QString& name : measurementNames)
        QTest::newRow(qPrintable(name)) << name << int(Qt::Key_Return);
    QTest::newRow("keypad enter") << "deep_ich" << int(Qt::Key_Enter);
}

void TestTreatmentFramework::enterInAFieldPresses() {
    QFETCH(QString, fieldName);
    QFETCH(int, key);
    Screen* s = openFixture("three");
    typeAll(s, {"wide_ich=10", "longg_ich=10", "high_ich=10"});
    QTest::keyClick(field(s, fieldName), Qt::Key(key));
    QCOMPARE(text(s, "lit_ich"), QString("16"));
    QCOMPARE(doses(s), (QStringList{"2.4", "0", "0", "3.2"}));
}

// A definition registered under a form name is built fresh each time.
void TestTreatmentFramework::registeredFixtureOpensFresh() {
    ScreenRegistry& r = ScreenRegistry::instance();
    if (!r.contains("fixture_three"))
        r.add("fixture_three", [] { return new TreatmentScreen(threeDrugs()); });
    Screen* s = open("fixture_three");
    QCOMPARE(s->windowTitle(), QString("Tarnovel V1.2 - Three Drugs"));
    typeAll(s, {"wide_ich=10", "longg_ich=10", "high_ich=10"});
    press(s, "GoButton");
    QCOMPARE(text(s, "lit_ich"), QString("16"));
    closeAll();
    s = open("fixture_three");
    QCOMPARE(text(s, "wide_ich"), QString());
    QCOMPARE(text(s, "lit_ich"), QString("0"));
    QCOMPARE(doses(s), (QStringList{"0", "0", "0", "0"}));
}

// Cancel ends the whole program at once, with the About screen still open
// beside; Retry, Escape and the close box do not. Run in a child process.
void TestTreatmentFramework::inputErrorAnswer_data() {
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("ends");
    QTest::newRow("cancel") << "cancel" << true;
    QTest::newRow("escape") << "escape" << false;
    QTest::newRow("close box") << "close" << false;
    QTest::newRow("retry") << "retry" << false;
}

void TestTreatmentFramework::inputErrorAnswer() {
    QFETCH(QString, answer);
    QFETCH(bool, ends);
    // Every measurement empty.
    const ChildRun run = runChild(
        {"menu:Menuabout", "press:home:Command1", "answer:" + answer, "press:ich:GoButton", "check"});
    QCOMPARE(lineStarting(run, "box title: "), QString("Your Information Error"));
    QCOMPARE(lineStarting(run, "open: "), QString("about ich"));
    if (ends) {
        // At once, with no window left: the step after the answer never runs.
        QCOMPARE(linesStarting(run, "running: "), QStringList());
        QCOMPARE(lineStarting(run, "windows shown: "), QString("0"));
        QCOMPARE(run.lines.last(), QString("ended 0"));
        QCOMPARE(run.exitCode, 0);
    } else {
        // Both screens stay until the child stops itself.
        QCOMPARE(linesStarting(run, "running: "), QStringList{"about ich"});
        QCOMPARE(run.lines.last(), QString("still running"));
        QCOMPARE(run.exitCode, 3);
    }
}

QTEST_MAIN(TestTreatmentFramework)
#include "test_treatment_framework.moc"
