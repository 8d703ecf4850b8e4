#include "diseases.h"

namespace tarnovel::diseases {

const TreatmentDefinition& cyst() {
    static const TreatmentDefinition d{
        .spec = {"cyst", "Cyst Under Skin", 10545, 10110, {"Menufile", "menuprt", "menuexit"}},
        .picture = {6720, 480, 3060, 2310},
        .buttonsTop = 3240,
    };
    return d;
}

} // namespace tarnovel::diseases
