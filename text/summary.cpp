/*
 * Turns what a screen shows into a note to paste. Summary gathers a title and non-blank lines,
 * then renders the same list as plain text or as HTML, where consecutive items share one list.
 * plainFromShown reduces shown text, rich or not, to what a reader would type.
 */
#include "text/summary.h"

#include "text/texts.h"

#include <QRegularExpression>
#include <QStringList>
#include <QTextDocument>
#include <QTextDocumentFragment>

namespace tarnovel {

void Summary::add(const QString& heading, const QString& text, bool item) {
    // Whitespace-only text is dropped even with a heading, so no heading stands alone.
    if (text.trimmed().isEmpty())
        return;
    lines.append({heading, text, item});
}

QString Summary::toPlainText() const {
    // The empty entry puts one blank line between title and first line once joined.
    QStringList out{title, QString()};
    for (const Line& line : lines) {
        QString text = line.heading.isEmpty() ? line.text : line.heading + QStringLiteral(": ") + line.text;
        out << (line.item ? QStringLiteral("- ") + text : text);
    }
    return out.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

QString Summary::toHtml() const {
    // Escaping comes first so the inserted <br> tags stay markup.
    auto escaped = [](const QString& s) { return s.toHtmlEscaped().replace(QLatin1Char('\n'), "<br>"); };
    QString html = QStringLiteral("<h3>%1</h3>\n").arg(escaped(title));
    bool inList = false;
    for (const Line& line : lines) {
        // Lines item, item, plain, item give <ul>, two <li>, </ul>, <p>, <ul>, <li>; the check
        // after the loop closes the last list.
        if (line.item != inList) {
            html += line.item ? QStringLiteral("<ul>\n") : QStringLiteral("</ul>\n");
            inList = line.item;
        }
        QString text = escaped(line.text);
        if (!line.heading.isEmpty())
            text = QStringLiteral("<b>%1:</b> %2").arg(escaped(line.heading), text);
        html += (line.item ? QStringLiteral("<li>%1</li>\n") : QStringLiteral("<p>%1</p>\n")).arg(text);
    }
    if (inList)
        html += QStringLiteral("</ul>\n");
    return html;
}

QString plainFromShown(const QString& shown, bool keepLines) {
    QString text = shown;
    if (Qt::mightBeRichText(text))
        text = QTextDocumentFragment::fromHtml(text).toPlainText();
    // The marks that keep Thai words whole, zero-width spaces and byte-order
    // marks steer line breaking only; a pasted note must search as typed.
    text = withoutJoiners(text);
    text.remove(QChar(0x200B)).remove(QChar(0xFEFF));
    text.replace(QChar(QChar::ParagraphSeparator), QLatin1Char('\n'));
    if (!keepLines)
        return text.simplified();
    // Indents stay; blanks at line ends and empty lines at either end go.
    text.remove(QRegularExpression(QStringLiteral("[ \\t]+(?=\\n|$)")));
    while (text.startsWith(QLatin1Char('\n')))
        text.remove(0, 1);
    while (text.endsWith(QLatin1Char('\n')))
        text.chop(1);
    return text;
}

} // namespace tarnovel
