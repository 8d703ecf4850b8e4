#pragma once

#include "infoscreen.h"
#include "treatmentdefinition.h"

// The reading pages: information pages, and two disease pages laid out like a
// treatment screen that compute only the water volume.
namespace tarnovel::pages {

const PageDefinition& parasitbaimai();
const PageDefinition& parasittaogom();
const PageDefinition& parasittoanam();
const PageDefinition& oxygen();
const PageDefinition& cl();
const PageDefinition& ph();
const PageDefinition& metal();
const PageDefinition& poison();
const PageDefinition& temp();
const PageDefinition& fat();
const PageDefinition& air_bubble();
const PageDefinition& vitamin();
const PageDefinition& water();
const PageDefinition& setfish();
const PageDefinition& beware();
const PageDefinition& filter();
const PageDefinition& exwater();
const PageDefinition& nacl();
const TreatmentDefinition& tb();
const TreatmentDefinition& dropsy();

} // namespace tarnovel::pages
