// Stomach swell: one Oxytetracycline bath, not chosen at start, so a press
// does nothing until the user picks it.
#include "core/regimens.h"
#include "treatment/diseases.h"

namespace tarnovel::diseases {

// Returns the stomach swell screen's definition, built once.
const TreatmentDefinition& stomach() {
    // The single drug's dose fields are Text2 and Text5, so the advice row names those as first
    // and second, not Text1. The row keeps the 840, 240, 840 steps from Text2 at 2880: join at
    // 3720, Text5 at 3960, unit at 4800.
    static const TreatmentDefinition d{
        .screen = {"stomach", "Stomach Swell", 10545, 10110, {}},
        .picture = {6840, 480, 3060, 2220},
        .buttonsTop = 3120,
        .options =
            {
                {"oxytetra", "Oxytetracycline", {240, 360}},
            },
        .drugs =
            {
                {"oxytetra", regimens::stomach::oxytetra, {"Text2", "Text5"}},
            },
        .advice =
            {
                {.top = 960,
                 .bullet = "Image1",
                 .leadIn = "Label12",
                 .first = "Text2",
                 .firstLeft = 2880,
                 .unit = "Label14",
                 .unitPlace = {4800},
                 .join = "Label18",
                 .joinLeft = 3720,
                 .second = "Text5",
                 .secondLeft = 3960},
            },
        .caution = {"Frame6", {240, 1440, 8895, 1005}},
    };
    // Static storage keeps the returned reference valid.
    return d;
}

} // namespace tarnovel::diseases
