// Extreme measurements on the white spot screen (every container kind) and on
// the three calculators. Whatever is typed, a press ends in one of three ways:
// numbers in every result field, the out-of-range box, or the input error box
// answered Retry; after a box nothing on the screen has changed. No field
// ever shows "inf", "nan" or nothing.
#include "tests/screentest.h"

#include <QRegularExpression>

using namespace screentest;

namespace {

struct Place {
    const char* form;
    const char* option; // container option on a treatment screen
    QStringList fields; // measurement fields, in the order of the sides
    QString volume;     // the field that shows litres
    QStringList sample; // ordinary sides for the first press
};

const QHash<QString, Place>& places() {
    static const QHash<QString, Place> p{
        {"ich aquarium",
         {"ich", "aquarium", {"wide_ich", "longg_ich", "high_ich"}, "lit_ich", {"24", "12", "16"}}},
        {"ich square pond",
         {"ich", "qpond", {"wide1_ich", "longg1_ich", "high1_ich"}, "lit_ich", {"2", "1", "0.5"}}},
        {"ich round pond", {"ich", "cpond", {"radius_ich", "deep_ich"}, "lit_ich", {"1", "1"}}},
        {"aquarium_cal", {"aquarium_cal", nullptr, {"wide", "longg", "high"}, "lit", {"24", "12", "16"}}},
        {"qpond_cal", {"qpond_cal", nullptr, {"wide", "longg", "high"}, "lit", {"2", "1", "0.5"}}},
        {"circle_cal", {"circle_cal", nullptr, {"radius", "deep"}, "lit", {"1", "1"}}},
    };
    return p;
}

// The fields the user types into; every other field shows a result.
bool typedInto(const QString& name) {
    static const QStringList calculatorFields{"wide", "longg", "high", "radius", "deep"};
    return measurementFields().contains(name) || calculatorFields.contains(name);
}

// Every text field of the screen by name.
void typeSides(tarnovel::Screen* s, const Place& p, const QStringList& sides) {
    for (int i = 0; i < p.fields.size(); ++i)
        type(s, p.fields[i], sides.size() == 1 ? sides[0] : sides.value(i));
}

} // namespace

class TestExtremes : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { setUp(); }
    void cleanup() { closeAll(); }
    void sides_data();
    void sides();
};

void TestExtremes::sides_data() {
    QTest::addColumn<QString>("place");
    QTest::addColumn<QStringList>("sides"); // one entry: every side
    QTest::addColumn<QString>("outcome");   // a box's name, or the litres shown
    QTest::newRow("ich aquarium 1E20") << "ich aquarium" << QStringList{"1E20"} << "1.60000009619621E+58";
    QTest::newRow("ich aquarium 3.4E+38")
        << "ich aquarium" << QStringList{"3.4E+38"} << "6.28863973445865E+113";
    QTest::newRow("ich aquarium 1E-45") << "ich aquarium" << QStringList{"1E-45"} << "4.40262728585517E-137";
    QTest::newRow("ich aquarium -0") << "ich aquarium" << QStringList{"-0"} << "inputError";
    QTest::newRow("ich aquarium 1E39") << "ich aquarium" << QStringList{"1E39"} << "outOfRange";
    QTest::newRow("ich aquarium wide hexadecimal")
        << "ich aquarium" << QStringList{"&HFFFFFFFFFFFFFFFFFFFFFFFFFF"} << "1.33499189745057E+92";
    QTest::newRow("ich aquarium 1E400") << "ich aquarium" << QStringList{"1E400"} << "outOfRange";
    QTest::newRow("ich square pond 1E20") << "ich square pond" << QStringList{"1E20"} << "outOfRange";
    QTest::newRow("ich square pond 3.4E+38") << "ich square pond" << QStringList{"3.4E+38"} << "outOfRange";
    QTest::newRow("ich square pond 1E-45") << "ich square pond" << QStringList{"1E-45"} << "0";
    QTest::newRow("ich square pond -0") << "ich square pond" << QStringList{"-0"} << "inputError";
    QTest::newRow("ich square pond 1E39") << "ich square pond" << QStringList{"1E39"} << "outOfRange";
    QTest::newRow("ich square pond wide hexadecimal")
        << "ich square pond" << QStringList{"&HFFFFFFFFFFFFFFFFFFFFFFFFFF"} << "outOfRange";
    QTest::newRow("ich square pond 1E400") << "ich square pond" << QStringList{"1E400"} << "outOfRange";
    // Just inside the range of a single volume and of its doses.
    QTest::newRow("ich square pond 1E11") << "ich square pond" << QStringList{"1E11"} << "1E+36";
    // The volume fits a single; its Formalin dose, single times 150, does not.
    QTest::newRow("ich square pond 6E11") << "ich square pond" << QStringList{"6E11"} << "outOfRange";
    QTest::newRow("ich round pond 1E20") << "ich round pond" << QStringList{"1E20"} << "3.14000018878507E+63";
    QTest::newRow("ich round pond 3.4E+38")
        << "ich round pond" << QStringList{"3.4E+38"} << "1.23414554788751E+119";
    QTest::newRow("ich round pond 1E-45")
        << "ich round pond" << QStringList{"1E-45"} << "8.64015604849077E-132";
    QTest::newRow("ich round pond -0") << "ich round pond" << QStringList{"-0"} << "inputError";
    QTest::newRow("ich round pond 1E39") << "ich round pond" << QStringList{"1E39"} << "outOfRange";
    QTest::newRow("ich round pond wide hexadecimal")
        << "ich round pond" << QStringList{"&HFFFFFFFFFFFFFFFFFFFFFFFFFF"} << "2.61992159874674E+97";
    QTest::newRow("ich round pond 1E400") << "ich round pond" << QStringList{"1E400"} << "outOfRange";
    QTest::newRow("aquarium_cal 1E20") << "aquarium_cal" << QStringList{"1E20"} << "1.60000009619621E+58";
    QTest::newRow("aquarium_cal 3.4E+38")
        << "aquarium_cal" << QStringList{"3.4E+38"} << "6.28863973445865E+113";
    QTest::newRow("aquarium_cal 1E-45") << "aquarium_cal" << QStringList{"1E-45"} << "4.40262728585517E-137";
    QTest::newRow("aquarium_cal -0") << "aquarium_cal" << QStringList{"-0"} << "inputError";
    QTest::newRow("aquarium_cal 1E39") << "aquarium_cal" << QStringList{"1E39"} << "outOfRange";
    QTest::newRow("aquarium_cal wide hexadecimal")
        << "aquarium_cal" << QStringList{"&HFFFFFFFFFFFFFFFFFFFFFFFFFF"} << "1.33499189745057E+92";
    QTest::newRow("aquarium_cal 1E400") << "aquarium_cal" << QStringList{"1E400"} << "outOfRange";
    QTest::newRow("qpond_cal 1E20") << "qpond_cal" << QStringList{"1E20"} << "outOfRange";
    QTest::newRow("qpond_cal 3.4E+38") << "qpond_cal" << QStringList{"3.4E+38"} << "outOfRange";
    QTest::newRow("qpond_cal 1E-45") << "qpond_cal" << QStringList{"1E-45"} << "0";
    QTest::newRow("qpond_cal -0") << "qpond_cal" << QStringList{"-0"} << "inputError";
    QTest::newRow("qpond_cal 1E39") << "qpond_cal" << QStringList{"1E39"} << "outOfRange";
    QTest::newRow("qpond_cal wide hexadecimal")
        << "qpond_cal" << QStringList{"&HFFFFFFFFFFFFFFFFFFFFFFFFFF"} << "outOfRange";
    QTest::newRow("qpond_cal 1E400") << "qpond_cal" << QStringList{"1E400"} << "outOfRange";
    // Cubic metres and litres both single: the litres are the first to overflow.
    QTest::newRow("qpond_cal 6.9E11") << "qpond_cal" << QStringList{"6.9E11"} << "3.28509E+38";
    QTest::newRow("qpond_cal 7E11") << "qpond_cal" << QStringList{"7E11"} << "outOfRange";
    QTest::newRow("circle_cal 1E20") << "circle_cal" << QStringList{"1E20"} << "3.14000018878507E+63";
    QTest::newRow("circle_cal 3.4E+38") << "circle_cal" << QStringList{"3.4E+38"} << "1.23414554788751E+119";
    QTest::newRow("circle_cal 1E-45") << "circle_cal" << QStringList{"1E-45"} << "8.64015604849077E-132";
    QTest::newRow("circle_cal -0") << "circle_cal" << QStringList{"-0"} << "inputError";
    QTest::newRow("circle_cal 1E39") << "circle_cal" << QStringList{"1E39"} << "outOfRange";
    QTest::newRow("circle_cal wide hexadecimal")
        << "circle_cal" << QStringList{"&HFFFFFFFFFFFFFFFFFFFFFFFFFF"} << "2.61992159874674E+97";
    QTest::newRow("circle_cal 1E400") << "circle_cal" << QStringList{"1E400"} << "outOfRange";
    // Tiny and huge sides together: the product lands back in ordinary numbers.
    QTest::newRow("ich round pond 1E20 by 1E-45")
        << "ich round pond" << QStringList{"1E20", "1E-45"} << "0.0440007735434274";
    QTest::newRow("ich aquarium 1E-45 by 1E20 by 1E20")
        << "ich aquarium" << QStringList{"1E-45", "1E20", "1E20"} << "2.24207763278611E-07";
    QTest::newRow("qpond_cal single underflow")
        << "qpond_cal" << QStringList{"3.4E+38", "1E-45", "1E-45"} << "0";
}

void TestExtremes::sides() {
    QFETCH(QString, place);
    QFETCH(QStringList, sides);
    QFETCH(QString, outcome);
    const Place& p = places()[place];
    QPointer<tarnovel::Screen> s = open(p.form);
    QVERIFY(s);
    if (p.option)
        choose(s, p.option);

    // An ordinary press first, so every result field has something to lose.
    typeSides(s, p, p.sample);
    {
        BoxWatcher boxes;
        press(s, "GoButton");
        QCOMPARE(boxes.names(), QStringList());
    }
    QVERIFY(text(s, p.volume) != QLatin1String("0"));

    typeSides(s, p, sides);
    const QMap<QString, QString> before = fieldTexts(s);
    BoxWatcher boxes(QMessageBox::Retry);
    press(s, "GoButton");
    QVERIFY2(s && !s->isClosed(), "the screen must stay open");
    const QMap<QString, QString> after = fieldTexts(s);

    if (outcome == QLatin1String("outOfRange") || outcome == QLatin1String("inputError")) {
        QCOMPARE(boxes.names(), QStringList{outcome});
        QCOMPARE(after, before);
    } else {
        QCOMPARE(boxes.names(), QStringList());
        QCOMPARE(after.value(p.volume), outcome);
    }

    static const QRegularExpression number(QStringLiteral("^-?[0-9]+(\\.[0-9]+)?(E[+-][0-9]{2,3})?$"));
    for (auto it = after.cbegin(); it != after.cend(); ++it) {
        if (typedInto(it.key()))
            continue;
        QVERIFY2(number.match(it.value()).hasMatch(), qPrintable(it.key() + " shows \"" + it.value() + '"'));
    }
}

QTEST_MAIN(TestExtremes)
#include "test_extremes.moc"
