// Hole in the head, body smudge, body wound, fin rot and stomach swell: every
// drug for every container kind, with the figures worked out by hand.
#include "shell/texts.h"
#include "tests/screentest.h"

#include <QGroupBox>

using namespace screentest;

namespace {

const QHash<QString, QStringList> doseFields{
    {"hith", {"Text1", "Text2", "Text3", "Text4"}},
    {"toadan", {"Text1", "Text2", "Text3", "Text4", "Text5"}},
    {"wound", {"Text1", "Text2", "Text3", "Text4", "Text5", "Text6"}},
    {"finrot", {"Text1", "Text2", "Text3", "Text4", "Text5", "Text6"}},
    {"stomach", {"Text2", "Text5"}},
};

QStringList zeros(int n) {
    return QStringList(n, QStringLiteral("0"));
}

} // namespace

class TestInternalAndBacterial : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { setUp(); }
    void cleanup() { closeAll(); }

    void openingState_data();
    void openingState();

    void toadan_data();
    void toadan() { runCase(QStringLiteral("toadan")); }
    void wound_data();
    void wound() { runCase(QStringLiteral("wound")); }
    void finrot_data();
    void finrot() { runCase(QStringLiteral("finrot")); }
    void stomach_data();
    void stomach() { runCase(QStringLiteral("stomach")); }
    void hith_data();
    void hith() { runCase(QStringLiteral("hith")); }

    void weightFieldEnterPresses();

private:
    static void columns();
    static void runCase(const QString& form);
};

// Columns of every dose table. "earlier" is a drug pressed first on the same
// input; "typed" holds other fields as name=value; "drug" empty leaves the
// drug options as they are; "boxes" are the message boxes of the last press.
void TestInternalAndBacterial::columns() {
    QTest::addColumn<QString>("container");
    QTest::addColumn<QStringList>("measurements");
    QTest::addColumn<QStringList>("typed");
    QTest::addColumn<QString>("earlier");
    QTest::addColumn<QString>("drug");
    QTest::addColumn<QStringList>("boxes");
    QTest::addColumn<QString>("litres");
    QTest::addColumn<QStringList>("doses"); // every dose field of the screen, in name order
}

void TestInternalAndBacterial::runCase(const QString& form) {
    QFETCH(QString, container);
    QFETCH(QStringList, measurements);
    QFETCH(QStringList, typed);
    QFETCH(QString, earlier);
    QFETCH(QString, drug);
    QFETCH(QStringList, boxes);
    QFETCH(QString, litres);
    QFETCH(QStringList, doses);

    tarnovel::Screen* s = open(form);
    QVERIFY(s);
    enter(s, container, measurements);
    for (const QString& pair : typed)
        type(s, pair.section('=', 0, 0), pair.section('=', 1));
    if (!earlier.isEmpty()) {
        choose(s, earlier);
        BoxWatcher none;
        press(s, "GoButton");
        QCOMPARE(none.names(), QStringList());
    }
    if (!drug.isEmpty())
        choose(s, drug);

    // Every text box of the screen as it stands before the press.
    QHash<QString, QString> before;
    for (QLineEdit* f : s->client()->findChildren<QLineEdit*>())
        before.insert(f->objectName(), f->text());

    BoxWatcher watcher(QMessageBox::Retry);
    press(s, "GoButton");
    QCOMPARE(watcher.names(), boxes);

    QCOMPARE(text(s, "lit_ich"), litres);
    QStringList shown;
    for (const QString& name : doseFields[form])
        shown << text(s, name);
    QCOMPARE(shown, doses);
    // What the user typed is never rewritten.
    for (const QStringList& names : containerFields())
        for (const QString& name : names)
            QCOMPARE(text(s, name), before.value(name));
    if (form == "hith")
        QCOMPARE(text(s, "kg_fish"), before.value("kg_fish"));
}

void TestInternalAndBacterial::openingState_data() {
    QTest::addColumn<QString>("form");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QStringList>("drugOptions"); // top to bottom
    QTest::addColumn<QString>("selected");        // empty: none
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
    tarnovel::Screen* s = open(form);
    QVERIFY(s);
    QCOMPARE(s->windowTitle(), caption);
    auto* frame = s->control<QGroupBox>("Frame1");
    QVERIFY(frame);
    QCOMPARE(tarnovel::withoutJoiners(frame->title()), title);

    auto* drugFrame = s->control("Frame2");
    QVERIFY(drugFrame);
    QStringList options;
    QString checked;
    for (QRadioButton* o : drugFrame->findChildren<QRadioButton*>(QString(), Qt::FindDirectChildrenOnly)) {
        options << o->objectName();
        if (o->isChecked())
            checked = o->objectName();
        QVERIFY2(!o->text().isEmpty(), qPrintable(o->objectName()));
    }
    QCOMPARE(options, drugOptions);
    QCOMPARE(checked, selected);

    QCOMPARE(text(s, "lit_ich"), QString("0"));
    QStringList shown;
    for (const QString& name : doseFields[form])
        shown << text(s, name);
    QCOMPARE(shown, zeros(doseFields[form].size()));
    for (const QStringList& names : containerFields())
        for (const QString& name : names)
            QCOMPARE(text(s, name), QString());
    QCOMPARE(s->control<QRadioButton>("aquarium")->isChecked(), true);
}

void TestInternalAndBacterial::toadan_data() {
    columns();
    const QStringList tank{"10", "20", "15"}, pond{"2", "3", "1"}, round{"1", "1"};
    // Fields: Text1 Text2 Text3 Text4 Text5.
    QTest::newRow("aquarium formalin")
        << "aquarium" << tank << QStringList() << ""
        << "forma" << QStringList() << "48" << QStringList{"1.92", "0", "0", "2.4", "0"};
    QTest::newRow("aquarium kmno4 after formalin")
        << "aquarium" << tank << QStringList() << "forma"
        << "kmno" << QStringList() << "48" << QStringList{"0", "0.048", "0", "0", "0.144"};
    QTest::newRow("aquarium acriflavine")
        << "aquarium" << tank << QStringList() << ""
        << "acri" << QStringList() << "48" << QStringList{"0", "0", "19.2", "0", "0"};
    QTest::newRow("square pond formalin")
        << "qpond" << pond << QStringList() << ""
        << "forma" << QStringList() << "6000" << QStringList{"240", "0", "0", "300", "0"};
    QTest::newRow("square pond kmno4")
        << "qpond" << pond << QStringList() << ""
        << "kmno" << QStringList() << "6000" << QStringList{"0", "6", "0", "0", "18"};
    QTest::newRow("square pond acriflavine")
        << "qpond" << pond << QStringList() << ""
        << "acri" << QStringList() << "6000" << QStringList{"0", "0", "2400", "0", "0"};
    QTest::newRow("square pond single formalin")
        << "qpond" << QStringList{"1.1", "1.1", "1.1"} << QStringList() << ""
        << "forma" << QStringList() << "1331" << QStringList{"53.24001", "0", "0", "66.55001", "0"};
    QTest::newRow("round pond formalin")
        << "cpond" << round << QStringList() << ""
        << "forma" << QStringList() << "3140" << QStringList{"125.6", "0", "0", "157", "0"};
    QTest::newRow("round pond kmno4")
        << "cpond" << round << QStringList() << ""
        << "kmno" << QStringList() << "3140" << QStringList{"0", "3.14", "0", "0", "9.42"};
    QTest::newRow("round pond acriflavine")
        << "cpond" << round << QStringList() << ""
        << "acri" << QStringList() << "3140" << QStringList{"0", "0", "1256", "0", "0"};
    QTest::newRow("empty aquarium") << "aquarium" << QStringList() << QStringList() << ""
                                    << "forma" << QStringList{"inputError"} << "0" << zeros(5);
    QTest::newRow("overflowing square pond")
        << "qpond" << QStringList{"1E20", "1E20", "1E20"} << QStringList() << ""
        << "acri" << QStringList{"outOfRange"} << "0" << zeros(5);
}

void TestInternalAndBacterial::wound_data() {
    columns();
    const QStringList tank{"24", "12", "15"}, pond{"2", "3", "1"}, big{"10", "20", "5"};
    // Fields: Text1 .. Text6.
    QTest::newRow("aquarium nitrofurazole")
        << "aquarium" << tank << QStringList() << ""
        << "nitrofu" << QStringList() << "69.12" << QStringList{"69.12", "0", "0", "138.24", "0", "0"};
    QTest::newRow("aquarium oxytetracyclin after nitrofurazole")
        << "aquarium" << tank << QStringList() << "nitrofu"
        << "oxytetra" << QStringList() << "69.12" << QStringList{"0", "691.2", "0", "0", "1382.4", "0"};
    QTest::newRow("aquarium chlortetracycline")
        << "aquarium" << tank << QStringList() << ""
        << "chlotetra" << QStringList() << "69.12" << QStringList{"0", "0", "691.2", "0", "0", "1382.4"};
    QTest::newRow("square pond nitrofurazole")
        << "qpond" << pond << QStringList() << ""
        << "nitrofu" << QStringList() << "6000" << QStringList{"6000", "0", "0", "12000", "0", "0"};
    QTest::newRow("square pond oxytetracyclin")
        << "qpond" << pond << QStringList() << ""
        << "oxytetra" << QStringList() << "6000" << QStringList{"0", "60000", "0", "0", "120000", "0"};
    QTest::newRow("square pond chlortetracycline")
        << "qpond" << pond << QStringList() << ""
        << "chlotetra" << QStringList() << "6000" << QStringList{"0", "0", "60000", "0", "0", "120000"};
    QTest::newRow("large square pond nitrofurazole")
        << "qpond" << big << QStringList() << ""
        << "nitrofu" << QStringList() << "1000000" << QStringList{"1000000", "0", "0", "2000000", "0", "0"};
    // Single precision shows 7 digits, so ten million takes the exponent form.
    QTest::newRow("large square pond oxytetracyclin")
        << "qpond" << big << QStringList() << ""
        << "oxytetra" << QStringList() << "1000000" << QStringList{"0", "1E+07", "0", "0", "2E+07", "0"};
    QTest::newRow("round pond nitrofurazole")
        << "cpond" << QStringList{"1", "1"} << QStringList() << ""
        << "nitrofu" << QStringList() << "3140" << QStringList{"3140", "0", "0", "6280", "0", "0"};
    // Double precision: the same magnitude stays in plain digits.
    QTest::newRow("large round pond oxytetracyclin")
        << "cpond" << QStringList{"10", "2"} << QStringList() << ""
        << "oxytetra" << QStringList() << "628000" << QStringList{"0", "6280000", "0", "0", "12560000", "0"};
    QTest::newRow("round pond chlortetracycline")
        << "cpond" << QStringList{"1", "1"} << QStringList() << ""
        << "chlotetra" << QStringList() << "3140" << QStringList{"0", "0", "31400", "0", "0", "62800"};
    QTest::newRow("negative depth") << "cpond" << QStringList{"1", "-1"} << QStringList() << ""
                                    << "oxytetra" << QStringList{"inputError"} << "0" << zeros(6);
}

void TestInternalAndBacterial::finrot_data() {
    columns();
    const QStringList tank{"10", "20", "15"}, pond{"2", "3", "1"}, round{"1", "1"};
    // Fields: Text1 .. Text6.
    QTest::newRow("aquarium nitrofurazole")
        << "aquarium" << tank << QStringList() << ""
        << "nitrofu" << QStringList() << "48" << QStringList{"0.048", "0", "0", "0.096", "0", "0"};
    QTest::newRow("aquarium nifurpirinol after nitrofurazole")
        << "aquarium" << tank << QStringList() << "nitrofu"
        << "nifu" << QStringList() << "48" << QStringList{"0", "4.8", "0", "0", "9.6", "0"};
    QTest::newRow("aquarium chlortetracycline")
        << "aquarium" << tank << QStringList() << ""
        << "chlotetra" << QStringList() << "48" << QStringList{"0", "0", "480", "0", "0", "960"};
    QTest::newRow("square pond nitrofurazole")
        << "qpond" << pond << QStringList() << ""
        << "nitrofu" << QStringList() << "6000" << QStringList{"6", "0", "0", "12", "0", "0"};
    QTest::newRow("square pond nifurpirinol")
        << "qpond" << pond << QStringList() << ""
        << "nifu" << QStringList() << "6000" << QStringList{"0", "600", "0", "0", "1200", "0"};
    QTest::newRow("square pond chlortetracycline")
        << "qpond" << pond << QStringList() << ""
        << "chlotetra" << QStringList() << "6000" << QStringList{"0", "0", "60000", "0", "0", "120000"};
    QTest::newRow("square pond single nitrofurazole")
        << "qpond" << QStringList{"1.1", "1.1", "1.1"} << QStringList() << ""
        << "nitrofu" << QStringList() << "1331" << QStringList{"1.331", "0", "0", "2.662", "0", "0"};
    // A fractional factor turns the single volume into a double dose.
    QTest::newRow("square pond double nifurpirinol")
        << "qpond" << QStringList{"1.1", "1.1", "1.1"} << QStringList() << ""
        << "nifu" << QStringList() << "1331"
        << QStringList{"0", "133.100012207031", "0", "0", "266.200024414063", "0"};
    QTest::newRow("round pond nitrofurazole")
        << "cpond" << round << QStringList() << ""
        << "nitrofu" << QStringList() << "3140" << QStringList{"3.14", "0", "0", "6.28", "0", "0"};
    QTest::newRow("round pond nifurpirinol")
        << "cpond" << round << QStringList() << ""
        << "nifu" << QStringList() << "3140" << QStringList{"0", "314", "0", "0", "628", "0"};
    QTest::newRow("round pond chlortetracycline")
        << "cpond" << round << QStringList() << ""
        << "chlotetra" << QStringList() << "3140" << QStringList{"0", "0", "31400", "0", "0", "62800"};
    QTest::newRow("text instead of width") << "qpond" << QStringList{"abc", "3", "1"} << QStringList() << ""
                                           << "nifu" << QStringList{"inputError"} << "0" << zeros(6);
}

void TestInternalAndBacterial::stomach_data() {
    columns();
    // Fields: Text2 Text5.
    QTest::newRow("not chosen, empty fields") << "aquarium" << QStringList() << QStringList() << ""
                                              << "" << QStringList() << "0" << zeros(2);
    QTest::newRow("not chosen, good fields")
        << "aquarium" << QStringList{"24", "12", "16"} << QStringList() << ""
        << "" << QStringList() << "0" << zeros(2);
    QTest::newRow("not chosen, round pond") << "cpond" << QStringList{"1", "1"} << QStringList() << ""
                                            << "" << QStringList() << "0" << zeros(2);
    QTest::newRow("aquarium") << "aquarium" << QStringList{"24", "12", "16"} << QStringList() << ""
                              << "oxytetra" << QStringList() << "73.728" << QStringList{"737.28", "1474.56"};
    QTest::newRow("square pond") << "qpond" << QStringList{"2", "1", "0.5"} << QStringList() << ""
                                 << "oxytetra" << QStringList() << "1000" << QStringList{"10000", "20000"};
    QTest::newRow("round pond") << "cpond" << QStringList{"1", "1"} << QStringList() << ""
                                << "oxytetra" << QStringList() << "3140" << QStringList{"31400", "62800"};
    QTest::newRow("chosen, empty fields") << "aquarium" << QStringList() << QStringList() << ""
                                          << "oxytetra" << QStringList{"inputError"} << "0" << zeros(2);
}

void TestInternalAndBacterial::hith_data() {
    columns();
    const QStringList tank{"24", "12", "15"}, pond{"2", "3", "1"}, small{"1.1", "1.1", "1.1"};
    const QStringList weight{"kg_fish=1.2"};
    // Fields: Text1 (Dimetridazole 48 hours) Text2 (Dimetridazole standing)
    // Text3 (Metronidazole) Text4 (Furazolidone).
    QTest::newRow("aquarium dimetridazole")
        << "aquarium" << tank << QStringList() << ""
        << "dime" << QStringList() << "69.12" << QStringList{"345.6", "2764.8", "0", "0"};
    QTest::newRow("aquarium metrodinazole")
        << "aquarium" << tank << QStringList() << ""
        << "metro" << QStringList() << "69.12" << QStringList{"0", "0", "518.4", "0"};
    QTest::newRow("square pond metrodinazole")
        << "qpond" << pond << QStringList() << ""
        << "metro" << QStringList() << "6000" << QStringList{"0", "0", "45000", "0"};
    QTest::newRow("square pond dimetridazole")
        << "qpond" << pond << QStringList() << ""
        << "dime" << QStringList() << "6000" << QStringList{"30000", "240000", "0", "0"};
    QTest::newRow("square pond single dimetridazole")
        << "qpond" << small << QStringList() << ""
        << "dime" << QStringList() << "1331" << QStringList{"6655", "53240", "0", "0"};
    QTest::newRow("square pond double metrodinazole")
        << "qpond" << small << QStringList() << ""
        << "metro" << QStringList() << "1331" << QStringList{"0", "0", "9982.50091552734", "0"};
    QTest::newRow("round pond dimetridazole")
        << "cpond" << QStringList{"1", "1"} << QStringList() << ""
        << "dime" << QStringList() << "3140" << QStringList{"15700", "125600", "0", "0"};
    QTest::newRow("round pond metrodinazole")
        << "cpond" << QStringList{"1", "1"} << QStringList() << ""
        << "metro" << QStringList() << "3140" << QStringList{"0", "0", "23550", "0"};

    // Furazolidone goes by the weight of the fish: no container is looked at.
    QTest::newRow("furazolidone, aquarium empty")
        << "aquarium" << QStringList() << weight << ""
        << "fura" << QStringList() << "0" << QStringList{"0", "0", "0", "84"};
    QTest::newRow("furazolidone, square pond empty")
        << "qpond" << QStringList() << weight << ""
        << "fura" << QStringList() << "0" << QStringList{"0", "0", "0", "84"};
    QTest::newRow("furazolidone, round pond garbage")
        << "cpond" << QStringList{"x", "-2"} << weight << ""
        << "fura" << QStringList() << "0" << QStringList{"0", "0", "0", "84"};
    QTest::newRow("furazolidone, weight 0 at start")
        << "aquarium" << tank << QStringList() << ""
        << "fura" << QStringList{"inputError"} << "0" << zeros(4);
    QTest::newRow("furazolidone, weight negative") << "qpond" << pond << QStringList{"kg_fish=-1"} << ""
                                                   << "fura" << QStringList{"inputError"} << "0" << zeros(4);
    QTest::newRow("furazolidone, weight not a number")
        << "aquarium" << tank << QStringList{"kg_fish=kg"} << ""
        << "fura" << QStringList{"inputError"} << "0" << zeros(4);
    QTest::newRow("furazolidone, weight overflows the dose")
        << "aquarium" << tank << QStringList{"kg_fish=1E38"} << ""
        << "fura" << QStringList{"outOfRange"} << "0" << zeros(4);
    // The volume of the earlier press stays; its doses go back to 0.
    QTest::newRow("furazolidone after dimetridazole")
        << "aquarium" << tank << weight << "dime"
        << "fura" << QStringList() << "69.12" << QStringList{"0", "0", "0", "84"};
    QTest::newRow("metrodinazole after furazolidone")
        << "aquarium" << tank << weight << "fura"
        << "metro" << QStringList() << "69.12" << QStringList{"0", "0", "518.4", "0"};
    QTest::newRow("weight ignored by dimetridazole")
        << "aquarium" << tank << QStringList{"kg_fish=-3"} << ""
        << "dime" << QStringList() << "69.12" << QStringList{"345.6", "2764.8", "0", "0"};

    // At opening no drug is chosen: the user is told, nothing else happens.
    QTest::newRow("no drug, empty fields") << "aquarium" << QStringList() << QStringList() << ""
                                           << "" << QStringList{"noDrug"} << "0" << zeros(4);
    QTest::newRow("no drug, good fields") << "aquarium" << tank << weight << ""
                                          << "" << QStringList{"noDrug"} << "0" << zeros(4);
}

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
