#pragma once

#include <QRect>
#include <QSize>

namespace tarnovel {

// Places and sizes are designed in twips (1/1440 inch). At 96 logical dpi a
// logical pixel is 15 twips; Qt scales logical pixels for high-dpi screens.
inline constexpr int twipsPerPixel = 15;

constexpr int px(int twips) {
    return twips >= 0 ? (twips + twipsPerPixel / 2) / twipsPerPixel
                      : -((-twips + twipsPerPixel / 2) / twipsPerPixel);
}

// left, top, width, height in twips, relative to the holding frame.
struct Twips {
    int left = 0, top = 0, width = 0, height = 0;
};

inline QRect toPixels(Twips t) {
    return {px(t.left), px(t.top), px(t.width), px(t.height)};
}
inline QSize toPixels(int width, int height) {
    return {px(width), px(height)};
}

} // namespace tarnovel
