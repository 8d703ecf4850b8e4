/*
 * Builds a Help screen from its definition: an icon at the top left, then def.labels readable
 * labels down one column. It also gives about, contact and update their fixed definitions.
 */
#include "shell/helpscreens.h"

namespace tarnovel {

HelpScreen::HelpScreen(const HelpDefinition& def)
    : Screen(def.screen) {
    // Only four names exist, so a definition's labels must not exceed four.
    static const char* const names[] = {"Label1", "Label2", "Label3", "Label4"};
    std::vector<Control> c;
    c.push_back({Kind::Icon, "Image1", nullptr, {600, 600, 480, 480}, nullptr, 0, def.icon});
    for (int i = 0; i < def.labels; ++i)
        c.push_back({Kind::Label,
                     names[i],
                     nullptr,
                     {1560, 720 + 480 * i, 4275, i + 1 == def.tallLabel ? 383 : 255},
                     nullptr,
                     Readable});
    build(c);
}

const HelpDefinition& about() {
    static const HelpDefinition d{
        {"about", "About Tarnovel", 5955, 3090, {"Menufile", nullptr, "menuexit", "", "E&xit"}},
        ":/icons/about.svg",
        4,
        0};
    return d;
}

const HelpDefinition& contact() {
    static const HelpDefinition d{
        {"contact", "Contact", 5955, 3090, {"Menufile", nullptr, "menuexit"}}, ":/icons/contact.svg", 4, 2};
    return d;
}

const HelpDefinition& update() {
    static const HelpDefinition d{
        {"update", "Update", 5955, 3090, {"mfile", nullptr, "mexit"}}, ":/icons/update.svg", 3, 2};
    return d;
}

} // namespace tarnovel
