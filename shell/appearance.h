#pragma once

class QFont;

namespace tarnovel {

// The look every screen is designed for: Fusion, a Thai UI font at 8 points
// (larger when the desktop asks for larger text), the program's icon. The
// program, its tests and the gallery all use it, then access::setUp().
void setUpAppearance();

// How much larger than designed the screens are set for a desktop whose
// normal text is this font: 1 for the sizes desktops ship, more when the
// user chose a larger size, in eighths, at most 3.
double textScaleFor(const QFont& desktop);

// Sets the program's text size and every place and size with it. Only
// screens built afterwards take it.
void applyTextScale(double scale);

// The font of the screens' windows: the program's font, taking no characters
// from other fonts when its faces are installed, as they hold every character
// of the program's texts. Message boxes, menus, tooltips and file dialogs,
// which may show names from the system, keep the program's font as it is.
QFont screenFont();

// A font for text a user types or pastes: the same face, free to take
// characters it lacks from other fonts.
QFont typedTextFont(const QFont& font);

} // namespace tarnovel
