/*
 * Turns one course of a treatment regimen and the keeper's choices into dated steps, then into a
 * calendar. make picks the course, works out dose rows and measured amounts, using the separate
 * container's volume when pond fish are bathed apart. It then lays out doses, water changes,
 * drains and fish moves as minute offsets from the start, sorts them, merges salt water changes
 * into doses, inserts a check and copies the steps out. calendar maps each step to one event,
 * keyed by plan id and step index. All wording comes from Phrases through fill.
 */
#include "core/plan.h"

#include "core/volume.h"

#include <algorithm>
#include <chrono>

namespace tarnovel::plan {

namespace {

// Offsets and lengths are all in minutes.
constexpr int hour = 60, day = 24 * hour;

using product::fill;

// A range not given yields 0, and a choice of 0 means none was made, so the low end is used. For 3
// to 5, a choice of 7 gives 5.
int clampTo(Range r, int chosen) {
    if (!r.given())
        return 0;
    if (chosen == 0)
        return r.low;
    return std::clamp(chosen, r.low, r.high);
}

const char* drugKey(Substance s) {
    switch (s) {
    case Substance::Formalin:
        return "drug_formalin";
    case Substance::MalachiteGreen:
        return "drug_malachite";
    case Substance::Salt:
        return "drug_salt";
    case Substance::PotassiumPermanganate:
        return "drug_kmno4";
    case Substance::Trichlorfon:
        return "drug_dipterex";
    case Substance::Nitrofurazone:
        return "drug_nitrofurazone";
    case Substance::Nifurpirinol:
        return "drug_nifurpirinol";
    case Substance::Chlortetracycline:
        return "drug_chlortetracycline";
    case Substance::Oxytetracycline:
        return "drug_oxytetracycline";
    case Substance::Acriflavine:
        return "drug_acriflavine";
    case Substance::Furazolidone:
        return "drug_furazolidone";
    case Substance::Metronidazole:
        return "drug_metronidazole";
    case Substance::Dimetridazole:
        return "drug_dimetridazole";
    }
    return "";
}

// "1 ชั่วโมง", "15 นาที", "5 วัน": as the advice texts say their lengths.
std::string lengthText(int minutes, const Phrases& p) {
    // 90 gives minutes and 120 gives 2 hours. Up to two days stays in hours (2880 is 48 hours), as
    // does any length that is not whole days (3000 is 50 hours). 4320 gives 3 days.
    if (minutes < hour || minutes % hour != 0)
        return fill(p, "length_minutes", {{"n", std::to_string(minutes)}});
    if (minutes <= 2 * day || minutes % day != 0)
        return fill(p, "length_hours", {{"n", std::to_string(minutes / hour)}});
    return fill(p, "length_days", {{"n", std::to_string(minutes / day)}});
}

// The figures of the regimen's doses for another volume: the same rule.
std::vector<Number> figuresFor(const Regimen& r, double litres) {
    std::vector<Number> out;
    for (const DoseRule& d : r.doses)
        out.push_back(dose(doubleNumber(litres), d.factor, d.divisor));
    return out;
}

product::Product productFor(const Input& in, const product::DoseRow& row) {
    const Regimen& r = *in.regimen;
    // Only a row of the regimen's first drug uses the keeper's product; any other drug gets a
    // default Product.
    return !r.doses.empty() && r.doses.front().substance == row.substance ? in.product : product::Product{};
}

struct Timed {
    int offset; // minutes from the start
    Step step;
    int dose = -1; // which treatment, for doses
};

} // namespace

std::string drugName(Substance s, const Phrases& phrases) {
    return fill(phrases, drugKey(s));
}

int readings(const Regimen& regimen) {
    return int(regimen.courses.size());
}

Plan make(const Input& in, const Phrases& p) {
    Plan plan;
    // With no regimen or no course, the plan stays empty.
    if (!in.regimen || in.regimen->courses.empty())
        return plan;
    const Regimen& r = *in.regimen;
    // Out-of-range choices are pulled in: with 3 courses, 5 gives 2 and −1 gives 0.
    plan.reading = std::clamp(in.choices.reading, 0, int(r.courses.size()) - 1);
    const Course& c = r.courses[plan.reading];
    plan.course = &c;

    // The amounts: the separate container's own when a pond's fish are bathed
    // in one, else the press's.
    plan.separateBath = in.pond && c.kind == CourseKind::ShortBath;
    if (plan.separateBath) {
        plan.rows = product::rowsOf(r, figuresFor(r, in.bathLitres), in.bathLitres);
    } else {
        plan.rows = product::rowsOf(r, in.figures, in.litres);
    }
    // A course naming a dose index keeps only that row; an index outside the rows keeps them all.
    if (c.dose >= 0 && c.dose < int(plan.rows.size()))
        plan.rows = {plan.rows[c.dose]};
    // The keeper's product is of the regimen's first drug; a second drug
    // (formalin beside malachite green) is measured as its figure says.
    for (const product::DoseRow& row : plan.rows)
        plan.amounts.push_back(product::amountFor(row, productFor(in, row), in.tools));

    // The step says what to measure; the concentrations stand beside the
    // amounts in the window.
    std::string amount;
    for (std::size_t i = 0; i < plan.rows.size(); ++i) {
        const std::string one =
            plan.separateBath && in.bathLitres <= 0
                ? fill(p, "amount_need_bath_volume")
                : product::amountText(plan.amounts[i], plan.rows[i], productFor(in, plan.rows[i]),
                                      fill(p, drugKey(plan.rows[i].substance)), p, true);
        amount += (i ? " " + fill(p, "and") + " " : std::string()) + one;
    }
    std::string drug;
    for (std::size_t i = 0; i < plan.rows.size(); ++i)
        drug += (i ? " + " : "") + fill(p, drugKey(plan.rows[i].substance));

    // How many treatments, how long, how far apart.
    const bool open = c.open == Open::MayRepeat || c.open == Open::IfNotBetter;
    const bool plannedRepeats = open && c.repeats.given() && c.intervalDays.given();
    // The choice counts repeats only when the main count is fixed. With count 1–1 and repeats 2–4,
    // an unchosen count gives main 1 and repeats 2, so total 3. With count 3–5 and a choice of 4,
    // main is 4 and repeats take repeats.low when repeats are planned.
    plan.countIsRepeats = plannedRepeats && c.count.low == c.count.high;
    plan.countRange = plan.countIsRepeats ? c.repeats : c.count;
    const int chosen = clampTo(plan.countRange, in.choices.count);
    const int main = plan.countIsRepeats ? c.count.low : (c.count.given() ? chosen : 1);
    const int repeats = plan.countIsRepeats ? chosen : (plannedRepeats ? c.repeats.low : 0);
    const int bath = clampTo(c.bathMinutes, in.choices.bathMinutes);
    // With no interval given, treatments are one day apart.
    int interval = c.intervalDays.given() ? clampTo(c.intervalDays, in.choices.intervalDays) : 1;
    // "ไว้นาน 1-2 วัน โดยแช่ติดต่อกัน": each bath follows the last, so the gap is the bath.
    if (in.choices.intervalDays == 0 && c.intervalDays.given() &&
        c.intervalDays.low * day == c.bathMinutes.low && c.intervalDays.high * day == c.bathMinutes.high)
        interval = bath / day;
    const int total = main + repeats;
    const bool salt = !plan.rows.empty() && plan.rows.front().substance == Substance::Salt;

    plan.amountLine = amount;
    std::vector<Timed> timed;
    // At most one water change per offset; a second request for the same moment is dropped.
    auto water = [&](int offset, bool conditional) {
        for (const Timed& t : timed)
            if (t.offset == offset && t.step.kind == StepKind::WaterChange)
                return;
        Step s{StepKind::WaterChange,
               icalendar::later(in.start, offset),
               0,
               conditional,
               fill(p, "step_water"),
               {}};
        timed.push_back({offset, s});
    };

    const char* doseKey = "step_prolonged";
    switch (c.kind) {
    case CourseKind::ShortBath:
        doseKey = plan.separateBath ? "step_short_separate" : "step_short";
        break;
    case CourseKind::ProlongedBath:
        doseKey = "step_prolonged";
        break;
    case CourseKind::StandingBath:
        doseKey = "step_standing";
        break;
    case CourseKind::InFeed:
        doseKey = "step_feed";
        break;
    case CourseKind::ContainerDisinfection:
        doseKey = "step_disinfect";
        break;
    }

    const std::string litres = in.bathLitres > 0 ? product::threeFigures(in.bathLitres) : std::string("…");
    int lastMainEnd = 0, lastMainStart = 0;
    for (int i = 0; i < total; ++i) {
        // With a 2-day interval, the second treatment starts at 2880 minutes.
        const int offset = i * interval * day;
        // Treatments past the main count are repeats given only if the fish are no better.
        const bool conditional = i >= main;
        // No water change precedes the first dose.
        if (c.water == WaterChange::BeforeNextDose && i > 0)
            water(offset, conditional);
        Step s{c.kind == CourseKind::InFeed ? StepKind::Feed : StepKind::Dose,
               icalendar::later(in.start, offset),
               bath,
               conditional,
               fill(p, doseKey,
                    {{"drug", drug},
                     {"amount", amount},
                     {"length", bath > 0 ? lengthText(bath, p) : std::string()},
                     {"litres", litres}}),
               amount};
        if (total > 1)
            s.text += " " + fill(p, "step_number",
                                 {{"n", std::to_string(i + 1)}, {"total", std::to_string(total)}});
        if (conditional)
            s.text = fill(p, "step_if_not_better") + " " + s.text;
        // The treatment index is kept for the salt merge below; other steps carry −1.
        timed.push_back({offset, s, i});
        // Adds a follow-up step at the moment the bath ends.
        auto after = [&](StepKind kind, std::string text) {
            timed.push_back(
                {offset + bath,
                 Step{kind, icalendar::later(in.start, offset + bath), 0, conditional, std::move(text), {}}});
        };
        const bool changed = c.water == WaterChange::AfterEachBath || c.water == WaterChange::Daily;
        // A changing-water course drains a disinfected container, returns separately bathed fish,
        // or otherwise changes the water. Without a change, fish still move out of a separate bath
        // or onto clean water.
        if (bath > 0 && changed) {
            if (c.kind == CourseKind::ContainerDisinfection)
                after(StepKind::Drain, fill(p, "step_drain"));
            else if (plan.separateBath) // the water bathed in is the container's; the pond had no drug
                after(StepKind::FishOut, fill(p, "step_back_to_pond_water", {{"litres", litres}}));
            else
                water(offset + bath, conditional);
        } else if (bath > 0 && (plan.separateBath || c.toCleanWater)) {
            after(StepKind::FishOut,
                  fill(p, plan.separateBath ? "step_back_to_pond" : "step_to_clean_water"));
        }
        // Only main treatments set the check day, so repeats never push the check later.
        if (!conditional) {
            lastMainStart = offset;
            lastMainEnd = offset + bath;
        }
    }

    // Water changes before doses of the same moment; a salt dose after a
    // water change salts the new water only.
    std::stable_sort(timed.begin(), timed.end(), [](const Timed& a, const Timed& b) {
        if (a.offset != b.offset)
            return a.offset < b.offset;
        // Water changes go before other steps at the same offset; the stable sort keeps every
        // other tie in insertion order.
        return a.step.kind == StepKind::WaterChange && b.step.kind != StepKind::WaterChange;
    });
    if (salt) {
        for (std::size_t i = 0; i + 1 < timed.size(); ++i) {
            Timed& w = timed[i];
            const Timed& d = timed[i + 1];
            // Only a water change directly followed, at the same moment, by a dose after the first
            // is merged. Index 0 and the −1 of non-dose steps never match.
            if (w.step.kind == StepKind::WaterChange && d.dose > 0 && d.offset == w.offset) {
                product::DoseRow share = plan.rows.front();
                // The new water gets 30–40 % of the dose: a range of 10 to 20 becomes 3 to 8,
                // measured without the row's own volume.
                share.low *= 0.3, share.high *= 0.4, share.litres.reset();
                const product::Amount a = product::amountFor(share, in.product, in.tools);
                w.step.amount = product::amountText(a, share, in.product, drug, p, true);
                w.step.text = fill(p, "step_water_salt", {{"amount", w.step.amount}});
                if (total > 1)
                    w.step.text +=
                        " " + fill(p, "step_number",
                                   {{"n", std::to_string(d.dose + 1)}, {"total", std::to_string(total)}});
                w.step.kind = StepKind::Dose;
                w.step.minutes = d.step.minutes;
                w.step.conditional = d.step.conditional;
                // The dose is dropped; its number, length and condition have moved onto the water
                // step.
                timed.erase(timed.begin() + i + 1);
            }
        }
    }

    // A check the day after the last treatment (or the day it ends), before
    // any repeats the text plans only if the fish are no better.
    if (c.open != Open::Nothing) {
        // Last main treatment starting at day 2 with a 60-minute bath gives max(3, 2) = 3. A 5-day
        // bath from day 0 gives max(1, 5) = 5.
        const int checkDay = std::max(lastMainStart / day + 1, lastMainEnd / day);
        std::string text = c.open == Open::Watch ? fill(p, "step_check_watch") : fill(p, "step_check_repeat");
        if (c.open == Open::UntilBetter)
            text += " " + fill(p, c.intervalDays.low == 2 && !c.count.given()
                                      ? "step_until_better_every_other_day"
                                      : "step_until_better");
        icalendar::LocalTime when = icalendar::later(in.start, checkDay * day);
        Step s{StepKind::Check, when, 0, false, text, {}};
        Timed t{checkDay * day, s};
        // The check goes before the first conditional step or the first step on a later day, or at
        // the end when there is none.
        auto at = std::find_if(timed.begin(), timed.end(), [&](const Timed& x) {
            return x.step.conditional || x.offset / day > checkDay;
        });
        timed.insert(at, t);
    }

    for (Timed& t : timed)
        plan.steps.push_back(std::move(t.step));
    return plan;
}

icalendar::Calendar calendar(const Plan& plan, std::string_view planId, std::string_view title,
                             std::string_view caution, const icalendar::UtcTime& stamp, const Phrases& p) {
    icalendar::Calendar cal;
    cal.productId = "-//Tarnovel//Tarnovel//TH";
    cal.name = std::string(title);
    cal.stamp = stamp;
    for (std::size_t i = 0; i < plan.steps.size(); ++i) {
        const Step& s = plan.steps[i];
        icalendar::Event e;
        // The identifier comes from the plan id and the step's position, so the same plan imported
        // again gives the same identifiers.
        e.uid = icalendar::stableUid(std::string(planId) + "/" + std::to_string(i));
        e.summary = s.text;
        e.description = s.text;
        if (!caution.empty())
            e.description += "\n" + std::string(caution);
        e.start = s.start;
        // Check steps become all-day events with no alarm; every other step is timed with an
        // alarm.
        e.allDay = s.kind == StepKind::Check;
        e.minutes = e.allDay ? 0 : s.minutes;
        e.alarm = !e.allDay;
        // The amount is added to the title only when the step's text does not already contain it.
        if (!s.amount.empty() && s.text.find(s.amount) == std::string::npos)
            e.summary += " " + s.amount;
        (void)p;
        cal.events.push_back(std::move(e));
    }
    return cal;
}

} // namespace tarnovel::plan
