// The numeric core alone: reading, format, volume rules and dose rule, each
// checked against figures worked out by hand.
#include "core/measurement.h"
#include "core/number.h"
#include "core/volume.h"

#include <QTest>
#include <cmath>
#include <limits>

using namespace tarnovel;

namespace {

// Views the QString's own UTF-16 buffer as char16_t without copying, so the view is valid only
// while s lives; the length comes from size(), so the whole text is passed even if it holds a
// null.
double read(const QString& s) {
    return readNumber(std::u16string_view(reinterpret_cast<const char16_t*>(s.utf16()), s.size()));
}
// Same view as read, but through readMeasurement, which the tests below expect to give the float
// nearest the typed decimal rather than a double.
float readSingle(const QString& s) {
    return readMeasurement(std::u16string_view(reinterpret_cast<const char16_t*>(s.utf16()), s.size()));
}
// Shows a Number as the program would; point is the decimal separator handed on, and every test
// here keeps the default period.
QString fmt(Number n, const char* point = ".") {
    return QString::fromStdString(formatGeneral(n, point));
}

// Any kind other than "aquarium" or "qpond", such as the "cpond" of the data rows, becomes a round
// pond, whose third side the rows below leave empty or zero.
Measurements container(const QString& kind, float a, float b, float c) {
    const ContainerKind k = kind == "aquarium" ? ContainerKind::Aquarium
                            : kind == "qpond"  ? ContainerKind::SquarePond
                                               : ContainerKind::RoundPond;
    return {k, {a, b, c}};
}

} // namespace

// QTest runs each row of a slot's matching _data slot in turn, and QFETCH reads the row's columns
// by the names given to addColumn.
class TestCore : public QObject {
    Q_OBJECT
private slots:
    void reading_data();
    void reading();
    void readingRoundsToSingle();
    void takenWhole_data();
    void takenWhole();
    void readingBeyondSingle_data();
    void readingBeyondSingle();
    void format_data();
    void format();
    void check_data();
    void check();
    void treatmentVolume_data();
    void treatmentVolume();
    void calculatorUnits_data();
    void calculatorUnits();
    void dose_data();
    void dose();
    void overflowIsOutOfRange();
};

// Reading takes the longest number at the start and stops at the first character that cannot
// continue it, giving 0 when there is none. Space, tab and line feed are skipped even between
// digits, so "1 E + 2" is 1 × 10² = 100, while a comma, a second period or a sign after the digits
// ends the number. D works as an exponent letter like E, and &H and &O read hexadecimal and octal.
void TestCore::reading_data() {
    // clang-format off
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("expected");
    QTest::newRow("empty") << "" << 0.0;
    QTest::newRow("letters") << "abc" << 0.0;
    QTest::newRow("number then letters") << "12abc" << 12.0;
    QTest::newRow("unit after blank") << "5 m" << 5.0;
    QTest::newRow("comma ends the number") << "2,5" << 2.0;
    QTest::newRow("leading blank") << " 2.5" << 2.5;
    QTest::newRow("blank between digits") << "1 2" << 12.0;
    QTest::newRow("tab and line feed ignored") << "\t1\n0" << 10.0;
    QTest::newRow("blank after sign") << "- 5" << -5.0;
    QTest::newRow("negative") << "-5" << -5.0;
    QTest::newRow("plus sign") << "+7" << 7.0;
    QTest::newRow("leading period") << ".5" << 0.5;
    QTest::newRow("sign and period") << "-.25" << -0.25;
    QTest::newRow("trailing period") << "3." << 3.0;
    QTest::newRow("second period ends") << "1.2.3" << 1.2;
    QTest::newRow("period alone") << "." << 0.0;
    QTest::newRow("sign alone") << "-" << 0.0;
    QTest::newRow("exponent") << "1e3" << 1000.0;
    QTest::newRow("exponent D") << "2D2" << 200.0;
    QTest::newRow("negative exponent") << "25E-1" << 2.5;
    QTest::newRow("exponent with blanks") << "1 E + 2" << 100.0;
    QTest::newRow("exponent without digits") << "4E" << 4.0;
    QTest::newRow("exponent sign without digits") << "4E+" << 4.0;
    QTest::newRow("sign after number ends") << "5-3" << 5.0;
    QTest::newRow("hexadecimal") << "&H1F" << 31.0;
    QTest::newRow("hexadecimal lower case") << "&hff" << 255.0;
    QTest::newRow("octal") << "&O17" << 15.0;
    QTest::newRow("octal stops at 8") << "&o178" << 15.0;
    QTest::newRow("ampersand without radix") << "&12" << 0.0;
    QTest::newRow("radix without digits") << "&H" << 0.0;
    QTest::newRow("Thai digits are not digits") << "๑๒" << 0.0;
    QTest::newRow("leading zeros") << "000012.5" << 12.5;
    // Five hundred zeros put the 1 at 10^-501 and e501 brings it back, so exactly 1.0 comes out
    // only if the digits and exponent are combined without losing that 1.
    QTest::newRow("many fraction digits") << "0." + QString(500, '0') + "1e501" << 1.0;
    // Results past the double range become infinity and those below it 0, even with a thousand
    // exponent digits or a hundred thousand mantissa digits; a zero mantissa stays 0 whatever its
    // exponent.
    QTest::newRow("huge exponent") << "1E400" << std::numeric_limits<double>::infinity();
    QTest::newRow("exponent digits beyond any range") << "1E" + QString(1000, '9') << std::numeric_limits<double>::infinity();
    QTest::newRow("tiny") << "1E-400" << 0.0;
    QTest::newRow("zero with exponent") << "0E999999" << 0.0;
    QTest::newRow("long digits") << QString(100000, '1') << std::numeric_limits<double>::infinity();
    // clang-format on
}

void TestCore::reading() {
    QFETCH(QString, text);
    QFETCH(double, expected);
    QCOMPARE(read(text), expected);
}

// Each row pairs the value with whether nothing but blanks follows the number: "2E" counts as
// whole though its exponent has no digit, while "-", "." and "&" alone, which also read as 0, do
// not.
void TestCore::takenWhole_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("value");
    QTest::addColumn<bool>("whole");
    QTest::newRow("plain") << "2.5" << 2.5 << true;
    QTest::newRow("blanks anywhere") << " 1 2\t" << 12.0 << true;
    QTest::newRow("empty") << "" << 0.0 << true;
    QTest::newRow("only blanks") << "   " << 0.0 << true;
    QTest::newRow("exponent") << "1.5E+2" << 150.0 << true;
    QTest::newRow("hexadecimal") << "&HFF" << 255.0 << true;
    QTest::newRow("octal") << "&O17" << 15.0 << true;
    QTest::newRow("comma") << "1,5" << 1.0 << false;
    QTest::newRow("letters after") << "12abc" << 12.0 << false;
    QTest::newRow("second point") << "24.5.1" << 24.5 << false;
    QTest::newRow("unit") << "5 m" << 5.0 << false;
    QTest::newRow("letters") << "abc" << 0.0 << false;
    QTest::newRow("sign alone") << "-" << 0.0 << false;
    QTest::newRow("point alone") << "." << 0.0 << false;
    QTest::newRow("ampersand alone") << "&" << 0.0 << false;
    QTest::newRow("hexadecimal with no digit") << "&H" << 0.0 << false;
    QTest::newRow("hexadecimal then more") << "&H1G" << 1.0 << false;
    QTest::newRow("exponent with no digit") << "2E" << 2.0 << true;
}

// Whether the reading took the text whole, and the same value as readNumber.
void TestCore::takenWhole() {
    QFETCH(QString, text);
    QFETCH(double, value);
    QFETCH(bool, whole);
    // readText is checked twice, against the expected value and against readNumber on the same
    // text, so both readers must agree on every row.
    const Reading r =
        readText(std::u16string_view(reinterpret_cast<const char16_t*>(text.utf16()), text.size()));
    QCOMPARE(r.value, value);
    QCOMPARE(r.value, read(text));
    QCOMPARE(r.whole, whole);
}

void TestCore::readingRoundsToSingle() {
    // The typed decimal becomes the nearest single, whose error later shows.
    QCOMPARE(readSingle("10.1"), 10.1f);
    // The float nearest 10.1 is 10.1000003814697265625, and that excess is what turns an aquarium
    // of 10.1 × 10 × 10 into 16.1600006103516 litres below rather than 16.16.
    QCOMPARE(double(readSingle("10.1")), 10.1000003814697265625);
}

// Only finiteness is checked: 3.4E38 lies below the largest float, about 3.4028E38, while 3.5E38,
// -1E39 and forty hexadecimal F digits, about 1.5E48, overflow to infinity.
void TestCore::readingBeyondSingle_data() {
    // clang-format off
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("finite");
    QTest::newRow("largest single") << "3.4E38" << true;
    QTest::newRow("beyond single") << "3.5E38" << false;
    QTest::newRow("negative beyond single") << "-1E39" << false;
    QTest::newRow("hexadecimal beyond single") << "&H" + QString(40, 'F') << false;
    QTest::newRow("smallest denormal stays positive") << "1E-45" << true;
    // clang-format on
}

void TestCore::readingBeyondSingle() {
    QFETCH(QString, text);
    QFETCH(bool, finite);
    QCOMPARE(std::isfinite(readSingle(text)), finite);
}

// Singles show at most 7 significant digits and doubles 15, in fixed form until the rounded value
// needs more digits, then as a mantissa with an exponent of at least two digits: 12345678 as a
// single becomes 1.234568E+07, while 1E7 as a double still fits as 10000000. Small values stay
// fixed down to 0.0001; 0.00001 takes an exponent.
void TestCore::format_data() {
    // clang-format off
    QTest::addColumn<double>("value");
    QTest::addColumn<bool>("single");
    QTest::addColumn<QString>("expected");
    QTest::newRow("zero") << 0.0 << false << "0";
    QTest::newRow("negative zero") << -0.0 << true << "0";
    QTest::newRow("whole") << 16.0 << false << "16";
    QTest::newRow("under one") << 0.016 << false << "0.016";
    QTest::newRow("negative") << -5.5 << false << "-5.5";
    QTest::newRow("single of 0.1 shows 7 digits") << double(0.1f) << true << "0.1";
    QTest::newRow("same value as double shows its error") << double(0.1f) << false << "0.100000001490116";
    QTest::newRow("seven digits") << 1234567.0 << true << "1234567";
    QTest::newRow("single needs exponent") << 12345678.0 << true << "1.234568E+07";
    QTest::newRow("single ten million") << 1e7 << true << "1E+07";
    QTest::newRow("double ten million") << 1e7 << false << "10000000";
    QTest::newRow("fifteen digits") << 999999999999999.0 << false << "999999999999999";
    QTest::newRow("double needs exponent") << 1e15 << false << "1E+15";
    QTest::newRow("large mantissa") << 1.6e20 << false << "1.6E+20";
    QTest::newRow("rounding carries into exponent") << 9.9999999999999999e14 << false << "1E+15";
    // 9999999.6 rounds at seven digits to 10000000, one digit too many for a single, so the carry
    // pushes it into exponent form as 1E+07.
    QTest::newRow("rounding carries single") << 9999999.6 << true << "1E+07";
    QTest::newRow("ten thousandth") << 0.0001 << false << "0.0001";
    QTest::newRow("below ten thousandth") << 0.00001 << false << "1E-05";
    QTest::newRow("small mantissa") << 0.000016 << false << "1.6E-05";
    QTest::newRow("three digit exponent") << 1e200 << false << "1E+200";
    QTest::newRow("largest single") << double(std::numeric_limits<float>::max()) << true << "3.402823E+38";
    QTest::newRow("single denormal") << double(std::numeric_limits<float>::denorm_min()) << true << "1.401298E-45";
    // Infinity, NaN and a value beyond the float range shown as a single all give an empty string,
    // so a result out of range shows as nothing.
    QTest::newRow("infinite shows nothing") << std::numeric_limits<double>::infinity() << false << "";
    QTest::newRow("not a number shows nothing") << std::numeric_limits<double>::quiet_NaN() << false << "";
    QTest::newRow("single beyond its range shows nothing") << 1e39 << true << "";
    // clang-format on
}

void TestCore::format() {
    QFETCH(double, value);
    QFETCH(bool, single);
    QFETCH(QString, expected);
    QCOMPARE(fmt({value, single ? Precision::Single : Precision::Double}), expected);
}

// A container is usable only when every side it uses is greater than zero: -0 fails as 0 does, NaN
// fails, and a round pond checks only its first two sides.
void TestCore::check_data() {
    // clang-format off
    QTest::addColumn<QString>("kind");
    QTest::addColumn<float>("a");
    QTest::addColumn<float>("b");
    QTest::addColumn<float>("c");
    QTest::addColumn<bool>("usable");
    QTest::newRow("all positive") << "aquarium" << 1.f << 2.f << 3.f << true;
    QTest::newRow("zero") << "aquarium" << 1.f << 0.f << 3.f << false;
    QTest::newRow("negative") << "qpond" << 1.f << 2.f << -5.f << false;
    QTest::newRow("negative zero") << "qpond" << 1.f << 2.f << -0.f << false;
    QTest::newRow("round pond ignores the third") << "cpond" << 1.f << 2.f << 0.f << true;
    QTest::newRow("round pond depth zero") << "cpond" << 1.f << 0.f << 5.f << false;
    QTest::newRow("not a number") << "aquarium" << std::numeric_limits<float>::quiet_NaN() << 1.f << 1.f << false;
    // clang-format on
}

void TestCore::check() {
    QFETCH(QString, kind);
    QFETCH(float, a);
    QFETCH(float, b);
    QFETCH(float, c);
    QFETCH(bool, usable);
    QCOMPARE(tarnovel::usable(container(kind, a, b, c)), usable);
}

// Aquarium sides multiply to cubic inches at 0.016 litre each, so 24 × 12 × 16 = 4608 gives
// 73.728; square pond sides are metres at 1000 litres a cubic metre, so 2 × 3 × 1 gives 6000. A
// round pond takes 3.14 × a² × b × 1000: 1.5 and 0.8 give 3.14 × 2.25 × 0.8 × 1000 = 5652, with
// the float error of 0.8 left in the fifteen digits shown.
void TestCore::treatmentVolume_data() {
    // clang-format off
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::addColumn<QString>("c");
    QTest::addColumn<QString>("litres");
    QTest::newRow("aquarium typed fraction") << "aquarium" << "10.1" << "10" << "10" << "16.1600006103516";
    QTest::newRow("aquarium whole") << "aquarium" << "10" << "10" << "10" << "16";
    QTest::newRow("aquarium 24x12x16") << "aquarium" << "24" << "12" << "16" << "73.728";
    QTest::newRow("aquarium 24x12x15") << "aquarium" << "24" << "12" << "15" << "69.12";
    QTest::newRow("aquarium one inch") << "aquarium" << "1" << "1" << "1" << "0.016";
    QTest::newRow("square pond") << "qpond" << "2" << "3" << "1" << "6000";
    // The square pond result shows seven digits, so the float error of 1.1 is rounded away to
    // 1100, unlike the aquarium's 16.1600006103516 above.
    QTest::newRow("square pond single") << "qpond" << "1.1" << "1" << "1" << "1100";
    QTest::newRow("square pond 1.3x2.7x0.9") << "qpond" << "1.3" << "2.7" << "0.9" << "3159";
    QTest::newRow("square pond 1.1 cubed") << "qpond" << "1.1" << "1.1" << "1.1" << "1331";
    QTest::newRow("square pond large") << "qpond" << "10" << "20" << "5" << "1000000";
    QTest::newRow("round pond") << "cpond" << "1" << "1" << "" << "3140";
    QTest::newRow("round pond fraction") << "cpond" << "1.5" << "0.8" << "" << "5652.00008422136";
    QTest::newRow("round pond large") << "cpond" << "10" << "2" << "" << "628000";
    // clang-format on
}

// Each side passes through readSingle first, so typed decimals carry the same float error as typed
// input; an empty side reads as 0.
void TestCore::treatmentVolume() {
    QFETCH(QString, kind);
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(QString, c);
    QFETCH(QString, litres);
    QCOMPARE(fmt(tarnovel::treatmentVolume(container(kind, readSingle(a), readSingle(b), readSingle(c)))),
             litres);
}

void TestCore::calculatorUnits_data() {
    // clang-format off
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::addColumn<QString>("c");
    QTest::addColumn<QStringList>("expected"); // lit, kg, cc, cm3, ml, g, m3, qm, ton, mg
    // Litres equal kilograms; cc, cm3, ml and grams are litres × 1000; m3, qm and tonnes are
    // litres ÷ 1000; mg is litres × 1000000, so 73.728 gives 73728, 0.073728 and 73728000.
    QTest::newRow("aquarium 24x12x16") << "aquarium" << "12" << "24" << "16"
                                       << QStringList{"73.728", "73.728", "73728", "73728", "73728", "73728",
                                                      "0.073728", "0.073728", "0.073728", "73728000"};
    QTest::newRow("aquarium 10 cubed") << "aquarium" << "10" << "10" << "10"
                                       << QStringList{"16", "16", "16000", "16000", "16000", "16000",
                                                      "0.016", "0.016", "0.016", "16000000"};
    QTest::newRow("square pond 2x3x1") << "qpond" << "3" << "2" << "1"
                                       << QStringList{"6000", "6000", "6000000", "6000000", "6000000", "6000000",
                                                      "6", "6", "6", "6000000000"};
    // Litres and the cubic-metre units show 1100 and 1.1, while the thousand-fold units show the
    // float error of 1.1 as 1100000.02384186.
    QTest::newRow("square pond fraction") << "qpond" << "1" << "1.1" << "1"
                                          << QStringList{"1100", "1100", "1100000.02384186", "1100000.02384186",
                                                         "1100000.02384186", "1100000.02384186", "1.1", "1.1", "1.1",
                                                         "1100000023.84186"};
    QTest::newRow("round pond 1x1") << "cpond" << "1" << "1" << ""
                                    << QStringList{"3140", "3140", "3140000", "3140000", "3140000", "3140000",
                                                   "3.14", "3.14", "3.14", "3140000000"};
    QTest::newRow("round pond fraction") << "cpond" << "1.5" << "0.8" << ""
                                         << QStringList{"5652.00008422136", "5652.00008422136", "5652000.08422136",
                                                        "5652000.08422136", "5652000.08422136", "5652000.08422136",
                                                        "5.65200008422136", "5.65200008422136", "5.65200008422136",
                                                        "5652000084.22136"};
    // clang-format on
}

// calculatorUnits gets only the kind and calculatorVolume's result; these rows give the first two
// sides in the other order from treatmentVolume's rows, and 12 × 24 × 16 still gives 73.728.
void TestCore::calculatorUnits() {
    QFETCH(QString, kind);
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(QString, c);
    QFETCH(QStringList, expected);
    const Measurements m = container(kind, readSingle(a), readSingle(b), readSingle(c));
    const CalculatorResult r = tarnovel::calculatorUnits(m.kind, calculatorVolume(m));
    const QStringList shown{fmt(r.litres), fmt(r.kilograms), fmt(r.cc), fmt(r.cm3),    fmt(r.ml),
                            fmt(r.grams),  fmt(r.m3),        fmt(r.qm), fmt(r.tonnes), fmt(r.mg)};
    QCOMPARE(shown, expected);
}

// The dose is volume × factor ÷ divisor: 73.728 × 150 ÷ 1000 = 11.0592, and 10 × 20 × 15 × 0.016 =
// 48 litres × 2 ÷ 5 = 19.2. A whole factor keeps a single volume single, so 3159 × 30 ÷ 1000 shows
// as 94.76999, while a fractional factor gives a double that shows the error, 3159 × 0.25 ÷ 1000
// as 0.789749938964844.
void TestCore::dose_data() {
    // clang-format off
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::addColumn<QString>("c");
    QTest::addColumn<double>("factor");
    QTest::addColumn<bool>("whole");
    QTest::addColumn<int>("divisor");
    QTest::addColumn<QString>("expected");
    QTest::newRow("aquarium whole factor") << "aquarium" << "24" << "12" << "16" << 150.0 << true << 1000 << "11.0592";
    QTest::newRow("aquarium fractional factor") << "aquarium" << "24" << "12" << "16" << 0.15 << false << 1000 << "0.0110592";
    QTest::newRow("pond single stays single") << "qpond" << "1.3" << "2.7" << "0.9" << 30.0 << true << 1000 << "94.76999";
    QTest::newRow("pond single low") << "qpond" << "1.3" << "2.7" << "0.9" << 25.0 << true << 1000 << "78.97499";
    QTest::newRow("pond single high") << "qpond" << "1.3" << "2.7" << "0.9" << 40.0 << true << 1000 << "126.36";
    QTest::newRow("pond single small factor") << "qpond" << "1.3" << "2.7" << "0.9" << 3.0 << true << 1000 << "9.476999";
    QTest::newRow("pond fraction goes double") << "qpond" << "1.3" << "2.7" << "0.9" << 0.25 << false << 1000 << "0.789749938964844";
    QTest::newRow("pond fraction high") << "qpond" << "1.3" << "2.7" << "0.9" << 0.5 << false << 1000 << "1.57949987792969";
    QTest::newRow("pond 1.1 cubed low") << "qpond" << "1.1" << "1.1" << "1.1" << 40.0 << true << 1000 << "53.24001";
    QTest::newRow("pond 1.1 cubed high") << "qpond" << "1.1" << "1.1" << "1.1" << 50.0 << true << 1000 << "66.55001";
    QTest::newRow("per litre fraction") << "qpond" << "1.1" << "1.1" << "1.1" << 7.5 << false << 1 << "9982.50091552734";
    QTest::newRow("per litre whole") << "qpond" << "1.1" << "1.1" << "1.1" << 40.0 << true << 1 << "53240";
    QTest::newRow("per litre tenth") << "qpond" << "1.1" << "1.1" << "1.1" << 0.2 << false << 1 << "266.200024414063";
    // 10 × 20 × 5 m³ is 1000000 litres, and × 10 gives 1E7, which at seven digits needs an
    // exponent.
    QTest::newRow("single needs exponent") << "qpond" << "10" << "20" << "5" << 10.0 << true << 1 << "1E+07";
    QTest::newRow("double keeps digits") << "cpond" << "10" << "2" << "" << 20.0 << true << 1 << "12560000";
    QTest::newRow("divisor five") << "aquarium" << "10" << "20" << "15" << 2.0 << true << 5 << "19.2";
    QTest::newRow("divisor ten") << "aquarium" << "24" << "12" << "16" << 0.5 << false << 10 << "3.6864";
    // clang-format on
}

void TestCore::dose() {
    QFETCH(QString, kind);
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(QString, c);
    QFETCH(double, factor);
    QFETCH(bool, whole);
    QFETCH(int, divisor);
    QFETCH(QString, expected);
    const Number v = tarnovel::treatmentVolume(container(kind, readSingle(a), readSingle(b), readSingle(c)));
    // Whole rows pass the factor as int16 and the rest as real, and that operand type decides the
    // precision the rows expect.
    const Operand f = whole ? int16(int(factor)) : real(factor);
    QCOMPARE(fmt(tarnovel::dose(v, f, int16(divisor))), expected);
}

void TestCore::overflowIsOutOfRange() {
    // Sides of 1E20 fit a single, but the square pond's single volume does not.
    const Number v = tarnovel::treatmentVolume(container("qpond", 1e20f, 1e20f, 1e20f));
    // 1E20 cubed is 1E60 cubic metres, far past the float limit near 3.4E38.
    QVERIFY(!inRange(v));
    // A volume in range whose single dose overflows.
    const Number big = tarnovel::treatmentVolume(container("qpond", 1e12f, 1e12f, 1e11f));
    QVERIFY(inRange(big));
    QVERIFY(!inRange(tarnovel::dose(big, int16(20), int16(1))));
    // A fish weight by a single factor: 1.2 kg at 70 mg per kg.
    QCOMPARE(fmt(tarnovel::dose(singleNumber(1.2f), single(70), single(1))), QString("84"));
}

QTEST_GUILESS_MAIN(TestCore)
#include "test_core.moc"
