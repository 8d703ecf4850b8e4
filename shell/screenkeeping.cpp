// Keeping a result: Save as PDF and Copy result, on every screen.
#include "page/savepdf.h"
#include "shell/screen.h"
#include "shell/statusline.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDate>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QTextEdit>

namespace tarnovel {

void Screen::addKeepingItems(QMenu* file) {
    // Ctrl+S saves; Copy result takes Ctrl+Shift+C below.
    QAction* save = file->addAction(texts_.value(QStringLiteral("savePdfItem")), this, &Screen::savePdf);
    save->setObjectName(QStringLiteral("mnuSavePdf"));
    save->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    QAction* copy =
        file->addAction(texts_.value(QStringLiteral("copyResultItem")), this, &Screen::copyResult);
    copy->setObjectName(QStringLiteral("mnuCopyResult"));
    copy->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C));
}

QString Screen::title() const {
    // Frame1's text made plain; when that comes out empty the window caption is used instead.
    const QString own = plainFromShown(texts_.value(QStringLiteral("Frame1")));
    return own.isEmpty() ? windowTitle() : own;
}

Summary Screen::summary() const {
    Summary s;
    s.title = title();
    // Labels and fields in the order they were built, which is reading order.
    for (QWidget* w : client()->findChildren<QWidget*>()) {
        // isVisibleTo(client()) skips hidden controls even before the window itself is shown.
        if (!w->isVisibleTo(client()))
            continue;
        if (auto* label = qobject_cast<QLabel*>(w))
            s.add(QString(), plainFromShown(label->text(), true));
        else if (auto* edit = qobject_cast<QLineEdit*>(w))
            s.add(QString(), edit->text());
        else if (auto* reading = qobject_cast<QTextEdit*>(w))
            s.add(QString(), plainFromShown(reading->toPlainText(), true));
    }
    return s;
}

bool Screen::saveAsPdf(QWidget* what, const QString& path, const QString& title, bool* declined) {
    status_->clear();
    // declined is handed on so the caller can tell a refused replacement apart from a finished or
    // failed save.
    if (!savePdfFile(what, path, title, this, QDateTime::currentDateTime(), declined))
        return false;
    const QFileInfo file(path);
    // The text names only the file; the full native path goes along as a second argument.
    status_->tell(texts_.value(QStringLiteral("keptSaved")).arg(file.fileName()),
                  QDir::toNativeSeparators(file.absoluteFilePath()));
    return true;
}

void Screen::savePdf() {
    status_->clear();
    QFileDialog dialog(this, texts_.value(QStringLiteral("savePdfTitle")));
    dialog.setObjectName(QStringLiteral("savePdfDialog"));
    // Qt's own dialog looks and behaves the same on every desktop; replacing
    // a file is asked below, in both languages.
    dialog.setOptions(QFileDialog::DontUseNativeDialog | QFileDialog::DontConfirmOverwrite);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilter(QStringLiteral("PDF (*.pdf)"));
    dialog.setDirectory(pdfStartFolder());
    // pdfFileName builds the name from the title and today's ISO date, falling back to the date
    // alone when nothing of the title is left.
    dialog.selectFile(pdfFileName(title(), QDate::currentDate()));
    // No to replacing a file goes back to the dialog for another name.
    for (bool declined = true; declined;) {
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
            return;
        // withPdfSuffix adds .pdf unless the name already ends in it in any case: "report" becomes
        // "report.pdf", while "Report.PDF" is kept.
        saveAsPdf(client(), withPdfSuffix(dialog.selectedFiles().constFirst()), title(), &declined);
    }
}

void Screen::copyResult() {
    const Summary s = summary();
    // The clipboard takes ownership of the QMimeData, so it is not deleted here.
    auto* mime = new QMimeData;
    mime->setText(s.toPlainText());
    mime->setHtml(s.toHtml());
    QApplication::clipboard()->setMimeData(mime);
    status_->tell(texts_.value(QStringLiteral("keptCopied")));
}

} // namespace tarnovel
