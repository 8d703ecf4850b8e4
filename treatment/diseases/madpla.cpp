// Fish fleas: a weekly Dipterex bath. The one drug is not chosen at start,
// so a press does nothing until the user picks it.
#include "core/regimens.h"
#include "treatment/diseases.h"

namespace tarnovel::diseases {

const TreatmentDefinition& madpla() {
    static const TreatmentDefinition d{
        .screen = {"madpla", "Fish Cemis", 10545, 10110, {}},
        .picture = {6720, 480, 3060, 2925},
        .buttonsTop = 3480,
        .options =
            {
                {"dipterex", "Dipterex", {240, 360}},
            },
        .drugs =
            {
                {"dipterex", regimens::madpla::dipterex, {"Text2", "Text4"}},
            },
        .advice =
            {
                {.top = 720,
                 .bullet = "Image1",
                 .leadIn = "Label12",
                 .first = "Text2",
                 .firstLeft = 2400,
                 .unit = "Label14",
                 .unitPlace = {4320, 600, 4380, 435},
                 .join = "Label16",
                 .joinLeft = 3240,
                 .second = "Text4",
                 .secondLeft = 3480},
            },
        .extras =
            {
                // Its first line is indented by leading blanks in the text.
                {Kind::Label, "Label11", "Frame6", {1320, 1320, 6855, 1695}},
            },
        .caution = {"Frame2", {2280, 360, 3375, 1575}},
    };
    return d;
}

} // namespace tarnovel::diseases
