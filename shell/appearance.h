#pragma once

namespace tarnovel {

// The look every screen is designed for: Fusion, a Thai UI font at 8 points,
// the program's icon. The program, its tests and the gallery all use it.
void setUpAppearance();

} // namespace tarnovel
