#include "diseases.h"

namespace tarnovel::diseases {

const TreatmentDefinition& blood() {
    static const TreatmentDefinition d{
        .spec = {"blood", "External Blood Lacking", 10545, 10110, {"Menufile", "menuprt", "menuexit"}},
        .picture = {6720, 480, 3060, 2310},
        .buttonsTop = 3240,
    };
    return d;
}

} // namespace tarnovel::diseases
