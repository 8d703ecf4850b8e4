#include "page/printing.h"

#include "page/pagerender.h"
#include "page/printersettings.h"

#include <QDateTime>
#include <QDir>
#include <QLocale>
#include <QPainter>
#include <QTemporaryFile>
#include <QWidget>

#ifdef TARNOVEL_HAVE_CUPS
#include <QApplication>
#include <QLibrary>
#include <QPdfWriter>
#include <cups/cups.h>
#else
#include <QPrinter>
#include <QPrinterInfo>
#endif

namespace tarnovel {

namespace {

QPageSize localPaper() {
    return QPageSize(QLocale().measurementSystem() == QLocale::ImperialUSSystem ? QPageSize::Letter
                                                                                : QPageSize::A4);
}

// Draws the screen for the printer, as vectors, within the margins, with
// the same line under it as a saved PDF.
template <class Device> bool paintPage(Device& device, QWidget* what) {
    device.setPageMargins(QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    drawKeptPage(painter, what,
                 QRectF(QPointF(0, 0), device.pageLayout().paintRectPixels(device.resolution()).size()),
                 QDateTime::currentDateTime());
    return painter.end();
}

#ifdef TARNOVEL_HAVE_CUPS

// libcups is loaded at the first print rather than linked: it brings a dozen
// libraries (TLS, Kerberos, ...) that every start would otherwise load and
// keep in memory for a service most sessions never use. For the same reason
// the page is written by Qt's PDF writer and handed to CUPS here, without
// Qt's printing module, whose loading cost every start a millisecond or more.
struct CupsApi {
    decltype(&cupsGetNamedDest) getNamedDest = nullptr;
    decltype(&cupsGetDests2) getDests = nullptr;
    decltype(&cupsPrintFile2) printFile = nullptr;
    decltype(&cupsFreeDests) freeDests = nullptr;
    decltype(&cupsGetOption) getOption = nullptr;
    decltype(&cupsLastError) lastError = nullptr;
    // For the printer's own paper size; without them the locale's is used.
    decltype(&cupsCopyDestInfo) copyDestInfo = nullptr;
    decltype(&cupsFindDestDefault) findDestDefault = nullptr;
    decltype(&cupsFreeDestInfo) freeDestInfo = nullptr;
    decltype(&ippGetString) attributeText = nullptr;
    decltype(&pwgMediaForPWG) mediaForPwg = nullptr;
    decltype(&pwgMediaForLegacy) mediaForLegacy = nullptr;
    decltype(&pwgMediaForPPD) mediaForPpd = nullptr;
};

template <class Function> void take(QLibrary& library, Function& into, const char* name) {
    into = reinterpret_cast<Function>(library.resolve(name));
}

const CupsApi* cupsApi() {
    static const CupsApi api = [] {
        CupsApi a;
        QLibrary library(QStringLiteral("cups"), 2);
        if (library.load()) {
            take(library, a.getNamedDest, "cupsGetNamedDest");
            take(library, a.printFile, "cupsPrintFile2");
            take(library, a.getDests, "cupsGetDests2");
            take(library, a.freeDests, "cupsFreeDests");
            take(library, a.getOption, "cupsGetOption");
            take(library, a.lastError, "cupsLastError");
            take(library, a.copyDestInfo, "cupsCopyDestInfo");
            take(library, a.findDestDefault, "cupsFindDestDefault");
            take(library, a.freeDestInfo, "cupsFreeDestInfo");
            take(library, a.attributeText, "ippGetString");
            take(library, a.mediaForPwg, "pwgMediaForPWG");
            take(library, a.mediaForLegacy, "pwgMediaForLegacy");
            take(library, a.mediaForPpd, "pwgMediaForPPD");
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

// The default printer as lp finds it: the user's own choice, then the
// server's; nullptr when there is none. The caller frees it.
cups_dest_t* defaultDest(const CupsApi* cups) {
    return cups ? cups->getNamedDest(CUPS_HTTP_DEFAULT, nullptr, nullptr) : nullptr;
}

// A paper named in any of the ways CUPS names one: "iso_a4_210x297mm",
// "a4" or "A4"; a list ("A4,Tray1") names it in its first known entry.
const pwg_media_t* paperNamed(const CupsApi& cups, const char* names) {
    if (!names || !cups.mediaForPwg || !cups.mediaForLegacy || !cups.mediaForPpd)
        return nullptr;
    for (const QByteArray& name : QByteArray(names).split(',')) {
        const QByteArray n = name.trimmed();
        if (const pwg_media_t* m = cups.mediaForPwg(n.constData()))
            return m;
        if (const pwg_media_t* m = cups.mediaForLegacy(n.constData()))
            return m;
        if (const pwg_media_t* m = cups.mediaForPpd(n.constData()))
            return m;
    }
    return nullptr;
}

// The paper the printer takes when nobody chooses, as Qt's printing found
// it: the user's own printer options, then the queue's default.
QPageSize paperOf(const CupsApi& cups, cups_dest_t* dest) {
    const pwg_media_t* paper = paperNamed(cups, cups.getOption("media", dest->num_options, dest->options));
    if (!paper)
        paper = paperNamed(cups, cups.getOption("PageSize", dest->num_options, dest->options));
    if (!paper && cups.copyDestInfo && cups.findDestDefault && cups.freeDestInfo && cups.attributeText) {
        if (cups_dinfo_t* info = cups.copyDestInfo(CUPS_HTTP_DEFAULT, dest)) {
            if (ipp_attribute_t* media = cups.findDestDefault(CUPS_HTTP_DEFAULT, dest, info, "media"))
                paper = paperNamed(cups, cups.attributeText(media, 0, nullptr));
            cups.freeDestInfo(info);
        }
    }
    // In hundredths of a millimetre; a near match is named A4, Letter, ...
    if (paper && paper->width > 0 && paper->length > 0)
        return QPageSize(QSizeF(paper->width / 100.0, paper->length / 100.0), QPageSize::Millimeter,
                         QString(), QPageSize::FuzzyMatch);
    return localPaper();
}

// Qt hands its finished page to CUPS and ignores the answer, so a job the
// printer refuses would pass for printed. The page is written to a file here
// and submitted the way lp does, so the answer is seen. Returns the message
// key of what went wrong, or nullptr once the job is queued; held is set when
// the job waits in a stopped queue.
const char* printThroughCups(const CupsApi& cups, cups_dest_t* dest, QWidget* what, const QString& title,
                             bool* held) {
    QTemporaryFile pdf(QDir::tempPath() + QStringLiteral("/tarnovel-print-XXXXXX.pdf"));
    if (!pdf.open())
        return "jobFailed";
    pdf.close();
    {
        QPdfWriter writer(pdf.fileName());
        writer.setTitle(title);
        writer.setCreator(QStringLiteral("Tarnovel %1").arg(QApplication::applicationVersion()));
        writer.setPageSize(paperOf(cups, dest));
        writer.setPageOrientation(QPageLayout::Portrait);
        if (!paintPage(writer, what))
            return "jobFailed";
    }

    const int job =
        cups.printFile(CUPS_HTTP_DEFAULT, dest->name, QFile::encodeName(pdf.fileName()).constData(),
                       title.toUtf8().constData(), dest->num_options, dest->options);
    const ipp_status_t status = job > 0 ? IPP_STATUS_OK : cups.lastError();
    // A stopped queue takes the job and keeps it until someone starts the printer.
    const char* state = cups.getOption("printer-state", dest->num_options, dest->options);
    *held = job > 0 && state && qstrcmp(state, "5") == 0;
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
    return paintPage(printer, what) && printer.printerState() != QPrinter::Error &&
                   printer.printerState() != QPrinter::Aborted
               ? nullptr
               : "jobFailed";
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
#ifdef TARNOVEL_HAVE_CUPS
    const CupsApi* cups = cupsApi();
    cups_dest_t* dest = defaultDest(cups);
    if (!dest) {
        const PrintFault why = whyNoPrinter();
        return {why.key, why.more, why.args};
    }
    const QString printer =
        dest->instance ? QString::fromLocal8Bit(dest->name) + u'/' + QString::fromLocal8Bit(dest->instance)
                       : QString::fromLocal8Bit(dest->name);
    bool held = false;
    const char* failure = printThroughCups(*cups, dest, what, jobTitle(what->window()->windowTitle()), &held);
    cups->freeDests(1, dest);
    return {.fault = failure, .held = !failure && held, .printer = failure ? QString() : printer};
#else
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    if (info.isNull())
        return {"noPrinter"};
    const char* failure = printThroughQt(info, what, jobTitle(what->window()->windowTitle()));
    return {.fault = failure, .printer = failure ? QString() : info.printerName()};
#endif
}

QPageSize printPaper() {
#ifdef TARNOVEL_HAVE_CUPS
    const CupsApi* cups = cupsApi();
    cups_dest_t* dest = defaultDest(cups);
    if (!dest)
        return localPaper();
    const QPageSize paper = paperOf(*cups, dest);
    cups->freeDests(1, dest);
    return paper;
#else
    const QPageSize paper = QPrinterInfo::defaultPrinter().defaultPageSize();
    return paper.isValid() ? paper : localPaper();
#endif
}

} // namespace tarnovel
