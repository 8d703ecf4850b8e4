#pragma once

#include "treatment/treatmentdefinition.h"

// One definition per disease, each in its own file under diseases/.
namespace tarnovel::diseases {

const TreatmentDefinition& ich();
const TreatmentDefinition& in_pa1();
const TreatmentDefinition& hebrakang();
const TreatmentDefinition& blood();
const TreatmentDefinition& pingsai();
const TreatmentDefinition& mucus();
const TreatmentDefinition& cyst();
const TreatmentDefinition& hebpla();
const TreatmentDefinition& madpla();
const TreatmentDefinition& nonsamor();
const TreatmentDefinition& hith();
const TreatmentDefinition& toadan();
const TreatmentDefinition& wound();
const TreatmentDefinition& finrot();
const TreatmentDefinition& stomach();
// Volume only: a disease page laid out as a treatment screen, with no drug.
const TreatmentDefinition& tb();
const TreatmentDefinition& dropsy();

} // namespace tarnovel::diseases
