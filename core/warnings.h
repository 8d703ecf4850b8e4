#pragma once

#include <chrono>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// Warnings before a dose: the drug checked against the tank's conditions and
// what its log says was already given. A warning stands beside the figures
// and never changes one.
namespace tarnovel::warnings {

enum class Drug {
    Formalin,
    MalachiteGreen,
    PotassiumPermanganate,
    Trichlorfon,
    Salt,
    Oxytetracycline,
    Chlortetracycline,
    Nitrofurazone,
    Nifurpirinol,
    Furazolidone,
    Metronidazole,
    Dimetridazole,
    Acriflavine,
};

// What a treatment screen's drug option puts in the water (both for
// "mala_forma"); empty for an option that is no drug. Option names mean the
// same drug on every screen.
std::vector<Drug> drugsOf(std::string_view option);

enum class Route {
    Bath,           // a standing or prolonged bath
    ShortBath,      // up to an hour (formalin on ich and hebrakang, the permanganate dip)
    InFeed,         // mixed into the food: no drug in the water
    EmptyContainer, // disinfecting a container without fish
};
Route routeOf(std::string_view screen, std::string_view option);

// The tank's optional conditions; unknown counts as absent.
struct Conditions {
    bool pond = false;
    std::optional<double> temperature; // °C
    bool scaleless = false;
    bool shrimpOrSnails = false;
    bool livePlants = false;
    bool activatedCarbon = false;
    bool uvOrOzone = false;
};

using Day = std::chrono::sys_days;

// A treatment in the tank's log, or the one being planned: the screen, the
// option and the days it doses (at least one).
struct Course {
    std::string screen;
    std::string option;
    std::vector<Day> days;
};

enum class Level { Red, Amber };

struct Warning {
    Level level;
    // Names the text of the reason: "warning_<key>" in the warnings text file.
    std::string key;
    std::string source;
    bool operator==(const Warning&) const = default;
};

// Within n days means n days apart or fewer, counted between the nearest
// dosing days of the two courses.
inline constexpr int permanganateFormalinDays = 4, betweenDrugsDays = 10;

// Red first, then amber, each reason at most once.
std::vector<Warning> check(const Course& planned, const Conditions& tank, std::span<const Course> log);

} // namespace tarnovel::warnings
