#pragma once

#include "core/regimen.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

// The keeper's own bottle: what a screen's figure is in the product on the
// shelf, how much of it to measure, and a stock solution when that amount is
// too small to measure well. Plain double arithmetic beside the screens'
// figures, which it never changes.
namespace tarnovel::product {

enum class Form {
    AsFigure,            // what the figure is of: formalin 37-40 %, the pure drug, the Dipterex product
    FormalinPercent,     // a product stating its formalin content, x %
    FormaldehydePercent, // a product stating formaldehyde, y % (w/w)
    SolutionPercent,     // a solution of x % (g per 100 ml)
    SolutionMgPerMl,     // a solution of x mg/ml
    PowderPercent,       // a powder of x % (w/w)
    Tablet,              // tablets of n mg
    Capsule,             // capsules of n mg
};

struct Product {
    Form form = Form::AsFigure;
    // The figure the form asks for: a percentage, mg/ml or mg per tablet.
    // For Dipterex as the figure, its trichlorfon %; 0 when not known.
    double strength = 0;
};

// The forms a drug is sold in, the first being what the figure is of.
std::vector<Form> formsFor(Substance s);
// True when the form needs a strength typed in (Dipterex asks too).
bool needsStrength(Substance s, Form f);

// How the keeper measures: the scale's smallest step in grams (0: no scale)
// and the smallest mark on the syringe or cup in ml.
struct Tools {
    double scaleStep = 0.1;
    double syringeMark = 1;
};

// One row of a plan's doses: a single figure or a range, in the regimen's
// unit, for a volume of water (none when dosed by fish weight: mixed into
// the food).
struct DoseRow {
    Substance substance;
    Unit unit;
    AmountOf of;
    double low = 0, high = 0; // equal for a single figure
    std::optional<double> litres;

    bool range() const { return high != low; }
};

// The rows of a pressed regimen: a Low dose and the High after it make one
// row, every other dose a row of its own.
std::vector<DoseRow> rowsOf(const Regimen& regimen, const std::vector<Number>& figures,
                            std::optional<double> litres);

enum class Measure {
    Mass,   // grams of product on the scale
    Volume, // ml of a liquid product
    Count,  // whole (or half) tablets or capsules
};

// Weigh (or measure) this much product, make it up to this much with clean
// water, and dose so many ml of it.
struct Stock {
    bool liquid = false;              // a liquid product diluted 1 + 9 or 1 + 99
    double product = 0;               // grams, ml of liquid, or tablets
    double water = 0;                 // ml the product is made up to (dilution: ml of water added)
    double mgPerMl = 0;               // active strength of the stock; 0 for formalin dilutions
    double doseLow = 0, doseHigh = 0; // ml of stock
    bool suspension = false;          // beyond the drug's solubility: shake before measuring
};

struct Amount {
    Measure measure = Measure::Mass;
    double low = 0, high = 0;   // grams, ml or tablets of product
    std::vector<double> counts; // tablets within the range (halves as .5); empty when none fit
    bool measurable = true;     // false: use the stock below, or a scale is needed
    bool needsScale = false;    // a powder and no scale to weigh it
    double scaleStep = 0;       // grams the product is weighed to; 0: not weighed on the keeper's scale
    std::optional<Stock> stock;
    // What the product gives in the water: µL/L of product for liquids,
    // mg/L of product for solids; none when dosed by fish weight.
    std::optional<double> productPerLitreLow, productPerLitreHigh;
    // The active drug it gives (mg/L, formalin µL/L), when the product differs from the figure.
    std::optional<double> activePerLitreLow, activePerLitreHigh;
    // Salt: teaspoons at 6 and 3 g each, beside the weight.
    std::optional<double> teaspoonsLow, teaspoonsHigh;
};

Amount amountFor(const DoseRow& row, const Product& product, const Tools& tools);

// The most of a drug that dissolves in water, mg/ml; 0 when it does not limit a stock.
double solubility(Substance s);

// A figure to 3 significant figures, never shown as 0 when it is not 0.
std::string threeFigures(double v);

// The words of a plan, by key, from the plan's text file: the core puts
// figures into them and never holds a Thai word of its own.
using Phrases = std::map<std::string, std::string, std::less<>>;

// The phrase of key with every {name} replaced; a missing key gives "".
std::string fill(const Phrases& phrases, std::string_view key,
                 const std::vector<std::pair<std::string_view, std::string>>& values = {});

// "96.2–128": the two ends to 3 significant figures, or the one.
std::string rangeText(double low, double high);

// What to measure, in one line: "ตวง 96.2–128 มล." with the concentration it
// gives (brief: what to measure alone, for a step of the course); what
// stock to make, when one is needed.
std::string amountText(const Amount& amount, const DoseRow& row, const Product& product,
                       std::string_view drug, const Phrases& phrases, bool brief = false);
std::string stockText(const Amount& amount, std::string_view drug, const Phrases& phrases);

} // namespace tarnovel::product
