#pragma once

class QWidget;

namespace tarnovel::clickguard {

// Starts watching mouse buttons; call before the first window is shown, so
// the click that opens the first new screen is seen.
void install();

// A window that has just replaced another under the pointer: a press within
// the double-click interval of the last mouse button event (and its release)
// belongs to the old window and is dropped. Keys are never held back.
void guard(QWidget* window);

} // namespace tarnovel::clickguard
