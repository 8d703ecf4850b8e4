#pragma once

#include <QRect>
#include <QSize>

namespace tarnovel {

// Places and sizes are designed in twips (1/1440 inch). At 96 logical dpi and
// the designed text size a logical pixel is 15 twips; Qt scales logical
// pixels for high-dpi screens.
inline constexpr int twipsPerPixel = 15;

// How much larger than designed the text is set (1 unless the desktop asks
// for larger text). Places grow with it, so larger text still fits.
double textScale();
void setTextScale(double scale);

int px(int twips);
// A size designed in logical pixels (an icon's side), grown with the text.
int scaledPixels(int pixels);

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
