// Hole in the head: Furazolidone with the food (by the weight of the fish),
// Metronidazole as a standing bath, Dimetridazole as a bath in two strengths.
// No drug is chosen when the screen opens.
#include "core/regimens.h"
#include "treatment/diseases.h"

namespace tarnovel::diseases {

const TreatmentDefinition& hith() {
    static const TreatmentDefinition d{
        .screen = {"hith", "Hole In The Head (HITH)", 10545, 10110, {}},
        // Smaller than designed, in the drawing's proportions, leaving the
        // caution room in the column above the buttons.
        .picture = {6720, 480, 1821, 1500},
        .buttonsTop = 3480,
        .options =
            {
                // The Thai caption needs a little more room than 3735 in the UI font,
                // so the weight field stands that much further right.
                {"fura", nullptr, {240, 360, 4020, 375}},
                {"metro", "Metronidazole", {240, 960, 1815, 375}},
                {"dime", "Dimetridazole ", {240, 1560, 1575, 375}},
            },
        .drugs =
            {
                {"fura", regimens::hith::fura, {"Text4"}},
                {"metro", regimens::hith::metro, {"Text3"}},
                {"dime", regimens::hith::dime, {"Text1", "Text2"}},
            },
        .advice =
            {
                {.top = 600,
                 .bullet = "Image3",
                 .leadIn = "Label17",
                 .first = "Text4",
                 .firstLeft = 2760,
                 .unit = "Label18",
                 .unitPlace = {3600, 480, 5055, 495}},
                {.top = 1320,
                 .bullet = "Image4",
                 .leadIn = "Label14",
                 .first = "Text3",
                 .firstLeft = 2880,
                 .unit = "Label15",
                 .unitPlace = {3720}},
                {.top = 2040,
                 .bullet = "Image1",
                 .leadIn = "Label16",
                 .first = "Text1",
                 .firstLeft = 2760,
                 .unit = "Label11",
                 .unitPlace = {3600}},
                {.top = 2760,
                 .bullet = "Image2",
                 .leadIn = "Label13",
                 .first = "Text2",
                 .firstLeft = 3120,
                 .unit = "Label12",
                 .unitPlace = {3960}},
            },
        .extras =
            {
                {Kind::Field, "kg_fish", "Frame2", {4320, 360, 615, 285}, "0"},
                // The note's title sits above its border, so the text starts lower.
                {Kind::Frame, "Frame3", "Frame2", {2160, 960, 2655, 960}, "Note"},
                {Kind::Label, "Label19", "Frame3", {360, 300, 2055, 540}},
            },
        .weightField = "kg_fish",
        .caution = {"Frame1", {6720, 2040, 3135, 1380}},
    };
    return d;
}

} // namespace tarnovel::diseases
