#pragma once

#include "look/twips.h"
#include "text/texts.h"

#include <QString>
#include <QWidget>
#include <span>

class QLabel;

namespace tarnovel {

enum class Kind {
    Frame,   // a titled group box holding other controls
    Label,   // wrapping text
    Field,   // single-line text box
    Option,  // option button; options sharing a holder form one group
    Button,  // push button showing an icon above its caption
    Picture, // a picture, the screen's own topic picture unless named; an empty frame until it exists
    Icon,    // a small picture without a frame (frame icons, bullets)
};

enum Flag : unsigned {
    Selected = 1u << 0, // option selected at start
    Banner = 1u << 1,   // the home menu's large heading font
    NoWrap = 1u << 2,   // a label that must stay on one line
    RightAlign = 1u << 4,
    SmallIcon = 1u << 5, // a button icon at the small size whatever the button's height (Back!)
    Result = 1u << 6,    // a field a press writes a figure into
    Readable = 1u << 7,  // a text reached with Tab, for reading pages
};

// Button icon sides in logical pixels; resources/CMakeLists.txt draws each
// icon to PNG at the sides its buttons use.
constexpr int smallIconSide = 24, largeIconSide = 48;

// Where a text stands inside its frame: below the frame's title line (the
// frame's border runs under the title, about 24 pixels down) and clear of
// its sides. The one rule for every page's text, the two disease pages'
// advice included.
constexpr int textInset = 120, textTop = 480;
constexpr Twips textPlace(Twips frame) {
    return {textInset, textTop, frame.width - 2 * textInset, frame.height - textTop - textInset};
}

// One control of a screen's design. Text: nullptr takes the screen's text
// entry named like the control, "@key" takes the entry "key", anything else
// is the caption itself.
struct Control {
    Kind kind;
    const char* name;
    const char* parent = nullptr; // holder's name; nullptr is the client area
    Twips place;
    const char* text = nullptr;
    unsigned flags = 0;
    const char* image = nullptr; // resource path of a button icon, picture or icon
};

// The height a label's text needs: wrapped to the width, or on one line.
// Each text, font and width is laid out once, however often its screen
// reopens.
int textHeight(const QLabel* label, int width);

// Builds the controls in order (a holder before what it holds) under root.
// Labels whose wrapped text needs more height than designed grow downwards so
// no line is cut.
// A picture with no image of its own shows topicPicture.
void buildControls(QWidget* root, std::span<const Control> controls, const TextTable& texts,
                   const QString& topicPicture = QString());

// The text a control shows, resolved as described for Control::text.
QString controlText(const Control& c, const TextTable& texts);

} // namespace tarnovel
