// Anchor worm: a repeated Dipterex bath. The one drug is not chosen at
// start, so a press does nothing until the user picks it.
#include "core/regimens.h"
#include "treatment/diseases.h"

namespace tarnovel::diseases {

const TreatmentDefinition& nonsamor() {
    static const TreatmentDefinition d{
        .screen = {"nonsamor", "Anchor Worm", 10545, 10110, {}},
        .picture = {6720, 480, 3060, 1950},
        .buttonsTop = 3000,
        .options =
            {
                {"dipterex", "Dipterex", {240, 360}},
            },
        .drugs =
            {
                {"dipterex", regimens::nonsamor::dipterex, {"Text2", "Text4"}},
            },
        .advice =
            {
                {.top = 720,
                 .bullet = "Image1",
                 .leadIn = "Label12",
                 .first = "Text2",
                 .firstLeft = 2400,
                 .unit = "Label14",
                 .unitPlace = {4320, 600, 3900, 435},
                 .join = "Label16",
                 .joinLeft = 3240,
                 .second = "Text4",
                 .secondLeft = 3480},
            },
        .extras =
            {
                // Starts below the row's two-line instructions; its text opens
                // with the first-line indent of the page texts.
                {Kind::Label, "Label11", "Frame6", {1320, 1140, 7815, 2175}},
            },
        .caution = {"Frame2", {2280, 360, 3375, 1575}},
    };
    return d;
}

} // namespace tarnovel::diseases
