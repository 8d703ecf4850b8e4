/*
 * Declares one accessor per reading page. Each returns a PageDefinition built once on the first
 * call and kept for the program's life, so an InfoScreen may hold the reference it is given.
 */
#pragma once

#include "pages/infoscreen.h"

// The reading pages.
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

} // namespace tarnovel::pages
