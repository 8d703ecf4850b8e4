#pragma once

#include <QDateTime>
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

// A kept page, printed or saved as a PDF: the screen as drawOnPage() draws
// it, with a line under it that says when and by what program it was made.
QRectF drawKeptPage(QPainter& painter, QWidget* what, const QRectF& page, const QDateTime& when);

} // namespace tarnovel
