/*
 * Factories the screen registry stores for the home menu and the Help screens.
 */
#pragma once

namespace tarnovel {

class Screen;

Screen* createHome();
Screen* createAbout();
Screen* createContact();
Screen* createUpdate();

} // namespace tarnovel
