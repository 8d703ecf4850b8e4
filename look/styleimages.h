#pragma once

#include <QIcon>

class QPainter;
class QStyle;
class QStyleOption;
class QWidget;

namespace tarnovel::styleimages {

// The two pictures the Fusion style reads from PNG files while the first
// window is built and painted. Qt reads them through QImageReader, which
// first loads every image plugin (SVG, GIF, ICO, JPEG with libjpeg) to ask
// whether one of them would rather read the file: five libraries at every
// start for two small PNGs. These give the same pictures without a plugin.

// The menu bar's overflow arrows (never shown on these fixed-width windows,
// but asked for by every menu bar), drawn as two chevrons.
QIcon toolBarExtensionIcon(bool horizontal, bool rightToLeft);

// Draws a group box frame exactly as Fusion does, from Fusion's own picture
// decoded with libpng. Returns false, having drawn nothing, when the picture
// cannot be read; the caller then lets the base style draw it.
bool drawGroupBoxFrame(const QStyle* base, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget);

// Fusion's group box picture as drawGroupBoxFrame decodes it.
QImage groupBoxFrameImage();

} // namespace tarnovel::styleimages
