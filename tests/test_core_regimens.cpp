// The regimens alone, without a window: every dose table row of the
// treatment screens worked out by treat(), the white spot screen's extreme
// sides, each dose's unit against the word after its field, and each course
// against its screen's advice text.
#include "core/measurement.h"
#include "core/regimens.h"

#include <QFile>
#include <QHash>
#include <QSet>
#include <QTest>

using namespace tarnovel;

namespace {

// Checks the regimen table and the treat() calculation with Qt Test, using paired slots: each
// *_data slot declares columns and rows, and its partner fetches one row at a time. Text typed
// into fields goes through readSingle, as the screens would read it. Results come back as strings
// through fmt and the small enum-to-word helpers, so they can be compared with the table columns.
// Regimens are looked up by a "screen option" string, and its first word also names the screen's
// text file, which textsOf parses into bracketed entries for the unit and course checks.
float readSingle(const QString& s) {
    return readMeasurement(std::u16string_view(reinterpret_cast<const char16_t*>(s.utf16()), s.size()));
}
// Every volume and figure is compared through this, so expected strings must be spelled as
// formatGeneral spells them. The rows show one million written out but ten million as "1E+07", and
// float residue kept in full, as in 5652.00008422136.
QString fmt(Number n) {
    return QString::fromStdString(formatGeneral(n));
}

// "ich formalin" names a screen's drug option; an empty name the volume alone.
const Regimen* regimenNamed(const QString& name) {
    // section(' ', 0, 0) takes the text before the first space as the screen, and section(' ', 1)
    // takes everything after it as the option. So "ich mala_forma" asks for screen "ich" with
    // option "mala_forma", and a name with no space asks for an empty option.
    return regimens::find(name.section(' ', 0, 0).toStdString(), name.section(' ', 1).toStdString());
}

// A screen's text entries, as the file has them.
QHash<QString, QString> textsOf(const QString& screen) {
    QHash<QString, QString> entries;
    // The path is rooted in the source tree through the TARNOVEL_SOURCE_DIR macro, and the screen
    // word picks the file, e.g. "hith" reads resources/texts/hith.txt.
    QFile f(QStringLiteral(TARNOVEL_SOURCE_DIR "/resources/texts/%1.txt").arg(screen));
    // A missing file gives an empty hash, so every lookup returns an empty string and the calling
    // checks fail on content rather than crash.
    if (!f.open(QIODevice::ReadOnly))
        return entries;
    QString key;
    // A line wrapped in brackets starts a new key, and each later line is appended to that key's
    // entry, joined by newlines. Lines before the first header are dropped. A header seen twice
    // keeps adding to the same entry instead of replacing it.
    for (const QString& line : QString::fromUtf8(f.readAll()).split('\n')) {
        if (line.startsWith('[') && line.endsWith(']'))
            key = line.mid(1, line.size() - 2);
        else if (!key.isEmpty())
            entries[key] += (entries[key].isEmpty() ? QString() : QStringLiteral("\n")) + line;
    }
    return entries;
}

// Spells a Range as the tables do: empty when not given, one number when both ends match,
// otherwise "low-high". Both ends are divided by per as integers, e.g. 1440..1440 minutes with per
// 60 gives "24".
QString rangeText(Range r, int per = 1) {
    if (!r.given())
        return QString();
    return r.low == r.high ? QString::number(r.low / per)
                           : QStringLiteral("%1-%2").arg(r.low / per).arg(r.high / per);
}

// Whole hours as "24h", shorter baths in minutes.
QString lengthText(Range minutes) {
    // Hours are used only when both ends divide by 60. So 2880..4320 minutes becomes "48-72h",
    // 15..30 becomes "15-30min", and 60..90 would print as "60-90min".
    if (!minutes.given())
        return QString();
    return minutes.low % 60 == 0 && minutes.high % 60 == 0 ? rangeText(minutes, 60) + "h"
                                                           : rangeText(minutes) + "min";
}

// Maps a course kind to the word used in the courses table's kind column.
QString kindName(CourseKind k) {
    switch (k) {
    case CourseKind::ShortBath:
        return "short";
    case CourseKind::ProlongedBath:
        return "prolonged";
    case CourseKind::StandingBath:
        return "standing";
    case CourseKind::InFeed:
        return "feed";
    case CourseKind::ContainerDisinfection:
        return "container";
    }
    // Reached only for a value outside the listed enumerators; the empty result then fails the
    // comparison, since no row's kind is empty.
    return {};
}

// Maps the water rule to the words of the courses table's water column.
QString waterName(WaterChange w) {
    switch (w) {
    case WaterChange::None:
        return "none";
    case WaterChange::Daily:
        return "daily";
    case WaterChange::AfterEachBath:
        return "after each bath";
    case WaterChange::BeforeNextDose:
        return "before next dose";
    }
    // Same empty fallback as kindName; no row expects an empty water word.
    return {};
}

// Maps what the course leaves open to the words of the open column.
QString openName(Open o) {
    switch (o) {
    case Open::Nothing:
        return "nothing";
    case Open::Watch:
        return "watch";
    case Open::MayRepeat:
        return "may repeat";
    case Open::IfNotBetter:
        return "if not better";
    case Open::UntilBetter:
        return "until better";
    }
    // Same empty fallback; every row names one of the five words above.
    return {};
}

// Gives the unit word each dose's label text must begin with. The weight units are kept in the
// screens' own script, and CC is written as is.
QString unitWord(Unit u) {
    switch (u) {
    case Unit::CC:
        return "CC";
    case Unit::Gram:
        return QString::fromUtf8("กรัม");
    case Unit::Milligram:
        return QString::fromUtf8("มิลลิกรัม");
    case Unit::Kilogram:
        return QString::fromUtf8("กิโลกรัม");
    }
    // An empty word here would make units() demand that the entry begin with a bare space, so an
    // unlisted unit fails there.
    return {};
}

} // namespace

// QTest runs each private slot as a test function. A slot named x_data supplies the rows for slot
// x, which then runs once per row.
class TestCoreRegimens : public QObject {
    Q_OBJECT
private slots:
    void everyRegimenOnce();
    void doses_data();
    void doses();
    void extremes_data();
    void extremes();
    void units_data();
    void units();
    void courses_data();
    void courses();
};

// Walks every registered regimen once and checks five things: the "screen option" name is unique,
// regimenNamed returns the very same object, there is at least one dose and one course, each dose
// states its amount in the form its substance needs, and each course's dose index stays below the
// dose count.
void TestCoreRegimens::everyRegimenOnce() {
    QSet<QString> names;
    for (const Regimen* r : regimens::all()) {
        // The name is rebuilt from screen and option with a single space, the same form
        // regimenNamed splits, so the lookup below must round-trip it.
        const QString name = QString::fromStdString(std::string(r->screen) + ' ' + std::string(r->option));
        QVERIFY2(!names.contains(name), qPrintable(name));
        names << name;
        // Compares pointers, so the lookup must yield the registered object itself.
        QCOMPARE(regimenNamed(name), r);
        QVERIFY2(!r->doses.empty() && !r->courses.empty(), qPrintable(name));
        for (const DoseRule& d : r->doses) {
            // Formalin is dosed as the liquid sold, Dipterex as the product,
            // everything else as the drug itself.
            const AmountOf expected = d.substance == Substance::Formalin      ? AmountOf::FormalinAsSold
                                      : d.substance == Substance::Trichlorfon ? AmountOf::Product
                                                                              : AmountOf::PureDrug;
            QVERIFY2(d.of == expected, qPrintable(name));
        }
        // A course's dose of -1 stands for every dose and passes this check. A non-negative index
        // must name an existing dose; for example, hith dime's two courses use 0 and 1 against its
        // two doses.
        for (const Course& c : r->courses)
            QVERIFY2(c.dose < int(r->doses.size()), qPrintable(name));
    }
    // units_data lists the same 31 names, so adding a regimen means adding a row there and raising
    // this count.
    QCOMPARE(names.size(), 31);
    // A known screen with an unknown option resolves to null rather than to some other regimen of
    // that screen.
    QCOMPARE(regimenNamed("ich nothing"), nullptr);
}

// Every row of the screens' dose tables whose press reaches the procedure,
// with the same figures: the screens' drug choice is theirs, the rest is
// this. "weight" is typed text; "volume" is empty when dosed by weight or
// refused; "figures" are the regimen's, in its order of doses.
void TestCoreRegimens::doses_data() {
    QTest::addColumn<QString>("regimen");
    QTest::addColumn<QString>("container");
    QTest::addColumn<QStringList>("measurements");
    QTest::addColumn<QString>("weight");
    QTest::addColumn<QString>("refusal");
    QTest::addColumn<QString>("volume");
    QTest::addColumn<QStringList>("figures");
    // Fills the first four columns and returns the row. Each call then streams refusal, volume and
    // figures after it, and these must follow the addColumn order and types for QFETCH to read
    // them.
    auto row = [](const char* name, const char* regimen, const char* container,
                  const QStringList& measurements, const char* weight) -> QTestData& {
        return QTest::newRow(name) << QString(regimen) << QString(container) << measurements
                                   << QString(weight);
    };
    // clang-format off
    row("ich aquarium formalin", "ich formalin", "aquarium", QStringList{"24", "12", "16"}, "") << "" << "73.728" << QStringList{"11.0592", "14.7456"};
    row("ich aquarium malachite", "ich mala", "aquarium", QStringList{"24", "12", "16"}, "") << "" << "73.728" << QStringList{"0.0110592"};
    row("ich aquarium combined", "ich mala_forma", "aquarium", QStringList{"24", "12", "16"}, "") << "" << "73.728" << QStringList{"0.0110592", "1.8432"};
    // A square pond's volume is its three sides times 1000. So 2 × 1 × 0.5 gives 1000, and the
    // formalin figures 150 and 200 show the per-litre rates directly.
    row("ich square pond formalin", "ich formalin", "qpond", QStringList{"2", "1", "0.5"}, "") << "" << "1000" << QStringList{"150", "200"};
    row("ich square pond single formalin", "ich formalin", "qpond", QStringList{"1.1", "1.1", "1.1"}, "") << "" << "1331" << QStringList{"199.65", "266.2"};
    // Row names ending in single or double pin how a figure prints. 1331 × 0.15 shows as 199.65,
    // while this figure keeps the long expansion 0.199650018310547 of a value rounded through
    // single precision.
    row("ich square pond malachite goes double", "ich mala", "qpond", QStringList{"1.1", "1.1", "1.1"}, "") << "" << "1331" << QStringList{"0.199650018310547"};
    // A round pond takes radius then depth, and its volume in these rows is 3.14 × radius² × depth
    // × 1000, so 1 and 1 give 3140. Only two measurements are used.
    row("ich round pond combined", "ich mala_forma", "cpond", QStringList{"1", "1"}, "") << "" << "3140" << QStringList{"0.471", "78.5"};
    row("in_pa1 aquarium formalin", "in_pa1 formalin", "aquarium", QStringList{"24", "12", "16"}, "") << "" << "73.728" << QStringList{"2.21184", "2.94912"};
    row("in_pa1 aquarium salt", "in_pa1 sodium", "aquarium", QStringList{"24", "12", "16"}, "") << "" << "73.728" << QStringList{"0.36864", "0.73728"};
    row("in_pa1 square pond formalin", "in_pa1 formalin", "qpond", QStringList{"2", "3", "1"}, "") << "" << "6000" << QStringList{"180", "240"};
    row("in_pa1 square pond salt", "in_pa1 sodium", "qpond", QStringList{"2", "3", "1"}, "") << "" << "6000" << QStringList{"30", "60"};
    row("in_pa1 square pond formalin single", "in_pa1 formalin", "qpond", QStringList{"1.3", "2.7", "0.9"}, "") << "" << "3159" << QStringList{"94.76999", "126.36"};
    row("in_pa1 round pond salt", "in_pa1 sodium", "cpond", QStringList{"1", "1"}, "") << "" << "3140" << QStringList{"15.7", "31.4"};
    // 1.5 and 0.8 give 3.14 × 2.25 × 0.8 × 1000 = 5652. The excess in 5652.00008422136 comes from
    // 0.8 being read as the single-precision value 0.800000011920929.
    row("in_pa1 round pond formalin", "in_pa1 formalin", "cpond", QStringList{"1.5", "0.8"}, "") << "" << "5652.00008422136" << QStringList{"169.560002526641", "226.080003368855"};
    row("hebrakang aquarium", "hebrakang formalin", "aquarium", QStringList{"24", "12", "16"}, "") << "" << "73.728" << QStringList{"11.0592", "14.7456"};
    row("hebrakang square pond", "hebrakang formalin", "qpond", QStringList{"2", "3", "1"}, "") << "" << "6000" << QStringList{"900", "1200"};
    row("hebrakang square pond single", "hebrakang formalin", "qpond", QStringList{"1.3", "2.7", "0.9"}, "") << "" << "3159" << QStringList{"473.85", "631.7999"};
    row("hebrakang round pond", "hebrakang formalin", "cpond", QStringList{"1", "1"}, "") << "" << "3140" << QStringList{"471", "628"};
    row("blood aquarium formalin", "blood formalin", "aquarium", QStringList{"24", "12", "16"}, "") << "" << "73.728" << QStringList{"1.8432", "2.94912"};
    row("blood aquarium salt", "blood sodium", "aquarium", QStringList{"24", "12", "16"}, "") << "" << "73.728" << QStringList{"0.36864", "0.73728"};
    row("blood square pond formalin", "blood formalin", "qpond", QStringList{"2", "3", "1"}, "") << "" << "6000" << QStringList{"150", "240"};
    row("blood square pond formalin single", "blood formalin", "qpond", QStringList{"1.3", "2.7", "0.9"}, "") << "" << "3159" << QStringList{"78.97499", "126.36"};
    row("blood square pond salt single", "blood sodium", "qpond", QStringList{"1.3", "2.7", "0.9"}, "") << "" << "3159" << QStringList{"15.795", "31.59"};
    row("blood round pond formalin", "blood formalin", "cpond", QStringList{"1", "1"}, "") << "" << "3140" << QStringList{"78.5", "125.6"};
    row("blood round pond salt", "blood sodium", "cpond", QStringList{"1", "1"}, "") << "" << "3140" << QStringList{"15.7", "31.4"};
    row("pingsai aquarium formalin", "pingsai formalin", "aquarium", QStringList{"24", "12", "16"}, "") << "" << "73.728" << QStringList{"1.8432", "2.94912"};
    row("pingsai aquarium dipterex", "pingsai dipterex", "aquarium", QStringList{"24", "12", "16"}, "") << "" << "73.728" << QStringList{"0.018432", "0.036864"};
    row("pingsai square pond dipterex", "pingsai dipterex", "qpond", QStringList{"2", "3", "1"}, "") << "" << "6000" << QStringList{"1.5", "3"};
    row("pingsai square pond dipterex double", "pingsai dipterex", "qpond", QStringList{"1.3", "2.7", "0.9"}, "") << "" << "3159" << QStringList{"0.789749938964844", "1.57949987792969"};
    row("pingsai square pond formalin single", "pingsai formalin", "qpond", QStringList{"1.3", "2.7", "0.9"}, "") << "" << "3159" << QStringList{"78.97499", "126.36"};
    row("pingsai round pond dipterex", "pingsai dipterex", "cpond", QStringList{"1", "1"}, "") << "" << "3140" << QStringList{"0.785", "1.57"};
    row("pingsai round pond formalin", "pingsai formalin", "cpond", QStringList{"1", "1"}, "") << "" << "3140" << QStringList{"78.5", "125.6"};
    row("mucus aquarium formalin", "mucus formalin", "aquarium", QStringList{"24", "12", "16"}, "") << "" << "73.728" << QStringList{"1.8432", "2.94912"};
    row("mucus aquarium kmno", "mucus kmno", "aquarium", QStringList{"24", "12", "16"}, "") << "" << "73.728" << QStringList{"0.073728", "0.221184"};
    row("mucus aquarium salt", "mucus sodium", "aquarium", QStringList{"24", "12", "16"}, "") << "" << "73.728" << QStringList{"0.294912", "0.73728"};
    row("mucus square pond formalin", "mucus formalin", "qpond", QStringList{"2", "3", "1"}, "") << "" << "6000" << QStringList{"150", "240"};
    row("mucus square pond kmno", "mucus kmno", "qpond", QStringList{"2", "3", "1"}, "") << "" << "6000" << QStringList{"6", "18"};
    row("mucus square pond salt", "mucus sodium", "qpond", QStringList{"2", "3", "1"}, "") << "" << "6000" << QStringList{"24", "60"};
    row("mucus square pond kmno single", "mucus kmno", "qpond", QStringList{"1.3", "2.7", "0.9"}, "") << "" << "3159" << QStringList{"3.159", "9.476999"};
    row("mucus round pond formalin", "mucus formalin", "cpond", QStringList{"1", "1"}, "") << "" << "3140" << QStringList{"78.5", "125.6"};
    row("mucus round pond kmno", "mucus kmno", "cpond", QStringList{"1", "1"}, "") << "" << "3140" << QStringList{"3.14", "9.42"};
    row("mucus round pond salt", "mucus sodium", "cpond", QStringList{"1", "1"}, "") << "" << "3140" << QStringList{"12.56", "31.4"};
    row("cyst aquarium", "cyst formalin", "aquarium", QStringList{"24", "12", "16"}, "") << "" << "73.728" << QStringList{"14.7456"};
    // The cyst screen has one formalin dose: 4 × 2 × 1 gives 8000 litres, and at 0.2 per litre
    // that gives 1600, matching the aquarium's 73.728 × 0.2 = 14.7456.
    row("cyst square pond", "cyst formalin", "qpond", QStringList{"4", "2", "1"}, "") << "" << "8000" << QStringList{"1600"};
    row("cyst square pond single", "cyst formalin", "qpond", QStringList{"1.3", "2.7", "0.9"}, "") << "" << "3159" << QStringList{"631.7999"};
    row("cyst round pond", "cyst formalin", "cpond", QStringList{"1.5", "0.8"}, "") << "" << "5652.00008422136" << QStringList{"1130.40001684427"};
    row("hebpla aquarium kmno", "hebpla kmno", "aquarium", QStringList{"24", "12", "16"}, "") << "" << "73.728" << QStringList{"3.6864", "7.3728"};
    row("hebpla aquarium dipterex", "hebpla dipterex", "aquarium", QStringList{"24", "12", "16"}, "") << "" << "73.728" << QStringList{"0.036864", "0.055296"};
    row("hebpla square pond kmno", "hebpla kmno", "qpond", QStringList{"2", "3", "1"}, "") << "" << "6000" << QStringList{"300", "600"};
    row("hebpla square pond kmno mixed precision", "hebpla kmno", "qpond", QStringList{"1.3", "2.7", "0.9"}, "") << "" << "3159" << QStringList{"157.949987792969", "315.9"};
    row("hebpla square pond dipterex", "hebpla dipterex", "qpond", QStringList{"2", "3", "1"}, "") << "" << "6000" << QStringList{"3", "4.5"};
    row("hebpla round pond kmno", "hebpla kmno", "cpond", QStringList{"1", "1"}, "") << "" << "3140" << QStringList{"157", "314"};
    row("hebpla round pond dipterex", "hebpla dipterex", "cpond", QStringList{"1", "1"}, "") << "" << "3140" << QStringList{"1.57", "2.355"};
    row("madpla aquarium", "madpla dipterex", "aquarium", QStringList{"24", "12", "16"}, "") << "" << "73.728" << QStringList{"0.018432", "0.036864"};
    row("madpla square pond", "madpla dipterex", "qpond", QStringList{"2", "3", "1"}, "") << "" << "6000" << QStringList{"1.5", "3"};
    row("madpla square pond double", "madpla dipterex", "qpond", QStringList{"1.3", "2.7", "0.9"}, "") << "" << "3159" << QStringList{"0.789749938964844", "1.57949987792969"};
    row("madpla round pond", "madpla dipterex", "cpond", QStringList{"1", "1"}, "") << "" << "3140" << QStringList{"0.785", "1.57"};
    row("nonsamor aquarium", "nonsamor dipterex", "aquarium", QStringList{"24", "12", "16"}, "") << "" << "73.728" << QStringList{"0.0258048", "0.036864"};
    // nonsamor's first dose differs from madpla's, 6000 × 0.00035 = 2.1 against 1.5, while the
    // second dose of 3 is the same.
    row("nonsamor square pond", "nonsamor dipterex", "qpond", QStringList{"2", "3", "1"}, "") << "" << "6000" << QStringList{"2.1", "3"};
    row("nonsamor square pond double", "nonsamor dipterex", "qpond", QStringList{"1.3", "2.7", "0.9"}, "") << "" << "3159" << QStringList{"1.10564991455078", "1.57949987792969"};
    row("nonsamor round pond", "nonsamor dipterex", "cpond", QStringList{"1", "1"}, "") << "" << "3140" << QStringList{"1.099", "1.57"};
    // Refused presses on the external parasite screens: a measurement that fails the check, a volume or dose beyond single precision.
    row("in_pa1 negative height", "in_pa1 formalin", "aquarium", QStringList{"24", "12", "-5"}, "") << "inputError" << "" << QStringList{};
    row("hebrakang zero length", "hebrakang formalin", "aquarium", QStringList{"24", "0", "16"}, "") << "inputError" << "" << QStringList{};
    row("blood zero pond width", "blood sodium", "qpond", QStringList{"0", "3", "1"}, "") << "inputError" << "" << QStringList{};
    row("pingsai radius not a number", "pingsai dipterex", "cpond", QStringList{"abc", "1"}, "") << "inputError" << "" << QStringList{};
    row("mucus empty width", "mucus kmno", "aquarium", QStringList{"", "12", "16"}, "") << "inputError" << "" << QStringList{};
    row("cyst negative depth", "cyst formalin", "qpond", QStringList{"2", "3", "-0.5"}, "") << "inputError" << "" << QStringList{};
    row("hebpla blank depth", "hebpla dipterex", "cpond", QStringList{"1", " "}, "") << "inputError" << "" << QStringList{};
    // A comma is not taken as a decimal point, so "0,5" ends as inputError, like the empty, blank,
    // zero and negative texts above.
    row("madpla comma fraction below one", "madpla dipterex", "aquarium", QStringList{"0,5", "12", "16"}, "") << "inputError" << "" << QStringList{};
    row("nonsamor negative pond length", "nonsamor dipterex", "qpond", QStringList{"2", "-1", "1"}, "") << "inputError" << "" << QStringList{};
    // Sides of 1E20 each read fine alone, but their product for a square pond passes the single
    // range, so the press is refused as outOfRange rather than as bad input.
    row("in_pa1 pond volume beyond single", "in_pa1 sodium", "qpond", QStringList{"1E20", "1E20", "1E20"}, "") << "outOfRange" << "" << QStringList{};
    row("pingsai pond volume beyond single", "pingsai dipterex", "qpond", QStringList{"1E20", "1E20", "1E20"}, "") << "outOfRange" << "" << QStringList{};
    // 1E37 litres fits a single, 200 times it does not.
    row("cyst single dose beyond range", "cyst formalin", "qpond", QStringList{"1E12", "1E12", "1E10"}, "") << "outOfRange" << "" << QStringList{};
    // A single side above the float range is refused as outOfRange, not inputError, before any
    // volume is reached.
    row("mucus measurement beyond single", "mucus formalin", "aquarium", QStringList{"1E39", "12", "16"}, "") << "outOfRange" << "" << QStringList{};
    // The aquarium rule with other sides: 10 × 20 × 15 = 3000, times 0.016 gives 48. Formalin's
    // figures 1.92 and 2.4 are 48 × 0.04 and 48 × 0.05.
    row("toadan aquarium formalin", "toadan forma", "aquarium", QStringList{"10", "20", "15"}, "") << "" << "48" << QStringList{"1.92", "2.4"};
    row("toadan aquarium kmno4 after formalin", "toadan kmno", "aquarium", QStringList{"10", "20", "15"}, "") << "" << "48" << QStringList{"0.048", "0.144"};
    row("toadan aquarium acriflavine", "toadan acri", "aquarium", QStringList{"10", "20", "15"}, "") << "" << "48" << QStringList{"19.2"};
    row("toadan square pond formalin", "toadan forma", "qpond", QStringList{"2", "3", "1"}, "") << "" << "6000" << QStringList{"240", "300"};
    row("toadan square pond kmno4", "toadan kmno", "qpond", QStringList{"2", "3", "1"}, "") << "" << "6000" << QStringList{"6", "18"};
    row("toadan square pond acriflavine", "toadan acri", "qpond", QStringList{"2", "3", "1"}, "") << "" << "6000" << QStringList{"2400"};
    row("toadan square pond single formalin", "toadan forma", "qpond", QStringList{"1.1", "1.1", "1.1"}, "") << "" << "1331" << QStringList{"53.24001", "66.55001"};
    row("toadan round pond formalin", "toadan forma", "cpond", QStringList{"1", "1"}, "") << "" << "3140" << QStringList{"125.6", "157"};
    row("toadan round pond kmno4", "toadan kmno", "cpond", QStringList{"1", "1"}, "") << "" << "3140" << QStringList{"3.14", "9.42"};
    row("toadan round pond acriflavine", "toadan acri", "cpond", QStringList{"1", "1"}, "") << "" << "3140" << QStringList{"1256"};
    // No measurements leaves every value at its zero start, which is refused as inputError like
    // the explicit zero rows.
    row("toadan empty aquarium", "toadan forma", "aquarium", QStringList{}, "") << "inputError" << "" << QStringList{};
    row("toadan overflowing square pond", "toadan acri", "qpond", QStringList{"1E20", "1E20", "1E20"}, "") << "outOfRange" << "" << QStringList{};
    row("wound aquarium nitrofurazole", "wound nitrofu", "aquarium", QStringList{"24", "12", "15"}, "") << "" << "69.12" << QStringList{"69.12", "138.24"};
    row("wound aquarium oxytetracyclin after nitrofurazole", "wound oxytetra", "aquarium", QStringList{"24", "12", "15"}, "") << "" << "69.12" << QStringList{"691.2", "1382.4"};
    row("wound aquarium chlortetracycline", "wound chlotetra", "aquarium", QStringList{"24", "12", "15"}, "") << "" << "69.12" << QStringList{"691.2", "1382.4"};
    row("wound square pond nitrofurazole", "wound nitrofu", "qpond", QStringList{"2", "3", "1"}, "") << "" << "6000" << QStringList{"6000", "12000"};
    row("wound square pond oxytetracyclin", "wound oxytetra", "qpond", QStringList{"2", "3", "1"}, "") << "" << "6000" << QStringList{"60000", "120000"};
    row("wound square pond chlortetracycline", "wound chlotetra", "qpond", QStringList{"2", "3", "1"}, "") << "" << "6000" << QStringList{"60000", "120000"};
    row("wound large square pond nitrofurazole", "wound nitrofu", "qpond", QStringList{"10", "20", "5"}, "") << "" << "1000000" << QStringList{"1000000", "2000000"};
    // One million above is written out in full, but ten million switches to exponent form, so
    // these figures are spelled "1E+07" and "2E+07".
    row("wound large square pond oxytetracyclin", "wound oxytetra", "qpond", QStringList{"10", "20", "5"}, "") << "" << "1000000" << QStringList{"1E+07", "2E+07"};
    row("wound round pond nitrofurazole", "wound nitrofu", "cpond", QStringList{"1", "1"}, "") << "" << "3140" << QStringList{"3140", "6280"};
    row("wound large round pond oxytetracyclin", "wound oxytetra", "cpond", QStringList{"10", "2"}, "") << "" << "628000" << QStringList{"6280000", "12560000"};
    row("wound round pond chlortetracycline", "wound chlotetra", "cpond", QStringList{"1", "1"}, "") << "" << "3140" << QStringList{"31400", "62800"};
    row("wound negative depth", "wound oxytetra", "cpond", QStringList{"1", "-1"}, "") << "inputError" << "" << QStringList{};
    row("finrot aquarium nitrofurazole", "finrot nitrofu", "aquarium", QStringList{"10", "20", "15"}, "") << "" << "48" << QStringList{"0.048", "0.096"};
    row("finrot aquarium nifurpirinol after nitrofurazole", "finrot nifu", "aquarium", QStringList{"10", "20", "15"}, "") << "" << "48" << QStringList{"4.8", "9.6"};
    row("finrot aquarium chlortetracycline", "finrot chlotetra", "aquarium", QStringList{"10", "20", "15"}, "") << "" << "48" << QStringList{"480", "960"};
    row("finrot square pond nitrofurazole", "finrot nitrofu", "qpond", QStringList{"2", "3", "1"}, "") << "" << "6000" << QStringList{"6", "12"};
    row("finrot square pond nifurpirinol", "finrot nifu", "qpond", QStringList{"2", "3", "1"}, "") << "" << "6000" << QStringList{"600", "1200"};
    row("finrot square pond chlortetracycline", "finrot chlotetra", "qpond", QStringList{"2", "3", "1"}, "") << "" << "6000" << QStringList{"60000", "120000"};
    row("finrot square pond single nitrofurazole", "finrot nitrofu", "qpond", QStringList{"1.1", "1.1", "1.1"}, "") << "" << "1331" << QStringList{"1.331", "2.662"};
    row("finrot square pond double nifurpirinol", "finrot nifu", "qpond", QStringList{"1.1", "1.1", "1.1"}, "") << "" << "1331" << QStringList{"133.100012207031", "266.200024414063"};
    row("finrot round pond nitrofurazole", "finrot nitrofu", "cpond", QStringList{"1", "1"}, "") << "" << "3140" << QStringList{"3.14", "6.28"};
    row("finrot round pond nifurpirinol", "finrot nifu", "cpond", QStringList{"1", "1"}, "") << "" << "3140" << QStringList{"314", "628"};
    row("finrot round pond chlortetracycline", "finrot chlotetra", "cpond", QStringList{"1", "1"}, "") << "" << "3140" << QStringList{"31400", "62800"};
    row("finrot text instead of width", "finrot nifu", "qpond", QStringList{"abc", "3", "1"}, "") << "inputError" << "" << QStringList{};
    row("stomach aquarium", "stomach oxytetra", "aquarium", QStringList{"24", "12", "16"}, "") << "" << "73.728" << QStringList{"737.28", "1474.56"};
    row("stomach square pond", "stomach oxytetra", "qpond", QStringList{"2", "1", "0.5"}, "") << "" << "1000" << QStringList{"10000", "20000"};
    row("stomach round pond", "stomach oxytetra", "cpond", QStringList{"1", "1"}, "") << "" << "3140" << QStringList{"31400", "62800"};
    row("stomach chosen, empty fields", "stomach oxytetra", "aquarium", QStringList{}, "") << "inputError" << "" << QStringList{};
    row("hith aquarium dimetridazole", "hith dime", "aquarium", QStringList{"24", "12", "15"}, "") << "" << "69.12" << QStringList{"345.6", "2764.8"};
    row("hith aquarium metrodinazole", "hith metro", "aquarium", QStringList{"24", "12", "15"}, "") << "" << "69.12" << QStringList{"518.4"};
    row("hith square pond metrodinazole", "hith metro", "qpond", QStringList{"2", "3", "1"}, "") << "" << "6000" << QStringList{"45000"};
    row("hith square pond dimetridazole", "hith dime", "qpond", QStringList{"2", "3", "1"}, "") << "" << "6000" << QStringList{"30000", "240000"};
    row("hith square pond single dimetridazole", "hith dime", "qpond", QStringList{"1.1", "1.1", "1.1"}, "") << "" << "1331" << QStringList{"6655", "53240"};
    row("hith square pond double metrodinazole", "hith metro", "qpond", QStringList{"1.1", "1.1", "1.1"}, "") << "" << "1331" << QStringList{"9982.50091552734"};
    row("hith round pond dimetridazole", "hith dime", "cpond", QStringList{"1", "1"}, "") << "" << "3140" << QStringList{"15700", "125600"};
    row("hith round pond metrodinazole", "hith metro", "cpond", QStringList{"1", "1"}, "") << "" << "3140" << QStringList{"23550"};
    // Furazolidone is dosed by fish weight alone. No volume is reported and the container's fields
    // are ignored, even the garbage in the round pond row below, and a weight of 1.2 gives 84.
    row("hith furazolidone, aquarium empty", "hith fura", "aquarium", QStringList{}, "1.2") << "" << "" << QStringList{"84"};
    row("hith furazolidone, square pond empty", "hith fura", "qpond", QStringList{}, "1.2") << "" << "" << QStringList{"84"};
    row("hith furazolidone, round pond garbage", "hith fura", "cpond", QStringList{"x", "-2"}, "1.2") << "" << "" << QStringList{"84"};
    // With the weight left empty, the weight-dosed regimen refuses the press as inputError even
    // though the container measurements are valid.
    row("hith furazolidone, weight 0 at start", "hith fura", "aquarium", QStringList{"24", "12", "15"}, "") << "inputError" << "" << QStringList{};
    row("hith furazolidone, weight negative", "hith fura", "qpond", QStringList{"2", "3", "1"}, "-1") << "inputError" << "" << QStringList{};
    row("hith furazolidone, weight not a number", "hith fura", "aquarium", QStringList{"24", "12", "15"}, "kg") << "inputError" << "" << QStringList{};
    // A weight that fits single precision can still overflow once turned into a dose, which is
    // refused as outOfRange.
    row("hith furazolidone, weight overflows the dose", "hith fura", "aquarium", QStringList{"24", "12", "15"}, "1E38") << "outOfRange" << "" << QStringList{};
    row("hith furazolidone after dimetridazole", "hith fura", "aquarium", QStringList{"24", "12", "15"}, "1.2") << "" << "" << QStringList{"84"};
    // Volume-dosed regimens on the same screen ignore the weight. Metrodinazole with weight 1.2
    // still reports volume 69.12, and dimetridazole below accepts even a negative weight.
    row("hith metrodinazole after furazolidone", "hith metro", "aquarium", QStringList{"24", "12", "15"}, "1.2") << "" << "69.12" << QStringList{"518.4"};
    row("hith weight ignored by dimetridazole", "hith dime", "aquarium", QStringList{"24", "12", "15"}, "-3") << "" << "69.12" << QStringList{"345.6", "2764.8"};
    // The volume alone, as on the screens with no drug.
    row("volume only aquarium", "", "aquarium", QStringList{"24", "12", "16"}, "") << "" << "73.728" << QStringList{};
    row("volume only round pond negative depth", "", "cpond", QStringList{"1", "-1"}, "") << "inputError" << "" << QStringList{};
    row("volume only square pond overflowing", "", "qpond", QStringList{"1E20", "1E20", "1E20"}, "") << "outOfRange" << "" << QStringList{};
    // clang-format on
}

void TestCoreRegimens::doses() {
    QFETCH(QString, regimen);
    QFETCH(QString, container);
    QFETCH(QStringList, measurements);
    QFETCH(QString, weight);
    QFETCH(QString, refusal);
    QFETCH(QString, volume);
    QFETCH(QStringList, figures);

    // An empty name means no regimen, which treat() takes as volume only. A non-empty name that
    // fails to resolve stops at the check below instead of being passed on as null.
    const Regimen* r = regimen.isEmpty() ? nullptr : regimenNamed(regimen);
    QVERIFY2(regimen.isEmpty() || r, qPrintable(regimen));
    // Any container text other than aquarium or qpond selects a round pond. The values are
    // value-initialised, so sides that are not set stay zero.
    Measurements m{container == "aquarium" ? ContainerKind::Aquarium
                   : container == "qpond"  ? ContainerKind::SquarePond
                                           : ContainerKind::RoundPond,
                   {}};
    // At most three fields are read, one per slot. A round pond row lists two, leaving the third
    // at zero, and an empty list leaves all three at zero.
    for (int i = 0; i < measurements.size() && i < 3; ++i)
        m.values[size_t(i)] = readSingle(measurements[i]);

    // The weight text is read the same way as the sides, so an empty or non-numeric weight reaches
    // treat() as whatever readSingle makes of it.
    const TreatmentOutcome out = treat(r, m, readSingle(weight));
    // Maps refusal values to the table's words; None maps to the empty string that the accepted
    // rows expect.
    const QHash<Refusal, QString> refusals{
        {Refusal::None, ""}, {Refusal::InputError, "inputError"}, {Refusal::OutOfRange, "outOfRange"}};
    QCOMPARE(refusals.value(out.refusal), refusal);
    // An absent volume compares as the empty string, which is what the weight-dosed and refused
    // rows expect.
    QCOMPARE(out.volume ? fmt(*out.volume) : QString(), volume);
    QStringList shown;
    for (const Number& n : out.figures)
        shown << fmt(n);
    QCOMPARE(shown, figures);
    // The outcome carries back the regimen pointer and the container kind it was given, so these
    // must echo the inputs even when the press is refused.
    QCOMPARE(out.regimen, r);
    QVERIFY(out.measurements.kind == m.kind);
}

// The white spot screen's extreme sides with its Formalin: the volume, or
// the refusal, of the window test's rows.
void TestCoreRegimens::extremes_data() {
    QTest::addColumn<QString>("container");
    QTest::addColumn<QStringList>("sides"); // one entry: every side
    QTest::addColumn<QString>("outcome");   // the refusal, or the litres
    // clang-format off
    QTest::newRow("ich aquarium 1E20") << "aquarium" << QStringList{"1E20"} << "1.60000009619621E+58";
    QTest::newRow("ich aquarium 3.4E+38") << "aquarium" << QStringList{"3.4E+38"} << "6.28863973445865E+113";
    // 1E-45 reads as the smallest positive subnormal float, about 1.4E-45. Cubed and times 0.016
    // it gives about 4.4E-137, so tiny sides are accepted.
    QTest::newRow("ich aquarium 1E-45") << "aquarium" << QStringList{"1E-45"} << "4.40262728585517E-137";
    // Negative zero is refused like zero.
    QTest::newRow("ich aquarium -0") << "aquarium" << QStringList{"-0"} << "inputError";
    QTest::newRow("ich aquarium 1E39") << "aquarium" << QStringList{"1E39"} << "outOfRange";
    QTest::newRow("ich aquarium wide hexadecimal") << "aquarium" << QStringList{"&HFFFFFFFFFFFFFFFFFFFFFFFFFF"} << "1.33499189745057E+92";
    QTest::newRow("ich aquarium 1E400") << "aquarium" << QStringList{"1E400"} << "outOfRange";
    // The same 1E20 sides an aquarium accepts are refused for a square pond. These rows pin the
    // limit for each container separately.
    QTest::newRow("ich square pond 1E20") << "qpond" << QStringList{"1E20"} << "outOfRange";
    QTest::newRow("ich square pond 3.4E+38") << "qpond" << QStringList{"3.4E+38"} << "outOfRange";
    // A square pond of 1E-45 sides is accepted, and its volume prints as 0.
    QTest::newRow("ich square pond 1E-45") << "qpond" << QStringList{"1E-45"} << "0";
    QTest::newRow("ich square pond -0") << "qpond" << QStringList{"-0"} << "inputError";
    QTest::newRow("ich square pond 1E39") << "qpond" << QStringList{"1E39"} << "outOfRange";
    QTest::newRow("ich square pond wide hexadecimal") << "qpond" << QStringList{"&HFFFFFFFFFFFFFFFFFFFFFFFFFF"} << "outOfRange";
    QTest::newRow("ich square pond 1E400") << "qpond" << QStringList{"1E400"} << "outOfRange";
    // 1E11 per side gives 1E33, and times 1000 that is 1E+36 litres, which is accepted. The 6E11
    // row below is refused.
    QTest::newRow("ich square pond 1E11") << "qpond" << QStringList{"1E11"} << "1E+36";
    QTest::newRow("ich square pond 6E11") << "qpond" << QStringList{"6E11"} << "outOfRange";
    QTest::newRow("ich round pond 1E20") << "cpond" << QStringList{"1E20"} << "3.14000018878507E+63";
    QTest::newRow("ich round pond 3.4E+38") << "cpond" << QStringList{"3.4E+38"} << "1.23414554788751E+119";
    QTest::newRow("ich round pond 1E-45") << "cpond" << QStringList{"1E-45"} << "8.64015604849077E-132";
    QTest::newRow("ich round pond -0") << "cpond" << QStringList{"-0"} << "inputError";
    QTest::newRow("ich round pond 1E39") << "cpond" << QStringList{"1E39"} << "outOfRange";
    QTest::newRow("ich round pond wide hexadecimal") << "cpond" << QStringList{"&HFFFFFFFFFFFFFFFFFFFFFFFFFF"} << "2.61992159874674E+97";
    QTest::newRow("ich round pond 1E400") << "cpond" << QStringList{"1E400"} << "outOfRange";
    // Mixed extremes in a round pond: 3.14 × (1E20)² × 1.4E-45 × 1000 ≈ 0.044. A huge radius and a
    // subnormal depth combine into an ordinary volume.
    QTest::newRow("ich round pond 1E20 by 1E-45") << "cpond" << QStringList{"1E20", "1E-45"} << "0.0440007735434274";
    // The aquarium analogue: 1.4E-45 × 1E20 × 1E20 × 0.016 ≈ 2.24E-7.
    QTest::newRow("ich aquarium 1E-45 by 1E20 by 1E20") << "aquarium" << QStringList{"1E-45", "1E20", "1E20"} << "2.24207763278611E-07";
    // clang-format on
}

void TestCoreRegimens::extremes() {
    QFETCH(QString, container);
    QFETCH(QStringList, sides);
    QFETCH(QString, outcome);
    Measurements m{container == "aquarium" ? ContainerKind::Aquarium
                   : container == "qpond"  ? ContainerKind::SquarePond
                                           : ContainerKind::RoundPond,
                   {}};
    // m.used() gives the number of sides this container reads. A one-entry list fills all of them;
    // otherwise sides.value() returns an empty string past the list's end.
    for (size_t i = 0; i < m.used().size(); ++i)
        m.values[i] = readSingle(sides.size() == 1 ? sides[0] : sides.value(qsizetype(i)));
    // Always uses ich formalin, whose doses follow the volume, so the weight is passed as 0.
    const TreatmentOutcome out = treat(&regimens::ich::formalin, m, 0.0f);
    if (outcome == "inputError" || outcome == "outOfRange") {
        // A refused press must leave both the volume and the figures empty.
        QCOMPARE(out.refusal, outcome == "inputError" ? Refusal::InputError : Refusal::OutOfRange);
        QVERIFY(!out.volume && out.figures.empty());
    } else {
        QCOMPARE(out.refusal, Refusal::None);
        QCOMPARE(fmt(*out.volume), outcome);
        // An accepted press yields one figure for each of ich formalin's two doses.
        QCOMPARE(out.figures.size(), size_t(2));
    }
}

// Each dose's unit is the word that follows its field on the screen.
void TestCoreRegimens::units_data() {
    QTest::addColumn<QString>("regimen");
    QTest::addColumn<QStringList>("labels"); // the text after each dose's field
    const auto row = [](const char* regimen, const QStringList& labels) {
        QTest::newRow(regimen) << QString(regimen) << labels;
    };
    // A dose range uses one label for both ends, so its two doses are checked against the unit
    // word of that single text entry.
    const QStringList range13{"Label13", "Label13"}, range14{"Label14", "Label14"},
        range17{"Label17", "Label17"};
    row("ich formalin", range13);
    row("ich mala", {"Label14"});
    // Two doses with separate labels, each checked against its own entry.
    row("ich mala_forma", {"Label16", "Label17"});
    row("in_pa1 formalin", range13);
    row("in_pa1 sodium", range14);
    row("hebrakang formalin", range13);
    row("blood formalin", range13);
    row("blood sodium", range14);
    row("pingsai formalin", range13);
    row("pingsai dipterex", range14);
    row("mucus formalin", range13);
    row("mucus kmno", range14);
    row("mucus sodium", range17);
    row("cyst formalin", {"Label13"});
    row("hebpla kmno", range13);
    row("hebpla dipterex", range14);
    row("madpla dipterex", range14);
    row("nonsamor dipterex", range14);
    row("hith fura", {"Label18"});
    row("hith metro", {"Label15"});
    row("hith dime", {"Label11", "Label12"});
    row("toadan forma", range13);
    row("toadan kmno", range14);
    row("toadan acri", {"Label17"});
    row("wound nitrofu", range13);
    row("wound oxytetra", range14);
    row("wound chlotetra", range17);
    row("finrot nitrofu", range13);
    row("finrot nifu", range14);
    row("finrot chlotetra", range17);
    row("stomach oxytetra", range14);
}

void TestCoreRegimens::units() {
    QFETCH(QString, regimen);
    QFETCH(QStringList, labels);
    const Regimen* r = regimenNamed(regimen);
    QVERIFY(r);
    // Labels pair with doses by index, so their counts must match before the loop reads
    // r->doses[i].
    QCOMPARE(qsizetype(r->doses.size()), labels.size());
    // The screen word before the space names the text file to read.
    const QHash<QString, QString> texts = textsOf(regimen.section(' ', 0, 0));
    for (qsizetype i = 0; i < labels.size(); ++i) {
        // The entry is trimmed, so the unit word must be the first thing in its text. The space
        // required after it keeps a longer word that merely starts with the unit from matching.
        const QString after = texts.value(labels[i]).trimmed();
        QVERIFY2(after.startsWith(unitWord(r->doses[size_t(i)].unit) + ' '),
                 qPrintable(labels[i] + ": " + after));
    }
}

// Each reading of each course, and the words of the screen's advice text it
// is read from. Bath lengths in hours or minutes; the interval runs from the
// start of one treatment to the start of the next, in days.
void TestCoreRegimens::courses_data() {
    QTest::addColumn<QString>("regimen");
    QTest::addColumn<int>("reading");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QStringList>("words"); // each found in the label's text
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("length");
    QTest::addColumn<QString>("count");
    QTest::addColumn<QString>("interval");
    QTest::addColumn<QString>("water");
    QTest::addColumn<QString>("open");
    QTest::addColumn<QString>("repeats");
    QTest::addColumn<int>("dose"); // -1: every dose
    const auto row = [](const char* regimen, int reading, const char* label,
                        const QStringList& words) -> QTestData& {
        // Tags each row as regimen plus reading, e.g. "ich formalin 1", and fills the first four
        // columns; the other eight are streamed after each call in column order.
        return QTest::addRow("%s %d", regimen, reading)
               << QString(regimen) << reading << QString(label) << words;
    };
    // The phrases in this source are UTF-8 and are decoded explicitly so that the contains() check
    // compares like with like.
    const auto u = [](const char* s) { return QString::fromUtf8(s); };
    // clang-format off
    // Two readings of one sentence: a run of daily baths, or a bath every other day;
    // either treats until the fish is better.
    row("ich formalin", 0, "Label13", {u("แช่นาน 1 ชั่วโมง"), u("ติดต่อกัน 3-5 วัน"), u("เปลี่ยนน้ำทุกวัน"), u("จนกว่าปลาจะดีขึ้น")}) << "short" << "1h" << "3-5" << "1" << "daily" << "until better" << "" << -1;
    row("ich formalin", 1, "Label13", {u("แช่นาน 1 ชั่วโมง"), u("แช่ยาวันเว้นวันจนกว่าปลาจะดีขึ้น")}) << "short" << "1h" << "" << "2" << "daily" << "until better" << "" << -1;
    row("ich mala", 0, "Label14", {u("แช่นาน 24 ชั่วโมง"), u("ติดต่อกันประมาณ 7 วัน"), u("เปลี่ยนน้ำทุกวัน"), u("จนกว่าปลาจะดีขึ้น")}) << "prolonged" << "24h" << "7" << "1" << "daily" << "until better" << "" << -1;
    row("ich mala", 1, "Label14", {u("แช่ยาวันเว้นวันจนกว่าปลาจะดีขึ้น")}) << "prolonged" << "24h" << "" << "2" << "daily" << "until better" << "" << -1;
    row("ich mala_forma", 0, "Label17", {u("แช่นาน 24 ชั่วโมง"), u("ติดต่อกัน 3-7 วัน"), u("เปลี่ยนน้ำทุกวัน"), u("จนดีขึ้น")}) << "prolonged" << "24h" << "3-7" << "1" << "daily" << "until better" << "" << -1;
    row("ich mala_forma", 1, "Label17", {u("แช่ยาวันเว้นวันจนดีขึ้น")}) << "prolonged" << "24h" << "" << "2" << "daily" << "until better" << "" << -1;
    row("hebrakang formalin", 0, "Label13", {u("แช่นาน 1 ชั่วโมง"), u("ติดต่อกัน 2-3 วัน"), u("เปลี่ยนน้ำทุกวัน"), u("จนกว่าปลาจะดีขึ้น")}) << "short" << "1h" << "2-3" << "1" << "daily" << "until better" << "" << -1;
    row("hebrakang formalin", 1, "Label13", {u("แช่ยาวันเว้นวันจนกว่าปลาจะดีขึ้น")}) << "short" << "1h" << "" << "2" << "daily" << "until better" << "" << -1;
    // A single prolonged bath: count 1 with no interval, because repeats are left to the
    // if-not-better outcome rather than a schedule.
    row("in_pa1 formalin", 0, "Label13", {u("นาน 24 ชั่วโมงแล้วเปลี่ยนน้ำใหม่"), u("หากปลายังไม่ดีขึ้นให้เปลี่ยนน้ำอีกครั้งแล้วใส่ยาซ้ำ")}) << "prolonged" << "24h" << "1" << "" << "after each bath" << "if not better" << "" << -1;
    row("in_pa1 sodium", 0, "Label14", {u("นาน 24 ชั่วโมง"), u("ติดต่อกัน 2-3 วัน"), u("เปลี่ยนน้ำใหม่ทุกวัน"), u("แช่ซ้ำจนกว่าปลาจะดีขึ้น")}) << "prolonged" << "24h" << "2-3" << "1" << "daily" << "until better" << "" << -1;
    // Two days' bath, then a day's rest before each repeat.
    row("blood formalin", 0, "Label13", {u("นาน 48 ชั่วโมง"), u("หากแช่แล้วปลายังไม่ดีขึ้น"), u("ให้เปลี่ยนน้ำและพักปลาไว้ 1 วัน"), u("ใส่ยาซ้ำได้อีก 1-2 ครั้ง")}) << "prolonged" << "48h" << "1" << "3" << "after each bath" << "if not better" << "1-2" << -1;
    row("blood sodium", 0, "Label14", {u("นาน 48 ชั่วโมง"), u("หากยังไม่ดีขึ้นให้แช่ซ้ำอีก 2-3 ครั้ง")}) << "prolonged" << "48h" << "1" << "" << "none" << "if not better" << "2-3" << -1;
    row("pingsai formalin", 0, "Label13", {u("นาน 24 ชั่วโมงแล้วเปลี่ยนน้ำใหม่"), u("หากปลายังไม่ดีขึ้นให้เปลี่ยนน้ำอีกครั้งแล้วแช่ยาซ้ำ")}) << "prolonged" << "24h" << "1" << "" << "after each bath" << "if not better" << "" << -1;
    row("pingsai dipterex", 0, "Label14", {u("นาน 24 ชั่วโมง"), u("ติดต่อกัน 1-2 วัน"), u("เปลี่ยนน้ำใหม่ทุกวัน")}) << "prolonged" << "24h" << "1-2" << "1" << "daily" << "nothing" << "" << -1;
    row("mucus formalin", 0, "Label13", {u("ไว้นาน 48 ชั่วโมง")}) << "prolonged" << "48h" << "1" << "" << "none" << "nothing" << "" << -1;
    row("mucus kmno", 0, "Label14", {u("ไว้นาน 24 ชั่วโมง")}) << "prolonged" << "24h" << "1" << "" << "none" << "nothing" << "" << -1;
    row("mucus sodium", 0, "Label17", {u("ไว้นาน 48 ชั่วโมง")}) << "prolonged" << "48h" << "1" << "" << "none" << "nothing" << "" << -1;
    // Container disinfection still has a bath length: one day is 1440 minutes, which lengthText
    // prints as "24h".
    row("cyst formalin", 0, "Label13", {u("แช่ไว้ 1 วัน แล้วถ่ายน้ำทิ้ง"), u("ตากภาชนะให้แห้งสนิท")}) << "container" << "24h" << "1" << "" << "after each bath" << "nothing" << "" << -1;
    row("hebpla kmno", 0, "Label13", {u("แช่นานประมาณ 15-30 นาที"), u("ย้ายปลาไปไว้ในน้ำสะอาด")}) << "short" << "15-30min" << "1" << "" << "none" << "nothing" << "" << -1;
    row("hebpla dipterex", 0, "Label14", {u("นาน 24 ชั่วโมงแล้วเปลี่ยนน้ำ"), u("อาจต้องแช่ซ้ำอีกครั้ง")}) << "prolonged" << "24h" << "1" << "" << "after each bath" << "may repeat" << "1" << -1;
    // A standing dose has no bath length, so length is empty. A count of 3-5 with a 7-day interval
    // gives the weekly course.
    row("madpla dipterex", 0, "Label14", {u("แช่สัปดาห์ละครั้ง"), u("ติดต่อกันประมาณ 3-5 สัปดาห์"), u("เปลี่ยนน้ำบางส่วนก่อนแช่ยาครั้งต่อไปทุกครั้ง")}) << "standing" << "" << "3-5" << "7" << "before next dose" << "nothing" << "" << -1;
    // The first bath and 2-3 more; a day's bath and 3-5 days' rest from one start to the next.
    row("nonsamor dipterex", 0, "Label14", {u("แช่ไว้ 24 ชั่วโมงแล้วเปลี่ยนน้ำ"), u("พัก 3-5 วันแล้วแช่ซ้ำอีก 2-3 ครั้ง"), u("คอยสังเกตอาการปลา")}) << "prolonged" << "24h" << "3-4" << "4-6" << "after each bath" << "watch" << "" << -1;
    row("hith fura", 0, "Label18", {u("ลงในอาหารที่ให้ปลากินในแต่ละวัน"), u("ติดต่อกัน 7-10 วัน"), u("สังเกตว่าแผลลุกลามหรือไม่")}) << "feed" << "" << "7-10" << "1" << "none" << "watch" << "" << -1;
    row("hith metro", 0, "Label15", {u("โดยแช่ตลอด"), u("อาจต้องแช่ซ้ำ")}) << "standing" << "" << "1" << "" << "none" << "may repeat" << "" << -1;
    // Two doses, one reading each ("หรือ" in Label13 between them).
    row("hith dime", 0, "Label11", {u("ไว้นาน 48 ชั่วโมง"), u("สังเกตว่าแผลลุกลามหรือไม่")}) << "prolonged" << "48h" << "1" << "" << "none" << "watch" << "" << 0;
    // dose 1 ties this course to the second dose, unlike every other row's -1.
    row("hith dime", 1, "Label12", {u("โดยแช่ตลอด"), u("อาจต้องแช่ซ้ำ")}) << "standing" << "" << "1" << "" << "none" << "may repeat" << "" << 1;
    row("toadan forma", 0, "Label13", {u("ไว้นาน 24 ชั่วโมง"), u("สังเกตอาการประกอบ")}) << "prolonged" << "24h" << "1" << "" << "none" << "watch" << "" << -1;
    row("toadan kmno", 0, "Label14", {u("ไว้นาน 24 ชั่วโมง"), u("สังเกตอาการประกอบ")}) << "prolonged" << "24h" << "1" << "" << "none" << "watch" << "" << -1;
    row("toadan acri", 0, "Label17", {u("ไว้นาน 15-30 นาที"), u("อาจต้องแช่ยาซ้ำ")}) << "short" << "15-30min" << "1" << "" << "none" << "may repeat" << "" << -1;
    // A bath of 2-3 days is 2880-4320 minutes, which lengthText prints as "48-72h".
    row("wound nitrofu", 0, "Label13", {u("ไว้นานประมาณ 2-3 วัน"), u("แล้วสังเกตอาการ")}) << "prolonged" << "48-72h" << "1" << "" << "none" << "watch" << "" << -1;
    row("wound oxytetra", 0, "Label14", {u("ไว้นาน 1-2 วัน"), u("แช่ยาติดต่อกัน 3-5 ครั้ง")}) << "prolonged" << "24-48h" << "3-5" << "1-2" << "none" << "nothing" << "" << -1;
    // Five days is 7200 minutes, printed as "120h" because lengthText never switches to days.
    row("wound chlotetra", 0, "Label17", {u("ไว้นาน 5 วัน"), u("อาจต้องแช่ซ้ำ")}) << "prolonged" << "120h" << "1" << "" << "none" << "may repeat" << "" << -1;
    row("finrot nitrofu", 0, "Label13", {u("ไว้นานประมาณ 2-3 วัน"), u("แล้วสังเกตอาการ")}) << "prolonged" << "48-72h" << "1" << "" << "none" << "watch" << "" << -1;
    row("finrot nifu", 0, "Label14", {u("ไว้นาน 5 วัน"), u("อาจต้องแช่ซ้ำ")}) << "prolonged" << "120h" << "1" << "" << "none" << "may repeat" << "" << -1;
    row("finrot chlotetra", 0, "Label17", {u("ไว้นาน 5 วัน"), u("อาจต้องแช่ซ้ำ")}) << "prolonged" << "120h" << "1" << "" << "none" << "may repeat" << "" << -1;
    row("stomach oxytetra", 0, "Label14", {u("ไว้นาน 1-2 วัน"), u("แช่ติดต่อกัน 4-5 ครั้ง")}) << "prolonged" << "24-48h" << "4-5" << "1-2" << "none" << "nothing" << "" << -1;
    // clang-format on
}

void TestCoreRegimens::courses() {
    QFETCH(QString, regimen);
    QFETCH(int, reading);
    QFETCH(QString, label);
    QFETCH(QStringList, words);
    QFETCH(QString, kind);
    QFETCH(QString, length);
    QFETCH(QString, count);
    QFETCH(QString, interval);
    QFETCH(QString, water);
    QFETCH(QString, open);
    QFETCH(QString, repeats);
    QFETCH(int, dose);

    // An unknown label gives an empty text, so every listed word then fails with the label named
    // in the message.
    const QString text = textsOf(regimen.section(' ', 0, 0)).value(label);
    for (const QString& w : words)
        QVERIFY2(text.contains(w), qPrintable(label + " lacks " + w));

    const Regimen* r = regimenNamed(regimen);
    QVERIFY(r);
    // Two readings where one sentence gives two courses, or two doses each its own.
    const QSet<QString> twoReadings{"ich formalin", "ich mala", "ich mala_forma", "hebrakang formalin",
                                    "hith dime"};
    QCOMPARE(int(r->courses.size()), twoReadings.contains(regimen) ? 2 : 1);
    // Guards the index, so a bad reading fails here instead of reading past the courses.
    QVERIFY(reading < int(r->courses.size()));
    const Course& c = r->courses[size_t(reading)];
    QCOMPARE(kindName(c.kind), kind);
    QCOMPARE(lengthText(c.bathMinutes), length);
    // Count, interval and repeats use the plain number form, e.g. nonsamor's 4-6 day interval
    // prints as "4-6".
    QCOMPARE(rangeText(c.count), count);
    QCOMPARE(rangeText(c.intervalDays), interval);
    QCOMPARE(waterName(c.water), water);
    QCOMPARE(openName(c.open), open);
    QCOMPARE(rangeText(c.repeats), repeats);
    // -1 in the table means the course covers every dose.
    QCOMPARE(c.dose, dose);
    // toCleanWater must be set exactly when the advice text contains that phrase. This is checked
    // on every row, not only on hebpla kmno, whose words list it.
    QCOMPARE(c.toCleanWater, text.contains(u"ย้ายปลาไปไว้ในน้ำสะอาด"));
}

// Builds a main that runs every slot above with a core application and no GUI.
QTEST_GUILESS_MAIN(TestCoreRegimens)
#include "test_core_regimens.moc"
