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

// A Help screen of reading matter: an icon and a heading, then one long text
// that scrolls within its place. Escape closes a Help screen.
struct ReadingDefinition {
    ScreenSpec screen;
    const char* icon;
    Twips text; // the scrolling text's place
};

class ReadingScreen : public Screen {
    Q_OBJECT
public:
    explicit ReadingScreen(const ReadingDefinition& def);
};

const HelpDefinition& about();
const HelpDefinition& contact();
const HelpDefinition& update();
// What published references give for each drug of the treatment screens.
const ReadingDefinition& references();

} // namespace tarnovel
