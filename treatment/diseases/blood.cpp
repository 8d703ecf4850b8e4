// Bleeding in the scale pockets: laid out like Oodinium, with a lower
// Formalin low end.
#include "core/regimens.h"
#include "treatment/diseases.h"

namespace tarnovel::diseases {

// Returns the one definition of the bleeding screen; callers may keep the reference, since it
// names an object that lives until the program ends.
const TreatmentDefinition& blood() {
    // Built on the first call only, once even under concurrent first calls; members not named
    // here, such as extras and weightField, take their defaults. Each drug lists its dose fields
    // low end first, matching its advice row: Formalin fills Text1 and Text3, salt Text2 and
    // Text4. Only the Formalin option carries the trailing true, which madpla, nonsamor and
    // stomach, whose drug is not chosen at start, leave off.
    static const TreatmentDefinition d{
        .screen = {"blood", "External Blood Lacking", 10545, 10110, {"Menufile", "menuprt", "menuexit"}},
        .picture = {6720, 480, 3060, 2310},
        .buttonsTop = 3120,
        .options =
            {
                {"formalin", "Formalin (37-40%)", {240, 360}, true},
                {"sodium", "Salt", {240, 960, 735, 375}},
            },
        .drugs =
            {
                {"formalin", regimens::blood::formalin, {"Text1", "Text3"}},
                {"sodium", regimens::blood::sodium, {"Text2", "Text4"}},
            },
        .advice =
            {
                {.top = 960,
                 .bullet = "Image1",
                 .leadIn = "Label11",
                 .first = "Text1",
                 .firstLeft = 2400,
                 .unit = "Label13",
                 .unitPlace = {4320, 720, 4815, 1095},
                 .join = "Label15",
                 .joinLeft = 3240,
                 .second = "Text3",
                 .secondLeft = 3480},
                {.top = 2040,
                 .bullet = "Image2",
                 .leadIn = "Label12",
                 .first = "Text2",
                 .firstLeft = 2160,
                 .unit = "Label14",
                 .unitPlace = {4080, 1920, 3300, 435},
                 .join = "Label16",
                 .joinLeft = 3000,
                 .second = "Text4",
                 .secondLeft = 3240},
            },
        .caution = {"Frame2", {2280, 360, 3375, 1575}},
    };
    return d;
}

} // namespace tarnovel::diseases
