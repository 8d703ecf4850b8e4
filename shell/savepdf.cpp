#include "shell/savepdf.h"

#include "shell/pagerender.h"
#include "shell/texts.h"
#include "shell/textwithoutjoiners.h"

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

// The Thai fonts draw a mark moved aside or down (a tone mark with no vowel
// above it, a vowel beside a tall letter) with a glyph of its own that their
// character map reaches only through the old private-use codes for Thai. The
// PDF writer tells readers those codes, so copied or searched text would lose
// the marks; here each becomes the Thai character it draws. Same length, so
// nothing else in the file moves.
void privateThaiToUnicode(QByteArray& pdf) {
    static constexpr char16_t thai[] = {0x0E10, 0x0E34, 0x0E35, 0x0E36, 0x0E37, 0x0E48, 0x0E49,
                                        0x0E4A, 0x0E4B, 0x0E4C, 0x0E48, 0x0E49, 0x0E4A, 0x0E4B,
                                        0x0E4C, 0x0E0D, 0x0E31, 0x0E4D, 0x0E47, 0x0E48, 0x0E49,
                                        0x0E4A, 0x0E4B, 0x0E4C, 0x0E38, 0x0E39, 0x0E3A}; // from U+F700 on
    qsizetype from = 0;
    while ((from = pdf.indexOf("/CMapName /Adobe-Identity-UCS", from)) >= 0) {
        const qsizetype end = pdf.indexOf("endcmap", from);
        if (end < 0)
            return;
        for (qsizetype i = from; i + 6 <= end; ++i) {
            if (pdf[i] != '<' || pdf[i + 5] != '>')
                continue;
            bool ok = false;
            const uint code = QByteArray::fromRawData(pdf.constData() + i + 1, 4).toUInt(&ok, 16);
            if (ok && code >= 0xF700 && code < 0xF700 + std::size(thai))
                pdf.replace(i + 1, 4,
                            QByteArray::number(thai[code - 0xF700], 16).toUpper().rightJustified(4, '0'));
        }
        from = end;
    }
}

// Room under the screen for the line that says when and by what it was made.
constexpr qreal footerMillimetres = 10;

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
    const qreal footer = footerMillimetres / 25.4 * writer.resolution();
    QRectF screen;
    {
        TextWithoutJoiners plain(painter);
        QPainter through(&plain);
        screen = drawOnPage(through, what, page.adjusted(0, 0, 0, -footer));
    }

    QFont font = QApplication::font();
    font.setPointSizeF(8);
    painter.setFont(font);
    painter.setPen(Qt::black);
    const QString stamp = QStringLiteral("%1    Tarnovel %2")
                              .arg(QLocale::c().toString(when, QStringLiteral("yyyy-MM-dd HH:mm")),
                                   QApplication::applicationVersion());
    painter.drawText(QRectF(screen.left(), screen.bottom() + footer / 3, screen.width(), footer * 2 / 3),
                     Qt::AlignLeft | Qt::AlignTop, stamp);
    if (!painter.end())
        return {};
    privateThaiToUnicode(bytes);
    return bytes;
}

} // namespace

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
                 const QDateTime& when) {
    if (QFileInfo(path).isDir()) {
        reportSaveFailure(messageParent, "saveCannotCreate", path);
        return false;
    }
    if (QFileInfo::exists(path) && !askReplace(messageParent, path))
        return false;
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
