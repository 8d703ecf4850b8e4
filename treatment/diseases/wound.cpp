// Body wound: three baths, each a range in milligrams per litre.
#include "core/regimens.h"
#include "treatment/diseases.h"

namespace tarnovel::diseases {

// Returns the body-wound screen's definition, built on the first call and then handed out by
// reference for the rest of the run. Each drug entry names two text fields, and the advice row at
// the same position uses that same pair as its first and second fields. For example, nitrofu has
// {"Text1", "Text4"}, and the first advice row reads Text1 and then Text4.
const TreatmentDefinition& wound() {
    // A function-local static is initialised once, and that start is thread-safe in C++. The three
    // options, the three drug entries and the three advice rows appear in the same order: nitrofu,
    // then oxytetra, then chlotetra. Only the first option passes true as its fourth value. The
    // advice rows step down the screen from 600 to 1560 to 2400.
    static const TreatmentDefinition d{
        .screen = {"wound", "Body Wound", 10545, 10110, {}},
        .picture = {6840, 480, 3060, 2100},
        .buttonsTop = 3120,
        .options =
            {
                {"nitrofu", "Nitrofurazone", {240, 360}, true},
                {"oxytetra", "Oxytetracycline", {240, 960}},
                {"chlotetra", "Chlortetracycline", {240, 1560}},
            },
        .drugs =
            {
                {"nitrofu", regimens::wound::nitrofu, {"Text1", "Text4"}},
                {"oxytetra", regimens::wound::oxytetra, {"Text2", "Text5"}},
                {"chlotetra", regimens::wound::chlotetra, {"Text3", "Text6"}},
            },
        .advice =
            {
                {.top = 600,
                 .bullet = "Image1",
                 .leadIn = "Label11",
                 .first = "Text1",
                 .firstLeft = 2760,
                 .unit = "Label13",
                 .unitPlace = {4680},
                 .join = "Label16",
                 .joinLeft = 3600,
                 .second = "Text4",
                 .secondLeft = 3840},
                {.top = 1560,
                 .bullet = "Image2",
                 .leadIn = "Label12",
                 .first = "Text2",
                 .firstLeft = 2880,
                 .unit = "Label14",
                 .unitPlace = {4800},
                 .join = "Label18",
                 .joinLeft = 3720,
                 .second = "Text5",
                 .secondLeft = 3960},
                {.top = 2400,
                 .bullet = "Image3",
                 .leadIn = "Label15",
                 .first = "Text3",
                 .firstLeft = 3000,
                 .unit = "Label17",
                 .unitPlace = {4920},
                 .join = "Label19",
                 .joinLeft = 3840,
                 .second = "Text6",
                 .secondLeft = 4080},
            },
        // Beside the drug options, so it reads as the chosen drug's.
        .caution = {"Frame2", {2280, 360, 3375, 1590}},
    };
    // The reference stays valid until the program exits, so callers may keep it.
    return d;
}

} // namespace tarnovel::diseases
