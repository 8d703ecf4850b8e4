// Fish ticks: a short KMnO4 bath or a Dipterex bath, each as a range.
#include "treatment/diseases.h"

namespace tarnovel::diseases {

const TreatmentDefinition& hebpla() {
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
                // The short bath is dosed per litre (0.05 to 0.1 gram), hence
                // the divisor 10; the low end's fraction makes it double.
                {"kmno", {{"Text1", real(0.5), int16(10)}, {"Text3", int16(1), int16(10)}}},
                {"dipterex", {{"Text2", real(0.5), int16(1000)}, {"Text4", real(0.75), int16(1000)}}},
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
