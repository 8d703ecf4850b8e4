// Bell ticks: one Formalin bath, as a range.
#include "core/regimens.h"
#include "treatment/diseases.h"

namespace tarnovel::diseases {

// Returns the bell tick screen's definition, built on first use.
const TreatmentDefinition& hebrakang() {
    // The single Formalin drug fills Text1 as the low end and Text2 as the high end, the same pair
    // its one advice row names as first and second. With only one option, the trailing true
    // chooses Formalin when the screen opens, so the user need not pick it before a press.
    static const TreatmentDefinition d{
        .screen = {"hebrakang", "Ticks Bell", 10545, 10110, {}},
        .picture = {6720, 360, 3060, 3030},
        .buttonsTop = 3480,
        .options =
            {
                {"formalin", "Formalin (37-40%)", {240, 360}, true},
            },
        .drugs =
            {
                {"formalin", regimens::hebrakang::formalin, {"Text1", "Text2"}},
            },
        .advice =
            {
                {.top = 1080,
                 .bullet = "Image1",
                 .leadIn = "Label11",
                 .first = "Text1",
                 .firstLeft = 2400,
                 .unit = "Label13",
                 .unitPlace = {4320, 960, 3855, 855},
                 .join = "Label12",
                 .joinLeft = 3240,
                 .second = "Text2",
                 .secondLeft = 3480},
            },
        .caution = {"Frame6", {240, 1920, 8895, 1335}},
    };
    return d;
}

} // namespace tarnovel::diseases
