// Cloudy mucus: Formalin, KMnO4 or salt, each as a range. The dose fields
// are numbered by column: low ends Text1-Text3, high ends Text4-Text6.
#include "core/regimens.h"
#include "treatment/diseases.h"

namespace tarnovel::diseases {

// Returns the cloudy mucus screen's definition, constructed once on first call.
const TreatmentDefinition& mucus() {
    // The advice rows do not take their bullets in order: KMnO4's row, the second, uses Image3 and
    // salt's, the third, Image2. The Formalin and KMnO4 rows share the placing 2400, 3240, 3480,
    // 4320 for first, join, second and unit, while salt's row starts 240 further left, at 2160,
    // and keeps the same gaps, ending with its unit at 4080. KMnO4 and salt give their unit labels
    // the same width, 1935, against Formalin's 1815. The caution, in Frame6 at 6420, is tall and
    // narrow, 2715 by 2775.
    static const TreatmentDefinition d{
        .screen = {"mucus", "Mucus Turbid", 10545, 10110, {}},
        .picture = {6840, 240, 2895, 3060},
        .buttonsTop = 3480,
        .options =
            {
                {"formalin", "Formalin (37-40%)", {240, 360}, true},
                {"kmno", "KMnO4", {240, 960, 1815, 375}},
                {"sodium", "Salt", {240, 1560, 2535, 375}},
            },
        .drugs =
            {
                {"formalin", regimens::mucus::formalin, {"Text1", "Text4"}},
                {"kmno", regimens::mucus::kmno, {"Text2", "Text5"}},
                {"sodium", regimens::mucus::sodium, {"Text3", "Text6"}},
            },
        .advice =
            {
                {.top = 600,
                 .bullet = "Image1",
                 .leadIn = "Label11",
                 .first = "Text1",
                 .firstLeft = 2400,
                 .unit = "Label13",
                 .unitPlace = {4320, 600, 1815, 255},
                 .join = "Label16",
                 .joinLeft = 3240,
                 .second = "Text4",
                 .secondLeft = 3480},
                // Its instructions are as wide as the salt row's, so they keep to one line.
                {.top = 1560,
                 .bullet = "Image3",
                 .leadIn = "Label12",
                 .first = "Text2",
                 .firstLeft = 2400,
                 .unit = "Label14",
                 .unitPlace = {4320, 1560, 1935, 255},
                 .join = "Label18",
                 .joinLeft = 3240,
                 .second = "Text5",
                 .secondLeft = 3480},
                {.top = 2400,
                 .bullet = "Image2",
                 .leadIn = "Label15",
                 .first = "Text3",
                 .firstLeft = 2160,
                 .unit = "Label17",
                 .unitPlace = {4080, 2400, 1935, 255},
                 .join = "Label19",
                 .joinLeft = 3000,
                 .second = "Text6",
                 .secondLeft = 3240},
            },
        .caution = {"Frame6", {6420, 480, 2715, 2775}},
    };
    // The static lives to program exit, so the returned reference never dangles.
    return d;
}

} // namespace tarnovel::diseases
