/*
 * Turns a planned course's drug option into drugs and a route, then checks it against each logged
 * course and against the tank's conditions, collecting warnings. A plan with no drug, or one on an
 * empty container, returns no warnings. Each logged course is compared by the days between the
 * nearest dosing days of the two courses. The tank rules follow, and red warnings are moved ahead
 * of amber at the end.
 */
#include "core/warnings.h"

#include <algorithm>
#include <array>

namespace tarnovel::warnings {

namespace {

// Holds up to two drugs for an option; an unused slot stays empty and is skipped when read.
struct OptionDrugs {
    std::string_view option;
    std::array<std::optional<Drug>, 2> drugs;
};

// Looked up by exact option name, so "formalin" and "forma" both mean formalin; a name not listed
// means no drug.
constexpr std::array<OptionDrugs, 15> optionDrugs = {{
    {"formalin", {Drug::Formalin}},
    {"forma", {Drug::Formalin}},
    {"mala", {Drug::MalachiteGreen}},
    {"mala_forma", {Drug::MalachiteGreen, Drug::Formalin}},
    {"kmno", {Drug::PotassiumPermanganate}},
    {"dipterex", {Drug::Trichlorfon}},
    {"sodium", {Drug::Salt}},
    {"oxytetra", {Drug::Oxytetracycline}},
    {"chlotetra", {Drug::Chlortetracycline}},
    {"nitrofu", {Drug::Nitrofurazone}},
    {"nifu", {Drug::Nifurpirinol}},
    {"fura", {Drug::Furazolidone}},
    {"metro", {Drug::Metronidazole}},
    {"dime", {Drug::Dimetridazole}},
    {"acri", {Drug::Acriflavine}},
}};

bool has(const std::vector<Drug>& drugs, Drug d) {
    return std::find(drugs.begin(), drugs.end(), d) != drugs.end();
}

bool isAntibiotic(Drug d) {
    switch (d) {
    case Drug::Oxytetracycline:
    case Drug::Chlortetracycline:
    case Drug::Nitrofurazone:
    case Drug::Nifurpirinol:
    case Drug::Furazolidone:
    case Drug::Metronidazole:
    case Drug::Dimetridazole:
        return true;
    default:
        return false;
    }
}

// Salt is not counted as a drug between drugs: it is given beside others.
std::vector<Drug> withoutSalt(std::vector<Drug> drugs) {
    std::erase(drugs, Drug::Salt);
    std::sort(drugs.begin(), drugs.end());
    return drugs;
}

// Days between the nearest dosing days of two courses; 0 when they share a day.
int daysApart(const Course& a, const Course& b) {
    // Stays -1 when either course has no days, and the caller then skips the pair.
    int nearest = -1;
    for (Day x : a.days)
        for (Day y : b.days) {
            // Subtracting sys_days gives whole days; abs makes the order of the courses
            // irrelevant. Example: days 1 and 5 against day 8 give 7 and 3, so 3.
            const int d = std::abs(int((x - y).count()));
            if (nearest < 0 || d < nearest)
                nearest = d;
        }
    return nearest;
}

// Checks both directions, so x planned after y and y planned after x both match.
bool pairs(const std::vector<Drug>& a, const std::vector<Drug>& b, Drug x, Drug y) {
    return (has(a, x) && has(b, y)) || (has(a, y) && has(b, x));
}

} // namespace

// The first entry with this name wins.
std::vector<Drug> drugsOf(std::string_view option) {
    for (const OptionDrugs& o : optionDrugs)
        if (o.option == option) {
            std::vector<Drug> drugs;
            for (const auto& d : o.drugs)
                if (d)
                    drugs.push_back(*d);
            return drugs;
        }
    return {};
}

Route routeOf(std::string_view screen, std::string_view option) {
    // On the cyst screen every option is an empty container.
    if (screen == "cyst")
        return Route::EmptyContainer;
    if (screen == "hith" && option == "fura")
        return Route::InFeed;
    if ((screen == "ich" || screen == "hebrakang") && option == "formalin")
        return Route::ShortBath;
    if (screen == "hebpla" && option == "kmno")
        return Route::ShortBath;
    return Route::Bath;
}

std::vector<Warning> check(const Course& planned, const Conditions& tank, std::span<const Course> log) {
    std::vector<Warning> found;
    // The same level, key and source are added only once, even when several log entries raise
    // them.
    auto add = [&found](Level level, const char* key, const char* source) {
        Warning w{level, key, source};
        if (std::find(found.begin(), found.end(), w) == found.end())
            found.push_back(w);
    };
    const std::vector<Drug> drugs = drugsOf(planned.option);
    const Route route = routeOf(planned.screen, planned.option);
    // No fish in the container: nothing of the tank or its log applies.
    if (drugs.empty() || route == Route::EmptyContainer)
        return found;

    for (const Course& given : log) {
        const std::vector<Drug> before = drugsOf(given.option);
        const int apart = daysApart(planned, given);
        // A negative apart means one of the two courses has no dosing days.
        if (before.empty() || apart < 0 || routeOf(given.screen, given.option) == Route::EmptyContainer)
            continue;
        // A red pair warning for this log entry suppresses the amber between-drugs warning for the
        // same entry only.
        bool red = false;
        if (apart <= permanganateFormalinDays &&
            pairs(drugs, before, Drug::PotassiumPermanganate, Drug::Formalin)) {
            add(Level::Red, "permanganate_formalin", "K1, KMnO4 labels");
            red = true;
        }
        if (apart <= betweenDrugsDays && pairs(drugs, before, Drug::Metronidazole, Drug::Dimetridazole)) {
            add(Level::Red, "nitroimidazoles", "");
            red = true;
        }
        // Sorting makes the comparison ignore order. Salt alone becomes empty, so "sodium" beside
        // any drug raises no amber warning.
        const std::vector<Drug> a = withoutSalt(drugs), b = withoutSalt(before);
        if (!red && apart <= betweenDrugsDays && !a.empty() && !b.empty() && a != b)
            add(Level::Amber, "between_drugs", "pond product label");
    }

    // Only an in-feed course keeps the drug out of the water.
    const bool water = route != Route::InFeed;
    if (has(drugs, Drug::Formalin) && tank.temperature) {
        if (tank.pond && *tank.temperature > 27)
            add(Level::Red, "formalin_warm_pond", "F2");
        if (route == Route::ShortBath && *tank.temperature > 21)
            add(Level::Amber, "formalin_warm_bath", "F1");
    }
    if (has(drugs, Drug::Trichlorfon) && tank.shrimpOrSnails)
        add(Level::Red, "trichlorfon_crustaceans", "K3, EHC 132");
    if (has(drugs, Drug::MalachiteGreen) && tank.scaleless)
        add(Level::Amber, "malachite_scaleless", "API");
    if (has(drugs, Drug::Salt) && (tank.livePlants || tank.scaleless))
        add(Level::Amber, "salt_plants_scaleless", "S");
    if (water && tank.livePlants && std::any_of(drugs.begin(), drugs.end(), isAntibiotic))
        add(Level::Amber, "antibiotic_plants", "labels");
    if (water && (tank.activatedCarbon || tank.uvOrOzone))
        add(Level::Amber, "carbon_uv", "labels");

    // stable_partition keeps the order in which warnings were added within each level.
    std::stable_partition(found.begin(), found.end(), [](const Warning& w) { return w.level == Level::Red; });
    return found;
}

} // namespace tarnovel::warnings
