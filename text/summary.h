#pragma once

#include <QList>
#include <QString>

namespace tarnovel {

// What a screen shows, told as a short note to paste elsewhere: a title and
// lines, each optionally led by a heading ("ปริมาตรน้ำ: 75.5 ลิตร") or shown
// as an item of a list (the dose sentences).
struct Summary {
    struct Line {
        QString heading;
        QString text;
        bool item = false;
    };

    QString title;
    QList<Line> lines;

    // Skips lines with nothing to say.
    void add(const QString& heading, const QString& text, bool item = false);
    void addItem(const QString& text) { add(QString(), text, true); }

    QString toPlainText() const;
    QString toHtml() const;
};

// A text as it reads pasted: marks that only steer line breaking on screen
// go, non-breaking spaces become spaces, and blanks and line breaks fold into
// single spaces unless keepLines.
QString plainFromShown(const QString& shown, bool keepLines = false);

} // namespace tarnovel
