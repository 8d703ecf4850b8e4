#pragma once

#include "screen.h"

#include <vector>

namespace tarnovel {

// A titled frame on a page holding one text, the entry named like its label.
struct TextBlock {
    const char* frame;
    const char* caption; // as Control::text, e.g. "@diseaseDetails"
    Twips place;         // within the outer frame
    const char* label;
};

// What one reading page has of its own; the screen builds the rest.
struct PageDefinition {
    ScreenSpec screen;
    Twips picture;                 // within the outer frame; the artwork is ":/pictures/<form>.svg"
    std::vector<TextBlock> blocks; // top to bottom
    Twips back;                    // the "Back!" button, within the outer frame
    bool centredHeading = false;   // the text's first line is a heading, centred over the text
};

// Where a text stands inside its frame: below the frame's title line (the
// frame's border runs under the title, about 24 pixels down) and clear of
// its sides. The one rule for every page's text, the two disease pages'
// advice included.
constexpr int textInset = 120, textTop = 480;
constexpr Twips textPlace(Twips frame) {
    return {textInset, textTop, frame.width - 2 * textInset, frame.height - textTop - textInset};
}

// A reading page: a title, a picture and fixed text, and the back button.
class InfoScreen : public Screen {
    Q_OBJECT
public:
    explicit InfoScreen(const PageDefinition& def);
};

} // namespace tarnovel
