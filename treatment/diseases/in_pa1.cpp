/*
 * Defines the Oodinium screen by its picture and button row alone, naming no options, drugs or
 * caution.
 */
#include "diseases.h"

namespace tarnovel::diseases {

const TreatmentDefinition& in_pa1() {
    static const TreatmentDefinition d{
        .spec = {"in_pa1", "Oodinium", 10545, 10110, {}},
        .picture = {6720, 480, 3060, 2310},
        .buttonsTop = 3240,
    };
    return d;
}

} // namespace tarnovel::diseases
