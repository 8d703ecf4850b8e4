/*
 * Keeps one process-wide text scale and converts twips or designed pixels to rounded logical
 * pixels.
 */
#include "look/twips.h"

#include <QtMath>

namespace tarnovel {

namespace {
double scaleNow = 1.0;
} // namespace

double textScale() {
    return scaleNow;
}

void setTextScale(double scale) {
    // A zero or negative scale resets to 1.
    scaleNow = scale > 0 ? scale : 1.0;
}

int px(int twips) {
    return qRound(twips * scaleNow / twipsPerPixel);
}

int scaledPixels(int pixels) {
    return qRound(pixels * scaleNow);
}

} // namespace tarnovel
