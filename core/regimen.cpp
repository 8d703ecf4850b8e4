/*
 * Runs one press of a treatment screen: checks the input, computes each dose figure from the
 * container's volume or the fish's weight, and refuses the whole outcome if any figure falls out
 * of range.
 */
#include "core/regimen.h"

namespace tarnovel {

TreatmentOutcome treat(const Regimen* regimen, const Measurements& measurements, float weight) {
    TreatmentOutcome out;
    out.regimen = regimen;
    out.measurements = measurements;
    out.weight = weight;

    const bool byWeight = regimen && regimen->basis == DoseBasis::FishWeight;
    const float weights[] = {weight};
    // With a null regimen, byWeight is false, so only the container's measurements are checked.
    if (!usable(byWeight ? std::span<const float>(weights) : measurements.used())) {
        out.refusal = Refusal::InputError;
        return out;
    }

    // Every figure is computed and checked before any is given out.
    const Number amount = byWeight ? singleNumber(weight) : treatmentVolume(measurements);
    std::vector<Number> figures;
    if (regimen)
        for (const DoseRule& rule : regimen->doses)
            figures.push_back(dose(amount, rule.factor, rule.divisor));
    // Each refusal returns before figures are moved into out, so a refused outcome keeps its
    // figures empty.
    if (!inRange(amount)) {
        out.refusal = Refusal::OutOfRange;
        return out;
    }
    for (const Number& n : figures) {
        if (!inRange(n)) {
            out.refusal = Refusal::OutOfRange;
            return out;
        }
    }
    if (!byWeight)
        out.volume = amount;
    out.figures = std::move(figures);
    return out;
}

} // namespace tarnovel
