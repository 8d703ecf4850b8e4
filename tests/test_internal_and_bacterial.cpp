// Hole in the head, body smudge, body wound, fin rot and stomach swell: every
// drug for every container kind, with the figures worked out by hand.
#include "tests/dosetable.h"
#include "text/texts.h"

#include <QGroupBox>

using namespace screentest;

namespace {

// Builds the expected text of n dose fields that hold no result yet: n copies of "0", so zeros(5)
// is five "0" strings and zeros(0) is an empty list.
QStringList zeros(int n) {
    return QStringList(n, QStringLiteral("0"));
}

} // namespace

// A data-driven QtTest case: each *_data slot adds named rows, and the slot of the same name
// without the suffix runs once per row, reading the columns with QFETCH.
class TestInternalAndBacterial : public QObject {
    Q_OBJECT
private slots:
    // Runs once before any test; setUp prepares the shared environment that open() and the other
    // screen helpers use.
    void initTestCase() { setUp(); }
    // Runs after every test function and after every data row, so screens opened by one row do not
    // carry their state into the next.
    void cleanup() { closeAll(); }

    void openingState_data();
    void openingState();

    void doses_data();
    // The whole check lives in checkDoses, which reads the columns that addDoseColumns declares
    // and that doseRow fills in doses_data.
    void doses() { checkDoses(); }

    // Not data-driven: checks that Enter in the weight field alone, with no button pressed,
    // calculates the furazolidone dose.
    void weightFieldEnterPresses();
};

// Adds one row per treatment form: the form name, the window caption, Frame1's Thai title, the
// drug options in Frame2 and the one checked at opening.
void TestInternalAndBacterial::openingState_data() {
    QTest::addColumn<QString>("form");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QStringList>("drugOptions"); // top to bottom
    QTest::addColumn<QString>("selected");        // empty: none
    // HITH and stomach swell open with no drug chosen; the other three open with their first
    // option checked.
    QTest::newRow("hith") << "hith"
                          << "Tarnovel V1.2 - Hole In The Head (HITH)"
                          << "โรคหัวเป็นรู" << QStringList{"fura", "metro", "dime"} << "";
    QTest::newRow("toadan") << "toadan"
                            << "Tarnovel V1.2 - Body Smudge"
                            << "โรคตัวด่าง" << QStringList{"forma", "kmno", "acri"} << "forma";
    QTest::newRow("wound") << "wound"
                           << "Tarnovel V1.2 - Body Wound"
                           << "โรคแผลตามลำตัว" << QStringList{"nitrofu", "oxytetra", "chlotetra"} << "nitrofu";
    QTest::newRow("finrot") << "finrot"
                            << "Tarnovel V1.2 - Fin Rot"
                            << "โรคครีบเปื่อย หางเปื่อย" << QStringList{"nitrofu", "nifu", "chlotetra"}
                            << "nitrofu";
    QTest::newRow("stomach") << "stomach"
                             << "Tarnovel V1.2 - Stomach Swell"
                             << "โรคท้องบวม" << QStringList{"oxytetra"} << "";
}

void TestInternalAndBacterial::openingState() {
    QFETCH(QString, form);
    QFETCH(QString, caption);
    QFETCH(QString, title);
    QFETCH(QStringList, drugOptions);
    QFETCH(QString, selected);
    // open returns the screen for the form; QVERIFY ends the row at once if it is null.
    tarnovel::Screen* s = open(form);
    QVERIFY(s);
    QCOMPARE(s->windowTitle(), caption);
    auto* frame = s->control<QGroupBox>("Frame1");
    QVERIFY(frame);
    // Frame1's title is compared only after withoutJoiners, so characters that function removes do
    // not count against the expected title.
    QCOMPARE(tarnovel::withoutJoiners(frame->title()), title);

    auto* drugFrame = s->control("Frame2");
    QVERIFY(drugFrame);
    QStringList options;
    QString checked;
    // Only the direct children of Frame2 are read, in child order, so the list must match both the
    // set and the order of the expected options.
    for (QRadioButton* o : drugFrame->findChildren<QRadioButton*>(QString(), Qt::FindDirectChildrenOnly)) {
        options << o->objectName();
        if (o->isChecked())
            checked = o->objectName();
        // Every option must carry a label; a failure names the option that has none.
        QVERIFY2(!o->text().isEmpty(), qPrintable(o->objectName()));
    }
    QCOMPARE(options, drugOptions);
    QCOMPARE(checked, selected);

    // Before any press, the litre figure reads 0, every dose field of this form reads 0, every
    // measurement field is empty and the aquarium is the chosen container.
    QCOMPARE(text(s, "lit_ich"), QString("0"));
    QStringList shown;
    for (const QString& name : doseFields()[form])
        shown << text(s, name);
    // The expected list is sized from doseFields, so a form with four dose fields is checked
    // against four zeros.
    QCOMPARE(shown, zeros(int(doseFields()[form].size())));
    for (const QString& name : measurementFields())
        QCOMPARE(text(s, name), QString());
    QCOMPARE(s->control<QRadioButton>("aquarium")->isChecked(), true);
}

// Each doseRow gives, in order: the container option, measurement values, extra fields as
// name=value, drugs pressed earlier, the drug pressed, the message boxes expected, the litre
// figure and every dose field.
void TestInternalAndBacterial::doses_data() {
    addDoseColumns();
    const QStringList none;
    {
        // Volumes here: aquarium 10×20×15 = 3000, times 0.016, is 48; square pond 2×3×1 = 6, times
        // 1000, is 6000; round pond radius 1 and depth 1 is 3.14×1×1×1000 = 3140.
        const QStringList tank{"10", "20", "15"}, pond{"2", "3", "1"}, round{"1", "1"};
        // toadan fields: Text1 Text2 Text3 Text4 Text5.
        doseRow("toadan", "aquarium formalin") << "aquarium" << tank << none << none << "forma" << none
                                               << "48" << QStringList{"1.92", "0", "0", "2.4", "0"};
        // After a formalin press, potassium permanganate zeroes Text1 and Text4 and writes 0.001
        // and 0.003 times the litres: 48 gives 0.048 and 0.144.
        doseRow("toadan", "aquarium kmno4 after formalin")
            << "aquarium" << tank << none << QStringList{"forma"} << "kmno" << none << "48"
            << QStringList{"0", "0.048", "0", "0", "0.144"};
        // Acriflavine writes 0.4 times the litres into Text3 alone: 48 gives 19.2, and 6000 gives
        // 2400.
        doseRow("toadan", "aquarium acriflavine") << "aquarium" << tank << none << none << "acri" << none
                                                  << "48" << QStringList{"0", "0", "19.2", "0", "0"};
        doseRow("toadan", "square pond formalin") << "qpond" << pond << none << none << "forma" << none
                                                  << "6000" << QStringList{"240", "0", "0", "300", "0"};
        doseRow("toadan", "square pond kmno4") << "qpond" << pond << none << none << "kmno" << none << "6000"
                                               << QStringList{"0", "6", "0", "0", "18"};
        doseRow("toadan", "square pond acriflavine") << "qpond" << pond << none << none << "acri" << none
                                                     << "6000" << QStringList{"0", "0", "2400", "0", "0"};
        // 1.1 cubed times 1000 is 1331, but the formalin figures carry single-precision rounding:
        // 53.24001 and 66.55001 instead of 53.24 and 66.55.
        doseRow("toadan", "square pond single formalin")
            << "qpond" << QStringList{"1.1", "1.1", "1.1"} << none << none << "forma" << none << "1331"
            << QStringList{"53.24001", "0", "0", "66.55001", "0"};
        doseRow("toadan", "round pond formalin") << "cpond" << round << none << none << "forma" << none
                                                 << "3140" << QStringList{"125.6", "0", "0", "157", "0"};
        doseRow("toadan", "round pond kmno4") << "cpond" << round << none << none << "kmno" << none << "3140"
                                              << QStringList{"0", "3.14", "0", "0", "9.42"};
        doseRow("toadan", "round pond acriflavine") << "cpond" << round << none << none << "acri" << none
                                                    << "3140" << QStringList{"0", "0", "1256", "0", "0"};
        // With empty measurements the input error box is expected, the litre figure stays 0 and
        // all five doses stay 0.
        doseRow("toadan", "empty aquarium")
            << "aquarium" << none << none << none << "forma" << QStringList{"inputError"} << "0" << zeros(5);
        // 1E20 cubed is 1E60, beyond what the calculation accepts, so the out-of-range box is
        // expected and nothing is written.
        doseRow("toadan", "overflowing square pond")
            << "qpond" << QStringList{"1E20", "1E20", "1E20"} << none << none << "acri"
            << QStringList{"outOfRange"} << "0" << zeros(5);
    }
    {
        // This aquarium is 24×12×15 = 4320, times 0.016, or 69.12 litres; big is 10×20×5 = 1000,
        // times 1000, or 1000000 litres.
        const QStringList tank{"24", "12", "15"}, pond{"2", "3", "1"}, big{"10", "20", "5"};
        // wound fields: Text1 .. Text6.
        doseRow("wound", "aquarium nitrofurazole")
            << "aquarium" << tank << none << none << "nitrofu" << none << "69.12"
            << QStringList{"69.12", "0", "0", "138.24", "0", "0"};
        // Oxytetracyclin clears the nitrofurazole figures and writes 10 and 20 times the litres
        // into Text2 and Text5: 69.12 gives 691.2 and 1382.4.
        doseRow("wound", "aquarium oxytetracyclin after nitrofurazole")
            << "aquarium" << tank << none << QStringList{"nitrofu"} << "oxytetra" << none << "69.12"
            << QStringList{"0", "691.2", "0", "0", "1382.4", "0"};
        // Chlortetracycline uses the same 10 and 20 factors but writes them into Text3 and Text6.
        doseRow("wound", "aquarium chlortetracycline")
            << "aquarium" << tank << none << none << "chlotetra" << none << "69.12"
            << QStringList{"0", "0", "691.2", "0", "0", "1382.4"};
        doseRow("wound", "square pond nitrofurazole")
            << "qpond" << pond << none << none << "nitrofu" << none << "6000"
            << QStringList{"6000", "0", "0", "12000", "0", "0"};
        doseRow("wound", "square pond oxytetracyclin")
            << "qpond" << pond << none << none << "oxytetra" << none << "6000"
            << QStringList{"0", "60000", "0", "0", "120000", "0"};
        doseRow("wound", "square pond chlortetracycline")
            << "qpond" << pond << none << none << "chlotetra" << none << "6000"
            << QStringList{"0", "0", "60000", "0", "0", "120000"};
        doseRow("wound", "large square pond nitrofurazole")
            << "qpond" << big << none << none << "nitrofu" << none << "1000000"
            << QStringList{"1000000", "0", "0", "2000000", "0", "0"};
        // Single precision shows 7 digits, so ten million takes the exponent form.
        doseRow("wound", "large square pond oxytetracyclin")
            << "qpond" << big << none << none << "oxytetra" << none << "1000000"
            << QStringList{"0", "1E+07", "0", "0", "2E+07", "0"};
        doseRow("wound", "round pond nitrofurazole")
            << "cpond" << QStringList{"1", "1"} << none << none << "nitrofu" << none << "3140"
            << QStringList{"3140", "0", "0", "6280", "0", "0"};
        // Double precision: the same magnitude stays in plain digits.
        doseRow("wound", "large round pond oxytetracyclin")
            << "cpond" << QStringList{"10", "2"} << none << none << "oxytetra" << none << "628000"
            << QStringList{"0", "6280000", "0", "0", "12560000", "0"};
        doseRow("wound", "round pond chlortetracycline")
            << "cpond" << QStringList{"1", "1"} << none << none << "chlotetra" << none << "3140"
            << QStringList{"0", "0", "31400", "0", "0", "62800"};
        // A negative depth is rejected as an input error, just like empty fields, and all six
        // doses stay 0.
        doseRow("wound", "negative depth") << "cpond" << QStringList{"1", "-1"} << none << none << "oxytetra"
                                           << QStringList{"inputError"} << "0" << zeros(6);
    }
    {
        const QStringList tank{"10", "20", "15"}, pond{"2", "3", "1"}, round{"1", "1"};
        // finrot fields: Text1 .. Text6.
        doseRow("finrot", "aquarium nitrofurazole")
            << "aquarium" << tank << none << none << "nitrofu" << none << "48"
            << QStringList{"0.048", "0", "0", "0.096", "0", "0"};
        // Nifurpirinol writes 0.1 and 0.2 times the litres into Text2 and Text5: 48 gives 4.8 and
        // 9.6, and 3140 gives 314 and 628.
        doseRow("finrot", "aquarium nifurpirinol after nitrofurazole")
            << "aquarium" << tank << none << QStringList{"nitrofu"} << "nifu" << none << "48"
            << QStringList{"0", "4.8", "0", "0", "9.6", "0"};
        // Chlortetracycline here uses 10 and 20 in Text3 and Text6, as on the wound screen.
        doseRow("finrot", "aquarium chlortetracycline")
            << "aquarium" << tank << none << none << "chlotetra" << none << "48"
            << QStringList{"0", "0", "480", "0", "0", "960"};
        doseRow("finrot", "square pond nitrofurazole")
            << "qpond" << pond << none << none << "nitrofu" << none << "6000"
            << QStringList{"6", "0", "0", "12", "0", "0"};
        doseRow("finrot", "square pond nifurpirinol")
            << "qpond" << pond << none << none << "nifu" << none << "6000"
            << QStringList{"0", "600", "0", "0", "1200", "0"};
        doseRow("finrot", "square pond chlortetracycline")
            << "qpond" << pond << none << none << "chlotetra" << none << "6000"
            << QStringList{"0", "0", "60000", "0", "0", "120000"};
        doseRow("finrot", "square pond single nitrofurazole")
            << "qpond" << QStringList{"1.1", "1.1", "1.1"} << none << none << "nitrofu" << none << "1331"
            << QStringList{"1.331", "0", "0", "2.662", "0", "0"};
        // A fractional factor turns the single volume into a double dose.
        doseRow("finrot", "square pond double nifurpirinol")
            << "qpond" << QStringList{"1.1", "1.1", "1.1"} << none << none << "nifu" << none << "1331"
            << QStringList{"0", "133.100012207031", "0", "0", "266.200024414063", "0"};
        doseRow("finrot", "round pond nitrofurazole")
            << "cpond" << round << none << none << "nitrofu" << none << "3140"
            << QStringList{"3.14", "0", "0", "6.28", "0", "0"};
        doseRow("finrot", "round pond nifurpirinol")
            << "cpond" << round << none << none << "nifu" << none << "3140"
            << QStringList{"0", "314", "0", "0", "628", "0"};
        doseRow("finrot", "round pond chlortetracycline")
            << "cpond" << round << none << none << "chlotetra" << none << "3140"
            << QStringList{"0", "0", "31400", "0", "0", "62800"};
        // Letters in the width field raise the input error box, and no figures are written.
        doseRow("finrot", "text instead of width") << "qpond" << QStringList{"abc", "3", "1"} << none << none
                                                   << "nifu" << QStringList{"inputError"} << "0" << zeros(6);
    }
    {
        // stomach fields: Text2 Text5.
        doseRow("stomach", "not chosen, empty fields")
            << "aquarium" << none << none << none << "" << none << "0" << zeros(2);
        doseRow("stomach", "not chosen, good fields")
            << "aquarium" << QStringList{"24", "12", "16"} << none << none << "" << none << "0" << zeros(2);
        doseRow("stomach", "not chosen, round pond")
            << "cpond" << QStringList{"1", "1"} << none << none << "" << none << "0" << zeros(2);
        // 24×12×16 = 4608, times 0.016, is 73.728 litres; oxytetracyclin writes 10 and 20 times
        // that, 737.28 and 1474.56, into Text2 and Text5.
        doseRow("stomach", "aquarium") << "aquarium" << QStringList{"24", "12", "16"} << none << none
                                       << "oxytetra" << none << "73.728" << QStringList{"737.28", "1474.56"};
        // 2×1×0.5 = 1, times 1000, is 1000 litres, giving doses of 10000 and 20000.
        doseRow("stomach", "square pond") << "qpond" << QStringList{"2", "1", "0.5"} << none << none
                                          << "oxytetra" << none << "1000" << QStringList{"10000", "20000"};
        doseRow("stomach", "round pond") << "cpond" << QStringList{"1", "1"} << none << none << "oxytetra"
                                         << none << "3140" << QStringList{"31400", "62800"};
        // Once oxytetracyclin is chosen, empty fields do raise the input error box.
        doseRow("stomach", "chosen, empty fields") << "aquarium" << none << none << none << "oxytetra"
                                                   << QStringList{"inputError"} << "0" << zeros(2);
    }
    {
        // weight sets kg_fish to 1.2 before the press; small is the 1.1 cube, giving 1331 litres.
        const QStringList tank{"24", "12", "15"}, pond{"2", "3", "1"}, small{"1.1", "1.1", "1.1"};
        const QStringList weight{"kg_fish=1.2"};
        // hith fields: Text1 (Dimetridazole 48 hours) Text2 (Dimetridazole standing)
        // Text3 (Metronidazole) Text4 (Furazolidone).
        doseRow("hith", "aquarium dimetridazole") << "aquarium" << tank << none << none << "dime" << none
                                                  << "69.12" << QStringList{"345.6", "2764.8", "0", "0"};
        // Metronidazole writes 7.5 times the litres into Text3: 69.12 gives 518.4, and 6000 gives
        // 45000.
        doseRow("hith", "aquarium metrodinazole") << "aquarium" << tank << none << none << "metro" << none
                                                  << "69.12" << QStringList{"0", "0", "518.4", "0"};
        doseRow("hith", "square pond metrodinazole") << "qpond" << pond << none << none << "metro" << none
                                                     << "6000" << QStringList{"0", "0", "45000", "0"};
        doseRow("hith", "square pond dimetridazole") << "qpond" << pond << none << none << "dime" << none
                                                     << "6000" << QStringList{"30000", "240000", "0", "0"};
        doseRow("hith", "square pond single dimetridazole")
            << "qpond" << small << none << none << "dime" << none << "1331"
            << QStringList{"6655", "53240", "0", "0"};
        // 1331 times 7.5 would be 9982.5; the extra digits come from the single-precision 1.1
        // cube, as on the fin rot screen.
        doseRow("hith", "square pond double metrodinazole")
            << "qpond" << small << none << none << "metro" << none << "1331"
            << QStringList{"0", "0", "9982.50091552734", "0"};
        doseRow("hith", "round pond dimetridazole")
            << "cpond" << QStringList{"1", "1"} << none << none << "dime" << none << "3140"
            << QStringList{"15700", "125600", "0", "0"};
        doseRow("hith", "round pond metrodinazole")
            << "cpond" << QStringList{"1", "1"} << none << none << "metro" << none << "3140"
            << QStringList{"0", "0", "23550", "0"};

        // Furazolidone goes by the weight of the fish: no container is looked at.
        doseRow("hith", "furazolidone, aquarium empty") << "aquarium" << none << weight << none << "fura"
                                                        << none << "0" << QStringList{"0", "0", "0", "84"};
        doseRow("hith", "furazolidone, square pond empty")
            << "qpond" << none << weight << none << "fura" << none << "0" << QStringList{"0", "0", "0", "84"};
        doseRow("hith", "furazolidone, round pond garbage")
            << "cpond" << QStringList{"x", "-2"} << weight << none << "fura" << none << "0"
            << QStringList{"0", "0", "0", "84"};
        // No weight entry is given, so the field keeps its opening value, and that value is
        // rejected as an input error.
        doseRow("hith", "furazolidone, weight 0 at start")
            << "aquarium" << tank << none << none << "fura" << QStringList{"inputError"} << "0" << zeros(4);
        doseRow("hith", "furazolidone, weight negative")
            << "qpond" << pond << QStringList{"kg_fish=-1"} << none << "fura" << QStringList{"inputError"}
            << "0" << zeros(4);
        doseRow("hith", "furazolidone, weight not a number")
            << "aquarium" << tank << QStringList{"kg_fish=kg"} << none << "fura" << QStringList{"inputError"}
            << "0" << zeros(4);
        // 1E38 times 70 is 7E39, past what the dose can hold, so the out-of-range box appears and
        // nothing is written.
        doseRow("hith", "furazolidone, weight overflows the dose")
            << "aquarium" << tank << QStringList{"kg_fish=1E38"} << none << "fura"
            << QStringList{"outOfRange"} << "0" << zeros(4);
        // The volume of the earlier press stays; its doses go back to 0.
        doseRow("hith", "furazolidone after dimetridazole")
            << "aquarium" << tank << weight << QStringList{"dime"} << "fura" << none << "69.12"
            << QStringList{"0", "0", "0", "84"};
        // A metronidazole press after furazolidone clears Text4 and writes 518.4, as if it were
        // the only press.
        doseRow("hith", "metrodinazole after furazolidone")
            << "aquarium" << tank << weight << QStringList{"fura"} << "metro" << none << "69.12"
            << QStringList{"0", "0", "518.4", "0"};
        // Dimetridazole does not read kg_fish, so a negative weight changes nothing.
        doseRow("hith", "weight ignored by dimetridazole")
            << "aquarium" << tank << QStringList{"kg_fish=-3"} << none << "dime" << none << "69.12"
            << QStringList{"345.6", "2764.8", "0", "0"};

        // At opening no drug is chosen: the user is told, nothing else happens.
        doseRow("hith", "no drug, empty fields")
            << "aquarium" << none << none << none << "" << QStringList{"noDrug"} << "0" << zeros(4);
        // Even with good measurements and a weight, the noDrug box is the only effect.
        doseRow("hith", "no drug, good fields")
            << "aquarium" << tank << weight << none << "" << QStringList{"noDrug"} << "0" << zeros(4);
    }
}

// Enter in kg_fish on its own: 2 kg times 70 gives 140 in Text4, and lit_ich stays 0 because
// furazolidone works out no volume.
void TestInternalAndBacterial::weightFieldEnterPresses() {
    tarnovel::Screen* s = open("hith");
    choose(s, "fura");
    type(s, "kg_fish", "2");
    QTest::keyClick(field(s, "kg_fish"), Qt::Key_Return);
    QCOMPARE(text(s, "Text4"), QString("140"));
    QCOMPARE(text(s, "lit_ich"), QString("0"));
}

QTEST_MAIN(TestInternalAndBacterial)
#include "test_internal_and_bacterial.moc"
