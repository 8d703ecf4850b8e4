// Body smudge: Formalin or KMnO4 as a range, Acriflavine as one amount.
#include "core/regimens.h"
#include "treatment/diseases.h"

namespace tarnovel::diseases {

// Returns the body smudge screen's definition, one static object.
const TreatmentDefinition& toadan() {
    // Formalin and KMnO4 each take a low and a high field, Text1 with Text4 and Text2 with Text5,
    // laid out at 2400, 3240, 3480 and 4320 for first, join, second and unit. Acriflavine has one
    // field, Text3, so its row stops at the unit, 840 after Text3: 2640 plus 840 gives 3480. Its
    // option names no caption here and widens to 1995. The option key forma, not formalin, is the
    // one the drug entry repeats and that caution keys are built from.
    static const TreatmentDefinition d{
        .screen = {"toadan", "Body Smudge", 10545, 10110, {}},
        .picture = {6720, 480, 3060, 2310},
        .buttonsTop = 3120,
        .options =
            {
                {"forma", "Formalin (37-40%)", {240, 360}, true},
                {"kmno", "KMnO4", {240, 960}},
                {"acri", nullptr, {240, 1560, 1995}},
            },
        .drugs =
            {
                {"forma", regimens::toadan::forma, {"Text1", "Text4"}},
                {"kmno", regimens::toadan::kmno, {"Text2", "Text5"}},
                {"acri", regimens::toadan::acri, {"Text3"}},
            },
        .advice =
            {
                {.top = 600,
                 .bullet = "Image1",
                 .leadIn = "Label11",
                 .first = "Text1",
                 .firstLeft = 2400,
                 .unit = "Label13",
                 .unitPlace = {4320},
                 .join = "Label16",
                 .joinLeft = 3240,
                 .second = "Text4",
                 .secondLeft = 3480},
                {.top = 1560,
                 .bullet = "Image2",
                 .leadIn = "Label12",
                 .first = "Text2",
                 .firstLeft = 2400,
                 .unit = "Label14",
                 .unitPlace = {4320},
                 .join = "Label18",
                 .joinLeft = 3240,
                 .second = "Text5",
                 .secondLeft = 3480},
                {.top = 2400,
                 .bullet = "Image3",
                 .leadIn = "Label15",
                 .first = "Text3",
                 .firstLeft = 2640,
                 .unit = "Label17",
                 .unitPlace = {3480}},
            },
        // Beside the drug options, so it reads as the chosen drug's.
        .caution = {"Frame2", {2280, 360, 3375, 1590}},
    };
    // The reference returned names the function-local static, alive until exit.
    return d;
}

} // namespace tarnovel::diseases
