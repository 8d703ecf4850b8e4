// White spot: Formalin, Malachite Green, or the two together.
#include "core/regimens.h"
#include "treatment/diseases.h"

namespace tarnovel::diseases {

// Returns the white spot screen's definition, one static object kept for the program's life.
const TreatmentDefinition& ich() {
    // Malachite Green alone is a single amount, Text2, so its row has no join or second field and
    // its unit stands 840 twips after Text2, at 3840. The combined option's row breaks the usual
    // 840 join gap: Text3 at 2640 would put the join at 3480, and 3405 is that less the 75 twips.
    // Its unit label, at 6120, keeps the usual 840 after Text4 at 5280. The combined option alone
    // gives a width, 2900.
    static const TreatmentDefinition d{
        .screen = {"ich", "White Spot (Ich)", 10545, 10110, {}},
        .picture = {6720, 360, 3060, 3060},
        .buttonsTop = 3480,
        .options =
            {
                {"formalin", "Formalin (37-40%)", {240, 360}, true},
                {"mala", "Malachite Green", {240, 960}},
                {"mala_forma", "Malachite Green + Formalin", {240, 1560, 2900}},
            },
        .drugs =
            {
                {"formalin", regimens::ich::formalin, {"Text1", "Text5"}},
                {"mala", regimens::ich::mala, {"Text2"}},
                {"mala_forma", regimens::ich::mala_forma, {"Text3", "Text4"}},
            },
        .advice =
            {
                {.top = 360,
                 .bullet = "Image2",
                 .leadIn = "Label11",
                 .first = "Text1",
                 .firstLeft = 2400,
                 .unit = "Label13",
                 .unitPlace = {4320, 0, 0, 735},
                 .join = "Label19",
                 .joinLeft = 3240,
                 .second = "Text5",
                 .secondLeft = 3480},
                {.top = 1200,
                 .bullet = "Image1",
                 .leadIn = "Label12",
                 .first = "Text2",
                 .firstLeft = 3000,
                 .unit = "Label14",
                 .unitPlace = {3840, 0, 0, 615}},
                {.top = 1920,
                 .bullet = "Image3",
                 .leadIn = "Label15",
                 .first = "Text3",
                 .firstLeft = 2640,
                 .unit = "Label17",
                 .unitPlace = {6120, 0, 0, 615},
                 .join = "Label16",
                 // Moved 75 twips left, close after Text3, so "กรัม และ
                 // Formalin ขนาด" stays on one line before Text4.
                 .joinLeft = 3405,
                 .joinText = nullptr,
                 .second = "Text4",
                 .secondLeft = 5280},
            },
        .extras =
            {
                {Kind::Label, "Label18", "Frame6", {720, 2640, 8175, 675}},
            },
        .caution = {"Frame2", {2250, 360, 3405, 1185}},
    };
    // Returning a reference to the static keeps every caller on the same definition rather than a
    // copy.
    return d;
}

} // namespace tarnovel::diseases
