#include "diseases.h"

namespace tarnovel::diseases {

const TreatmentDefinition& stomach() {
    static const TreatmentDefinition d{
        .spec = {"stomach", "Stomach Swell", 10545, 10110, {}},
        .picture = {6720, 480, 3060, 2310},
        .buttonsTop = 3240,
    };
    return d;
}

} // namespace tarnovel::diseases
