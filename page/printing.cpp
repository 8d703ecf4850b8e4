#include "page/printing.h"

#include "page/pagerender.h"
#include "page/printersettings.h"

#include <QDateTime>
#include <QDir>
#include <QPainter>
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

// Draws the screen for the printer, as vectors, within the margins, with
// the same line under it as a saved PDF.
bool paintPage(QPrinter& printer, QWidget* what) {
    printer.setPageMargins(QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
    QPainter painter;
    if (!painter.begin(&printer))
        return false;
    drawKeptPage(painter, what,
                 QRectF(QPointF(0, 0), printer.pageLayout().paintRectPixels(printer.resolution()).size()),
                 QDateTime::currentDateTime());
    return painter.end() && printer.printerState() != QPrinter::Error &&
           printer.printerState() != QPrinter::Aborted;
}

#ifdef TARNOVEL_HAVE_CUPS

// libcups is loaded at the first print rather than linked: it brings a dozen
// libraries (TLS, Kerberos, ...) that every start would otherwise load and
// keep in memory for a service most sessions never use.
struct CupsApi {
    decltype(&cupsGetNamedDest) getNamedDest = nullptr;
    decltype(&cupsGetDests2) getDests = nullptr;
    decltype(&cupsPrintFile2) printFile = nullptr;
    decltype(&cupsFreeDests) freeDests = nullptr;
    decltype(&cupsGetOption) getOption = nullptr;
    decltype(&cupsLastError) lastError = nullptr;
};

const CupsApi* cupsApi() {
    static const CupsApi api = [] {
        CupsApi a;
        QLibrary library(QStringLiteral("cups"), 2);
        if (library.load()) {
            a.getNamedDest = reinterpret_cast<decltype(a.getNamedDest)>(library.resolve("cupsGetNamedDest"));
            a.printFile = reinterpret_cast<decltype(a.printFile)>(library.resolve("cupsPrintFile2"));
            a.getDests = reinterpret_cast<decltype(a.getDests)>(library.resolve("cupsGetDests2"));
            a.freeDests = reinterpret_cast<decltype(a.freeDests)>(library.resolve("cupsFreeDests"));
            a.getOption = reinterpret_cast<decltype(a.getOption)>(library.resolve("cupsGetOption"));
            a.lastError = reinterpret_cast<decltype(a.lastError)>(library.resolve("cupsLastError"));
        }
        return a;
    }();
    const bool complete =
        api.getNamedDest && api.getDests && api.printFile && api.freeDests && api.getOption && api.lastError;
    return complete ? &api : nullptr;
}

struct PrintFault {
    const char* key;
    const char* more = nullptr; // a second message, with args filled in
    QStringList args = {};
};

// Why Qt found no default printer: a print service that does not answer
// needs another remedy than a printer nobody has chosen, and a default named
// in the user's settings that has since gone is neither.
PrintFault whyNoPrinter() {
    const CupsApi* cups = cupsApi();
    if (!cups)
        return {"noPrinter"};
    const NamedDefaultPrinter named = namedDefaultPrinter();
    if (!named.name.isEmpty()) {
        const QByteArray name = named.name.toLocal8Bit(), instance = named.instance.toLocal8Bit();
        if (cups_dest_t* dest = cups->getNamedDest(CUPS_HTTP_DEFAULT, name.constData(),
                                                   instance.isEmpty() ? nullptr : instance.constData())) {
            cups->freeDests(1, dest);
        } else if (cups->lastError() != IPP_STATUS_ERROR_SERVICE_UNAVAILABLE) {
            const QString setting =
                named.instance.isEmpty() ? named.name : named.name + u'/' + named.instance;
            return {"printerGone",
                    named.fromVariable ? "printerGoneVariable" : "printerGoneFile",
                    {setting, named.source}};
        }
    }
    cups_dest_t* dests = nullptr;
    const int count = cups->getDests(CUPS_HTTP_DEFAULT, &dests);
    const bool unreachable = count == 0 && cups->lastError() == IPP_STATUS_ERROR_SERVICE_UNAVAILABLE;
    cups->freeDests(count, dests);
    return {unreachable ? "noService" : "noPrinter"};
}

// Qt hands its finished page to CUPS and ignores the answer, so a job the
// printer refuses would pass for printed. The page is written to a file here
// and submitted the way lp does, so the answer is seen. Returns the message
// key of what went wrong, or nullptr once the job is queued; held is set when
// the job waits in a stopped queue.
const char* printThroughCups(const QPrinterInfo& info, QWidget* what, const QString& title, bool* held) {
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
    if (!paintPage(printer, what))
        return "jobFailed";

    // Qt names an instance "printer/instance"; its saved options go with the job.
    const QByteArray id = info.printerName().toLocal8Bit();
    const qsizetype slash = id.indexOf('/');
    const QByteArray name = slash < 0 ? id : id.left(slash);
    const QByteArray instance = slash < 0 ? QByteArray() : id.mid(slash + 1);
    cups_dest_t* dest = cups->getNamedDest(CUPS_HTTP_DEFAULT, name.constData(),
                                           instance.isEmpty() ? nullptr : instance.constData());
    if (!dest) {
        // Qt saw the printer a moment ago; it has gone or the service with it.
        return cups->lastError() == IPP_STATUS_ERROR_SERVICE_UNAVAILABLE ? "noService" : "printerGone";
    }
    const int job =
        cups->printFile(CUPS_HTTP_DEFAULT, name.constData(), QFile::encodeName(pdf.fileName()).constData(),
                        title.toUtf8().constData(), dest->num_options, dest->options);
    const ipp_status_t status = job > 0 ? IPP_STATUS_OK : cups->lastError();
    // A stopped queue takes the job and keeps it until someone starts the printer.
    const char* state = cups->getOption("printer-state", dest->num_options, dest->options);
    *held = job > 0 && state && qstrcmp(state, "5") == 0;
    cups->freeDests(1, dest);
    if (job > 0)
        return nullptr;
    if (status == IPP_STATUS_ERROR_NOT_FOUND)
        return "printerGone";
    if (status == IPP_STATUS_ERROR_SERVICE_UNAVAILABLE)
        return "noService";
    return "printerRefused";
}

#else

const char* printThroughQt(const QPrinterInfo& info, QWidget* what, const QString& title) {
    QPrinter printer(info, QPrinter::HighResolution);
    printer.setDocName(title);
    return paintPage(printer, what) ? nullptr : "jobFailed";
}

#endif

// cups-pdf names its file after the job title, and queues list jobs by it:
// the date and time keep one print from replacing the one before.
QString jobTitle(const QString& caption) {
    static QString last;
    static int repeat = 0;
    QString stamped = caption + QLatin1Char(' ') +
                      QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    if (stamped == last)
        return stamped + QStringLiteral(" (%1)").arg(++repeat + 1);
    last = stamped;
    repeat = 0;
    return stamped;
}

} // namespace

PrintOutcome printWidget(QWidget* what) {
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    if (info.isNull()) {
#ifdef TARNOVEL_HAVE_CUPS
        const PrintFault why = whyNoPrinter();
        return {why.key, why.more, why.args};
#else
        return {"noPrinter"};
#endif
    }
    const QString title = jobTitle(what->window()->windowTitle());
#ifdef TARNOVEL_HAVE_CUPS
    bool held = false;
    const char* failure = printThroughCups(info, what, title, &held);
    return {.fault = failure, .held = !failure && held, .printer = failure ? QString() : info.printerName()};
#else
    const char* failure = printThroughQt(info, what, title);
    return {.fault = failure, .printer = failure ? QString() : info.printerName()};
#endif
}

} // namespace tarnovel
