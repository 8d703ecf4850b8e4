#pragma once

#include "core/number.h"
#include "core/volume.h"

#include <optional>
#include <string_view>
#include <vector>

namespace tarnovel {

// The drugs the treatment screens dose.
enum class Substance {
    Formalin,
    MalachiteGreen,
    Salt,
    PotassiumPermanganate,
    Trichlorfon, // as Dipterex
    Nitrofurazone,
    Nifurpirinol,
    Chlortetracycline,
    Oxytetracycline,
    Acriflavine,
    Furazolidone,
    Metronidazole,
    Dimetridazole,
};

// The unit a figure is shown in: the first word of the text after its field.
enum class Unit { CC, Gram, Milligram, Kilogram };

// What a figure measures: formalin liquid as sold (37-40 %), the pure drug,
// or the product itself (Dipterex, whose trichlorfon content varies).
enum class AmountOf { FormalinAsSold, PureDrug, Product };

enum class DoseBasis {
    Water,      // the volume of the container, in litres
    FishWeight, // the weight of the fish, in kilograms; no volume
};

// A figure that stands alone, or one end of a range ("150 ถึง 200").
enum class Bound { Only, Low, High };

// figure = amount × factor ÷ divisor, multiplied first; the operand types
// decide whether the figure stays single (int16(n) keeps a single volume
// single, real(x) makes the figure double).
struct DoseRule {
    Substance substance;
    Unit unit;
    AmountOf of;
    Operand factor;
    Operand divisor;
    Bound bound = Bound::Only;
};

enum class CourseKind {
    ShortBath,     // minutes up to an hour, in a separate container
    ProlongedBath, // a fixed time, hours or days
    StandingBath, // the drug is left in ("แช่ตลอด", "สัปดาห์ละครั้ง")
    InFeed,       // mixed into the food
    ContainerDisinfection, // the emptied container, no fish
};

enum class WaterChange {
    None,           // the text names none
    Daily,          // "เปลี่ยนน้ำทุกวัน"
    AfterEachBath,  // "แล้วเปลี่ยนน้ำ"
    BeforeNextDose, // "เปลี่ยนน้ำบางส่วนก่อนแช่ยาครั้งต่อไป"
};

// What the text leaves to the keeper's judgement at the end of the course.
enum class Open {
    Nothing,
    Watch,     // "สังเกตอาการ": look at the fish afterwards
    MayRepeat, // "อาจต้องแช่ซ้ำ"
    IfNotBetter, // "หากยังไม่ดีขึ้น ... ซ้ำ": repeat only when the fish is no better
    UntilBetter, // "จนกว่าปลาจะดีขึ้น"
};

// Low to high as the text gives it; both 0 where the text gives nothing.
struct Range {
    int low = 0;
    int high = 0;

    bool given() const { return high > 0; }
    friend bool operator==(const Range&, const Range&) = default;
};

// One reading of a regimen's advice text, nothing more than the words say.
struct Course {
    CourseKind kind;
    Range bathMinutes{};  // how long each treatment lasts
    Range count{};        // treatments in the course
    Range intervalDays{}; // from the start of one treatment to the start of the next
    WaterChange water = WaterChange::None;
    Open open = Open::Nothing;
    Range repeats{}; // further treatments the text allows at the end
    int dose = -1;   // the one dose this reading is given with; -1: every dose
    bool toCleanWater = false; // "แล้วย้ายปลาไปไว้ในน้ำสะอาด" after each bath
};

// One drug option of one treatment screen.
struct Regimen {
    std::string_view screen; // the screen's form
    std::string_view option; // the drug option
    DoseBasis basis;
    std::vector<DoseRule> doses; // in the order the screen lists their figures
    std::vector<Course> courses; // the readings its advice text allows; the first is the default
};

// Why a press gives no figures.
enum class Refusal {
    None,
    InputError, // a measurement (or the weight) is not greater than 0
    OutOfRange, // a figure cannot be shown
};

// What one press computed: every figure, or the reason for none.
struct TreatmentOutcome {
    const Regimen* regimen = nullptr; // none: the volume alone
    Measurements measurements{ContainerKind::Aquarium, {}};
    float weight = 0.0f;
    Refusal refusal = Refusal::None;
    std::optional<Number> volume; // litres; none when dosed by weight or refused
    std::vector<Number> figures;  // one per dose of the regimen; empty when refused

    bool refused() const { return refusal != Refusal::None; }
};

// The treatment procedure after the drug and the container are chosen: the
// check (by weight only the weight, else every measurement of the kind),
// then every figure, then the range of each, the volume or weight first.
TreatmentOutcome treat(const Regimen* regimen, const Measurements& measurements, float weight);

} // namespace tarnovel
