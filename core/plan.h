#pragma once

#include "core/icalendar.h"
#include "core/product.h"
#include "core/regimen.h"

#include <optional>
#include <string>
#include <vector>

// A course of treatment as dated steps, made from a regimen's course, the
// figures of a press, the keeper's product and start, and nothing the
// advice text does not say.
namespace tarnovel::plan {

using product::Phrases;

enum class StepKind {
    Dose,        // a bath or a dose into the water
    Feed,        // the day's drug mixed into the food
    WaterChange, // 30-40 % of the water, as the water-change page says
    Drain,       // the emptied container's solution poured away
    FishOut,     // the fish out of the bath: back to the pond, or into clean water
    Check,       // a day to look at the fish (all day)
};

struct Step {
    StepKind kind = StepKind::Dose;
    icalendar::LocalTime start; // a check uses only its date
    int minutes = 0;            // how long a bath lasts; 0 for a moment
    bool conditional = false;   // only if the fish are no better
    std::string text;           // one plain Thai sentence
    std::string amount;         // what to measure of the keeper's product
};

// The keeper's choices; 0 takes the lower end of the text's range, and a
// value outside the range is brought back inside it.
struct Choices {
    int reading = 0; // the text's first or second reading
    int count = 0;   // treatments (or, where the count is fixed, the repeats)
    int bathMinutes = 0;
    int intervalDays = 0;
};

struct Input {
    const Regimen* regimen = nullptr;
    std::vector<Number> figures;  // the press's figures, in the regimen's order
    std::optional<double> litres; // the press's volume; none when dosed by weight
    bool pond = false;            // the press was for a pond
    double bathLitres = 0;        // a pond's short bath: the separate container's volume
    product::Product product;
    product::Tools tools;
    icalendar::LocalTime start{2026, 1, 1, 9, 0};
    Choices choices;
};

struct Plan {
    const Course* course = nullptr;
    int reading = 0;
    Range countRange;            // what the keeper may choose for the count; low == high: no choice
    bool countIsRepeats = false; // the count chosen is of repeats after the first treatment
    bool separateBath = false;   // a pond's short bath, in its own container
    std::vector<product::DoseRow> rows;
    std::vector<product::Amount> amounts;
    std::string amountLine; // what to measure for one treatment, every row
    std::vector<Step> steps;
};

// The readings a regimen's text gives (1 or 2).
int readings(const Regimen& regimen);

// The drug's name in the plan's words.
std::string drugName(Substance s, const Phrases& phrases);

Plan make(const Input& input, const Phrases& phrases);

// The plan as a calendar: timed steps with a reminder, checks as whole days,
// each UID stable for the same plan and step.
icalendar::Calendar calendar(const Plan& plan, std::string_view planId, std::string_view title,
                             std::string_view caution, const icalendar::UtcTime& stamp,
                             const Phrases& phrases);

} // namespace tarnovel::plan
