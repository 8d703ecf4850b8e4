#pragma once

#include <QRectF>

class QPainter;
class QWidget;

namespace tarnovel {

// Draws what (a screen's client area, as it stands) through painter onto a
// page, as vectors: text stays text (drawn through TextWithoutJoiners). It goes at the top left of page (in
// the painter's device pixels), at its physical size on screen when that fits and shrunk to fit when it does
// not. The text cursor and the focus frame are not drawn; focus and selection are as before afterwards.
// Returns where it went.
QRectF drawOnPage(QPainter& painter, QWidget* what, const QRectF& page);

} // namespace tarnovel
