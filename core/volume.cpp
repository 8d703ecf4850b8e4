#include "core/volume.h"

namespace tarnovel {

namespace {
// Every volume and dose shown depends on these exact values: pi stays 3.14
// and a cubic inch 0.016 litres, whatever a closer figure would give.
constexpr double litresPerCubicInch = 0.016;
constexpr double pi = 3.14;
constexpr double litresPerCubicMetre = 1000;
} // namespace

bool usable(std::span<const float> values) {
    for (float v : values)
        if (!(v > 0))
            return false;
    return true;
}

bool usable(const Measurements& m) {
    return usable(m.used());
}

// The products are taken in double precision in the order written, from the
// single-precision measurements, and the last digits shown depend on it: do
// not reorder or regroup them. The result is rounded once, at the end: to
// single precision for the square pond (up to 7 digits shown), kept double
// for the aquarium and the round pond.
Number treatmentVolume(const Measurements& m) {
    const double a = m.values[0], b = m.values[1], c = m.values[2];
    switch (m.kind) {
    case ContainerKind::Aquarium: // width a, length b, height c; length first
        return doubleNumber(((b * a) * c) * litresPerCubicInch);
    case ContainerKind::SquarePond: // width a, length b, depth c
        return singleNumber(((a * b) * c) * litresPerCubicMetre);
    case ContainerKind::RoundPond: // radius a, depth b; pi between the radii
        return doubleNumber((((a * pi) * a) * b) * litresPerCubicMetre);
    }
    return {};
}

// As above: double products in a fixed order, one rounding at the end, to
// single precision for the square pond.
Number calculatorVolume(const Measurements& m) {
    const double a = m.values[0], b = m.values[1], c = m.values[2];
    switch (m.kind) {
    case ContainerKind::Aquarium:
        return doubleNumber(((b * a) * c) * litresPerCubicInch);
    case ContainerKind::SquarePond:
        return singleNumber((b * a) * c);
    case ContainerKind::RoundPond:
        return doubleNumber(((a * pi) * a) * b);
    }
    return {};
}

CalculatorResult calculatorUnits(ContainerKind kind, Number v) {
    CalculatorResult r;
    if (kind == ContainerKind::Aquarium) { // v in litres
        r.litres = v;
        r.cc = multiply(v, int16(1000));
        r.m3 = divide(v, int16(1000));
        r.mg = multiply(multiply(v, int16(1000)), int16(1000));
    } else { // v in cubic metres
        r.litres = multiply(v, int16(1000));
        r.cc = multiply(v, int32(1000000));
        r.m3 = v;
        r.mg = multiply(multiply(v, int32(1000000)), int16(1000));
    }
    r.kilograms = r.litres;
    r.cm3 = r.ml = r.grams = r.cc;
    r.qm = r.tonnes = r.m3;
    return r;
}

// Product first, then quotient, each rounded to its precision: the doses
// shown depend on this order.
Number dose(Number volume, Operand factor, Operand divisor) {
    return divide(multiply(volume, factor), divisor);
}

} // namespace tarnovel
