#include "infoscreen.h"

namespace tarnovel {

InfoScreen::InfoScreen(const PageDefinition& def)
    : Screen(def.spec) {
    const Control controls[] = {
        {Kind::Frame, "Frame1", nullptr, {120, 0, 10335, 9975}},
        {Kind::Button, "Command1", "Frame1", {4080, 8640, 1935, 735}, "Back!", 0, ":/icons/back.svg"},
    };
    build(controls);
    connectBack(QStringLiteral("Command1"));
}

} // namespace tarnovel
