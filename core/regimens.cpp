#include "core/regimens.h"

#include <array>

namespace tarnovel::regimens {

namespace {

constexpr int hour = 60, day = 24 * hour;

using S = Substance;

DoseRule formalinCC(Operand factor, Operand divisor, Bound bound = Bound::Only) {
    return {S::Formalin, Unit::CC, AmountOf::FormalinAsSold, factor, divisor, bound};
}
DoseRule dipterexGrams(Operand factor, Operand divisor, Bound bound) {
    return {S::Trichlorfon, Unit::Gram, AmountOf::Product, factor, divisor, bound};
}
DoseRule pure(S substance, Unit unit, Operand factor, Operand divisor, Bound bound = Bound::Only) {
    return {substance, unit, AmountOf::PureDrug, factor, divisor, bound};
}

constexpr Bound low = Bound::Low, high = Bound::High;

// "ติดต่อกัน n-m วัน เปลี่ยนน้ำทุกวัน และแช่ยาวันเว้นวันจนกว่าปลาจะดีขึ้น": a
// run of daily baths, or a bath every other day until the fish is better.
// Either way the text treats until the fish is better, so the run of daily
// baths too ends with the fish checked, not with the course closed.
std::vector<Course> dailyOrEveryOtherDay(CourseKind kind, int minutes, Range days) {
    return {
        {.kind = kind,
         .bathMinutes = {minutes, minutes},
         .count = days,
         .intervalDays = {1, 1},
         .water = WaterChange::Daily,
         .open = Open::UntilBetter},
        {.kind = kind,
         .bathMinutes = {minutes, minutes},
         .intervalDays = {2, 2},
         .water = WaterChange::Daily,
         .open = Open::UntilBetter},
    };
}

// One bath of a fixed time, then what the text leaves open.
Course once(int minutes, Open open = Open::Nothing, CourseKind kind = CourseKind::ProlongedBath) {
    return {.kind = kind, .bathMinutes = {minutes, minutes}, .count = {1, 1}, .open = open};
}

} // namespace

// Dose rules: today's factors and divisors, in the screens' order of fields.
// Courses: each screen's advice text, quoted beside it.

namespace ich {
// "CC แช่นาน 1 ชั่วโมง ติดต่อกัน 3-5 วัน เปลี่ยนน้ำทุกวัน และแช่ยาวันเว้นวันจนกว่าปลาจะดีขึ้น"
const Regimen formalin{"ich",
                       "formalin",
                       DoseBasis::Water,
                       {formalinCC(int16(150), int16(1000), low), formalinCC(int16(200), int16(1000), high)},
                       dailyOrEveryOtherDay(CourseKind::ShortBath, hour, {3, 5})};
// "กรัม แช่นาน 24 ชั่วโมง ติดต่อกันประมาณ 7 วัน เปลี่ยนน้ำทุกวัน และแช่ยาวันเว้นวันจนกว่าปลาจะดีขึ้น"
const Regimen mala{"ich",
                   "mala",
                   DoseBasis::Water,
                   {pure(S::MalachiteGreen, Unit::Gram, real(0.15), int16(1000))},
                   dailyOrEveryOtherDay(CourseKind::ProlongedBath, day, {7, 7})};
// "... ขนาด [g] กรัม และ Formalin ขนาด [CC] CC แช่นาน 24 ชั่วโมง ติดต่อกัน 3-7 วัน
// เปลี่ยนน้ำทุกวัน แช่ยาวันเว้นวันจนดีขึ้น"
const Regimen mala_forma{
    "ich",
    "mala_forma",
    DoseBasis::Water,
    {pure(S::MalachiteGreen, Unit::Gram, real(0.15), int16(1000)), formalinCC(int16(25), int16(1000))},
    dailyOrEveryOtherDay(CourseKind::ProlongedBath, day, {3, 7})};
} // namespace ich

namespace in_pa1 {
// "CC แช่ปลาไว้นาน 24 ชั่วโมงแล้วเปลี่ยนน้ำใหม่ หากปลายังไม่ดีขึ้นให้เปลี่ยนน้ำอีกครั้งแล้วใส่ยาซ้ำ"
const Regimen formalin{"in_pa1",
                       "formalin",
                       DoseBasis::Water,
                       {formalinCC(int16(30), int16(1000), low), formalinCC(int16(40), int16(1000), high)},
                       {{.kind = CourseKind::ProlongedBath,
                         .bathMinutes = {day, day},
                         .count = {1, 1},
                         .water = WaterChange::AfterEachBath,
                         .open = Open::IfNotBetter}}};
// "กิโลกรัม แช่ไว้นาน 24 ชั่วโมง ติดต่อกัน 2-3 วัน ระหว่างนั้นเปลี่ยนน้ำใหม่ทุกวันแล้วแช่ซ้ำจนกว่าปลาจะดีขึ้น"
const Regimen sodium{"in_pa1",
                     "sodium",
                     DoseBasis::Water,
                     {pure(S::Salt, Unit::Kilogram, int16(5), int16(1000), low),
                      pure(S::Salt, Unit::Kilogram, int16(10), int16(1000), high)},
                     {{.kind = CourseKind::ProlongedBath,
                       .bathMinutes = {day, day},
                       .count = {2, 3},
                       .intervalDays = {1, 1},
                       .water = WaterChange::Daily,
                       .open = Open::UntilBetter}}};
} // namespace in_pa1

namespace hebrakang {
// "CC แช่นาน 1 ชั่วโมง ติดต่อกัน 2-3 วัน เปลี่ยนน้ำทุกวัน และแช่ยาวันเว้นวันจนกว่าปลาจะดีขึ้น"
const Regimen formalin{"hebrakang",
                       "formalin",
                       DoseBasis::Water,
                       {formalinCC(int16(150), int16(1000), low), formalinCC(int16(200), int16(1000), high)},
                       dailyOrEveryOtherDay(CourseKind::ShortBath, hour, {2, 3})};
} // namespace hebrakang

namespace blood {
// "CC แช่ปลาไว้นาน 48 ชั่วโมง หากแช่แล้วปลายังไม่ดีขึ้น ให้เปลี่ยนน้ำและพักปลาไว้ 1 วัน
// จากนั้นจึงใส่ยาซ้ำได้อีก 1-2 ครั้ง": two days' bath and a day's rest between.
const Regimen formalin{"blood",
                       "formalin",
                       DoseBasis::Water,
                       {formalinCC(int16(25), int16(1000), low), formalinCC(int16(40), int16(1000), high)},
                       {{.kind = CourseKind::ProlongedBath,
                         .bathMinutes = {2 * day, 2 * day},
                         .count = {1, 1},
                         .intervalDays = {3, 3},
                         .water = WaterChange::AfterEachBath,
                         .open = Open::IfNotBetter,
                         .repeats = {1, 2}}}};
// "กิโลกรัม แช่ไว้นาน 48 ชั่วโมงแล้วสังเกตอาการ หากยังไม่ดีขึ้นให้แช่ซ้ำอีก 2-3 ครั้งตามอาการของปลา"
const Regimen sodium{"blood",
                     "sodium",
                     DoseBasis::Water,
                     {pure(S::Salt, Unit::Kilogram, int16(5), int16(1000), low),
                      pure(S::Salt, Unit::Kilogram, int16(10), int16(1000), high)},
                     {{.kind = CourseKind::ProlongedBath,
                       .bathMinutes = {2 * day, 2 * day},
                       .count = {1, 1},
                       .open = Open::IfNotBetter,
                       .repeats = {2, 3}}}};
} // namespace blood

namespace pingsai {
// "CC แช่ปลาไว้นาน 24 ชั่วโมงแล้วเปลี่ยนน้ำใหม่ หากปลายังไม่ดีขึ้นให้เปลี่ยนน้ำอีกครั้งแล้วแช่ยาซ้ำ"
const Regimen formalin{"pingsai",
                       "formalin",
                       DoseBasis::Water,
                       {formalinCC(int16(25), int16(1000), low), formalinCC(int16(40), int16(1000), high)},
                       {{.kind = CourseKind::ProlongedBath,
                         .bathMinutes = {day, day},
                         .count = {1, 1},
                         .water = WaterChange::AfterEachBath,
                         .open = Open::IfNotBetter}}};
// Fractional factors: the figures are double even for a square pond.
// "กรัม แช่ไว้นาน 24 ชั่วโมง ติดต่อกัน 1-2 วัน ระหว่างนั้นเปลี่ยนน้ำใหม่ทุกวัน"
const Regimen dipterex{
    "pingsai",
    "dipterex",
    DoseBasis::Water,
    {dipterexGrams(real(0.25), int16(1000), low), dipterexGrams(real(0.5), int16(1000), high)},
    {{.kind = CourseKind::ProlongedBath,
      .bathMinutes = {day, day},
      .count = {1, 2},
      .intervalDays = {1, 1},
      .water = WaterChange::Daily}}};
} // namespace pingsai

namespace mucus {
// "CC ไว้นาน 48 ชั่วโมง"
const Regimen formalin{"mucus",
                       "formalin",
                       DoseBasis::Water,
                       {formalinCC(int16(25), int16(1000), low), formalinCC(int16(40), int16(1000), high)},
                       {once(2 * day)}};
// "กรัม ไว้นาน 24 ชั่วโมง"
const Regimen kmno{"mucus",
                   "kmno",
                   DoseBasis::Water,
                   {pure(S::PotassiumPermanganate, Unit::Gram, int16(1), int16(1000), low),
                    pure(S::PotassiumPermanganate, Unit::Gram, int16(3), int16(1000), high)},
                   {once(day)}};
// "กิโลกรัม ไว้นาน 48 ชั่วโมง"
const Regimen sodium{"mucus",
                     "sodium",
                     DoseBasis::Water,
                     {pure(S::Salt, Unit::Kilogram, int16(4), int16(1000), low),
                      pure(S::Salt, Unit::Kilogram, int16(10), int16(1000), high)},
                     {once(2 * day)}};
} // namespace mucus

namespace cyst {
// "แช่ภาชนะที่ใช้เลี้ยงด้วย Formalin ... CC แช่ไว้ 1 วัน แล้วถ่ายน้ำทิ้ง ตากภาชนะให้แห้งสนิท"
const Regimen formalin{"cyst",
                       "formalin",
                       DoseBasis::Water,
                       {formalinCC(int16(200), int16(1000))},
                       {{.kind = CourseKind::ContainerDisinfection,
                         .bathMinutes = {day, day},
                         .count = {1, 1},
                         .water = WaterChange::AfterEachBath}}};
} // namespace cyst

namespace hebpla {
// The short bath is dosed per litre (0.05 to 0.1 gram), hence the divisor
// 10; the low end's fraction makes it double.
// "กรัม แช่นานประมาณ 15-30 นาที แล้วย้ายปลาไปไว้ในน้ำสะอาด"
const Regimen kmno{
    "hebpla",
    "kmno",
    DoseBasis::Water,
    {pure(S::PotassiumPermanganate, Unit::Gram, real(0.5), int16(10), low),
     pure(S::PotassiumPermanganate, Unit::Gram, int16(1), int16(10), high)},
    {{.kind = CourseKind::ShortBath, .bathMinutes = {15, 30}, .count = {1, 1}, .toCleanWater = true}}};
// "กรัม แช่ไว้นาน 24 ชั่วโมงแล้วเปลี่ยนน้ำ อาจต้องแช่ซ้ำอีกครั้ง"
const Regimen dipterex{
    "hebpla",
    "dipterex",
    DoseBasis::Water,
    {dipterexGrams(real(0.5), int16(1000), low), dipterexGrams(real(0.75), int16(1000), high)},
    {{.kind = CourseKind::ProlongedBath,
      .bathMinutes = {day, day},
      .count = {1, 1},
      .water = WaterChange::AfterEachBath,
      .open = Open::MayRepeat,
      .repeats = {1, 1}}}};
} // namespace hebpla

namespace madpla {
// "กรัม แช่สัปดาห์ละครั้ง ติดต่อกันประมาณ 3-5 สัปดาห์ และเปลี่ยนน้ำบางส่วนก่อนแช่ยาครั้งต่อไปทุกครั้ง"
const Regimen dipterex{
    "madpla",
    "dipterex",
    DoseBasis::Water,
    {dipterexGrams(real(0.25), int16(1000), low), dipterexGrams(real(0.5), int16(1000), high)},
    {{.kind = CourseKind::StandingBath,
      .count = {3, 5},
      .intervalDays = {7, 7},
      .water = WaterChange::BeforeNextDose}}};
} // namespace madpla

namespace nonsamor {
// "กรัม แช่ไว้ 24 ชั่วโมงแล้วเปลี่ยนน้ำ พัก 3-5 วันแล้วแช่ซ้ำอีก 2-3 ครั้ง และคอยสังเกตอาการปลา":
// the first bath and 2-3 more, each a day's bath and 3-5 days' rest after it.
const Regimen dipterex{
    "nonsamor",
    "dipterex",
    DoseBasis::Water,
    {dipterexGrams(real(0.35), int16(1000), low), dipterexGrams(real(0.5), int16(1000), high)},
    {{.kind = CourseKind::ProlongedBath,
      .bathMinutes = {day, day},
      .count = {3, 4},
      .intervalDays = {4, 6},
      .water = WaterChange::AfterEachBath,
      .open = Open::Watch}}};
} // namespace nonsamor

namespace hith {
// Milligrams per kilogram of fish, in single precision.
// "ผสม Furazolidone วันละ [..] มิลลิกรัม ลงในอาหารที่ให้ปลากินในแต่ละวัน ติดต่อกัน 7-10 วัน และสังเกตว่าแผลลุกลามหรือไม่"
const Regimen fura{
    "hith",
    "fura",
    DoseBasis::FishWeight,
    {pure(S::Furazolidone, Unit::Milligram, single(70), single(1))},
    {{.kind = CourseKind::InFeed, .count = {7, 10}, .intervalDays = {1, 1}, .open = Open::Watch}}};
// "มิลลิกรัม โดยแช่ตลอด อาจต้องแช่ซ้ำ และสังเกตว่าแผลลุกลามหรือไม่"
const Regimen metro{"hith",
                    "metro",
                    DoseBasis::Water,
                    {pure(S::Metronidazole, Unit::Milligram, real(7.5), int16(1))},
                    {{.kind = CourseKind::StandingBath, .count = {1, 1}, .open = Open::MayRepeat}}};
// Two doses, each its own reading: "[5] มิลลิกรัม ไว้นาน 48 ชั่วโมง และสังเกตว่าแผลลุกลามหรือไม่"
// or "[40] มิลลิกรัม โดยแช่ตลอด อาจต้องแช่ซ้ำ และสังเกตว่าแผลลุกลามหรือไม่".
const Regimen dime{"hith",
                   "dime",
                   DoseBasis::Water,
                   {pure(S::Dimetridazole, Unit::Milligram, int16(5), int16(1)),
                    pure(S::Dimetridazole, Unit::Milligram, int16(40), int16(1))},
                   {{.kind = CourseKind::ProlongedBath,
                     .bathMinutes = {2 * day, 2 * day},
                     .count = {1, 1},
                     .open = Open::Watch,
                     .dose = 0},
                    {.kind = CourseKind::StandingBath, .count = {1, 1}, .open = Open::MayRepeat, .dose = 1}}};
} // namespace hith

namespace toadan {
// "CC ไว้นาน 24 ชั่วโมง และสังเกตอาการประกอบ"
const Regimen forma{"toadan",
                    "forma",
                    DoseBasis::Water,
                    {formalinCC(int16(40), int16(1000), low), formalinCC(int16(50), int16(1000), high)},
                    {once(day, Open::Watch)}};
// "กรัม ไว้นาน 24 ชั่วโมง และสังเกตอาการประกอบ"
const Regimen kmno{"toadan",
                   "kmno",
                   DoseBasis::Water,
                   {pure(S::PotassiumPermanganate, Unit::Gram, int16(1), int16(1000), low),
                    pure(S::PotassiumPermanganate, Unit::Gram, int16(3), int16(1000), high)},
                   {once(day, Open::Watch)}};
// 0.4 milligram per litre, kept as two whole numbers so a pond's dose stays single.
// "มิลลิกรัม ไว้นาน 15-30 นาที อาจต้องแช่ยาซ้ำ โดยดูจากอาการ"
const Regimen acri{
    "toadan",
    "acri",
    DoseBasis::Water,
    {pure(S::Acriflavine, Unit::Milligram, int16(2), int16(5))},
    {{.kind = CourseKind::ShortBath, .bathMinutes = {15, 30}, .count = {1, 1}, .open = Open::MayRepeat}}};
} // namespace toadan

namespace {
// "ไว้นาน 5 วัน อาจต้องแช่ซ้ำ สังเกตอาการประกอบ"
std::vector<Course> fiveDaysMayRepeat() {
    return {once(5 * day, Open::MayRepeat)};
}
// "ไว้นานประมาณ 2-3 วัน แล้วสังเกตอาการ"
std::vector<Course> twoToThreeDaysThenWatch() {
    return {{.kind = CourseKind::ProlongedBath,
             .bathMinutes = {2 * day, 3 * day},
             .count = {1, 1},
             .open = Open::Watch}};
}
// "ไว้นาน 1-2 วัน โดยแช่ติดต่อกัน n-m ครั้ง": each bath follows the last.
std::vector<Course> oneToTwoDaysInARow(Range count) {
    return {{.kind = CourseKind::ProlongedBath,
             .bathMinutes = {day, 2 * day},
             .count = count,
             .intervalDays = {1, 2}}};
}
} // namespace

namespace wound {
// "มิลลิกรัม ไว้นานประมาณ 2-3 วัน แล้วสังเกตอาการ"
const Regimen nitrofu{"wound",
                      "nitrofu",
                      DoseBasis::Water,
                      {pure(S::Nitrofurazone, Unit::Milligram, int16(1), int16(1), low),
                       pure(S::Nitrofurazone, Unit::Milligram, int16(2), int16(1), high)},
                      twoToThreeDaysThenWatch()};
// "มิลลิกรัม ไว้นาน 1-2 วัน โดยแช่ยาติดต่อกัน 3-5 ครั้ง"
const Regimen oxytetra{"wound",
                       "oxytetra",
                       DoseBasis::Water,
                       {pure(S::Oxytetracycline, Unit::Milligram, int16(10), int16(1), low),
                        pure(S::Oxytetracycline, Unit::Milligram, int16(20), int16(1), high)},
                       oneToTwoDaysInARow({3, 5})};
// "มิลลิกรัม ไว้นาน 5 วัน อาจต้องแช่ซ้ำ สังเกตอาการประกอบ"
const Regimen chlotetra{"wound",
                        "chlotetra",
                        DoseBasis::Water,
                        {pure(S::Chlortetracycline, Unit::Milligram, int16(10), int16(1), low),
                         pure(S::Chlortetracycline, Unit::Milligram, int16(20), int16(1), high)},
                        fiveDaysMayRepeat()};
} // namespace wound

namespace finrot {
// "กรัม ไว้นานประมาณ 2-3 วัน แล้วสังเกตอาการ"
const Regimen nitrofu{"finrot",
                      "nitrofu",
                      DoseBasis::Water,
                      {pure(S::Nitrofurazone, Unit::Gram, int16(1), int16(1000), low),
                       pure(S::Nitrofurazone, Unit::Gram, int16(2), int16(1000), high)},
                      twoToThreeDaysThenWatch()};
// Fractional factors: double precision even from a pond's single volume.
// "มิลลิกรัม ไว้นาน 5 วัน อาจต้องแช่ซ้ำ สังเกตอาการประกอบ"
const Regimen nifu{"finrot",
                   "nifu",
                   DoseBasis::Water,
                   {pure(S::Nifurpirinol, Unit::Milligram, real(0.1), int16(1), low),
                    pure(S::Nifurpirinol, Unit::Milligram, real(0.2), int16(1), high)},
                   fiveDaysMayRepeat()};
// "มิลลิกรัม ไว้นาน 5 วัน อาจต้องแช่ซ้ำ สังเกตอาการประกอบ"
const Regimen chlotetra{"finrot",
                        "chlotetra",
                        DoseBasis::Water,
                        {pure(S::Chlortetracycline, Unit::Milligram, int16(10), int16(1), low),
                         pure(S::Chlortetracycline, Unit::Milligram, int16(20), int16(1), high)},
                        fiveDaysMayRepeat()};
} // namespace finrot

namespace stomach {
// "มิลลิกรัม ไว้นาน 1-2 วัน โดยแช่ติดต่อกัน 4-5 ครั้ง"
const Regimen oxytetra{"stomach",
                       "oxytetra",
                       DoseBasis::Water,
                       {pure(S::Oxytetracycline, Unit::Milligram, int16(10), int16(1), low),
                        pure(S::Oxytetracycline, Unit::Milligram, int16(20), int16(1), high)},
                       oneToTwoDaysInARow({4, 5})};
} // namespace stomach

std::span<const Regimen* const> all() {
    static constexpr std::array<const Regimen*, 31> every{
        &ich::formalin,       &ich::mala,        &ich::mala_forma,    &in_pa1::formalin,  &in_pa1::sodium,
        &hebrakang::formalin, &blood::formalin,  &blood::sodium,      &pingsai::formalin, &pingsai::dipterex,
        &mucus::formalin,     &mucus::kmno,      &mucus::sodium,      &cyst::formalin,    &hebpla::kmno,
        &hebpla::dipterex,    &madpla::dipterex, &nonsamor::dipterex, &hith::fura,        &hith::metro,
        &hith::dime,          &toadan::forma,    &toadan::kmno,       &toadan::acri,      &wound::nitrofu,
        &wound::oxytetra,     &wound::chlotetra, &finrot::nitrofu,    &finrot::nifu,      &finrot::chlotetra,
        &stomach::oxytetra,
    };
    return every;
}

const Regimen* find(std::string_view screen, std::string_view option) {
    for (const Regimen* r : all())
        if (r->screen == screen && r->option == option)
            return r;
    return nullptr;
}

} // namespace tarnovel::regimens
