/*
 * Builds the three stand-alone volume calculator screens from one shared layout and one shared
 * calculation. A CalculatorDefinition supplies the screen spec, the container kind, the
 * measurement rows and their unit. calculatorLayout turns it, together with the fixed table of ten
 * result outputs, into the Control list that the constructor hands to build. The constructor then
 * wires GO!, Back!, Enter in each measurement field and the focus chain. calculate reads the
 * fields into Measurements by slot, checks them, converts the volume into every unit and writes
 * the results only when all are in range. summary reads back what the screen shows.
 */
#include "calculators/calculator.h"

#include "shell/fields.h"
#include "text/summary.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <algorithm>
#include <tuple>
#include <vector>

namespace tarnovel {

namespace {

// One result field: its control name, the text key of its unit label, its column (false is left),
// its top edge and the CalculatorResult member it shows.
struct Output {
    const char* field;
    const char* unit; // text key
    bool right;       // column
    int top;
    // A pointer to member lets the layout, calculate and summary all walk this one table and stay
    // in step.
    Number CalculatorResult::*value;
};

// Declared in tab order; the columns place them.
constexpr std::array outputs = {
    Output{"cc", "@unit_cc", false, 480, &CalculatorResult::cc},
    Output{"cm3", "@unit_cm3", false, 960, &CalculatorResult::cm3},
    Output{"ml", "@unit_ml", false, 1440, &CalculatorResult::ml},
    Output{"g", "@unit_g", false, 1920, &CalculatorResult::grams},
    Output{"kg", "@unit_kg", false, 3360, &CalculatorResult::kilograms},
    Output{"lit", "@unit_lit", false, 2880, &CalculatorResult::litres},
    Output{"m3", "@unit_m3", true, 480, &CalculatorResult::m3},
    Output{"qm", "@unit_qm", true, 960, &CalculatorResult::qm},
    Output{"ton", "@unit_ton", true, 1440, &CalculatorResult::tonnes},
    Output{"mg", "@unit_mg", true, 2880, &CalculatorResult::mg},
};

// Indexes are shared out by position: 0–2 are row captions, 3–5 are row unit labels (3 + i) and
// 6–15 are result unit labels (6 + i), so 3 + 3 + 10 = 16. With two rows, Label3 and Label6 are
// never created.
constexpr const char* labelNames[] = {"Label1",  "Label2",  "Label3",  "Label4",  "Label5",  "Label6",
                                      "Label7",  "Label8",  "Label9",  "Label10", "Label11", "Label12",
                                      "Label13", "Label14", "Label15", "Label16"};
// One bullet image per output, at the same index as its entry in outputs.
constexpr const char* imageNames[] = {"Image1", "Image2", "Image3", "Image4", "Image5",
                                      "Image6", "Image7", "Image8", "Image9", "Image10"};

// The left edge of every caption box. For fieldLeft 2160 the width is 2160 − 480 − 60 = 1620, so
// the caption ends at 2100, 60 short of the field.
constexpr int labelReach = 480;

std::vector<Control> calculatorLayout(const CalculatorDefinition& d) {
    std::vector<Control> c;
    c.push_back({Kind::Frame, "Frame1", nullptr, {120, 0, 9495, 7695}});
    for (int i = 0; i < d.rowCount; ++i) {
        const MeasurementRow& r = d.rows[i];
        // Captions end just before their field, as designed; the box reaches
        // left so a caption wider in the Thai face is not cut or wrapped.
        c.push_back({Kind::Label,
                     labelNames[i],
                     "Frame1",
                     {labelReach, r.top + 60, d.fieldLeft - labelReach - 60, 255},
                     r.label,
                     NoWrap | RightAlign});
        c.push_back({Kind::Field, r.field, "Frame1", {d.fieldLeft, r.top, 1095, 375}});
        // Every row shows the same unit key, d.unit, at unitLeft.
        c.push_back({Kind::Label, labelNames[3 + i], "Frame1", {d.unitLeft, r.top + 60, 1000, 255}, d.unit});
    }
    c.push_back({Kind::Button, "GoButton", "Frame1", {5160, 600, 1455, 1335}, "&GO!", 0, ":/icons/go.svg"});
    c.push_back({Kind::Button,
                 "BackButton",
                 "Frame1",
                 {6960, 600, 1455, 1335},
                 "Back!",
                 SmallIcon,
                 ":/icons/back.svg"});
    c.push_back({Kind::Frame, "Frame2", "Frame1", {600, 2640, 8295, 4575}, "@volumeFrame"});
    for (size_t i = 0; i < outputs.size(); ++i) {
        const Output& o = outputs[i];
        // The left column puts the bullet at 840, the field at 1200 and the unit at 3120. The
        // right column uses 4680, 5040 and 6960, and its unit label is narrower (1200 against
        // 1440).
        const int bullet = o.right ? 4680 : 840, field = o.right ? 5040 : 1200, unit = o.right ? 6960 : 3120;
        c.push_back({Kind::Icon,
                     imageNames[i],
                     "Frame2",
                     {bullet, o.top + 75, 315, 225},
                     nullptr,
                     0,
                     ":/icons/bullet.svg"});
        // Results start out showing "0" and carry the Result flag.
        c.push_back({Kind::Field, o.field, "Frame2", {field, o.top, 1815, 375}, "0", Result});
        c.push_back({Kind::Label,
                     labelNames[6 + i],
                     "Frame2",
                     {unit, o.top + 60, o.right ? 1200 : 1440, 255},
                     o.unit});
    }
    return c;
}

} // namespace

CalculatorScreen::CalculatorScreen(const CalculatorDefinition& def)
    : Screen(def.screen)
    , def_(def) {
    build(calculatorLayout(def));
    keepFiguresReadable(client());
    connectBack(QStringLiteral("BackButton"));
    auto* go = control<QAbstractButton>(QStringLiteral("GoButton"));
    connect(go, &QAbstractButton::clicked, this, &CalculatorScreen::calculate);

    // Focus runs through the measurements, GO!, the results, then Back!.
    std::vector<QWidget*> order;
    for (int i = 0; i < def.rowCount; ++i) {
        auto* field = control<QLineEdit>(QString::fromLatin1(def.rows[i].field));
        // Enter in any measurement field clicks GO!, so calculate runs from the keyboard.
        connect(field, &QLineEdit::returnPressed, go, &QAbstractButton::click);
        order.push_back(field);
    }
    order.push_back(go);
    for (const Output& o : outputs)
        order.push_back(control<QLineEdit>(QString::fromLatin1(o.field)));
    order.push_back(control(QStringLiteral("BackButton")));
    // Links each widget to the next. An aquarium has 3 fields, GO!, 10 results and Back!, which
    // makes 15 widgets and 14 calls.
    for (size_t i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);
}

void CalculatorScreen::calculate() {
    Measurements m{def_.kind, {}};
    // Indexed by slot, not by row: the aquarium reads its length into slot 1 and its width into
    // slot 0. A slot with no row stays null, such as slot 2 for the round pond.
    std::array<QLineEdit*, 3> fields{};
    for (int i = 0; i < def_.rowCount; ++i) {
        fields[def_.rows[i].slot] = control<QLineEdit>(QString::fromLatin1(def_.rows[i].field));
        m.values[def_.rows[i].slot] = readField(fields[def_.rows[i].slot]);
    }
    // A failed check returns before any result field is touched, so the earlier figures stay on
    // screen.
    if (!passesCheck(m.used(), fields, this))
        return;
    const CalculatorResult r = calculatorUnits(def_.kind, calculatorVolume(m));
    std::vector<Number> results;
    for (const Output& o : outputs)
        results.push_back(r.*o.value);
    // All or nothing: if any of the ten results is out of range, none is shown, so the fields
    // never mix old and new figures.
    if (!allInRange(results, this))
        return;
    QList<QWidget*> shown;
    for (size_t i = 0; i < outputs.size(); ++i) {
        auto* field = control<QLineEdit>(QString::fromLatin1(outputs[i].field));
        showFigure(field, results[i]);
        shown << field;
    }
    // Passes the litres field and every result field just written.
    showResults(control(QStringLiteral("lit")), shown);
}

// Works from the texts the fields show, not from a fresh calculation, so the summary matches the
// screen.
Summary CalculatorScreen::summary() const {
    Summary s;
    s.title = title();
    auto shownText = [this](const char* name) {
        const auto* field = control<QLineEdit>(QString::fromLatin1(name));
        const QString text = field ? field->text().trimmed() : QString();
        // A blank field is listed as "-".
        return text.isEmpty() ? QStringLiteral("-") : text;
    };
    auto textOf = [this](const char* key) {
        // Resolves a text key the way the screen resolves a label's text, by describing a
        // throwaway label, then reduces it to plain text.
        return plainFromShown(controlText({Kind::Label, "", nullptr, {}, key}, texts()));
    };
    const QString unit = textOf(def_.unit);
    for (int i = 0; i < def_.rowCount; ++i) {
        const QString value = shownText(def_.rows[i].field);
        // The unit is added only when there is a value: "-" stays bare.
        s.add(textOf(def_.rows[i].label),
              value == QStringLiteral("-") ? value : value + QLatin1Char(' ') + unit);
    }
    // Results top to bottom, the left column first, as they read on the screen.
    std::array<const Output*, outputs.size()> order;
    for (size_t i = 0; i < outputs.size(); ++i)
        order[i] = &outputs[i];
    // Orders by column, then by top. The left column reads cc 480, cm3 960, ml 1440, g 1920, lit
    // 2880, kg 3360, so lit comes before kg even though it is declared after it. The right column
    // then gives m3, qm, ton, mg.
    std::stable_sort(order.begin(), order.end(), [](const Output* a, const Output* b) {
        return std::tie(a->right, a->top) < std::tie(b->right, b->top);
    });
    // A heading line with no label and the results frame's caption as its text.
    s.add(QString(), textOf("@volumeFrame"));
    for (const Output* o : order)
        s.addItem(shownText(o->field) + QLatin1Char(' ') + textOf(o->unit));
    return s;
}

// Each definition is a function-local static. The screen keeps only a reference to it, and the
// static outlives every screen. Row order is display order; slot is the place in
// Measurements::values.
const CalculatorDefinition& aquariumCalculator() {
    static const CalculatorDefinition d{
        {"aquarium_cal", "Aquarium Calculate", 9735, 7830, {"Menufile", "menuprt", "menuexit"}},
        ContainerKind::Aquarium,
        3,
        {{{"longg", "@lengthLong", 1, 1320, 360},
          {"wide", "@widthLong", 0, 1320, 960},
          {"high", "@heightLong", 2, 1320, 1560}}},
        2160,
        3480,
        "@inches"};
    return d;
}

const CalculatorDefinition& squarePondCalculator() {
    static const CalculatorDefinition d{
        {"qpond_cal", "Quadrilateral Pond Calculate", 9735, 7830, {"mfile", "mprt", "mexit"}},
        ContainerKind::SquarePond,
        3,
        {{{"longg", "@lengthLong", 1, 1320, 360},
          {"wide", "@widthLong", 0, 1320, 960},
          {"high", "@depthLong", 2, 1320, 1560}}},
        2160,
        3480,
        "@metres"};
    return d;
}

// Only two rows are used (radius in slot 0, depth in slot 1), so the third row stays default and
// is never read.
const CalculatorDefinition& roundPondCalculator() {
    static const CalculatorDefinition d{
        {"circle_cal", "Circle Pond Calculate", 9735, 7770, {"Menufile", "menuprt", "menuexit"}},
        ContainerKind::RoundPond,
        2,
        {{{"radius", "@pondRadius", 0, 1680, 840}, {"deep", "@depthLong", 1, 1800, 1320}}},
        2520,
        3720,
        "@metres"};
    return d;
}

} // namespace tarnovel
