#pragma once

#include <QPointF>
#include <QString>

class QPainter;

namespace tarnovel {

// Draws text on one line from at (the start of its baseline) as
// painter.drawText(at, text) does, except that each sara am (U+0E33) goes
// into the file as the font's own sara am glyph.
//
// The Thai shaper splits sara am into nikhahit and sara aa and puts the
// nikhahit before any tone mark, so a PDF reads น้ำ as น ํ ้ า and no search
// finds it; the sara aa glyph is every า's too, so no text map can mend it.
// Here the nikhahit, and a tone mark over it, are drawn as outlines, which a
// PDF does not read as text; the tone mark and the sara am glyph go in as
// text where the sara aa stands, clipped so that only the sara aa part of
// the sara am shows. The page looks as before and reads น ้ ำ, each
// character next to the one before, as text extraction expects. Where the
// font does not build its sara am from a ring and its sara aa, the text is
// drawn as drawText draws it.
void drawTextWithWholeSaraAm(QPainter& painter, const QPointF& at, const QString& text);

} // namespace tarnovel
