// Printing for real: a screen goes through CUPS to a cups-pdf queue and the
// PDF that comes out is checked page by page; a refused job, a stopped or
// removed printer and a print service that is not there must be told to the
// user while the screen stays as it was.
#include "tests/screentest.h"

#include "page/printing.h"
#include "shell/statusline.h"
#include "text/texts.h"

#include <QAction>
#include <QApplication>
#include <QDate>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <cups/cups.h>

using namespace screentest;

namespace {

// What the print-service fixture wrote: where its cupsd listens and prints.
struct PrintService {
    QString skip; // why there is no service, when there is none
    QString server, queue, closed, stopped, ppd, out, log;
};

PrintService readService() {
    PrintService s;
    const QString path = qEnvironmentVariable("TARNOVEL_PRINT_SERVICE");
    QFile file(path);
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly)) {
        s.skip = QStringLiteral("no print service; run through ctest, which starts one");
        return s;
    }
    for (const QByteArray& line : file.readAll().split('\n')) {
        const qsizetype eq = line.indexOf('=');
        if (eq < 0)
            continue;
        const QByteArray key = line.left(eq);
        const QString value = QString::fromLocal8Bit(line.mid(eq + 1));
        if (key == "skip")
            s.skip = value;
        else if (key == "server")
            s.server = value;
        else if (key == "queue")
            s.queue = value;
        else if (key == "closed")
            s.closed = value;
        else if (key == "stopped")
            s.stopped = value;
        else if (key == "ppd")
            s.ppd = value;
        else if (key == "out")
            s.out = value;
        else if (key == "log")
            s.log = value;
    }
    if (s.skip.isEmpty() && s.server.isEmpty())
        s.skip = QStringLiteral("the print service left no address in ") + path;
    return s;
}

// Points this process's CUPS client, and so Qt's, at a server and a default
// printer. libcups keeps the server it read first unless told to forget it.
void useCups(const QString& server, const QString& defaultPrinter) {
    qputenv("CUPS_SERVER", server.toLocal8Bit());
    qunsetenv("PRINTER");
    if (defaultPrinter.isEmpty())
        qunsetenv("LPDEST");
    else
        qputenv("LPDEST", defaultPrinter.toLocal8Bit());
    cupsSetServer(nullptr);
}

QString run(const QString& program, const QStringList& args, int* exitCode = nullptr) {
    return screentest::runProgram(program, args, exitCode);
}

QStringList pdfsIn(const QString& dir) {
    QStringList files;
    for (const QFileInfo& f : QDir(dir).entryInfoList({QStringLiteral("*.pdf")}, QDir::Files))
        files << f.absoluteFilePath();
    return files;
}

// The job lines of the server's log, to show why a job went wrong.
QString jobLog(const PrintService& s) {
    QFile f(s.log);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    QStringList lines;
    for (const QByteArray& line : f.readAll().split('\n'))
        if (line.startsWith("E ") || (line.contains("[Job") && !line.startsWith("D ")))
            lines << QString::fromLocal8Bit(line);
    return lines.mid(qMax(0, lines.size() - 20)).join(QLatin1Char('\n'));
}

// Waits, within a bound, until the queue has no unfinished job and count
// PDFs are there; returns the PDFs found by then.
QStringList waitForPdfs(const PrintService& s, int count) {
    const QDeadlineTimer deadline(90000);
    QStringList pdfs;
    while (!deadline.hasExpired()) {
        pdfs = pdfsIn(s.out);
        if (pdfs.size() >= count &&
            run(QStringLiteral("lpstat"), {QStringLiteral("-o"), s.queue}).trimmed().isEmpty())
            break;
        QThread::msleep(200);
    }
    return pdfs;
}

QString waitForPdf(const PrintService& s) {
    const QStringList pdfs = waitForPdfs(s, 1);
    return pdfs.isEmpty() ? QString() : pdfs.first();
}

QImage gray(const QPixmap& p) {
    return p.toImage().convertToFormat(QImage::Format_Grayscale8);
}

// Mean absolute difference of two grey images of one size over a rectangle.
double meanDifference(const QImage& a, const QImage& b, QRect r) {
    r &= a.rect();
    double sum = 0;
    for (int y = r.top(); y <= r.bottom(); ++y) {
        const uchar* pa = a.constScanLine(y);
        const uchar* pb = b.constScanLine(y);
        for (int x = r.left(); x <= r.right(); ++x)
            sum += std::abs(int(pa[x]) - int(pb[x]));
    }
    return r.isEmpty() ? 255 : sum / (double(r.width()) * r.height());
}

// The smallest rectangle holding every pixel darker than paper.
QRect inkBox(const QImage& page) {
    int left = page.width(), right = -1, top = page.height(), bottom = -1;
    for (int y = 0; y < page.height(); ++y) {
        const uchar* line = page.constScanLine(y);
        for (int x = 0; x < page.width(); ++x) {
            if (line[x] < 245) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        }
    }
    return right < 0 ? QRect() : QRect(QPoint(left, top), QPoint(right, bottom));
}

// The ink of the screen alone: the first block from the top, down to the
// blank band above the line that says when the page was made.
QRect screenBox(const QImage& page) {
    const QRect all = inkBox(page);
    if (all.isEmpty())
        return all;
    int bottom = all.top();
    for (int y = all.top(); y <= all.bottom(); ++y) {
        const uchar* line = page.constScanLine(y);
        if (std::none_of(line, line + page.width(), [](uchar v) { return v < 245; }))
            break;
        bottom = y;
    }
    return inkBox(page.copy(0, 0, page.width(), bottom + 1));
}

QAction* printItem(tarnovel::Screen* s, const QString& name) {
    return s->findChild<QAction*>(name);
}

// A calculator with typed measurements and computed results on it.
tarnovel::Screen* calculatedAquarium() {
    tarnovel::Screen* s = open(QStringLiteral("aquarium_cal"));
    type(s, QStringLiteral("longg"), QStringLiteral("24"));
    type(s, QStringLiteral("wide"), QStringLiteral("12"));
    type(s, QStringLiteral("high"), QStringLiteral("16"));
    press(s, QStringLiteral("GoButton"));
    return s;
}

// The text of a message the program shows, as it reads it.
QString message(const QString& key) {
    return tarnovel::TextTable::forScreen(QStringLiteral("messages")).value(key);
}

// A message entry's Thai, before the blank line, and its English, after it.
QString thaiOf(const QString& entry) {
    return entry.section(QStringLiteral("\n\n"), 0, 0);
}
QString englishOf(const QString& entry) {
    return entry.section(QStringLiteral("\n\n"), 1).trimmed();
}

// The box tells the entry key, in both languages.
bool tells(const QString& told, const QString& key) {
    const QString entry = message(key);
    return !entry.isEmpty() && told.contains(thaiOf(entry)) && told.contains(englishOf(entry));
}

// The window's status line, with an earlier text that a print must replace
// or clear.
tarnovel::StatusLine* statusLine(tarnovel::Screen* s) {
    auto* line = s->findChild<tarnovel::StatusLine*>(QStringLiteral("lblStatus"));
    if (line)
        line->tell(QStringLiteral("earlier"));
    return line;
}

// What the status line says, as a reader hears it.
QString told(tarnovel::StatusLine* line) {
    return line ? tarnovel::withoutJoiners(line->told()).replace(QChar(0x00A0), QLatin1Char(' '))
                : QStringLiteral("<no status line>");
}

QString sentTo(const QString& printer) {
    return QStringLiteral("ส่งไปที่เครื่องพิมพ์ %1 แล้ว (Sent to the printer %1)").arg(printer);
}

QStringList allFields(tarnovel::Screen* s) {
    QStringList shown;
    for (const char* name :
         {"longg", "wide", "high", "cc", "cm3", "ml", "g", "kg", "lit", "m3", "qm", "ton", "mg"})
        shown << text(s, QString::fromLatin1(name));
    return shown;
}

const QStringList calculatedFields{"24",     "12",     "16",       "73728",    "73728",    "73728",   "73728",
                                   "73.728", "73.728", "0.073728", "0.073728", "0.073728", "73728000"};

} // namespace

class TestPrinting : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { setUp(); }
    void cleanup() { closeAll(); }
    void printsTheScreenOnOnePage();
    void refusedJobIsReported();
    void stoppedPrinterKeepsTheJob();
    void removedPrinterIsReported();
    void missingServiceIsReported();
    void twoPrintsKeepTwoFiles();
    void defaultInLpoptionsThatIsGone();
    void paperIsThePrinters_data();
    void paperIsThePrinters();
};

void TestPrinting::printsTheScreenOnOnePage() {
    const PrintService service = readService();
    if (!service.skip.isEmpty())
        QSKIP(qPrintable(service.skip));
    useCups(service.server, service.queue);
    for (const QString& old : pdfsIn(service.out))
        QFile::remove(old);

    tarnovel::Screen* s = open(QStringLiteral("aquarium_cal"));
    const QImage initial = gray(s->client()->grab());
    s = calculatedAquarium();
    QCOMPARE(allFields(s), calculatedFields);
    const QImage shown = gray(s->client()->grab());

    BoxWatcher boxes;
    QAction* print = printItem(s, QStringLiteral("menuprt"));
    QVERIFY(print);
    tarnovel::StatusLine* line = statusLine(s);
    print->trigger();
    QCOMPARE(boxes.names(), QStringList());
    QCOMPARE(told(line), sentTo(service.queue));
    QVERIFY2(s->isVisible() && !s->isClosed(), "printing closed the screen");
    QCOMPARE(allFields(s), calculatedFields);

    const QString pdf = waitForPdf(service);
    QVERIFY2(!pdf.isEmpty(), qPrintable("no PDF came out of the queue:\n" + jobLog(service)));

    int rc = 0;
    const QString info = run(QStringLiteral("pdfinfo"), {pdf}, &rc);
    QCOMPARE(rc, 0);
    QVERIFY2(info.contains(
                 QRegularExpression(QStringLiteral("^Pages:\\s+1$"), QRegularExpression::MultilineOption)),
             qPrintable(info));

    // Drawn for the printer: no picture of the whole screen at screen
    // resolution; any bitmap on the page is small or at least 300 ppi.
    const QStringList images = run(QStringLiteral("pdfimages"), {QStringLiteral("-list"), pdf}, &rc)
                                   .split(QLatin1Char('\n'), Qt::SkipEmptyParts)
                                   .mid(2);
    QCOMPARE(rc, 0);
    for (const QString& image : images) {
        // page num type width height color comp bpc enc interp object ID x-ppi y-ppi size ratio
        const QStringList cols = image.simplified().split(QLatin1Char(' '));
        QVERIFY2(cols.size() >= 14, qPrintable(image));
        const bool large = cols.at(3).toInt() > shown.width() / 2 || cols.at(4).toInt() > shown.height() / 2;
        QVERIFY2(!large || cols.at(12).toInt() >= 300,
                 qPrintable(QStringLiteral("a bitmap of the screen: ") + image));
    }

    // At 96 dpi a screen printed at its own size comes out pixel for pixel.
    QTemporaryDir tmp;
    run(QStringLiteral("pdftoppm"), {"-r", "96", "-gray", "-png", "-singlefile", pdf, tmp.filePath("page")},
        &rc);
    QCOMPARE(rc, 0);
    QImage page(tmp.filePath("page.png"));
    QVERIFY(!page.isNull());
    page = page.convertToFormat(QImage::Format_Grayscale8);
    const QRect ink = screenBox(page);
    QVERIFY2(!ink.isEmpty(), "the printed page is blank");
    // Under it, as on a saved PDF, one short line: the day and the program
    // (the queue's converter keeps the text as shapes, so it is seen as ink).
    const QRect all = inkBox(page);
    QVERIFY2(all.bottom() > ink.bottom() + 5 && all.bottom() < ink.bottom() + 40,
             qPrintable(QStringLiteral("screen ends at %1, ink at %2").arg(ink.bottom()).arg(all.bottom())));
    // The page holds the window's image: its shape, and its content pixel by pixel.
    const double printedAspect = double(ink.width()) / ink.height();
    const double screenAspect = double(shown.width()) / shown.height();
    QVERIFY2(std::abs(printedAspect / screenAspect - 1) < 0.02,
             qPrintable(QStringLiteral("printed %1x%2, screen %3x%4")
                            .arg(ink.width())
                            .arg(ink.height())
                            .arg(shown.width())
                            .arg(shown.height())));
    QVERIFY2(ink.width() > page.width() / 3, "the printed screen is too small to read");
    const QImage printed =
        page.copy(ink).scaled(shown.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    const double overall = meanDifference(printed, shown, shown.rect());
    QVERIFY2(overall < 12,
             qPrintable(QStringLiteral("printed page differs from the screen by %1").arg(overall)));

    // The computed figures are on paper, not the initial zeros: where the
    // screen changed with the calculation, the page follows the new screen.
    int changed = 0, followed = 0;
    for (int y = 0; y < shown.height(); ++y) {
        for (int x = 0; x < shown.width(); ++x) {
            const int now = shown.pixelColor(x, y).value(), before = initial.pixelColor(x, y).value();
            if (std::abs(now - before) < 96)
                continue;
            ++changed;
            const int paper = printed.pixelColor(x, y).value();
            followed += std::abs(paper - now) < std::abs(paper - before);
        }
    }
    QVERIFY(changed > 0);
    QVERIFY2(
        followed > changed * 3 / 4,
        qPrintable(QStringLiteral("%1 of %2 changed pixels follow the result").arg(followed).arg(changed)));
}

void TestPrinting::refusedJobIsReported() {
    const PrintService service = readService();
    if (!service.skip.isEmpty())
        QSKIP(qPrintable(service.skip));
    // The default printer exists but does not accept jobs.
    useCups(service.server, service.closed);
    tarnovel::Screen* s = calculatedAquarium();
    BoxWatcher boxes;
    tarnovel::StatusLine* line = statusLine(s);
    printItem(s, QStringLiteral("menuprt"))->trigger();
    QCOMPARE(boxes.names(), QStringList{"printFailed"});
    QCOMPARE(told(line), QString());
    QVERIFY(s->isVisible() && !s->isClosed());
    QCOMPARE(allFields(s), calculatedFields);
}

void TestPrinting::stoppedPrinterKeepsTheJob() {
    const PrintService service = readService();
    if (!service.skip.isEmpty())
        QSKIP(qPrintable(service.skip));
    // The printer accepts jobs but is stopped: the page waits in its queue.
    useCups(service.server, service.stopped);
    run(QStringLiteral("cancel"), {QStringLiteral("-a"), service.stopped});
    tarnovel::Screen* s = calculatedAquarium();
    BoxWatcher boxes;
    tarnovel::StatusLine* line = statusLine(s);
    printItem(s, QStringLiteral("menuprt"))->trigger();
    QCOMPARE(boxes.names(), QStringList{"printHeld"});
    // It waits in that printer's queue, as the box says.
    QCOMPARE(told(line), sentTo(service.stopped));
    QCOMPARE(boxes.texts().first(), message(QStringLiteral("printHeld")));
    const QString queued = run(QStringLiteral("lpstat"), {QStringLiteral("-o"), service.stopped});
    run(QStringLiteral("cancel"), {QStringLiteral("-a"), service.stopped});
    QVERIFY2(queued.contains(service.stopped), qPrintable("no job waits in the stopped queue: " + queued));
    QVERIFY(s->isVisible() && !s->isClosed());
    QCOMPARE(allFields(s), calculatedFields);
}

void TestPrinting::removedPrinterIsReported() {
    const PrintService service = readService();
    if (!service.skip.isEmpty())
        QSKIP(qPrintable(service.skip));
    // The default printer is there when the screen is filled in and gone when
    // the user prints it.
    const QString gone = service.queue + QStringLiteral("_gone");
    useCups(service.server, gone);
    int rc = 0;
    const QString added = run(QStringLiteral("lpadmin"),
                              {"-p", gone, "-E", "-v", "cups-pdf:/" + service.queue, "-P", service.ppd}, &rc);
    QVERIFY2(rc == 0, qPrintable(added));
    tarnovel::Screen* s = calculatedAquarium();
    cups_dest_t* there = cupsGetNamedDest(CUPS_HTTP_DEFAULT, gone.toLocal8Bit().constData(), nullptr);
    QVERIFY(there);
    cupsFreeDests(1, there);
    const QString removed = run(QStringLiteral("lpadmin"), {"-x", gone}, &rc);
    QVERIFY2(rc == 0, qPrintable(removed));

    BoxWatcher boxes;
    tarnovel::StatusLine* line = statusLine(s);
    printItem(s, QStringLiteral("menuprt"))->trigger();
    QCOMPARE(boxes.names(), QStringList{"printFailed"});
    QCOMPARE(told(line), QString());
    const QString box = boxes.texts().first();
    QVERIFY2(tells(box, QStringLiteral("printerGone")) || tells(box, QStringLiteral("noPrinter")),
             qPrintable(box));
    QVERIFY(s->isVisible() && !s->isClosed());
    QCOMPARE(allFields(s), calculatedFields);
}

void TestPrinting::missingServiceIsReported() {
    // No print service answers: the user is told to start it, not to choose a printer.
    QTemporaryDir nowhere;
    useCups(nowhere.filePath(QStringLiteral("cups.sock")), QString());
    tarnovel::Screen* s = calculatedAquarium();
    {
        BoxWatcher boxes;
        tarnovel::StatusLine* line = statusLine(s);
        printItem(s, QStringLiteral("menuprt"))->trigger();
        QCOMPARE(boxes.names(), QStringList{"printFailed"});
        QCOMPARE(told(line), QString());
        QVERIFY2(tells(boxes.texts().first(), QStringLiteral("noService")),
                 qPrintable(boxes.texts().first()));
    }
    QVERIFY(s->isVisible() && !s->isClosed());
    QCOMPARE(allFields(s), calculatedFields);

    // The home menu's own Print item takes the same way.
    tarnovel::Screen* home = open(QStringLiteral("home"));
    BoxWatcher homeBoxes;
    printItem(home, QStringLiteral("Menuprint"))->trigger();
    QCOMPARE(homeBoxes.names(), QStringList{"printFailed"});
    QVERIFY(home->isVisible() && !home->isClosed());
}

// cups-pdf, as Debian sets it up, names each PDF after the job title alone.
void TestPrinting::twoPrintsKeepTwoFiles() {
    const PrintService service = readService();
    if (!service.skip.isEmpty())
        QSKIP(qPrintable(service.skip));
    useCups(service.server, service.queue);
    for (const QString& old : pdfsIn(service.out))
        QFile::remove(old);
    tarnovel::Screen* s = calculatedAquarium();
    BoxWatcher boxes;
    printItem(s, QStringLiteral("menuprt"))->trigger();
    printItem(s, QStringLiteral("menuprt"))->trigger();
    QCOMPARE(boxes.names(), QStringList());
    const QStringList pdfs = waitForPdfs(service, 2);
    QVERIFY2(pdfs.size() == 2, qPrintable(pdfs.join(u' ') + u'\n' + jobLog(service)));
    // Each carries the day it was printed, so a keeper can tell them apart.
    const QString today = QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd"));
    for (const QString& pdf : pdfs)
        QVERIFY2(QFileInfo(pdf).fileName().contains(today), qPrintable(pdf));
}

// The user's own settings name a default printer that has since been
// removed: CUPS then has no default, and lp refuses. The user is told which
// setting names which printer, nothing is printed elsewhere, and once the
// setting names a printer that exists, the screen prints. libcups reads HOME
// once per process, so this runs in a process of its own.
void TestPrinting::defaultInLpoptionsThatIsGone() {
    const PrintService service = readService();
    if (!service.skip.isEmpty())
        QSKIP(qPrintable(service.skip));
    QTemporaryDir home;
    QVERIFY(QDir(home.path()).mkpath(QStringLiteral(".cups")));
    const QString lpoptions = home.filePath(QStringLiteral(".cups/lpoptions"));
    const QString gone = service.queue + QStringLiteral("_sold");
    const auto setDefault = [&](const QString& printer) {
        QFile file(lpoptions);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write("Dest " + service.stopped.toLocal8Bit() + " media=A4\nDefault " + printer.toLocal8Bit() +
                   " media=A4\n");
    };
    setDefault(gone);
    qputenv("HOME", QFile::encodeName(home.path()));
    useCups(service.server, QString());
    for (const QString& old : pdfsIn(service.out))
        QFile::remove(old);
    int rc = 0;
    run(QStringLiteral("lp"), {QStringLiteral("/dev/null")}, &rc);
    QVERIFY2(rc != 0, "lp printed although the default printer is gone");

    tarnovel::Screen* s = calculatedAquarium();
    {
        BoxWatcher boxes;
        tarnovel::StatusLine* line = statusLine(s);
        printItem(s, QStringLiteral("menuprt"))->trigger();
        QCOMPARE(boxes.names(), QStringList{"printFailed"});
        QCOMPARE(told(line), QString());
        const QString told = boxes.texts().first();
        QVERIFY2(tells(told, QStringLiteral("printerGone")), qPrintable(told));
        QVERIFY2(told.contains(QStringLiteral("ไม่พบเครื่องพิมพ์หลักที่เคยตั้งไว้ อาจถูกลบออกจากระบบแล้ว")),
                 qPrintable(told));
        QVERIFY2(told.contains(gone) && told.contains(lpoptions), qPrintable(told));
        // All the Thai comes before all the English.
        const QStringList thai{thaiOf(message(QStringLiteral("printFailed"))),
                               thaiOf(message(QStringLiteral("printerGone")))};
        const QStringList english{englishOf(message(QStringLiteral("printFailed"))),
                                  englishOf(message(QStringLiteral("printerGone")))};
        for (const QString& t : thai)
            for (const QString& e : english)
                QVERIFY2(told.indexOf(t) < told.indexOf(e), qPrintable(told));
        QVERIFY2(!told.contains(thaiOf(message(QStringLiteral("noPrinter")))), qPrintable(told));
    }
    QVERIFY(s->isVisible() && !s->isClosed());
    QCOMPARE(allFields(s), calculatedFields);
    QVERIFY(pdfsIn(service.out).isEmpty());

    setDefault(service.queue);
    BoxWatcher boxes;
    printItem(s, QStringLiteral("menuprt"))->trigger();
    QCOMPARE(boxes.names(), QStringList());
    QVERIFY2(!waitForPdf(service).isEmpty(), qPrintable(jobLog(service)));
}

// A print goes on the paper the queue is set for, not on one of ours.
void TestPrinting::paperIsThePrinters_data() {
    QTest::addColumn<QString>("queueDefault");
    QTest::addColumn<int>("paper");
    QTest::newRow("A4") << QStringLiteral("A4") << int(QPageSize::A4);
    QTest::newRow("Letter") << QStringLiteral("Letter") << int(QPageSize::Letter);
    QTest::newRow("Legal") << QStringLiteral("Legal") << int(QPageSize::Legal);
}

void TestPrinting::paperIsThePrinters() {
    QFETCH(QString, queueDefault);
    QFETCH(int, paper);
    const PrintService service = readService();
    if (!service.skip.isEmpty())
        QSKIP(qPrintable(service.skip));
    useCups(service.server, service.queue);
    int rc = 0;
    const auto setDefault = [&](const QString& size) {
        return run(QStringLiteral("lpadmin"), {"-p", service.queue, "-o", "PageSize-default=" + size}, &rc);
    };
    const QString said = setDefault(queueDefault);
    QVERIFY2(rc == 0, qPrintable(said));
    const QPageSize chosen = tarnovel::printPaper();
    setDefault(QStringLiteral("A4"));
    QCOMPARE(int(chosen.id()), paper);
}

QTEST_MAIN(TestPrinting)
#include "test_printing.moc"
