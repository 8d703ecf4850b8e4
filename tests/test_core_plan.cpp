// The treatment plan without a window: the keeper's product and how much of
// it to measure (with stock solutions where an amount cannot be measured
// well), every regimen's course as dated steps for the lower and upper ends
// of what its advice text allows, and the plan as a calendar file that two
// calendar libraries read alike.
#include "core/plan.h"
#include "core/regimens.h"

#include <QDate>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

using namespace tarnovel;
using product::Form;

namespace {

// The plan's words, as the window reads them.
const product::Phrases& phrases() {
    static const product::Phrases p = [] {
        product::Phrases out;
        QFile f(TARNOVEL_SOURCE_DIR "/resources/texts/plan.txt");
        if (!f.open(QIODevice::ReadOnly))
            return out;
        std::string key;
        for (const QString& line : QString::fromUtf8(f.readAll()).split('\n')) {
            if (line.startsWith('[') && line.endsWith(']'))
                key = line.mid(1, line.size() - 2).toStdString();
            else if (!key.empty())
                out[key] += (out[key].empty() ? "" : "\n") + line.toStdString();
        }
        for (auto& [name, value] : out) // trailing empty lines dropped, as the screens' texts are
            while (!value.empty() && value.back() == '\n')
                value.pop_back();
        return out;
    }();
    return p;
}

QString q(const std::string& s) {
    return QString::fromStdString(s);
}

QString optionalRange(const std::optional<double>& low, const std::optional<double>& high) {
    return low ? q(product::rangeText(*low, *high)) : QString();
}

const Regimen* regimenNamed(const QString& name) {
    return regimens::find(name.section(' ', 0, 0).toStdString(), name.section(' ', 1).toStdString());
}

// The 24 × 12 × 16 inch aquarium of the worked examples: 73.728 litres.
plan::Input pressed(const Regimen* r, float weight = 1.0f, std::array<float, 3> inches = {24, 12, 16}) {
    const TreatmentOutcome out = treat(r, {ContainerKind::Aquarium, inches}, weight);
    plan::Input in;
    in.regimen = r;
    in.figures = out.figures;
    if (out.volume)
        in.litres = out.volume->value;
    return in;
}

QString kindLetter(plan::StepKind k) {
    switch (k) {
    case plan::StepKind::Dose:
        return "D";
    case plan::StepKind::Feed:
        return "F";
    case plan::StepKind::WaterChange:
        return "W";
    case plan::StepKind::Drain:
        return "X";
    case plan::StepKind::FishOut:
        return "B";
    case plan::StepKind::Check:
        return "C";
    }
    return {};
}

// "3 09:00 D1440": days after the start, the time, the kind and the bath's
// minutes; a check is a date alone; "?" marks a step for fish no better.
QString signature(const plan::Plan& plan, QDate start) {
    QStringList out;
    for (const plan::Step& s : plan.steps) {
        const int day = int(start.daysTo(QDate(s.start.year, s.start.month, s.start.day)));
        QString one = (s.conditional ? "?" : "") + QString::number(day) + ' ';
        if (s.kind != plan::StepKind::Check)
            one += QTime(s.start.hour, s.start.minute).toString("hh:mm") + ' ';
        one += kindLetter(s.kind) + (s.minutes ? QString::number(s.minutes) : QString());
        out << one;
    }
    return out.join(", ");
}

} // namespace

class TestCorePlan : public QObject {
    Q_OBJECT
private slots:
    void threeFigures_data();
    void threeFigures();
    void amounts_data();
    void amounts();
    void amountWords_data();
    void amountWords();
    void courses_data();
    void courses();
    void pondShortBath();
    void afterShortBath_data();
    void afterShortBath();
    void calendarFile();
};

// Nothing that is not 0 is shown as 0, and 3 figures are 3 figures.
void TestCorePlan::threeFigures_data() {
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("shown");
    QTest::newRow("malachite grams") << 0.0110592 << "0.0111";
    QTest::newRow("formalin ml") << 11.0592 << "11.1";
    QTest::newRow("hundreds keep no decimals") << 1474.56 << "1470";
    QTest::newRow("rounding up a decade") << 9.996 << "10";
    QTest::newRow("a whole number") << 100.0 << "100";
    QTest::newRow("tiny is not 0") << 0.000123456 << "0.000123";
    QTest::newRow("a nanogram is not 0") << 1e-9 << "0.000000001";
    QTest::newRow("zero") << 0.0 << "0";
}

void TestCorePlan::threeFigures() {
    QFETCH(double, value);
    QFETCH(QString, shown);
    QCOMPARE(q(product::threeFigures(value)), shown);
}

// The amount of the keeper's product for one dose row. "amount" is in grams,
// ml or tablets of the product; "stock" is weight/water/dose of the stock,
// "scale" when a powder needs a scale the keeper does not have.
void TestCorePlan::amounts_data() {
    QTest::addColumn<int>("substance");
    QTest::addColumn<int>("unit");
    QTest::addColumn<int>("of");
    QTest::addColumn<double>("low");
    QTest::addColumn<double>("high");
    QTest::addColumn<double>("litres"); // 0: dosed by fish weight
    QTest::addColumn<int>("form");
    QTest::addColumn<double>("strength");
    QTest::addColumn<double>("scale");
    QTest::addColumn<double>("mark");
    QTest::addColumn<QString>("amount");
    QTest::addColumn<QString>("counts");
    QTest::addColumn<QString>("perLitre");
    QTest::addColumn<QString>("active");
    QTest::addColumn<QString>("stock");
    QTest::addColumn<bool>("suspension");
    using S = Substance;
    auto row = [](const char* name, S s, Unit u, AmountOf of, double lo, double hi, double litres, Form f,
                  double strength, double scale, double mark) -> QTestData& {
        return QTest::newRow(name) << int(s) << int(u) << int(of) << lo << hi << litres << int(f) << strength
                                   << scale << mark;
    };
    const double tank = 73.728;
    // clang-format off
    // 11.06 mg on a 0.1 g scale: 1 g in 1000 ml, 11.1 ml of it.
    row("malachite green worked example", S::MalachiteGreen, Unit::Gram, AmountOf::PureDrug, 0.0110592, 0.0110592, tank, Form::AsFigure, 0, 0.1, 1)
        << "0.0111" << "" << "0.15" << "" << "1/1000/11.1" << false;
    row("malachite green without a scale", S::MalachiteGreen, Unit::Gram, AmountOf::PureDrug, 0.0110592, 0.0110592, tank, Form::AsFigure, 0, 0, 1)
        << "0.0111" << "" << "0.15" << "" << "scale" << false;
    row("malachite green 1 % solution", S::MalachiteGreen, Unit::Gram, AmountOf::PureDrug, 0.0110592, 0.0110592, tank, Form::SolutionPercent, 1, 0.1, 0.1)
        << "1.11" << "" << "15" << "0.15" << "" << false;
    // 737-1475 mg in capsules of 250 mg: 3, 4 or 5.
    row("oxytetracycline capsules", S::Oxytetracycline, Unit::Milligram, AmountOf::PureDrug, 737.28, 1474.56, tank, Form::Capsule, 250, 0.1, 1)
        << "2.95\u20135.9" << "3,4,5" << "" << "10\u201320" << "" << false;
    // Nitrofurazone dissolves to about 0.24 mg/ml only: its stock is a suspension.
    row("nitrofurazone suspension", S::Nitrofurazone, Unit::Gram, AmountOf::PureDrug, 0.073728, 0.147456, tank, Form::AsFigure, 0, 0.1, 1)
        << "0.0737\u20130.147" << "" << "1\u20132" << "" << "1/250/18.4\u201336.9" << true;
    // 96-128 ml of an 11.5 % product: its own strength in the water beside the formalin's.
    row("formalin 11.5 % product", S::Formalin, Unit::CC, AmountOf::FormalinAsSold, 11.0592, 14.7456, tank, Form::FormalinPercent, 11.5, 0.1, 1)
        << "96.2\u2013128" << "" << "1300\u20131740" << "150\u2013200" << "" << false;
    row("formaldehyde 37 % is formalin as sold", S::Formalin, Unit::CC, AmountOf::FormalinAsSold, 11.0592, 14.7456, tank, Form::FormaldehydePercent, 37, 0.1, 1)
        << "11.1\u201314.7" << "" << "150\u2013200" << "150\u2013200" << "" << false;
    row("formalin too little for the syringe is diluted 1 + 9", S::Formalin, Unit::CC, AmountOf::FormalinAsSold, 1.8432, 1.8432, tank, Form::AsFigure, 0, 0.1, 1)
        << "1.84" << "" << "25" << "" << "10/90/18.4" << false;
    row("formalin measured with a 0.1 ml syringe", S::Formalin, Unit::CC, AmountOf::FormalinAsSold, 1.8432, 1.8432, tank, Form::AsFigure, 0, 0.1, 0.1)
        << "1.84" << "" << "25" << "" << "" << false;
    // The figure stays grams of product; the trichlorfon it gives is beside it.
    row("dipterex 80 %", S::Trichlorfon, Unit::Gram, AmountOf::Product, 0.0258048, 0.036864, tank, Form::AsFigure, 80, 0.1, 1)
        << "0.0258\u20130.0369" << "" << "0.35\u20130.5" << "0.28\u20130.4" << "1/500/12.9\u201318.4" << false;
    row("dipterex of unknown strength", S::Trichlorfon, Unit::Gram, AmountOf::Product, 0.0258048, 0.036864, tank, Form::AsFigure, 0, 0.01, 1)
        << "0.0258\u20130.0369" << "" << "0.35\u20130.5" << "" << "0.1/100/25.8\u201336.9" << false;
    // No more than 10 mg/ml dissolves: a 1 g stock needs 100 ml, not less.
    row("metronidazole stock within solubility", S::Metronidazole, Unit::Milligram, AmountOf::PureDrug, 552.96, 552.96, tank, Form::AsFigure, 0, 0.1, 1)
        << "0.553" << "" << "7.5" << "" << "1/100/55.3" << false;
    row("metronidazole on a 0.01 g scale", S::Metronidazole, Unit::Milligram, AmountOf::PureDrug, 552.96, 552.96, tank, Form::AsFigure, 0, 0.01, 1)
        << "0.553" << "" << "7.5" << "" << "" << false;
    row("metronidazole 2 tablets of 250 mg are within 10 %", S::Metronidazole, Unit::Milligram, AmountOf::PureDrug, 552.96, 552.96, tank, Form::Tablet, 250, 0.1, 1)
        << "2.21" << "2" << "" << "7.5" << "" << false;
    row("metronidazole 1½ tablets of 400 mg are within 10 %", S::Metronidazole, Unit::Milligram, AmountOf::PureDrug, 552.96, 552.96, tank, Form::Tablet, 400, 0.1, 1)
        << "1.38" << "1.5" << "" << "7.5" << "" << false;
    row("metronidazole tablets of 800 mg are not", S::Metronidazole, Unit::Milligram, AmountOf::PureDrug, 552.96, 552.96, tank, Form::Tablet, 800, 0.1, 1)
        << "0.691" << "" << "" << "7.5" << "1/100/69.1" << false;
    // One day's drug for 1 kg of fish: a single figure takes a count within 10 %;
    // a stock for the feed is the least liquid the syringe measures well, not a jug.
    row("furazolidone 75 mg tablets", S::Furazolidone, Unit::Milligram, AmountOf::PureDrug, 70, 70, 0, Form::Tablet, 75, 0.1, 1)
        << "0.933" << "1" << "" << "" << "" << false;
    row("furazolidone half of a 140 mg tablet", S::Furazolidone, Unit::Milligram, AmountOf::PureDrug, 70, 70, 0, Form::Tablet, 140, 0.1, 1)
        << "0.5" << "0.5" << "" << "" << "" << false;
    // Furazolidone dissolves to about 0.04 mg/ml only: 2 mg/ml is a suspension.
    row("furazolidone 100 mg tablets crushed into a stock", S::Furazolidone, Unit::Milligram, AmountOf::PureDrug, 70, 70, 0, Form::Tablet, 100, 0.1, 1)
        << "0.7" << "" << "" << "" << "5/100/14" << true;
    row("furazolidone 10 % powder", S::Furazolidone, Unit::Milligram, AmountOf::PureDrug, 70, 70, 0, Form::PowderPercent, 10, 0.1, 1)
        << "0.7" << "" << "" << "" << "5/100/14" << true;
    row("furazolidone for 1.2 kg of fish, 100 mg tablets", S::Furazolidone, Unit::Milligram, AmountOf::PureDrug, 84, 84, 0, Form::Tablet, 100, 0.1, 1)
        << "0.84" << "" << "" << "" << "5/100/16.8" << true;
    row("furazolidone for 1.2 kg of fish, a 0.1 ml syringe", S::Furazolidone, Unit::Milligram, AmountOf::PureDrug, 84, 84, 0, Form::Tablet, 100, 0.1, 0.1)
        << "0.84" << "" << "" << "" << "10/100/8.4" << true;
    row("furazolidone powder for 1.2 kg of fish", S::Furazolidone, Unit::Milligram, AmountOf::PureDrug, 84, 84, 0, Form::AsFigure, 0, 0.1, 1)
        << "0.084" << "" << "" << "" << "2/250/10.5" << true;
    // In the water a stock may be a larger dose.
    row("metronidazole 100 mg tablets in the water", S::Metronidazole, Unit::Milligram, AmountOf::PureDrug, 84, 84, 1, Form::Tablet, 100, 0.1, 1)
        << "0.84" << "" << "" << "84" << "2/100/42" << false;
    row("potassium permanganate solution diluted", S::PotassiumPermanganate, Unit::Gram, AmountOf::PureDrug, 0.073728, 0.221184, tank, Form::SolutionMgPerMl, 10, 0.1, 1)
        << "7.37\u201322.1" << "" << "100\u2013300" << "1\u20133" << "40/360/73.7\u2013221" << false;
    row("salt in grams, never a stock", S::Salt, Unit::Kilogram, AmountOf::PureDrug, 0.36864, 0.73728, tank, Form::AsFigure, 0, 1, 1)
        << "369\u2013737" << "" << "5000\u201310000" << "" << "" << false;
    // A separate container whose volume is not typed yet: no stock of 0 ml.
    row("no water, nothing to measure", S::MalachiteGreen, Unit::Gram, AmountOf::PureDrug, 0, 0, 0, Form::AsFigure, 0, 0.1, 1)
        << "0" << "" << "" << "" << "" << false;
    // The weakest stock there is, when none can be measured with this syringe.
    row("malachite green for a litre", S::MalachiteGreen, Unit::Gram, AmountOf::PureDrug, 0.00015, 0.00015, 1, Form::AsFigure, 0, 0.01, 1)
        << "0.00015" << "" << "0.15" << "" << "0.1/1000/1.5" << false;
    // clang-format on
}

void TestCorePlan::amounts() {
    QFETCH(int, substance);
    QFETCH(int, unit);
    QFETCH(int, of);
    QFETCH(double, low);
    QFETCH(double, high);
    QFETCH(double, litres);
    QFETCH(int, form);
    QFETCH(double, strength);
    QFETCH(double, scale);
    QFETCH(double, mark);
    product::DoseRow row{Substance(substance), Unit(unit), AmountOf(of), low, high, std::nullopt};
    if (litres > 0)
        row.litres = litres;
    const product::Amount a = product::amountFor(row, {Form(form), strength}, {scale, mark});
    QTEST(q(product::rangeText(a.low, a.high)), "amount");
    QStringList counts;
    for (double n : a.counts)
        counts << q(product::threeFigures(n));
    QTEST(counts.join(','), "counts");
    QTEST(optionalRange(a.productPerLitreLow, a.productPerLitreHigh), "perLitre");
    QTEST(optionalRange(a.activePerLitreLow, a.activePerLitreHigh), "active");
    QString stock = a.needsScale ? "scale" : QString();
    if (a.stock)
        stock = q(product::threeFigures(a.stock->product)) + '/' + q(product::threeFigures(a.stock->water)) +
                '/' + q(product::rangeText(a.stock->doseLow, a.stock->doseHigh));
    QTEST(stock, "stock");
    QTEST(a.stock && a.stock->suspension, "suspension");
    // What cannot be measured well says how it is measured instead.
    QCOMPARE(a.measurable, counts.isEmpty() ? stock.isEmpty() : true);
    if (a.stock && !a.stock->liquid) {
        const double most = product::solubility(Substance(substance));
        if (most > 0 && !a.stock->suspension)
            QVERIFY(a.stock->mgPerMl <= most + 1e-9);
    }
}

// The words a keeper reads, for the worked examples on a 0.1 g scale, and
// weights on the scale in the grams it reads, to its step.
void TestCorePlan::amountWords_data() {
    QTest::addColumn<QString>("regimen");
    QTest::addColumn<int>("form");
    QTest::addColumn<double>("strength");
    QTest::addColumn<double>("scale");
    QTest::addColumn<float>("length"); // inches, of 12 × 16; 24 is 73.728 litres
    QTest::addColumn<QString>("amount");
    QTest::addColumn<QString>("stock");
    auto row = [](const char* name, const char* regimen, Form form, double strength, double scale = 0.1,
                  float length = 24) -> QTestData& {
        return QTest::newRow(name) << QString(regimen) << int(form) << strength << scale << length;
    };
    // clang-format off
    row("malachite green", "ich mala", Form::AsFigure, 0.0)
        << "ตวงสารละลาย Malachite Green ที่ทำไว้ 11.1 มล. (แทน: ชั่ง Malachite Green 11.1 มิลลิกรัม) (ในน้ำ 0.15 มก./ลิตร)"
        << "ทำสารละลายยา: ชั่ง Malachite Green 1 กรัม ละลายในน้ำสะอาดให้ได้ 1000 มล. (ยา 1 มก./มล.) แล้วตวงครั้งละ 11.1 มล.";
    row("oxytetracycline", "wound oxytetra", Form::Capsule, 250.0)
        << "ใช้ Oxytetracycline 3, 4 หรือ 5 แคปซูล (ตัวยา 10–20 มก./ลิตร)" << "";
    row("nitrofurazone", "finrot nitrofu", Form::AsFigure, 0.0)
        << "เขย่ายาแขวนลอย Nitrofurazone ที่ทำไว้ให้ทั่ว แล้วตวง 18.4–36.9 มล. (แทน: ชั่ง Nitrofurazone 73.7–147 มิลลิกรัม) (ในน้ำ 1–2 มก./ลิตร)"
        << "ทำสารละลายยา: ชั่ง Nitrofurazone 1 กรัม ละลายในน้ำสะอาดให้ได้ 250 มล. (ยา 4 มก./มล.) แล้วตวงครั้งละ 18.4–36.9 มล. ยานี้ละลายน้ำได้น้อย จะเป็นตะกอนแขวนลอย เขย่าให้ทั่วก่อนตวง";
    row("formalin 11.5 %", "ich formalin", Form::FormalinPercent, 11.5)
        << "ตวง Formalin 96.2–128 มล. (ในน้ำ 1300–1740 ไมโครลิตร/ลิตร) (เท่ากับ Formalin 37–40 % 150–200 ไมโครลิตร/ลิตร)" << "";
    row("dipterex 80 %", "nonsamor dipterex", Form::AsFigure, 80.0)
        << "ตวงสารละลาย Dipterex ที่ทำไว้ 12.9–18.4 มล. (แทน: ชั่ง Dipterex 25.8–36.9 มิลลิกรัม) (ในน้ำ 0.35–0.5 มก./ลิตร) (ตัวยา 0.28–0.4 มก./ลิตร) ตำราแนะนำตัวยา trichlorfon 0.25–0.5 มก./ลิตร"
        << "ทำสารละลายยา: ชั่ง Dipterex 1 กรัม ละลายในน้ำสะอาดให้ได้ 500 มล. (ยา 2 มก./มล.) แล้วตวงครั้งละ 12.9–18.4 มล.";
    // 368.64 litres: 0.129-0.184 g, read as 0.13-0.18 g on a 0.01 g scale (inside the figures).
    row("dipterex 80 % on a 0.01 g scale", "nonsamor dipterex", Form::AsFigure, 80, 0.01, 120)
        << "ชั่ง Dipterex 0.13–0.18 กรัม (ในน้ำ 0.35–0.5 มก./ลิตร) (ตัวยา 0.28–0.4 มก./ลิตร) ตำราแนะนำตัวยา trichlorfon 0.25–0.5 มก./ลิตร" << "";
    row("dipterex 80 % on a 0.1 g scale", "nonsamor dipterex", Form::AsFigure, 80, 0.1, 1200)
        << "ชั่ง Dipterex 1.3–1.8 กรัม (ในน้ำ 0.35–0.5 มก./ลิตร) (ตัวยา 0.28–0.4 มก./ลิตร) ตำราแนะนำตัวยา trichlorfon 0.25–0.5 มก./ลิตร" << "";
    // The stock's weight too is what the scale reads, not 100 mg.
    row("dipterex stock on a 0.01 g scale", "nonsamor dipterex", Form::AsFigure, 80, 0.01)
        << "ตวงสารละลาย Dipterex ที่ทำไว้ 25.8–36.9 มล. (แทน: ชั่ง Dipterex 25.8–36.9 มิลลิกรัม) (ในน้ำ 0.35–0.5 มก./ลิตร) (ตัวยา 0.28–0.4 มก./ลิตร) ตำราแนะนำตัวยา trichlorfon 0.25–0.5 มก./ลิตร"
        << "ทำสารละลายยา: ชั่ง Dipterex 0.1 กรัม ละลายในน้ำสะอาดให้ได้ 100 มล. (ยา 1 มก./มล.) แล้วตวงครั้งละ 25.8–36.9 มล.";
    row("metronidazole on a 0.01 g scale", "hith metro", Form::AsFigure, 0, 0.01)
        << "ชั่ง Metronidazole 0.55 กรัม (ในน้ำ 7.5 มก./ลิตร)" << "";
    row("potassium permanganate on a 1 g scale", "mucus kmno", Form::AsFigure, 0, 1, 4800)
        << "ชั่ง ด่างทับทิม 15–44 กรัม (ในน้ำ 1–3 มก./ลิตร)" << "";
    row("salt on a 1 g scale", "mucus sodium", Form::AsFigure, 0, 1, 3)
        << "ชั่ง เกลือ 37–92 กรัม (ประมาณ 6.14–30.7 ช้อนชา) (ในน้ำ 4000–10000 มก./ลิตร)" << "";
    // clang-format on
}

void TestCorePlan::amountWords() {
    QFETCH(QString, regimen);
    QFETCH(int, form);
    QFETCH(double, strength);
    QFETCH(double, scale);
    QFETCH(float, length);
    plan::Input in = pressed(regimenNamed(regimen), 1.0f, {length, 12, 16});
    in.product = {Form(form), strength};
    in.tools = {scale, 1};
    const plan::Plan p = plan::make(in, phrases());
    QCOMPARE(p.amounts.size(), std::size_t(1));
    const std::string drug = plan::drugName(p.rows[0].substance, phrases());
    QTEST(q(product::amountText(p.amounts[0], p.rows[0], in.product, drug, phrases())), "amount");
    QTEST(q(product::stockText(p.amounts[0], drug, phrases())), "stock");
}

// Every regimen's course from Monday 2 March 2026 at 09:00, for the lower
// end of every range the advice text gives (the default) and for its upper
// end ("most"), in each reading the text allows. The counts, lengths and
// gaps are the texts' own (quoted beside each regimen in core/regimens.cpp).
void TestCorePlan::courses_data() {
    QTest::addColumn<QString>("regimen");
    QTest::addColumn<int>("reading");
    QTest::addColumn<bool>("most");
    QTest::addColumn<QDateTime>("start");
    QTest::addColumn<QString>("steps");
    const QDateTime monday(QDate(2026, 3, 2), QTime(9, 0));
    auto row = [&](const char* name, const char* regimen, int reading, int most) -> QTestData& {
        return QTest::newRow(name) << QString(regimen) << reading << bool(most) << monday;
    };
    // clang-format off
    // The run of daily baths ends with a check too: the text treats until the fish is better.
    row("ich formalin", "ich formalin", 0, 0) << "0 09:00 D60, 0 10:00 W, 1 09:00 D60, 1 10:00 W, 2 09:00 D60, 2 10:00 W, 3 C";
    row("ich formalin most", "ich formalin", 0, 1) << "0 09:00 D60, 0 10:00 W, 1 09:00 D60, 1 10:00 W, 2 09:00 D60, 2 10:00 W, 3 09:00 D60, 3 10:00 W, 4 09:00 D60, 4 10:00 W, 5 C";
    row("ich formalin B", "ich formalin", 1, 0) << "0 09:00 D60, 0 10:00 W, 1 C";
    row("ich mala", "ich mala", 0, 0) << "0 09:00 D1440, 1 09:00 W, 1 09:00 D1440, 2 09:00 W, 2 09:00 D1440, 3 09:00 W, 3 09:00 D1440, 4 09:00 W, 4 09:00 D1440, 5 09:00 W, 5 09:00 D1440, 6 09:00 W, 6 09:00 D1440, 7 09:00 W, 7 C";
    row("ich mala B", "ich mala", 1, 0) << "0 09:00 D1440, 1 09:00 W, 1 C";
    row("ich mala_forma", "ich mala_forma", 0, 0) << "0 09:00 D1440, 1 09:00 W, 1 09:00 D1440, 2 09:00 W, 2 09:00 D1440, 3 09:00 W, 3 C";
    row("ich mala_forma most", "ich mala_forma", 0, 1) << "0 09:00 D1440, 1 09:00 W, 1 09:00 D1440, 2 09:00 W, 2 09:00 D1440, 3 09:00 W, 3 09:00 D1440, 4 09:00 W, 4 09:00 D1440, 5 09:00 W, 5 09:00 D1440, 6 09:00 W, 6 09:00 D1440, 7 09:00 W, 7 C";
    row("ich mala_forma B", "ich mala_forma", 1, 0) << "0 09:00 D1440, 1 09:00 W, 1 C";
    row("in_pa1 formalin", "in_pa1 formalin", 0, 0) << "0 09:00 D1440, 1 09:00 W, 1 C";
    row("in_pa1 sodium", "in_pa1 sodium", 0, 0) << "0 09:00 D1440, 1 09:00 D1440, 2 09:00 W, 2 C";
    row("in_pa1 sodium most", "in_pa1 sodium", 0, 1) << "0 09:00 D1440, 1 09:00 D1440, 2 09:00 D1440, 3 09:00 W, 3 C";
    row("hebrakang formalin", "hebrakang formalin", 0, 0) << "0 09:00 D60, 0 10:00 W, 1 09:00 D60, 1 10:00 W, 2 C";
    row("hebrakang formalin most", "hebrakang formalin", 0, 1) << "0 09:00 D60, 0 10:00 W, 1 09:00 D60, 1 10:00 W, 2 09:00 D60, 2 10:00 W, 3 C";
    row("hebrakang formalin B", "hebrakang formalin", 1, 0) << "0 09:00 D60, 0 10:00 W, 1 C";
    row("blood formalin", "blood formalin", 0, 0) << "0 09:00 D2880, 2 09:00 W, 2 C, ?3 09:00 D2880, ?5 09:00 W";
    row("blood formalin most", "blood formalin", 0, 1) << "0 09:00 D2880, 2 09:00 W, 2 C, ?3 09:00 D2880, ?5 09:00 W, ?6 09:00 D2880, ?8 09:00 W";
    row("blood sodium", "blood sodium", 0, 0) << "0 09:00 D2880, 2 C";
    row("pingsai formalin", "pingsai formalin", 0, 0) << "0 09:00 D1440, 1 09:00 W, 1 C";
    row("pingsai dipterex", "pingsai dipterex", 0, 0) << "0 09:00 D1440, 1 09:00 W";
    row("pingsai dipterex most", "pingsai dipterex", 0, 1) << "0 09:00 D1440, 1 09:00 W, 1 09:00 D1440, 2 09:00 W";
    row("mucus formalin", "mucus formalin", 0, 0) << "0 09:00 D2880";
    row("mucus kmno", "mucus kmno", 0, 0) << "0 09:00 D1440";
    row("mucus sodium", "mucus sodium", 0, 0) << "0 09:00 D2880";
    row("cyst formalin", "cyst formalin", 0, 0) << "0 09:00 D1440, 1 09:00 X";
    // "แล้วย้ายปลาไปไว้ในน้ำสะอาด" when the bath is over.
    row("hebpla kmno", "hebpla kmno", 0, 0) << "0 09:00 D15, 0 09:15 B";
    row("hebpla kmno most", "hebpla kmno", 0, 1) << "0 09:00 D30, 0 09:30 B";
    row("hebpla dipterex", "hebpla dipterex", 0, 0) << "0 09:00 D1440, 1 09:00 W, 1 C";
    row("madpla dipterex", "madpla dipterex", 0, 0) << "0 09:00 D, 7 09:00 W, 7 09:00 D, 14 09:00 W, 14 09:00 D";
    row("madpla dipterex most", "madpla dipterex", 0, 1) << "0 09:00 D, 7 09:00 W, 7 09:00 D, 14 09:00 W, 14 09:00 D, 21 09:00 W, 21 09:00 D, 28 09:00 W, 28 09:00 D";
    row("nonsamor dipterex", "nonsamor dipterex", 0, 0) << "0 09:00 D1440, 1 09:00 W, 4 09:00 D1440, 5 09:00 W, 8 09:00 D1440, 9 09:00 W, 9 C";
    row("nonsamor dipterex most", "nonsamor dipterex", 0, 1) << "0 09:00 D1440, 1 09:00 W, 6 09:00 D1440, 7 09:00 W, 12 09:00 D1440, 13 09:00 W, 18 09:00 D1440, 19 09:00 W, 19 C";
    row("hith fura", "hith fura", 0, 0) << "0 09:00 F, 1 09:00 F, 2 09:00 F, 3 09:00 F, 4 09:00 F, 5 09:00 F, 6 09:00 F, 7 C";
    row("hith fura most", "hith fura", 0, 1) << "0 09:00 F, 1 09:00 F, 2 09:00 F, 3 09:00 F, 4 09:00 F, 5 09:00 F, 6 09:00 F, 7 09:00 F, 8 09:00 F, 9 09:00 F, 10 C";
    row("hith metro", "hith metro", 0, 0) << "0 09:00 D, 1 C";
    row("hith dime", "hith dime", 0, 0) << "0 09:00 D2880, 2 C";
    row("hith dime B", "hith dime", 1, 0) << "0 09:00 D, 1 C";
    row("toadan forma", "toadan forma", 0, 0) << "0 09:00 D1440, 1 C";
    row("toadan kmno", "toadan kmno", 0, 0) << "0 09:00 D1440, 1 C";
    row("toadan acri", "toadan acri", 0, 0) << "0 09:00 D15, 1 C";
    row("toadan acri most", "toadan acri", 0, 1) << "0 09:00 D30, 1 C";
    row("wound nitrofu", "wound nitrofu", 0, 0) << "0 09:00 D2880, 2 C";
    row("wound nitrofu most", "wound nitrofu", 0, 1) << "0 09:00 D4320, 3 C";
    row("wound oxytetra", "wound oxytetra", 0, 0) << "0 09:00 D1440, 1 09:00 D1440, 2 09:00 D1440";
    row("wound oxytetra most", "wound oxytetra", 0, 1) << "0 09:00 D2880, 2 09:00 D2880, 4 09:00 D2880, 6 09:00 D2880, 8 09:00 D2880";
    row("wound chlotetra", "wound chlotetra", 0, 0) << "0 09:00 D7200, 5 C";
    row("finrot nitrofu", "finrot nitrofu", 0, 0) << "0 09:00 D2880, 2 C";
    row("finrot nitrofu most", "finrot nitrofu", 0, 1) << "0 09:00 D4320, 3 C";
    row("finrot nifu", "finrot nifu", 0, 0) << "0 09:00 D7200, 5 C";
    row("finrot chlotetra", "finrot chlotetra", 0, 0) << "0 09:00 D7200, 5 C";
    row("stomach oxytetra", "stomach oxytetra", 0, 0) << "0 09:00 D1440, 1 09:00 D1440, 2 09:00 D1440, 3 09:00 D1440";
    row("stomach oxytetra most", "stomach oxytetra", 0, 1) << "0 09:00 D2880, 2 09:00 D2880, 4 09:00 D2880, 6 09:00 D2880, 8 09:00 D2880";
    // Across the end of a month, starting late in the evening.
    QTest::newRow("nonsamor dipterex across months") << "nonsamor dipterex" << 0 << true << QDateTime(QDate(2026, 2, 25), QTime(21, 30))
        << "0 21:30 D1440, 1 21:30 W, 6 21:30 D1440, 7 21:30 W, 12 21:30 D1440, 13 21:30 W, 18 21:30 D1440, 19 21:30 W, 19 C";
    // clang-format on
}

void TestCorePlan::courses() {
    QFETCH(QString, regimen);
    QFETCH(int, reading);
    QFETCH(bool, most);
    QFETCH(QDateTime, start);
    const Regimen* r = regimenNamed(regimen);
    QVERIFY(r);
    plan::Input in = pressed(r);
    in.start = {start.date().year(), start.date().month(), start.date().day(), start.time().hour(),
                start.time().minute()};
    in.choices.reading = reading;
    if (most)
        in.choices = {reading, 1000, 100000, 1000}; // brought back to the top of each range
    const plan::Plan p = plan::make(in, phrases());
    QTEST(signature(p, start.date()), "steps");

    const Course& c = r->courses[reading];
    int doses = 0;
    bool checked = false;
    for (const plan::Step& s : p.steps) {
        const QString text = q(s.text);
        QVERIFY2(!text.isEmpty() && !text.contains('{'), qPrintable(text));
        QVERIFY2(text.contains(QRegularExpression("[\u0E00-\u0E7F]")), qPrintable(text));
        if (s.kind == plan::StepKind::Dose || s.kind == plan::StepKind::Feed) {
            QVERIFY2(!s.amount.empty(), qPrintable(text));
            QVERIFY2(text.contains(q(s.amount)), qPrintable(text));
            if (!s.conditional)
                ++doses;
            // Repeats for fish no better come only after the check that decides them.
            QCOMPARE(s.conditional, checked && c.repeats.given());
        }
        if (s.kind == plan::StepKind::WaterChange)
            QVERIFY2(text.contains("30–40 %") && text.contains("70 %"), qPrintable(text));
        if (s.kind == plan::StepKind::Check) {
            checked = true;
            const bool watch = c.open == Open::Watch;
            QVERIFY2(text.startsWith(watch ? "สังเกตอาการปลา" : "ตรวจอาการ แล้วตัดสินใจว่าจะรักษาซ้ำหรือไม่"),
                     qPrintable(text));
        }
    }
    // The count is the text's: its lower end by default, its upper end at most.
    const int expected = c.count.given() ? (most && !p.countIsRepeats ? c.count.high : c.count.low) : 1;
    QCOMPARE(doses, expected);
    QCOMPARE(checked, c.open != Open::Nothing);
}

// A short bath after a pond's press is given in a separate container: its
// amounts are that container's by the same rule, never the pond's.
void TestCorePlan::pondShortBath() {
    const Regimen* r = &regimens::ich::formalin;
    const TreatmentOutcome pond = treat(r, {ContainerKind::SquarePond, {2, 1, 0.5f}}, 0);
    QCOMPARE(pond.figures.at(0).value, 150.0);
    plan::Input in;
    in.regimen = r;
    in.figures = pond.figures;
    in.litres = pond.volume->value;
    in.pond = true;
    in.bathLitres = 50;
    in.tools = {0.1, 0.1};
    plan::Plan p = plan::make(in, phrases());
    QVERIFY(p.separateBath);
    QCOMPARE(q(product::rangeText(p.amounts.at(0).low, p.amounts.at(0).high)), QString("7.5–10"));
    const QString first = q(p.steps.at(0).text);
    QVERIFY2(first.contains("ภาชนะแยกที่มีน้ำ 50 ลิตร") && first.contains("ตวง Formalin 7.5–10 มล.") &&
                 !first.contains("Formalin 150"),
             qPrintable(first));
    // No container volume yet: the step asks for it instead of a pond's amount.
    in.bathLitres = 0;
    p = plan::make(in, phrases());
    QVERIFY2(q(p.steps.at(0).text).contains("ใส่ปริมาตรน้ำของภาชนะแยก"), qPrintable(q(p.steps.at(0).text)));
    // A prolonged bath stays in the pond, with the pond's amounts.
    in.regimen = &regimens::ich::mala;
    in.figures = treat(in.regimen, {ContainerKind::SquarePond, {2, 1, 0.5f}}, 0).figures;
    p = plan::make(in, phrases());
    QVERIFY(!p.separateBath);
    QCOMPARE(q(product::rangeText(p.amounts.at(0).low, p.amounts.at(0).high)), QString("0.15"));
}

// When a short bath is over the fish leave it: a pond's fish go back to the
// pond, whose water had no drug, and the water the text changes is the
// container's; in a tank the fish go into clean water only where the text
// says so.
void TestCorePlan::afterShortBath_data() {
    QTest::addColumn<QString>("regimen");
    QTest::addColumn<int>("reading");
    QTest::addColumn<bool>("pond");
    QTest::addColumn<QString>("steps");
    QTest::addColumn<QString>("after");
    const QString back = "ย้ายปลาจากภาชนะแยกกลับลงบ่อ";
    const QString backAndWater = back + " แล้วเทน้ำยาในภาชนะแยกทิ้ง การแช่ครั้งต่อไปใช้น้ำใหม่ 50 ลิตร";
    // clang-format off
    QTest::newRow("ich formalin daily") << "ich formalin" << 0 << true << "0 09:00 D60, 0 10:00 B, 1 09:00 D60, 1 10:00 B, 2 09:00 D60, 2 10:00 B, 3 C" << backAndWater;
    QTest::newRow("hebrakang formalin every other day") << "hebrakang formalin" << 1 << true << "0 09:00 D60, 0 10:00 B, 1 C" << backAndWater;
    QTest::newRow("hebpla kmno, clean water after") << "hebpla kmno" << 0 << true << "0 09:00 D15, 0 09:15 B" << back;
    QTest::newRow("toadan acri, may repeat") << "toadan acri" << 0 << true << "0 09:00 D15, 0 09:15 B, 1 C" << back;
    QTest::newRow("hebpla kmno in a tank") << "hebpla kmno" << 0 << false << "0 09:00 D15, 0 09:15 B" << "ย้ายปลาไปไว้ในน้ำสะอาด";
    QTest::newRow("toadan acri in a tank, nothing said") << "toadan acri" << 0 << false << "0 09:00 D15, 1 C" << "";
    // clang-format on
}

void TestCorePlan::afterShortBath() {
    QFETCH(QString, regimen);
    QFETCH(int, reading);
    QFETCH(bool, pond);
    plan::Input in = pressed(regimenNamed(regimen));
    in.pond = pond;
    in.bathLitres = 50;
    in.start = {2026, 3, 2, 9, 0};
    in.choices.reading = reading;
    const plan::Plan p = plan::make(in, phrases());
    QCOMPARE(p.separateBath, pond);
    QTEST(signature(p, QDate(2026, 3, 2)), "steps");
    for (const plan::Step& s : p.steps) {
        if (s.kind == plan::StepKind::FishOut)
            QTEST(q(s.text), "after");
        // No 30-40 % of a pond that was never dosed.
        QVERIFY2(!pond || !q(s.text).contains("30–40 %"), qPrintable(q(s.text)));
    }
}

// The plan as a calendar file: the steps at their Bangkok times, baths with
// their end and a reminder, the check a whole day, and the same UIDs when
// the same plan is exported again.
void TestCorePlan::calendarFile() {
    plan::Input in = pressed(&regimens::ich::formalin);
    in.start = {2026, 12, 31, 23, 30};
    in.choices.reading = 1;
    const plan::Plan p = plan::make(in, phrases());
    const icalendar::UtcTime stamp{2026, 12, 1, 2, 3, 4};
    const icalendar::Calendar cal = plan::calendar(p, "ich/formalin/73.728/20261231T2330", "โรคจุดขาว",
                                                   "ข้อควรระวัง: เปิดออกซิเจนแรง ๆ", stamp, phrases());
    QCOMPARE(cal.events.size(), std::size_t(3));
    QStringList uids;
    for (const icalendar::Event& e : cal.events)
        uids << q(e.uid);
    QCOMPARE(QSet<QString>(uids.begin(), uids.end()).size(), 3);
    const icalendar::Calendar again = plan::calendar(
        plan::make(in, phrases()), "ich/formalin/73.728/20261231T2330", "โรคจุดขาว", "", stamp, phrases());
    for (std::size_t i = 0; i < again.events.size(); ++i)
        QCOMPARE(q(again.events[i].uid), uids[int(i)]);
    QVERIFY(q(cal.events[0].description).endsWith("ข้อควรระวัง: เปิดออกซิเจนแรง ๆ"));

    QTemporaryDir dir;
    QFile file(dir.filePath("plan.ics"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    const std::string text = icalendar::write(cal);
    file.write(text.data(), qint64(text.size()));
    file.close();
    const QString python = QFile::exists("/usr/bin/python3") ? "/usr/bin/python3" : "python3";
    QProcess py;
    py.start(python, {TARNOVEL_SOURCE_DIR "/tests/check_icalendar.py", file.fileName()});
    QVERIFY(py.waitForFinished(30000));
    QVERIFY2(py.exitStatus() == QProcess::NormalExit && py.exitCode() == 0,
             qPrintable(QString::fromUtf8(py.readAllStandardError())));
    const QStringList lines = QString::fromUtf8(py.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
    QVERIFY2(lines.size() == 3, qPrintable(lines.join("\n")));
    // The bath across the new year, the water change after it, the check the next day.
    QVERIFY2(lines[0].endsWith("| 2026-12-31T23:30:00+07:00 | 2027-01-01T00:30:00+07:00 | 1"),
             qPrintable(lines[0]));
    QVERIFY2(lines[0].startsWith("ตวง Formalin 11.1–14.7 มล."), qPrintable(lines[0]));
    QVERIFY2(lines[1].startsWith("เปลี่ยนน้ำ") && lines[1].contains("| 2027-01-01T00:30:00+07:00 |"),
             qPrintable(lines[1]));
    QVERIFY2(lines[2].startsWith("ตรวจอาการ แล้วตัดสินใจว่าจะรักษาซ้ำหรือไม่") &&
                 lines[2].endsWith("| 2027-01-01 | 2027-01-02 | 0"),
             qPrintable(lines[2]));
}

QTEST_GUILESS_MAIN(TestCorePlan)
#include "test_core_plan.moc"
