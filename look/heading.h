#pragma once

#include "look/twips.h"

#include <QFont>

class QGroupBox;
class QWidget;

namespace tarnovel {

// Draws a frame's title as the screen's heading: larger, bold, in the Thai
// face, over the frame's top line. Only the title's look changes: the frame
// keeps its line where it was and its contents keep their font and places.
void makeHeading(QGroupBox* frame);

// The font of a heading over text in widget's font.
QFont headingFont(const QWidget* widget);

// The topic picture's place moved down, if need be, clear of the outer
// frame's title line, keeping its bottom, its proportions and its middle.
Twips belowTitleLine(Twips picture);

} // namespace tarnovel
