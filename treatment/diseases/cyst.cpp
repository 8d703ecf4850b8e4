// Cysts under the skin: no drug reaches the parasite, so the one dose is
// Formalin for disinfecting the emptied container.
#include "core/regimens.h"
#include "treatment/diseases.h"

namespace tarnovel::diseases {

const TreatmentDefinition& cyst() {
    static const TreatmentDefinition d{
        .screen = {"cyst", "Cyst Under Skin", 10545, 10110, {"Menufile", "menuprt", "menuexit"}},
        .picture = {6720, 480, 3060, 2310},
        .buttonsTop = 3240,
        .options =
            {
                {"formalin", "Formalin (37-40%)", {240, 360}, true},
            },
        .drugs =
            {
                {"formalin", regimens::cyst::formalin, {"Text1"}},
            },
        .advice =
            {
                {.top = 840,
                 .bullet = "Image1",
                 .leadIn = "Label11",
                 .first = "Text1",
                 .firstLeft = 3840,
                 .unit = "Label13",
                 .unitPlace = {4680, 720, 3735, 495}},
            },
        .extras =
            {
                // Its text opens with an empty line.
                {Kind::Label, "Label12", "Frame6", {1920, 1440, 5175, 1695}},
            },
        .caution = {"Frame2", {2280, 360, 3375, 1575}},
    };
    return d;
}

} // namespace tarnovel::diseases
