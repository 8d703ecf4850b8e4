#pragma once

#include <QString>

class QWidget;

namespace tarnovel {

class Screen;

namespace navigation {

inline constexpr const char* homeForm = "home";
// A home menu button carries the form it opens in this property, so Back
// from that form returns focus to it.
inline constexpr const char* opensProperty = "opensForm";

// Shows the home menu at start, centred on the screen.
Screen* start();
// The screen's Back (Screen::backPressed()) goes back(); called for every
// screen as it is built.
Screen* followBack(Screen* s);
// A topic button: the target is shown where the home menu stood, then the
// home menu closes, so the program always has a screen open.
void openTopic(Screen* home, const QString& target);
// A back button: a fresh home menu is shown where this screen stood, with
// focus on the button that opens this screen, then this screen closes.
void back(Screen* from);
// The Help screens open centred over the window they are opened from and
// survive navigation.
void openBeside(const QString& form);
// Ends the program at once, whatever is open.
void endProgram();

} // namespace navigation
} // namespace tarnovel
