// T.B. and dropsy: laid out as treatment screens, with one advice text and no
// drug; a press computes only the water volume.
#include "treatment/diseases.h"

namespace tarnovel::diseases {

namespace {

TreatmentDefinition volumeOnly(ScreenSpec screen, int buttonsTop) {
    return {
        .screen = screen,
        .picture = {6840, 480, 3060, 2310},
        .buttonsTop = buttonsTop,
        .extras = {{Kind::Label, "Label12", "Frame6", textPlace(adviceFrame)}},
    };
}

} // namespace

const TreatmentDefinition& tb() {
    static const TreatmentDefinition d = volumeOnly({"tb", "T.B. Case Fish", 10545, 10110, {}}, 3240);
    return d;
}

const TreatmentDefinition& dropsy() {
    static const TreatmentDefinition d =
        volumeOnly({"dropsy", "Dropsy", 10545, 10110, {"Menufile", "mprt", "mexit"}}, 3120);
    return d;
}

} // namespace tarnovel::diseases
