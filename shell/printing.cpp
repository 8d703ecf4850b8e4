#include "printing.h"

#include "messages.h"

#include <QDir>
#include <QPainter>
#include <QPixmap>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTemporaryFile>
#include <QWidget>

#ifdef TARNOVEL_HAVE_CUPS
#include <QLibrary>
#include <cups/cups.h>
#endif

namespace tarnovel {

namespace {

// Draws the image at the top left of the page, at its physical size on
// screen when that fits inside the margins, shrunk to fit when it does not.
bool paintPage(QPrinter& printer, const QPixmap& image) {
    printer.setPageMargins(QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
    QPainter painter;
    if (!painter.begin(&printer))
        return false;
    const QRect page(QPoint(0, 0), printer.pageLayout().paintRectPixels(printer.resolution()).size());
    QSize target = image.deviceIndependentSize().toSize();
    target *= printer.resolution() / 96.0;
    if (target.width() > page.width() || target.height() > page.height())
        target.scale(page.size(), Qt::KeepAspectRatio);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawPixmap(QRect(QPoint(0, 0), target), image);
    return painter.end() && printer.printerState() != QPrinter::Error &&
           printer.printerState() != QPrinter::Aborted;
}

#ifdef TARNOVEL_HAVE_CUPS

// libcups is loaded at the first print rather than linked: it brings a dozen
// libraries (TLS, Kerberos, ...) that every start would otherwise load and
// keep in memory for a service most sessions never use.
struct CupsApi {
    decltype(&cupsGetNamedDest) getNamedDest = nullptr;
    decltype(&cupsPrintFile2) printFile = nullptr;
    decltype(&cupsFreeDests) freeDests = nullptr;
};

const CupsApi* cupsApi() {
    static const CupsApi api = [] {
        CupsApi a;
        QLibrary library(QStringLiteral("cups"), 2);
        if (library.load()) {
            a.getNamedDest = reinterpret_cast<decltype(a.getNamedDest)>(library.resolve("cupsGetNamedDest"));
            a.printFile = reinterpret_cast<decltype(a.printFile)>(library.resolve("cupsPrintFile2"));
            a.freeDests = reinterpret_cast<decltype(a.freeDests)>(library.resolve("cupsFreeDests"));
        }
        return a;
    }();
    return api.getNamedDest && api.printFile && api.freeDests ? &api : nullptr;
}

// Qt hands its finished page to CUPS and ignores the answer, so a job the
// printer refuses would pass for printed. The page is written to a file here
// and submitted the way lp does, so the answer is seen. Returns the message
// key of what went wrong, or nullptr once the job is queued.
const char* printThroughCups(const QPrinterInfo& info, const QPixmap& image, const QString& title) {
    const CupsApi* cups = cupsApi();
    if (!cups)
        return "jobFailed";
    QTemporaryFile pdf(QDir::tempPath() + QStringLiteral("/tarnovel-print-XXXXXX.pdf"));
    if (!pdf.open())
        return "jobFailed";
    pdf.close();

    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf.fileName());
    printer.setDocName(title);
    if (const QPageSize size = info.defaultPageSize(); size.isValid())
        printer.setPageSize(size);
    printer.setPageOrientation(QPageLayout::Portrait);
    if (!paintPage(printer, image))
        return "jobFailed";

    // Qt names an instance "printer/instance"; its saved options go with the job.
    const QByteArray id = info.printerName().toLocal8Bit();
    const qsizetype slash = id.indexOf('/');
    const QByteArray name = slash < 0 ? id : id.left(slash);
    const QByteArray instance = slash < 0 ? QByteArray() : id.mid(slash + 1);
    cups_dest_t* dest = cups->getNamedDest(CUPS_HTTP_DEFAULT, name.constData(),
                                           instance.isEmpty() ? nullptr : instance.constData());
    const int job = cups->printFile(CUPS_HTTP_DEFAULT, name.constData(),
                                    QFile::encodeName(pdf.fileName()).constData(), title.toUtf8().constData(),
                                    dest ? dest->num_options : 0, dest ? dest->options : nullptr);
    cups->freeDests(dest ? 1 : 0, dest);
    return job > 0 ? nullptr : "printerRefused";
}

#else

const char* printThroughQt(const QPrinterInfo& info, const QPixmap& image, const QString& title) {
    QPrinter printer(info, QPrinter::HighResolution);
    printer.setDocName(title);
    return paintPage(printer, image) ? nullptr : "jobFailed";
}

#endif

} // namespace

bool printWidget(QWidget* what, QWidget* messageParent) {
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    if (info.isNull()) {
        reportPrintFailure(messageParent, "noPrinter");
        return false;
    }
    // Grab before any box can cover or change the window.
    const QPixmap image = what->grab();
    const QString title = what->window()->windowTitle();
#ifdef TARNOVEL_HAVE_CUPS
    const char* failure = printThroughCups(info, image, title);
#else
    const char* failure = printThroughQt(info, image, title);
#endif
    if (failure) {
        reportPrintFailure(messageParent, failure);
        return false;
    }
    return true;
}

} // namespace tarnovel
