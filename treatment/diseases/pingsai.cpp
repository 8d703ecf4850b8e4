// Clear leeches: a Formalin bath or a Dipterex bath, each as a range.
#include "core/regimens.h"
#include "treatment/diseases.h"

namespace tarnovel::diseases {

// Returns the leech screen's definition, a single static shared by callers.
const TreatmentDefinition& pingsai() {
    // Both rows sit further right than on the tick screens: first at 2880, join at 3720, second at
    // 3960, unit at 4800, the same 840, 240, 840 steps. Each unit label starts 120 above its row,
    // 840 against 960 and 1800 against 1920. Only Formalin starts chosen; Dipterex gives its own
    // width, 1815, and height, 375.
    static const TreatmentDefinition d{
        .screen = {"pingsai", "Leeches", 10545, 10110, {}},
        .picture = {6720, 480, 3060, 2265},
        .buttonsTop = 3120,
        .options =
            {
                {"formalin", "Formalin (37-40%)", {240, 360}, true},
                {"dipterex", "Dipterex", {240, 960, 1815, 375}},
            },
        .drugs =
            {
                {"formalin", regimens::pingsai::formalin, {"Text1", "Text3"}},
                {"dipterex", regimens::pingsai::dipterex, {"Text2", "Text4"}},
            },
        .advice =
            {
                {.top = 960,
                 .bullet = "Image1",
                 .leadIn = "Label11",
                 .first = "Text1",
                 .firstLeft = 2880,
                 .unit = "Label13",
                 .unitPlace = {4800, 840, 3255, 735},
                 .join = "Label15",
                 .joinLeft = 3720,
                 .second = "Text3",
                 .secondLeft = 3960},
                {.top = 1920,
                 .bullet = "Image2",
                 .leadIn = "Label12",
                 .first = "Text2",
                 .firstLeft = 2880,
                 .unit = "Label14",
                 .unitPlace = {4800, 1800, 3660, 435},
                 .join = "Label16",
                 .joinLeft = 3720,
                 .second = "Text4",
                 .secondLeft = 3960},
            },
        .caution = {"Frame6", {240, 2400, 8895, 855}},
    };
    // Callers get the same object on every call.
    return d;
}

} // namespace tarnovel::diseases
