#pragma once

#include "shell/screen.h"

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

// A reading page: a title, a picture and fixed text, and the back button.
class InfoScreen : public Screen {
    Q_OBJECT
public:
    explicit InfoScreen(const PageDefinition& def);

    // Title, then each frame's heading and its text.
    Summary summary() const override;

private:
    const PageDefinition& def_;
};

} // namespace tarnovel
