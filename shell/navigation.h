#pragma once

#include <QString>

class QWidget;

namespace tarnovel {

class Screen;

namespace navigation {

inline constexpr const char* homeForm = "home";

// Shows the home menu at start, centred on the screen.
Screen* start();
// A topic button: the target is shown where the home menu stood, then the
// home menu closes, so the program always has a screen open.
void openTopic(Screen* home, const QString& target);
// A back button: a fresh home menu is shown where this screen stood, then
// this screen closes.
void back(Screen* from);
// The Help screens open beside the home menu and survive navigation.
void openBeside(const QString& form);
// Ends the program at once, whatever is open.
void endProgram();

} // namespace navigation
} // namespace tarnovel
