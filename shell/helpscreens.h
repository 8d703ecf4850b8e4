#pragma once

#include "shell/screen.h"

namespace tarnovel {

// A Help screen opened from the home menu's Help menu: an icon and a column
// of one-line labels.
struct HelpDefinition {
    ScreenSpec screen;
    const char* icon;
    int labels;
    int tallLabel; // 1-based; 0 where every label is one line
};

class HelpScreen : public Screen {
    Q_OBJECT
public:
    explicit HelpScreen(const HelpDefinition& def);
};

const HelpDefinition& about();
const HelpDefinition& contact();
const HelpDefinition& update();

} // namespace tarnovel
