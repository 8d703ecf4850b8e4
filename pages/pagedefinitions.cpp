/*
 * Describes each reading page's layout as data for InfoScreen. Three builders fill a
 * PageDefinition for the worm, water-condition and husbandry page shapes, and each page's accessor
 * keeps its result in a function-local static. Each static is built on the first call, only once
 * even with several threads, and lives until the program ends. InfoScreen keeps the reference it
 * is given rather than a copy, so every accessor has to hand out storage that outlives the screen.
 * Positions and sizes are in Twips within the outer frame.
 */
#include "pages/pagedefinitions.h"

namespace tarnovel::pages {

namespace {

// Every page but the gas-bubble page has the same client area.
constexpr int pageWidth = 10545, pageHeight = 10110;

// Fills ScreenSpec in its member order: form, title, width, height, menu. Only the air-bubble page
// passes a height; every other page takes pageHeight.
ScreenSpec page(const char* form, const char* title, FileMenu menu = {}, int height = pageHeight) {
    return {form, title, pageWidth, height, menu};
}

// The back button of a page with one text frame, centred at the bottom.
constexpr Twips backAt(int top, int left = 4080) {
    // The size is fixed at 1935 by 735, and only the top varies from page to page. The left
    // defaults to 4080; air_bubble alone moves it to 4200.
    return {left, top, 1935, 735};
}

// Worm diseases: the details above, prevention and treatment below, and a
// wider back button under both.
PageDefinition wormPage(ScreenSpec screen, Twips picture) {
    // The frames stack without overlap: details run from 3360 to 6255, prevention from 6480 to
    // 8895, and the button starts at 9000. Both frames share the left edge 1320 and the width
    // 7455, so the pictures passed in must end above 3360.
    return {screen,
            picture,
            {{"Frame2", "@diseaseDetails", {1320, 3360, 7455, 2895}, "Label1"},
             {"Frame3", "@prevention", {1320, 6480, 7455, 2415}, "Label2"}},
            {3960, 9000, 2415, 735}};
}

// Water conditions and feeding: one frame of disease details.
PageDefinition conditionPage(ScreenSpec screen, Twips picture, Twips details, Twips back) {
    // The single block is Frame2 with its text in Label1, as in husbandryPage; only the caption
    // key differs.
    return {screen, picture, {{"Frame2", "@diseaseDetails", details, "Label1"}}, back};
}

// Husbandry: one frame of plain details.
PageDefinition husbandryPage(ScreenSpec screen, Twips picture, Twips details, int backTop,
                             bool centredHeading = false) {
    // centredHeading defaults to false; only nacl sets it.
    return {screen, picture, {{"Frame2", "@details", details, "Label1"}}, backAt(backTop), centredHeading};
}

} // namespace

const PageDefinition& parasitbaimai() {
    // The picture spans 720 to 3030, clear of the details frame at 3360.
    static const PageDefinition d = wormPage(page("parasitbaimai", "Leaf Parasite"), {3480, 720, 3300, 2310});
    return d;
}

// The picture keeps clear of the outer frame's border and ends above the
// details frame; its width follows the artwork's proportions.
const PageDefinition& parasittaogom() {
    static const PageDefinition d =
        wormPage(page("parasittaogom", "Circular Parasite"), {3900, 360, 2445, 2880});
    return d;
}

const PageDefinition& parasittoanam() {
    static const PageDefinition d =
        wormPage(page("parasittoanam", "Thorn Parasite"), {4185, 480, 1830, 2810});
    return d;
}

const PageDefinition& oxygen() {
    // The details frame ends at 4680 + 3615 = 8295, leaving room above the back button at 8640.
    static const PageDefinition d = conditionPage(page("oxygen", "Oxygen Lacking"), {3480, 600, 3585, 3810},
                                                  {1560, 4680, 7095, 3615}, backAt(8640));
    return d;
}

const PageDefinition& cl() {
    // cl, ph, air_bubble and beware name their own file menu items; the other pages leave menu at
    // its default.
    static const PageDefinition d =
        conditionPage(page("cl", "Chloride", {"Menufile", "menuprt", "menuexit"}), {3240, 600, 3810, 3810},
                      {1560, 4800, 7095, 3255}, backAt(8640));
    return d;
}

const PageDefinition& ph() {
    static const PageDefinition d =
        conditionPage(page("ph", "PH", {"mfile", "mptr", "mexit"}), {3960, 840, 2760, 3060},
                      {1560, 4320, 7095, 4215}, backAt(8880));
    return d;
}

const PageDefinition& metal() {
    static const PageDefinition d = conditionPage(page("metal", "Strong Metal"), {3480, 840, 3585, 3810},
                                                  {1560, 5040, 7095, 3255}, backAt(8640));
    return d;
}

const PageDefinition& poison() {
    static const PageDefinition d = conditionPage(page("poison", "Poison"), {3240, 720, 3810, 3315},
                                                  {1560, 4320, 7095, 3975}, backAt(8760));
    return d;
}

const PageDefinition& temp() {
    static const PageDefinition d = conditionPage(
        page("temp", "Temperature Deviate"), {3360, 840, 3630, 3810}, {1560, 5040, 7095, 3255}, backAt(8760));
    return d;
}

const PageDefinition& fat() {
    static const PageDefinition d = conditionPage(page("fat", "Fat Accumulate"), {3360, 960, 3810, 3075},
                                                  {1560, 4920, 7095, 3135}, backAt(8640));
    return d;
}

const PageDefinition& air_bubble() {
    // The shorter 9120 client area still holds the button: 8040 + 735 = 8775.
    static const PageDefinition d =
        conditionPage(page("air_bubble", "Air Bubble", {"Menufile", "munuprt", "menuexit"}, 9120),
                      {3360, 600, 3735, 3810}, {1680, 4680, 7095, 2895}, backAt(8040, 4200));
    return d;
}

const PageDefinition& vitamin() {
    static const PageDefinition d = conditionPage(page("vitamin", "Vitamin Lacking"), {3360, 840, 3810, 2550},
                                                  {1560, 4320, 7095, 3255}, backAt(8640));
    return d;
}

const PageDefinition& water() {
    static const PageDefinition d = husbandryPage(page("water", "Water Prepare"), {3240, 720, 3810, 2865},
                                                  {1560, 4440, 7095, 3735}, 8640);
    return d;
}

const PageDefinition& setfish() {
    static const PageDefinition d =
        husbandryPage(page("setfish", "Set A Fish"), {3240, 720, 3810, 2865}, {1560, 4440, 7095, 3735}, 8760);
    return d;
}

const PageDefinition& beware() {
    static const PageDefinition d =
        husbandryPage(page("beware", "Please Beware", {"Menufile", "menuprt", "menuexit"}),
                      {3840, 360, 2385, 2865}, {1560, 3360, 7095, 5175}, 8880);
    return d;
}

// The picture starts below the outer frame's border, keeping its bottom edge
// and its square shape.
const PageDefinition& filter() {
    // The details frame is wider here, from 840 to 9255, and ends at 3360 + 5655 = 9015, so the
    // button moves down to 9120.
    static const PageDefinition d = husbandryPage(page("filter", "Biology Filter System"),
                                                  {3540, 360, 2940, 2940}, {840, 3360, 8415, 5655}, 9120);
    return d;
}

const PageDefinition& exwater() {
    static const PageDefinition d =
        husbandryPage(page("exwater", "Rewater"), {3240, 720, 3720, 3810}, {1560, 4920, 7095, 3375}, 8640);
    return d;
}

const PageDefinition& nacl() {
    // The only page whose text opens with a centred heading.
    static const PageDefinition d =
        husbandryPage(page("nacl", "Sodium Chloride Instruction "), {3480, 480, 3810, 3600},
                      {1560, 4200, 7095, 3975}, 8640, true);
    return d;
}

} // namespace tarnovel::pages
