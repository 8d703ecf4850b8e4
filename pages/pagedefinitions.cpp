#include "pagedefinitions.h"

namespace tarnovel::pages {

const PageDefinition& parasitbaimai() {
    static const PageDefinition d{{"parasitbaimai", "Leaf Parasite", 10545, 10110, {}}};
    return d;
}

const PageDefinition& parasittaogom() {
    static const PageDefinition d{{"parasittaogom", "Circular Parasite", 10545, 10110, {}}};
    return d;
}

const PageDefinition& parasittoanam() {
    static const PageDefinition d{{"parasittoanam", "Thorn Parasite", 10545, 10110, {}}};
    return d;
}

const PageDefinition& oxygen() {
    static const PageDefinition d{{"oxygen", "Oxygen Lacking", 10545, 10110, {}}};
    return d;
}

const PageDefinition& cl() {
    static const PageDefinition d{{"cl", "Chloride", 10545, 10110, {"Menufile", "menuprt", "menuexit"}}};
    return d;
}

const PageDefinition& ph() {
    static const PageDefinition d{{"ph", "PH", 10545, 10110, {"mfile", "mptr", "mexit"}}};
    return d;
}

const PageDefinition& metal() {
    static const PageDefinition d{{"metal", "Strong Metal", 10545, 10110, {}}};
    return d;
}

const PageDefinition& poison() {
    static const PageDefinition d{{"poison", "Poison", 10545, 10110, {}}};
    return d;
}

const PageDefinition& temp() {
    static const PageDefinition d{{"temp", "Temperature Deviate", 10545, 10110, {}}};
    return d;
}

const PageDefinition& fat() {
    static const PageDefinition d{{"fat", "Fat Accumulate", 10545, 10110, {}}};
    return d;
}

const PageDefinition& air_bubble() {
    static const PageDefinition d{{"air_bubble", "Air Bubble", 10545, 9120, {"Menufile", "munuprt", "menuexit"}}};
    return d;
}

const PageDefinition& vitamin() {
    static const PageDefinition d{{"vitamin", "Vitamin Lacking", 10545, 10110, {}}};
    return d;
}

const PageDefinition& water() {
    static const PageDefinition d{{"water", "Water Prepare", 10545, 10110, {}}};
    return d;
}

const PageDefinition& setfish() {
    static const PageDefinition d{{"setfish", "Set A Fish", 10545, 10110, {}}};
    return d;
}

const PageDefinition& beware() {
    static const PageDefinition d{{"beware", "Please Beware", 10545, 10110, {"Menufile", "menuprt", "menuexit"}}};
    return d;
}

const PageDefinition& filter() {
    static const PageDefinition d{{"filter", "Biology Filter System", 10545, 10110, {}}};
    return d;
}

const PageDefinition& exwater() {
    static const PageDefinition d{{"exwater", "Rewater", 10545, 10110, {}}};
    return d;
}

const PageDefinition& nacl() {
    static const PageDefinition d{{"nacl", "Sodium Chloride Instruction ", 10545, 10110, {}}};
    return d;
}

const TreatmentDefinition& tb() {
    static const TreatmentDefinition d{
        .spec = {"tb", "T.B. Case Fish", 10545, 10110, {}},
        .picture = {6840, 480, 3060, 2310},
        .buttonsTop = 3240,
        .goLeft = 6840,
    };
    return d;
}

const TreatmentDefinition& dropsy() {
    static const TreatmentDefinition d{
        .spec = {"dropsy", "Dropsy", 10545, 10110, {"Menufile", "mprt", "mexit"}},
        .picture = {6840, 480, 3060, 2310},
        .buttonsTop = 3240,
        .goLeft = 6840,
    };
    return d;
}

} // namespace tarnovel::pages
