// The numeric core alone, for regressions: absolute time per operation.
#include "core/measurement.h"
#include "core/number.h"
#include "core/volume.h"

#include <benchmark/benchmark.h>

using namespace tarnovel;

namespace {

// Shortest input, two digits and nothing else, the baseline for the other reading cases.
void readPlain(benchmark::State& state) {
    const std::u16string text = u"24";
    for (auto _ : state)
        benchmark::DoNotOptimize(readMeasurement(text));
}
BENCHMARK(readPlain);

// Leading blanks, blanks between digits, a decimal point, an exponent and trailing letters all in
// one text, so the reader meets each of them in a single call.
void readWithBlanksAndExponent(benchmark::State& state) {
    const std::u16string text = u"  1 2.5 e-1 cm";
    for (auto _ : state)
        benchmark::DoNotOptimize(readMeasurement(text));
}
BENCHMARK(readWithBlanksAndExponent);

// Text that starts with an ampersand prefix instead of a digit.
void readHexadecimal(benchmark::State& state) {
    const std::u16string text = u"&H1F";
    for (auto _ : state)
        benchmark::DoNotOptimize(readMeasurement(text));
}
BENCHMARK(readHexadecimal);

// Text with no digits at all, timing the case where nothing numeric is present.
void readNoNumber(benchmark::State& state) {
    const std::u16string text = u"abc";
    for (auto _ : state)
        benchmark::DoNotOptimize(readMeasurement(text));
}
BENCHMARK(readNoNumber);

void volumeAquarium(benchmark::State& state) {
    Measurements m{ContainerKind::Aquarium, {24, 12, 16}};
    for (auto _ : state) {
        // Passing m through DoNotOptimize each round makes the compiler treat it as possibly
        // changed, so treatmentVolume cannot be hoisted out of the loop or folded to a constant.
        // The other volume and dose cases repeat this for the same reason.
        benchmark::DoNotOptimize(m);
        benchmark::DoNotOptimize(treatmentVolume(m));
    }
}
BENCHMARK(volumeAquarium);

void volumeSquarePond(benchmark::State& state) {
    // Same volume path with a square pond and non-integer sides of 1.1.
    Measurements m{ContainerKind::SquarePond, {1.1f, 1.1f, 1.1f}};
    for (auto _ : state) {
        benchmark::DoNotOptimize(m);
        benchmark::DoNotOptimize(treatmentVolume(m));
    }
}
BENCHMARK(volumeSquarePond);

void checkMeasurements(benchmark::State& state) {
    // A round pond given only two measurements, timing usable on its own.
    Measurements m{ContainerKind::RoundPond, {1, 1}};
    for (auto _ : state) {
        benchmark::DoNotOptimize(m);
        benchmark::DoNotOptimize(usable(m));
    }
}
BENCHMARK(checkMeasurements);

void calculatorAllUnits(benchmark::State& state) {
    Measurements m{ContainerKind::SquarePond, {2, 1, 0.5f}};
    for (auto _ : state) {
        benchmark::DoNotOptimize(m);
        // calculatorUnits is applied to the result of calculatorVolume, and both calls sit inside
        // the timed loop.
        benchmark::DoNotOptimize(calculatorUnits(m.kind, calculatorVolume(m)));
    }
}
BENCHMARK(calculatorAllUnits);

void doseWholeFactor(benchmark::State& state) {
    Number volume = singleNumber(1331);
    for (auto _ : state) {
        benchmark::DoNotOptimize(volume);
        // Integer factors 150 and 1000 against a single-precision volume of 1331.
        benchmark::DoNotOptimize(dose(volume, int16(150), int16(1000)));
    }
}
BENCHMARK(doseWholeFactor);

void doseFractionalFactor(benchmark::State& state) {
    Number volume = doubleNumber(73.728);
    for (auto _ : state) {
        benchmark::DoNotOptimize(volume);
        // Same dose, but with the factor as a real 0.15 and a double volume, for comparison with
        // the whole-factor case.
        benchmark::DoNotOptimize(dose(volume, real(0.15), int16(1000)));
    }
}
BENCHMARK(doseFractionalFactor);

void formatDouble(benchmark::State& state) {
    // A double with many significant digits.
    const Number n = doubleNumber(0.0110592);
    for (auto _ : state)
        benchmark::DoNotOptimize(formatGeneral(n));
}
BENCHMARK(formatDouble);

void formatSingle(benchmark::State& state) {
    const Number n = singleNumber(199.65);
    for (auto _ : state)
        benchmark::DoNotOptimize(formatGeneral(n));
}
BENCHMARK(formatSingle);

void formatWhole(benchmark::State& state) {
    // A double that holds a whole value, 3140.
    const Number n = doubleNumber(3140);
    for (auto _ : state)
        benchmark::DoNotOptimize(formatGeneral(n));
}
BENCHMARK(formatWhole);

void formatExponent(benchmark::State& state) {
    // A magnitude of 1.5e20, far beyond the other format cases.
    const Number n = doubleNumber(1.5e20);
    for (auto _ : state)
        benchmark::DoNotOptimize(formatGeneral(n));
}
BENCHMARK(formatExponent);

// One treatment-screen press without Qt: read three fields, compute the
// volume and two doses, format all three.
void wholePress(benchmark::State& state) {
    const std::u16string w = u"24", l = u"12", h = u"16";
    for (auto _ : state) {
        // All three fields are read inside the loop, so parsing is timed as part of each press.
        Measurements m{ContainerKind::Aquarium, {readMeasurement(w), readMeasurement(l), readMeasurement(h)}};
        // Reports an error for the run if the three readings do not describe a usable container.
        if (!usable(m))
            state.SkipWithError("unusable");
        const Number v = treatmentVolume(m);
        benchmark::DoNotOptimize(formatGeneral(v));
        // Both doses use divisor 1000, with factors 150 and 200.
        benchmark::DoNotOptimize(formatGeneral(dose(v, int16(150), int16(1000))));
        benchmark::DoNotOptimize(formatGeneral(dose(v, int16(200), int16(1000))));
    }
}
BENCHMARK(wholePress);

} // namespace

// Supplies main, which runs every function registered with BENCHMARK above.
BENCHMARK_MAIN();
