#pragma once

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QString>

class QWidget;

namespace tarnovel {

// The file name offered for a screen's PDF: its Thai title and the date
// ("โรคจุดขาว 2026-12-12.pdf"), leaving out what no file name may hold.
QString pdfFileName(const QString& title, QDate date);

// The path with ".pdf" added unless it ends so already.
QString withPdfSuffix(const QString& path);

// Where the save dialog starts: the user's Documents folder when there is one.
QString pdfStartFolder();

// Makes the ToUnicode maps of a PDF written by Qt name the characters the
// glyphs stand for, where text extraction, search and copy look: a Thai mark
// drawn with a glyph the font reaches only through a private-use code reads
// as the mark, and a space or no-break space as a space. Only the characters
// an entry maps to change, not the glyphs it maps from, and each keeps its
// length, so nothing else in the file moves.
void readableToUnicode(QByteArray& pdf);

// Saves what (a screen's client area, as it stands) as one A4 page with
// 15 mm margins, drawn as vectors, with the time and the program under it.
// An existing file is replaced only when the user says Yes (No is the
// default); *declined tells that the user said No. The file appears whole or
// not at all; whatever goes wrong is told to the user and nothing on the
// screen changes. True when the file is saved.
bool savePdfFile(QWidget* what, const QString& path, const QString& title, QWidget* messageParent,
                 const QDateTime& when = QDateTime::currentDateTime(), bool* declined = nullptr);

} // namespace tarnovel
