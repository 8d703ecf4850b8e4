#pragma once

namespace tarnovel {

// Fills the screen registry with every form of the program: the one list.
void registerForms();

} // namespace tarnovel
