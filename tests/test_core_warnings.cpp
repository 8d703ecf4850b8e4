// Every row of the warnings table, with the cases just outside it: the drug,
// the tank's conditions and its log in, red and amber warnings out.
#include "core/warnings.h"

#include <QStringList>
#include <QTest>

using namespace tarnovel::warnings;
using namespace std::chrono;

namespace {

// A fixed date keeps every dosing day the same from run to run; the `2026y` literal and `sys_days`
// come from C++20 `<chrono>`.
const Day today = sys_days{2026y / December / 13};

// "ich:formalin:0,1,2": screen, option and the dosing days from today.
Course course(const QString& text) {
    // Splitting "ich:formalin:0,1,2" gives screen "ich", option "formalin" and the day offsets
    // "0,1,2"; `value` gives an empty string for any missing part instead of failing.
    const QStringList parts = text.split(':');
    Course c{parts.value(0).toStdString(), parts.value(1).toStdString(), {}};
    // When no third part is given, the default "0" makes a single dose today. Each offset is added
    // to `today`, so "-4,-3,-2" is three days ending two days ago; a non-numeric offset reads as 0
    // through `toInt`.
    for (const QString& d : parts.value(2, "0").split(','))
        c.days.push_back(today + days{d.toInt()});
    return c;
}

// "pond 28C scaleless shrimp plants carbon uv", any of them.
Conditions conditions(const QString& text) {
    Conditions c;
    // Skipping empty parts lets "" give a default `Conditions` and ignores doubled spaces; words
    // not matched below are dropped without effect.
    for (const QString& w : text.split(' ', Qt::SkipEmptyParts)) {
        // A word ending in an uppercase C is taken as a temperature: "28C" is chopped to "28" and
        // stored as 28.0.
        if (w == "pond")
            c.pond = true;
        else if (w.endsWith('C'))
            c.temperature = w.chopped(1).toDouble();
        else if (w == "scaleless")
            c.scaleless = true;
        else if (w == "shrimp")
            c.shrimpOrSnails = true;
        else if (w == "plants")
            c.livePlants = true;
        else if (w == "carbon")
            c.activatedCarbon = true;
        else if (w == "uv")
            c.uvOrOzone = true;
    }
    return c;
}

} // namespace

class TestCoreWarnings : public QObject {
    Q_OBJECT
private slots:
    void table_data();
    void table();
};

// Each row gives the planned course, the tank's words, the log of other courses as course strings,
// and the warnings expected in order as "level key".
void TestCoreWarnings::table_data() {
    QTest::addColumn<QString>("planned");
    QTest::addColumn<QString>("tank");
    QTest::addColumn<QStringList>("log");
    QTest::addColumn<QStringList>("expected"); // "red permanganate_formalin"

    // Permanganate and formalin within 4 days, either way round.
    QTest::newRow("kmno 2 days after formalin")
        << "mucus:kmno:0"
        << "" << QStringList{"mucus:formalin:-2"} << QStringList{"red permanganate_formalin"};
    // Exactly 4 days apart still counts, and the order of the two drugs does not matter.
    QTest::newRow("formalin 4 days after kmno")
        << "toadan:forma:0"
        << "" << QStringList{"toadan:kmno:-4"} << QStringList{"red permanganate_formalin"};
    QTest::newRow("kmno after malachite and formalin")
        << "hebpla:kmno:0"
        << "" << QStringList{"ich:mala_forma:-1"} << QStringList{"red permanganate_formalin"};
    // Log courses dated after today are checked as well as past ones.
    QTest::newRow("kmno planned before a formalin course")
        << "mucus:kmno:0"
        << "" << QStringList{"mucus:formalin:3,4"} << QStringList{"red permanganate_formalin"};
    // At 5 days the red window has passed, but the 10-day gap between different drugs still gives
    // an amber warning.
    QTest::newRow("kmno 5 days after formalin")
        << "mucus:kmno:0"
        << "" << QStringList{"mucus:formalin:-5"} << QStringList{"amber between_drugs"};
    // The gap runs from the course's last dose, which was 2 days ago, not from its first, which
    // was 4 days ago, so the red warning applies.
    QTest::newRow("kmno 5 days after a 3-day formalin course ended 2 days ago")
        << "mucus:kmno:0"
        << "" << QStringList{"in_pa1:formalin:-4,-3,-2"} << QStringList{"red permanganate_formalin"};
    // A different drug within 10 days of the last dose.
    QTest::newRow("dipterex 10 days after formalin")
        << "pingsai:dipterex:0"
        << "" << QStringList{"pingsai:formalin:-10"} << QStringList{"amber between_drugs"};
    // Day 10 warns and day 11 does not, so the 10-day window includes its end.
    QTest::newRow("dipterex 11 days after formalin")
        << "pingsai:dipterex:0"
        << "" << QStringList{"pingsai:formalin:-11"} << QStringList{};
    // The screens differ but the option is the same, so no gap is needed.
    QTest::newRow("the same drug again") << "pingsai:formalin:0"
                                         << "" << QStringList{"in_pa1:formalin:-3"} << QStringList{};
    QTest::newRow("salt beside formalin") << "in_pa1:sodium:0"
                                          << "" << QStringList{"in_pa1:formalin:-1"} << QStringList{};
    // With an empty log, only the planned course and the tank are checked.
    QTest::newRow("another tank's log is not given") << "mucus:kmno:0"
                                                     << "" << QStringList{} << QStringList{};
    // Metronidazole and dimetridazole in the same course.
    QTest::newRow("dimetridazole after metronidazole")
        << "hith:dime:0"
        << "" << QStringList{"hith:metro:-3,-2,-1"} << QStringList{"red nitroimidazoles"};
    QTest::newRow("metronidazole planned before dimetridazole")
        << "hith:metro:0"
        << "" << QStringList{"hith:dime:2"} << QStringList{"red nitroimidazoles"};
    // Formalin 1 h bath above 21 °C.
    QTest::newRow("ich formalin at 22 C")
        << "ich:formalin:0"
        << "22C" << QStringList{} << QStringList{"amber formalin_warm_bath"};
    QTest::newRow("hebrakang formalin at 28 C")
        << "hebrakang:formalin:0"
        << "28C" << QStringList{} << QStringList{"amber formalin_warm_bath"};
    // 21 °C itself is not above the limit.
    QTest::newRow("ich formalin at 21 C") << "ich:formalin:0"
                                          << "21C" << QStringList{} << QStringList{};
    // The in_pa1 formalin option does not trigger the warm-bath warning at 25 °C.
    QTest::newRow("standing formalin bath at 25 C") << "in_pa1:formalin:0"
                                                    << "25C" << QStringList{} << QStringList{};
    QTest::newRow("no temperature given") << "ich:formalin:0"
                                          << "" << QStringList{} << QStringList{};
    // Formalin in a pond above 27 °C.
    QTest::newRow("formalin in a pond at 28 C")
        << "blood:formalin:0"
        << "pond 28C" << QStringList{} << QStringList{"red formalin_warm_pond"};
    // 27 °C sits on the pond limit and does not warn.
    QTest::newRow("formalin in a pond at 27 C") << "blood:formalin:0"
                                                << "pond 27C" << QStringList{} << QStringList{};
    // Without the pond word, the pond rule never applies.
    QTest::newRow("formalin in an aquarium at 28 C") << "blood:formalin:0"
                                                     << "28C" << QStringList{} << QStringList{};
    // Two warnings at once come out red first, then amber.
    QTest::newRow("ich formalin in a pond at 30 C")
        << "ich:formalin:0"
        << "pond 30C" << QStringList{} << QStringList{"red formalin_warm_pond", "amber formalin_warm_bath"};
    // Trichlorfon with shrimp or snails.
    QTest::newRow("dipterex with shrimp")
        << "madpla:dipterex:0"
        << "shrimp" << QStringList{} << QStringList{"red trichlorfon_crustaceans"};
    // Only trichlorfon triggers the shrimp warning; formalin with shrimp gives none.
    QTest::newRow("formalin with shrimp") << "madpla:formalin:0"
                                          << "shrimp" << QStringList{} << QStringList{};
    // Malachite green with scaleless fish.
    QTest::newRow("malachite, scaleless")
        << "ich:mala:0"
        << "scaleless" << QStringList{} << QStringList{"amber malachite_scaleless"};
    QTest::newRow("malachite and formalin, scaleless")
        << "ich:mala_forma:0"
        << "scaleless" << QStringList{} << QStringList{"amber malachite_scaleless"};
    // Salt with live plants or scaleless fish.
    QTest::newRow("salt, plants") << "in_pa1:sodium:0"
                                  << "plants" << QStringList{} << QStringList{"amber salt_plants_scaleless"};
    QTest::newRow("salt, scaleless") << "blood:sodium:0"
                                     << "scaleless" << QStringList{}
                                     << QStringList{"amber salt_plants_scaleless"};
    // Antibiotics with live plants.
    QTest::newRow("oxytetracycline, plants")
        << "wound:oxytetra:0"
        << "plants" << QStringList{} << QStringList{"amber antibiotic_plants"};
    QTest::newRow("nifurpirinol, plants")
        << "finrot:nifu:0"
        << "plants" << QStringList{} << QStringList{"amber antibiotic_plants"};
    QTest::newRow("acriflavine, plants") << "toadan:acri:0"
                                         << "plants" << QStringList{} << QStringList{};
    // Feed treatments are exempt from the plant warning.
    QTest::newRow("furazolidone in feed, plants") << "hith:fura:0"
                                                  << "plants" << QStringList{} << QStringList{};
    // Any bath with activated carbon or UV.
    QTest::newRow("bath, carbon") << "finrot:nitrofu:0"
                                  << "carbon" << QStringList{} << QStringList{"amber carbon_uv"};
    QTest::newRow("bath, uv") << "ich:mala:0"
                              << "uv" << QStringList{} << QStringList{"amber carbon_uv"};
    // Both carbon and uv are set, yet a feed treatment is not a bath, so neither warns.
    QTest::newRow("in feed, carbon") << "hith:fura:0"
                                     << "carbon uv" << QStringList{} << QStringList{};
    // An empty container being disinfected has no fish to warn for.
    QTest::newRow("cyst, everything")
        << "cyst:formalin:0"
        << "pond 30C carbon shrimp" << QStringList{"mucus:kmno:-1"} << QStringList{};
    // Several at once, red before amber, each once.
    QTest::newRow("several") << "mucus:kmno:0"
                             << "plants carbon uv" << QStringList{"mucus:formalin:-1", "toadan:forma:-2"}
                             << QStringList{"red permanganate_formalin", "amber carbon_uv"};
}

// Runs `check` on the parsed row and renders each warning as "red key" or "amber key". Comparing
// the whole list checks the order and catches repeats as well as missing or extra warnings.
void TestCoreWarnings::table() {
    QFETCH(QString, planned);
    QFETCH(QString, tank);
    QFETCH(QStringList, log);
    QFETCH(QStringList, expected);
    std::vector<Course> given;
    for (const QString& g : log)
        given.push_back(course(g));
    QStringList actual;
    for (const Warning& w : check(course(planned), conditions(tank), given)) {
        actual << QString(w.level == Level::Red ? "red " : "amber ") + QString::fromStdString(w.key);
        // An empty key would still render as "red " or "amber ", so it is rejected here.
        QVERIFY(!w.key.empty());
    }
    QCOMPARE(actual, expected);
}

// No QApplication is created, so `check` and the parsers here are exercised without a GUI.
QTEST_APPLESS_MAIN(TestCoreWarnings)
#include "test_core_warnings.moc"
