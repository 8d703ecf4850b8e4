// Fish ticks: a short KMnO4 bath or a Dipterex bath, each as a range.
#include "core/regimens.h"
#include "treatment/diseases.h"

namespace tarnovel::diseases {

// Returns the fish tick screen's definition, one static object for all callers.
const TreatmentDefinition& hebpla() {
    // Both advice rows place their fields alike, first at 2400, join at 3240, second at 3480 and
    // unit at 4320, differing only in row top, 960 and 1920, and unit top, 840 and 1920. The
    // caution here sits in Frame6 across 8895 twips rather than in Frame2 beside the options, as
    // on the blood and cyst screens. The option name kmno also forms its caution key,
    // caution_kmno.
    static const TreatmentDefinition d{
        .screen = {"hebpla", "Fish Ticks", 10545, 10110, {}},
        .picture = {6720, 480, 3060, 2040},
        .buttonsTop = 3000,
        .options =
            {
                // Wide enough for the long caption in the UI font.
                {"kmno", "KMnO4 (Potassium Permanganate)", {240, 360, 3135}, true},
                {"dipterex", "Dipterex ", {240, 960}},
            },
        .drugs =
            {
                {"kmno", regimens::hebpla::kmno, {"Text1", "Text3"}},
                {"dipterex", regimens::hebpla::dipterex, {"Text2", "Text4"}},
            },
        .advice =
            {
                {.top = 960,
                 .bullet = "Image1",
                 .leadIn = "Label11",
                 .first = "Text1",
                 .firstLeft = 2400,
                 .unit = "Label13",
                 .unitPlace = {4320, 840, 4695, 495},
                 .join = "Label15",
                 .joinLeft = 3240,
                 .second = "Text3",
                 .secondLeft = 3480},
                {.top = 1920,
                 .bullet = "Image2",
                 .leadIn = "Label12",
                 .first = "Text2",
                 .firstLeft = 2400,
                 .unit = "Label14",
                 .unitPlace = {4320, 1920, 4695, 495},
                 .join = "Label16",
                 .joinLeft = 3240,
                 .second = "Text4",
                 .secondLeft = 3480},
            },
        .caution = {"Frame6", {240, 2430, 8895, 825}},
    };
    return d;
}

} // namespace tarnovel::diseases
