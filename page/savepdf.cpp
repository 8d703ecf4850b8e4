#include "page/savepdf.h"

#include "page/pagerender.h"
#include "text/texts.h"

#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <QStandardPaths>

namespace tarnovel {

namespace {

// What a reader should take a glyph for, given the character the PDF writer
// names for it (the lowest one the font's character map gives the glyph);
// 0 when that is right.
char16_t readAs(uint code) {
    // The Thai fonts draw a mark moved aside or down (a tone mark with no
    // vowel above it, a vowel beside a tall letter) with a glyph of its own
    // that their character map reaches only through the old private-use codes
    // for Thai: copied or searched text would lose the marks.
    static constexpr char16_t thai[] = {0x0E10, 0x0E34, 0x0E35, 0x0E36, 0x0E37, 0x0E48, 0x0E49,
                                        0x0E4A, 0x0E4B, 0x0E4C, 0x0E48, 0x0E49, 0x0E4A, 0x0E4B,
                                        0x0E4C, 0x0E0D, 0x0E31, 0x0E4D, 0x0E47, 0x0E48, 0x0E49,
                                        0x0E4A, 0x0E4B, 0x0E4C, 0x0E38, 0x0E39, 0x0E3A}; // from U+F700 on
    if (code >= 0xF700 && code < 0xF700 + std::size(thai))
        return thai[code - 0xF700];
    // The fonts give tab their space glyph, so every space would read as a
    // tab. A no-break space (between a number and its unit) reads as the
    // space anyone searching the page types; on paper it has done its work.
    if (code == 0x0009 || code == 0x00A0)
        return u' ';
    return 0;
}

QString message(const char* key) {
    static const TextTable table = TextTable::forScreen(QStringLiteral("messages"));
    return table.value(QString::fromLatin1(key));
}

bool askReplace(QWidget* parent, const QString& path) {
    QMessageBox box(QMessageBox::Question, message("savePdf_title"),
                    message("replacePdf").arg(QDir::toNativeSeparators(path)),
                    QMessageBox::Yes | QMessageBox::No, parent);
    box.setObjectName(QStringLiteral("replacePdf"));
    box.setDefaultButton(QMessageBox::No);
    box.setEscapeButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}

void reportSaveFailure(QWidget* parent, const char* detailKey, const QString& path) {
    QMessageBox box(QMessageBox::Warning, message("savePdf_title"),
                    message("saveFailed") + QStringLiteral("\n\n") +
                        message(detailKey).arg(QDir::toNativeSeparators(path)),
                    QMessageBox::Ok, parent);
    box.setObjectName(QStringLiteral("saveFailed"));
    box.exec();
}

QByteArray drawPdf(QWidget* what, const QString& title, const QDateTime& when) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setPageSize(QPageSize(QPageSize::A4));
    writer.setPageOrientation(QPageLayout::Portrait);
    writer.setPageMargins(QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
    writer.setTitle(title);
    writer.setCreator(QStringLiteral("Tarnovel %1").arg(QApplication::applicationVersion()));

    QPainter painter;
    if (!painter.begin(&writer))
        return {};
    const QRectF page(QPointF(0, 0), writer.pageLayout().paintRectPixels(writer.resolution()).size());
    drawKeptPage(painter, what, page, when);
    if (!painter.end())
        return {};
    readableToUnicode(bytes);
    return bytes;
}

} // namespace

void readableToUnicode(QByteArray& pdf) {
    const auto codeAt = [&pdf](qsizetype token) {
        bool ok = false;
        const uint code = QByteArray::fromRawData(pdf.constData() + token + 1, 4).toUInt(&ok, 16);
        return ok ? code : 0u;
    };
    const auto rewrite = [&pdf](qsizetype token, char16_t c) {
        pdf.replace(token + 1, 4, QByteArray::number(c, 16).toUpper().rightJustified(4, '0'));
    };
    qsizetype from = 0;
    while ((from = pdf.indexOf("/CMapName /Adobe-Identity-UCS", from)) >= 0) {
        const qsizetype end = pdf.indexOf("endcmap", from);
        if (end < 0)
            return;
        // An entry is a line: "<from> <to> <char>" or "<from> <to> [<char> ...]"
        // in a bfrange block, "<from> <char>" in a bfchar block.
        for (const bool range : {true, false}) {
            const QByteArray begin = range ? "beginbfrange" : "beginbfchar";
            const QByteArray stop = range ? "endbfrange" : "endbfchar";
            for (qsizetype at = pdf.indexOf(begin, from); at >= 0 && at < end; at = pdf.indexOf(begin, at)) {
                const qsizetype blockEnd = pdf.indexOf(stop, at);
                if (blockEnd < 0 || blockEnd > end)
                    return;
                for (qsizetype line = pdf.indexOf('\n', at) + 1; line > 0 && line < blockEnd;) {
                    qsizetype lineEnd = pdf.indexOf('\n', line);
                    if (lineEnd < 0 || lineEnd > blockEnd)
                        lineEnd = blockEnd;
                    QList<qsizetype> tokens; // where each 4-digit "<XXXX>" starts
                    for (qsizetype i = line; i + 6 <= lineEnd; ++i)
                        if (pdf[i] == '<' && pdf[i + 5] == '>')
                            tokens << i;
                    const bool counts = range && !pdf.mid(line, lineEnd - line).contains('[');
                    if (!counts) {
                        for (qsizetype t = range ? 2 : 1; t < tokens.size(); ++t)
                            if (const char16_t c = readAs(codeAt(tokens[t])))
                                rewrite(tokens[t], c);
                    } else if (tokens.size() == 3) {
                        // Glyphs mapped to characters counting up from one:
                        // changed only when what they read as counts up too.
                        const uint first = codeAt(tokens[2]), glyphs = codeAt(tokens[1]) - codeAt(tokens[0]);
                        const char16_t c = readAs(first);
                        bool counting = c != 0 && glyphs < 0x100;
                        for (uint i = 1; counting && i <= glyphs; ++i)
                            counting = readAs(first + i) == c + i;
                        if (counting)
                            rewrite(tokens[2], c);
                    }
                    line = lineEnd + 1;
                }
                at = blockEnd;
            }
        }
        from = end;
    }
}

QString pdfFileName(const QString& title, QDate date) {
    QString name = title;
    // Characters that are not allowed, or mean something else, in file names
    // on the systems a file is likely to travel to.
    static const QString forbidden = QStringLiteral("/\\:*?\"<>|");
    for (QChar& c : name)
        if (forbidden.contains(c) || c.category() == QChar::Other_Control)
            c = QLatin1Char(' ');
    name = name.simplified();
    while (name.startsWith(QLatin1Char('.')))
        name.remove(0, 1);
    const QString day = date.toString(Qt::ISODate);
    return (name.isEmpty() ? day : name + QLatin1Char(' ') + day) + QStringLiteral(".pdf");
}

QString withPdfSuffix(const QString& path) {
    return path.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive) ? path : path + QStringLiteral(".pdf");
}

QString pdfStartFolder() {
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return QFileInfo(documents).isDir() ? documents : QDir::homePath();
}

bool savePdfFile(QWidget* what, const QString& path, const QString& title, QWidget* messageParent,
                 const QDateTime& when, bool* declined) {
    if (declined)
        *declined = false;
    if (QFileInfo(path).isDir()) {
        reportSaveFailure(messageParent, "saveCannotCreate", path);
        return false;
    }
    if (QFileInfo::exists(path) && !askReplace(messageParent, path)) {
        if (declined)
            *declined = true;
        return false;
    }
    // The page is drawn first, so nothing is written unless it is whole.
    const QByteArray pdf = drawPdf(what, title, when);
    if (pdf.isEmpty()) {
        reportSaveFailure(messageParent, "saveCannotWrite", path);
        return false;
    }
    // Written beside the target under another name and renamed when complete.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        reportSaveFailure(messageParent, "saveCannotCreate", path);
        return false;
    }
    if (file.write(pdf) != pdf.size() || !file.commit()) {
        file.cancelWriting();
        reportSaveFailure(messageParent, "saveCannotWrite", path);
        return false;
    }
    return true;
}

} // namespace tarnovel
