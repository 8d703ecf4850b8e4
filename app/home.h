/*
 * Declares an accessor for the home screen's spec and a function creating its Screen.
 */
#pragma once

namespace tarnovel {

class Screen;

struct ScreenSpec;

const ScreenSpec& homeScreen();
Screen* createHome();

} // namespace tarnovel
