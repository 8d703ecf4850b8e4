// Fin rot: three baths, each a range; Nitrofurazone in grams per 1000 litres,
// the others in milligrams per litre.
#include "core/regimens.h"
#include "treatment/diseases.h"

namespace tarnovel::diseases {

// Returns the fin rot screen's definition, built once and shared by every caller.
const TreatmentDefinition& finrot() {
    // Each advice row keeps the same spacing from its first field: the join label 840 twips on,
    // the second field 240 after that, and the unit label 840 past the second; for Nitrofurazone
    // that gives 2760, 3600, 3840 and 4680. The unit places give only a left edge, the rest of
    // each place left to its type's defaults. The three drugs' dose fields pair by column, Text1
    // to Text3 as low ends and Text4 to Text6 as high ends, in option order.
    static const TreatmentDefinition d{
        .screen = {"finrot", "Fin Rot", 10545, 10110, {}},
        .picture = {6840, 480, 3060, 2190},
        .buttonsTop = 3120,
        .options =
            {
                {"nitrofu", "Nitrofurazone", {240, 360}, true},
                {"nifu", "Nifurpirinol", {240, 960}},
                {"chlotetra", "Chlortetracycline", {240, 1560}},
            },
        .drugs =
            {
                {"nitrofu", regimens::finrot::nitrofu, {"Text1", "Text4"}},
                {"nifu", regimens::finrot::nifu, {"Text2", "Text5"}},
                {"chlotetra", regimens::finrot::chlotetra, {"Text3", "Text6"}},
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
                 .firstLeft = 2640,
                 .unit = "Label14",
                 .unitPlace = {4560},
                 .join = "Label18",
                 .joinLeft = 3480,
                 .second = "Text5",
                 .secondLeft = 3720},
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
    // The reference stays valid after return because the object is a function-local static.
    return d;
}

} // namespace tarnovel::diseases
