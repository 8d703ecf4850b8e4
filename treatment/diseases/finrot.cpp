#include "diseases.h"

namespace tarnovel::diseases {

const TreatmentDefinition& finrot() {
    static const TreatmentDefinition d{
        .spec = {"finrot", "Fin Rot", 10545, 10110, {}},
        .picture = {6720, 480, 3060, 2310},
        .buttonsTop = 3240,
    };
    return d;
}

} // namespace tarnovel::diseases
