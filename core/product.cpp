#include "core/product.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace tarnovel::product {

namespace {

using S = Substance;

constexpr double stockWaters[] = {100, 250, 500, 1000};
constexpr double mostStockDose = 50; // ml: more is a jug, not a syringe
// Food soaks up little liquid: a day's stock for the feed is kept to about a
// spoonful, or twice what the syringe measures well if that is more.
constexpr double mostFeedDose = 10;

// The figure as the base amount its kind is counted in: ml of formalin as
// sold, grams of Dipterex product, milligrams of a pure drug.
double base(Unit unit, AmountOf of, double figure) {
    if (of == AmountOf::FormalinAsSold || of == AmountOf::Product)
        return figure;
    switch (unit) {
    case Unit::Kilogram:
        return figure * 1e6;
    case Unit::Gram:
        return figure * 1e3;
    case Unit::Milligram:
    case Unit::CC:
        return figure;
    }
    return figure;
}

// The smallest volume a keeper measures well with this syringe or cup.
double leastVolume(const Tools& tools) {
    return std::max(1.0, 10 * tools.syringeMark);
}

bool wellMeasured(Measure m, double amount, const Tools& tools) {
    if (m == Measure::Mass)
        return tools.scaleStep > 0 && amount >= 10 * tools.scaleStep - 1e-12;
    if (m == Measure::Volume)
        return amount >= leastVolume(tools) - 1e-12;
    return true;
}

// 1, 2, 5, 10, 20, 50 ... times the start.
std::vector<double> roundSeries(double start, int count) {
    std::vector<double> out;
    for (double decade = start; int(out.size()) < count; decade *= 10)
        for (double f : {1.0, 2.0, 5.0})
            if (int(out.size()) < count)
                out.push_back(decade * f);
    return out;
}

// A stock of a solid: the first round weight (or tablet count) and water that
// give a dose of the low figure that can be measured, and of the high figure
// no more than 50 ml (for the feed, a spoonful); failing that, the smallest
// measurable dose.
std::optional<Stock> solidStock(S substance, double perUnit, double unitStart, double activeLow,
                                double activeHigh, const Tools& tools, bool feed) {
    const double mostDose = feed ? std::max(mostFeedDose, 2 * leastVolume(tools)) : mostStockDose;
    const double most = solubility(substance);
    // Nitrofurans barely dissolve; keepers dose them shaken, as a suspension.
    const bool suspends = substance == S::Nitrofurazone || substance == S::Furazolidone;
    std::optional<Stock> fallback, weakest;
    for (double w : roundSeries(unitStart, 9)) {
        for (double water : stockWaters) {
            const double c = w * perUnit / water;
            const bool beyond = most > 0 && c > most * (1 + 1e-9);
            if (beyond && !suspends)
                continue;
            Stock s{false, w, water, c, activeLow / c, activeHigh / c, beyond};
            if (!weakest || s.doseLow > weakest->doseLow)
                weakest = s;
            if (s.doseLow < leastVolume(tools) - 1e-12)
                continue;
            if (s.doseHigh <= mostDose + 1e-9)
                return s;
            if (!fallback || s.doseHigh < fallback->doseHigh)
                fallback = s;
        }
    }
    return fallback ? fallback : weakest;
}

// A liquid too little to measure: diluted 1 + 9, or 1 + 99 if that is still
// too little, made in enough for the high dose.
std::optional<Stock> dilution(double mlLow, double mlHigh, double activePerMl, const Tools& tools) {
    for (double parts : {10.0, 100.0}) {
        if (mlLow * parts < leastVolume(tools) - 1e-12)
            continue;
        double product = leastVolume(tools);
        while (product < mlHigh) // enough for the high dose
            product *= 2;
        return Stock{true,           product, product * (parts - 1), activePerMl / parts, mlLow * parts,
                     mlHigh * parts, false};
    }
    return std::nullopt;
}

} // namespace

std::vector<Form> formsFor(Substance s) {
    switch (s) {
    case S::Formalin:
        return {Form::AsFigure, Form::FormalinPercent, Form::FormaldehydePercent};
    case S::MalachiteGreen:
        return {Form::AsFigure, Form::SolutionPercent};
    case S::PotassiumPermanganate:
        return {Form::AsFigure, Form::SolutionMgPerMl};
    case S::Trichlorfon:
    case S::Salt:
        return {Form::AsFigure};
    default:
        return {Form::AsFigure, Form::Tablet, Form::Capsule, Form::PowderPercent, Form::SolutionMgPerMl};
    }
}

bool needsStrength(Substance s, Form f) {
    return f != Form::AsFigure || s == S::Trichlorfon;
}

double solubility(Substance s) {
    switch (s) {
    case S::Metronidazole:
        return 10;
    case S::Nitrofurazone:
        return 0.24;
    case S::Furazolidone:
        return 0.04; // about 40 mg/L: practically insoluble
    default:
        return 0;
    }
}

std::vector<DoseRow> rowsOf(const Regimen& regimen, const std::vector<Number>& figures,
                            std::optional<double> litres) {
    std::vector<DoseRow> rows;
    for (std::size_t i = 0; i < regimen.doses.size() && i < figures.size(); ++i) {
        const DoseRule& d = regimen.doses[i];
        if (d.bound == Bound::High && !rows.empty() && rows.back().substance == d.substance &&
            rows.back().high == rows.back().low && i > 0 && regimen.doses[i - 1].bound == Bound::Low) {
            rows.back().high = figures[i].value;
            continue;
        }
        rows.push_back({d.substance, d.unit, d.of, figures[i].value, figures[i].value, litres});
    }
    return rows;
}

Amount amountFor(const DoseRow& row, const Product& product, const Tools& tools) {
    Amount a;
    const double lo = base(row.unit, row.of, row.low), hi = base(row.unit, row.of, row.high);
    const double x = product.strength;
    const bool known = x > 0;
    double activePerUnit = 0; // active mg (formalin: ml) in one unit of what is measured
    bool activeDiffers = product.form != Form::AsFigure;

    if (row.of == AmountOf::FormalinAsSold) {
        a.measure = Measure::Volume;
        const double fraction = product.form == Form::FormalinPercent       ? x / 100
                                : product.form == Form::FormaldehydePercent ? x / 37
                                                                            : 1;
        activePerUnit = fraction;
    } else if (row.of == AmountOf::Product) {
        // Dipterex: the figure is grams of product whatever its strength.
        a.measure = Measure::Mass;
        activePerUnit = known ? 1000 * x / 100 : 0;
        activeDiffers = known;
    } else {
        switch (product.form) {
        case Form::AsFigure:
            a.measure = Measure::Mass;
            activePerUnit = 1000;
            break;
        case Form::PowderPercent:
            a.measure = Measure::Mass;
            activePerUnit = 10 * x;
            break;
        case Form::SolutionPercent:
            a.measure = Measure::Volume;
            activePerUnit = 10 * x;
            break;
        case Form::SolutionMgPerMl:
            a.measure = Measure::Volume;
            activePerUnit = x;
            break;
        case Form::Tablet:
        case Form::Capsule:
            a.measure = Measure::Count;
            activePerUnit = x;
            break;
        default:
            a.measure = Measure::Mass;
            activePerUnit = 1000;
        }
    }

    if (row.of == AmountOf::Product) {
        a.low = lo, a.high = hi;
    } else {
        if (!(activePerUnit > 0))
            return a; // no strength yet: nothing to measure
        a.low = lo / activePerUnit;
        a.high = hi / activePerUnit;
    }

    if (row.litres && *row.litres > 0) {
        const double l = *row.litres;
        if (a.measure != Measure::Count) { // ml to µL/L, grams to mg/L
            a.productPerLitreLow = a.low * 1000 / l;
            a.productPerLitreHigh = a.high * 1000 / l;
        }
        if (activeDiffers) {
            const double per = row.of == AmountOf::FormalinAsSold ? 1000 : 1; // µL/L of formalin, mg/L
            const double activeLo = row.of == AmountOf::Product ? a.low * activePerUnit : lo;
            const double activeHi = row.of == AmountOf::Product ? a.high * activePerUnit : hi;
            a.activePerLitreLow = activeLo * per / l;
            a.activePerLitreHigh = activeHi * per / l;
        }
    }
    if (!(a.high > 0))
        return a; // nothing to measure for no water
    if (row.substance == S::Salt) {
        a.teaspoonsLow = a.low / 6;
        a.teaspoonsHigh = a.high / 3;
    }

    // Activity in the base unit, for a stock made of this product.
    const double activeLo = row.of == AmountOf::Product ? a.low * 1000 : lo;
    const double activeHi = row.of == AmountOf::Product ? a.high * 1000 : hi;
    const double perGram = row.of == AmountOf::Product ? 1000 : activePerUnit;
    const bool feed = !row.litres;

    switch (a.measure) {
    case Measure::Count: {
        const double most = hi * 1.0000001;
        for (double n = std::ceil(a.low - 1e-9); n * x <= most; ++n)
            if (n > 0)
                a.counts.push_back(n);
        if (a.counts.empty()) {
            for (double n = std::ceil(a.low * 2 - 1e-9) / 2; n * x <= most; n += 0.5)
                if (n > 0)
                    a.counts.push_back(n);
        }
        if (a.counts.empty() && !row.range()) {
            // A single figure: the nearest whole count, or half, within 10 %.
            for (double step : {1.0, 0.5}) {
                const double n = std::round(a.low / step) * step;
                if (n > 0 && std::abs(n - a.low) <= 0.1 * a.low + 1e-12) {
                    a.counts.push_back(n);
                    break;
                }
            }
        }
        if (a.counts.empty()) {
            a.measurable = false;
            a.stock = solidStock(row.substance, x, 1, activeLo, activeHi, tools, feed);
        }
        break;
    }
    case Measure::Mass:
        if (row.substance == S::Salt) {
            a.needsScale = tools.scaleStep <= 0;
            a.scaleStep = std::max(0.0, tools.scaleStep);
            break; // salt is weighed in grams, never made into a stock
        }
        if (!wellMeasured(Measure::Mass, a.low, tools)) {
            a.measurable = false;
            if (tools.scaleStep <= 0)
                a.needsScale = true;
            else
                a.stock =
                    solidStock(row.substance, perGram, 10 * tools.scaleStep, activeLo, activeHi, tools, feed);
        }
        if (tools.scaleStep > 0 && (a.measurable || a.stock))
            a.scaleStep = tools.scaleStep; // the amount, or the stock's weight, goes on the scale
        break;
    case Measure::Volume:
        if (!wellMeasured(Measure::Volume, a.low, tools)) {
            a.measurable = false;
            a.stock = dilution(a.low, a.high, row.of == AmountOf::FormalinAsSold ? 0 : activePerUnit, tools);
        }
        break;
    }
    return a;
}

std::string threeFigures(double v) {
    if (v == 0 || !std::isfinite(v))
        return "0";
    const double magnitude = std::floor(std::log10(std::abs(v)));
    const double scale = std::pow(10.0, magnitude - 2);
    const double r = std::round(v / scale) * scale;
    const int e = int(std::floor(std::log10(std::abs(r)) + 1e-12));
    const int decimals = std::max(0, 2 - e);
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.*f", decimals, r);
    std::string s = buffer;
    if (s.find('.') != std::string::npos) {
        while (s.back() == '0')
            s.pop_back();
        if (s.back() == '.')
            s.pop_back();
    }
    return s;
}

std::string fill(const Phrases& phrases, std::string_view key,
                 const std::vector<std::pair<std::string_view, std::string>>& values) {
    const auto found = phrases.find(key);
    if (found == phrases.end())
        return {};
    std::string text = found->second;
    for (const auto& [name, value] : values) {
        const std::string mark = "{" + std::string(name) + "}";
        for (std::size_t at = text.find(mark); at != std::string::npos;
             at = text.find(mark, at + value.size()))
            text.replace(at, mark.size(), value);
    }
    return text;
}

std::string rangeText(double low, double high) {
    const std::string a = threeFigures(low), b = threeFigures(high);
    return a == b ? a : a + "\u2013" + b;
}

namespace {

// A weight as a scale of this step shows it: a single figure to the nearest
// step, a range rounded inwards so it stays within the figures; what the
// scale cannot show at all stays as it is.
double onScale(double v, double step, int direction) {
    const double n = direction > 0   ? std::ceil(v / step - 1e-9)
                     : direction < 0 ? std::floor(v / step + 1e-9)
                                     : std::round(v / step);
    return n * step;
}

// Grams as the keeper's scale reads them (step: 0 for an amount not weighed
// on it), or milligrams and kilograms where grams would read badly.
std::string massText(double low, double high, const Phrases& p, double step = 0) {
    if (step > 0 && high > 0) {
        double lo = onScale(low, step, low == high ? 0 : 1), hi = onScale(high, step, low == high ? 0 : -1);
        if (lo > hi)
            lo = hi = onScale((low + high) / 2, step, 0);
        if (lo > 0) {
            if (lo >= 1000)
                return rangeText(lo / 1000, hi / 1000) + " " + fill(p, "unit_kg");
            return rangeText(lo, hi) + " " + fill(p, "unit_g");
        }
    }
    if (high < 1)
        return rangeText(low * 1000, high * 1000) + " " + fill(p, "unit_mg");
    if (low >= 1000)
        return rangeText(low / 1000, high / 1000) + " " + fill(p, "unit_kg");
    return rangeText(low, high) + " " + fill(p, "unit_g");
}

std::string volumeText(double low, double high, const Phrases& p) {
    if (low >= 1000)
        return rangeText(low / 1000, high / 1000) + " " + fill(p, "unit_l");
    return rangeText(low, high) + " " + fill(p, "unit_ml");
}

std::string countsText(const std::vector<double>& counts, const Phrases& p) {
    std::string out;
    for (std::size_t i = 0; i < counts.size(); ++i) {
        if (i > 0)
            out += i + 1 == counts.size() ? " " + fill(p, "or") + " " : ", ";
        out += threeFigures(counts[i]);
    }
    return out;
}

} // namespace

std::string amountText(const Amount& a, const DoseRow& row, const Product& product, std::string_view drug,
                       const Phrases& p, bool brief) {
    const std::string name(drug);
    if (a.high <= 0)
        return fill(p, "amount_no_strength", {{"drug", name}});
    std::string out;
    switch (a.measure) {
    case Measure::Mass:
        // What goes through a stock is not weighed: it stays as the figure gives it.
        out = fill(p, "amount_weigh",
                   {{"drug", name}, {"amount", massText(a.low, a.high, p, a.stock ? 0 : a.scaleStep)}});
        break;
    case Measure::Volume:
        out = fill(p, "amount_measure", {{"drug", name}, {"amount", volumeText(a.low, a.high, p)}});
        break;
    case Measure::Count: {
        const std::string word = fill(p, product.form == Form::Capsule ? "word_capsule" : "word_tablet");
        out = a.counts.empty() ? fill(p, "amount_count_about",
                                      {{"drug", name}, {"amount", rangeText(a.low, a.high)}, {"word", word}})
                               : fill(p, "amount_count",
                                      {{"drug", name}, {"counts", countsText(a.counts, p)}, {"word", word}});
        break;
    }
    }
    // Too little to measure: the step measures the stock, the amount beside it.
    if (a.stock) {
        const char* key = a.stock->liquid ? (brief ? "amount_from_dilution_brief" : "amount_from_dilution")
                          : a.stock->suspension
                              ? (brief ? "amount_from_suspension_brief" : "amount_from_suspension")
                              : (brief ? "amount_from_stock_brief" : "amount_from_stock");
        out =
            fill(p, key,
                 {{"drug", name}, {"dose", rangeText(a.stock->doseLow, a.stock->doseHigh)}, {"amount", out}});
    }
    if (brief)
        return a.needsScale ? out + " " + fill(p, "needs_scale") : out;
    if (a.teaspoonsLow)
        out += " " + fill(p, "teaspoons", {{"n", rangeText(*a.teaspoonsLow, *a.teaspoonsHigh)}});
    if (a.productPerLitreLow) {
        const char* unit = a.measure == Measure::Volume ? "per_litre_ul" : "per_litre_mg";
        out += " " + fill(p, unit, {{"c", rangeText(*a.productPerLitreLow, *a.productPerLitreHigh)}});
    }
    if (a.activePerLitreLow) {
        const char* key = row.of == AmountOf::FormalinAsSold ? "active_formalin" : "active_mg";
        out += " " + fill(p, key, {{"c", rangeText(*a.activePerLitreLow, *a.activePerLitreHigh)}});
    }
    if (row.substance == Substance::Trichlorfon && row.litres)
        out += " " + fill(p, "dipterex_published");
    if (a.needsScale)
        out += " " + fill(p, "needs_scale");
    return out;
}

std::string stockText(const Amount& a, std::string_view drug, const Phrases& p) {
    if (!a.stock)
        return {};
    const std::string name(drug);
    const Stock& s = *a.stock;
    std::string out;
    if (s.liquid) {
        out = fill(p, "stock_dilution",
                   {{"drug", name},
                    {"product", threeFigures(s.product)},
                    {"water", threeFigures(s.water)},
                    {"parts", threeFigures(s.water / s.product)},
                    {"dose", rangeText(s.doseLow, s.doseHigh)}});
    } else {
        const std::string what = a.measure == Measure::Count
                                     ? threeFigures(s.product) + " " + fill(p, "word_tablet")
                                     : massText(s.product, s.product, p, a.scaleStep);
        out = fill(p, a.measure == Measure::Count ? "stock_tablets" : "stock_solid",
                   {{"drug", name},
                    {"product", what},
                    {"water", threeFigures(s.water)},
                    {"strength", threeFigures(s.mgPerMl)},
                    {"dose", rangeText(s.doseLow, s.doseHigh)}});
    }
    if (s.suspension)
        out += " " + fill(p, "stock_suspension");
    return out;
}

} // namespace tarnovel::product
