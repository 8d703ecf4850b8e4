#pragma once

#include "core/number.h"

#include <array>
#include <optional>
#include <span>

namespace tarnovel {

enum class ContainerKind { Aquarium, SquarePond, RoundPond };

// The measurements of one container kind, in the order the screens list them:
// aquarium width, length, height (inches); square pond width, length, depth
// (metres); round pond radius, depth (metres, the third unused).
struct Measurements {
    ContainerKind kind;
    std::array<float, 3> values{};

    std::span<const float> used() const {
        return {values.data(), kind == ContainerKind::RoundPond ? 2u : 3u};
    }
};

// Usable when every measurement of the kind is greater than 0.
bool usable(const Measurements& m);
bool usable(std::span<const float> values);

// Litres on a treatment screen: double for the aquarium and round pond,
// single for the square pond.
Number treatmentVolume(const Measurements& m);

// The calculators' own rules: litres for the aquarium (double), cubic metres
// for the square pond (single) and the round pond (double).
Number calculatorVolume(const Measurements& m);

// The ten output fields of a calculator, in display units.
struct CalculatorResult {
    Number litres, kilograms, cc, cm3, ml, grams, m3, qm, tonnes, mg;
};
CalculatorResult calculatorUnits(ContainerKind kind, Number volume);

// A dose row: volume in litres × factor ÷ divisor, multiplied first.
Number dose(Number volume, Operand factor, Operand divisor);

} // namespace tarnovel
