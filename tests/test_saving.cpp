// Keeping a result: Save as PDF gives one searchable A4 page drawn from the
// screen, Copy result a note that reads like the screen, and a save that
// cannot be done leaves the screen and the folder as they were.
#include "tests/screentest.h"

#include "page/savepdf.h"
#include "page/textwithoutjoiners.h"
#include "shell/statusline.h"
#include "text/texts.h"

#include <QAccessible>
#include <QAction>
#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QMenuBar>
#include <QMimeData>
#include <QPainter>
#include <QPdfWriter>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QToolButton>
#include <csignal>
#include <sys/resource.h>

using namespace screentest;
using tarnovel::Screen;

namespace {

QString run(const QString& program, const QStringList& args, int* exitCode = nullptr) {
    return screentest::runProgram(program, args, exitCode);
}

// Text compared as a reader sees it: marks that only steer line breaking,
// and all blanks and line breaks, left out.
QString squeezed(QString s) {
    s.remove(QChar(0x200B)).remove(QChar(0x2060)).remove(QChar(0xFEFF));
    s.remove(QRegularExpression(QStringLiteral("\\s+")));
    return s;
}

// Text as a PDF gives it back: a text extractor orders a tone mark by where
// it stands, sometimes after the next letter, so tone marks are left out of
// the comparison and sara am is compared as its parts. That the marks come
// back as Thai characters, and sara am whole, is checked on its own. Nothing
// else is passed over: a mark that only steers line breaking on screen must
// not come out of the PDF.
QString searchable(const QString& s) {
    QString t = s.normalized(QString::NormalizationForm_KD);
    t.remove(QRegularExpression(QStringLiteral("\\s+")));
    t.remove(QRegularExpression(QStringLiteral("[\\x{0E48}-\\x{0E4B}\\x{0E4D}]")));
    return t;
}

// What the text the program shows would be found by.
QString searchableText(const QString& s) {
    return searchable(tarnovel::withoutJoiners(s));
}

// The characters a PDF's ToUnicode maps name for its glyphs: what a viewer
// copies and searches, whatever its own layout of the page.
QString namedCharacters(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QString pdf = QString::fromLatin1(file.readAll());
    QString named;
    static const QRegularExpression block(QStringLiteral("beginbf(range|char)(.*?)endbf\\1"),
                                          QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression code(QStringLiteral("<([0-9A-Fa-f]*)>"));
    for (const auto& b : block.globalMatch(pdf)) {
        // Each line: the glyphs (two for a range, one for a char), then what they
        // read as.
        const qsizetype glyphs = b.captured(1) == "range" ? 2 : 1;
        for (const QString& line : b.captured(2).split('\n', Qt::SkipEmptyParts)) {
            qsizetype n = 0;
            for (const auto& c : code.globalMatch(line)) {
                if (n++ < glyphs)
                    continue;
                const QString hex = c.captured(1);
                for (qsizetype i = 0; i + 4 <= hex.size(); i += 4)
                    named += QChar(char16_t(hex.mid(i, 4).toUShort(nullptr, 16)));
            }
        }
    }
    return named;
}

// The words pdftotext finds on the page, as a viewer selects and searches them.
QStringList pdfWords(const QString& path) {
    QStringList words;
    const QStringList rows =
        screentest::runProgram("pdftotext", {"-tsv", "-enc", "UTF-8", path, "-"}).split('\n');
    for (const QString& row : rows) {
        // level page par block line word left top width height conf text
        const QStringList cols = row.split('\t');
        if (cols.size() == 12 && cols.first() == "5")
            words << cols.last();
    }
    return words;
}

QString plain(QString s) {
    s = tarnovel::withoutJoiners(s);
    s.remove(QChar(0x200B)).remove(QChar(0x2060)).remove(QChar(0xFEFF));
    s.replace(QChar(0x00A0), QLatin1Char(' '));
    return s.simplified();
}

QString textOf(const QString& form, const QString& key) {
    return plain(tarnovel::TextTable::forScreen(form).value(key));
}

// A line of Thai drawn on a small PDF page, straight onto the page or
// through the device printing and Save as PDF draw through.
QString drawnLine(const QString& path, const QString& line, const QFont& font, bool throughDevice) {
    QPdfWriter writer(path);
    writer.setPageSize(QPageSize(QSizeF(150, 20), QPageSize::Millimeter));
    writer.setPageMargins(QMarginsF(0, 0, 0, 0));
    QPainter page(&writer);
    const QPointF at(200, 600);
    if (throughDevice) {
        tarnovel::TextWithoutJoiners device(page);
        QPainter through(&device);
        through.setFont(font);
        through.setPen(Qt::black);
        through.drawText(at, line);
    } else {
        page.setFont(font);
        page.setPen(Qt::black);
        page.drawText(at, line);
    }
    page.end();
    return path;
}

QImage rendered(const QString& pdf, int dpi) {
    run("pdftoppm", {"-r", QString::number(dpi), "-gray", "-png", "-singlefile", pdf, pdf});
    return QImage(pdf + ".png").convertToFormat(QImage::Format_Grayscale8);
}

// Pixels where two renders of a page differ by more than half of black
// and neither finds its shade in the other within one pixel. A glyph and
// its outline in the same place differ only in how a viewer smooths and
// snaps them, by less than that; anything moved, missing or doubled counts.
int misplacedPixels(const QImage& a, const QImage& b) {
    if (a.size() != b.size() || a.isNull())
        return -1;
    constexpr int tolerance = 128;
    const auto shadeNear = [](const QImage& image, int x, int y, int shade) {
        for (int j = std::max(0, y - 1); j <= std::min(image.height() - 1, y + 1); ++j)
            for (int i = std::max(0, x - 1); i <= std::min(image.width() - 1, x + 1); ++i)
                if (std::abs(image.constScanLine(j)[i] - shade) <= tolerance)
                    return true;
        return false;
    };
    int misplaced = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const int shadeA = a.constScanLine(y)[x], shadeB = b.constScanLine(y)[x];
            if (std::abs(shadeA - shadeB) > tolerance &&
                (!shadeNear(b, x, y, shadeA) || !shadeNear(a, x, y, shadeB)))
                ++misplaced;
        }
    return misplaced;
}

// Saves s's page as Save as PDF does, at a fixed moment.
bool savedAtFixedTime(Screen* s, const QString& path) {
    return tarnovel::savePdfFile(s->client(), path, s->title(), s, QDateTime({2026, 12, 12}, {9, 41}));
}

// Whether one of the words holds part, both read through as (as they are
// when as is null).
bool someWordHolds(const QStringList& words, const QString& part, QString (*as)(const QString&) = nullptr) {
    const auto read = [as](const QString& text) { return as ? as(text) : text; };
    return std::any_of(words.begin(), words.end(),
                       [&](const QString& word) { return read(word).contains(read(part)); });
}

enum class Setup { None, Ich, IchHith, Aquarium, IchPond, IchThenMalachite, Tb };

// Puts a screen in a known state; returns it.
Screen* prepare(const QString& form, Setup setup) {
    Screen* s = open(form);
    switch (setup) {
    case Setup::None:
        break;
    case Setup::Ich:
        enter(s, "aquarium", {"24", "12", "16"});
        press(s, "GoButton");
        break;
    case Setup::IchHith:
        choose(s, "fura");
        type(s, "kg_fish", "2");
        press(s, "GoButton");
        break;
    case Setup::IchPond:
        enter(s, "qpond", {"2", "3", "1"});
        press(s, "GoButton");
        break;
    case Setup::IchThenMalachite:
        enter(s, "aquarium", {"24", "12", "16"});
        press(s, "GoButton");
        choose(s, "mala");
        break;
    case Setup::Tb:
        enter(s, "aquarium", {"24", "12", "16"});
        press(s, "GoButton");
        break;
    case Setup::Aquarium:
        type(s, "longg", "24");
        type(s, "wide", "12");
        type(s, "high", "16");
        press(s, "GoButton");
        break;
    }
    return s;
}

// Every field of a screen, name=text, to see that nothing changed.
QStringList allFields(Screen* s) {
    QStringList shown;
    for (QLineEdit* f : s->client()->findChildren<QLineEdit*>())
        shown << f->objectName() + "=" + f->text();
    return shown;
}

QStringList filesIn(const QString& dir) {
    return QDir(dir).entryList(QDir::Files | QDir::Hidden | QDir::System);
}

// Answers every box with the given button and records the box and its default.
class Answer {
public:
    explicit Answer(QMessageBox::StandardButton answer)
        : answer_(answer) {
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box)
                return;
            names << box->objectName();
            texts << box->text();
            defaults << (box->defaultButton() ? box->standardButton(box->defaultButton())
                                              : QMessageBox::NoButton);
            if (QAbstractButton* b = box->button(answer_))
                b->click();
            else
                box->close();
        });
        timer_.start(10);
    }
    QStringList names, texts;
    QList<QMessageBox::StandardButton> defaults;

private:
    QMessageBox::StandardButton answer_;
    QTimer timer_;
};

} // namespace

class TestSaving : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup() { closeAll(); }
    void fileNames_data();
    void fileNames();
    void menuItems_data();
    void menuItems();
    void textMaps_data();
    void textMaps();
    void savesOneSearchablePage_data();
    void savesOneSearchablePage();
    void compoundsAreWholeWords_data();
    void compoundsAreWholeWords();
    void saraAmReadsWhole_data();
    void saraAmReadsWhole();
    void saraAmLooksAsDrawn_data();
    void saraAmLooksAsDrawn();
    void focusIsNotDrawn();
    void dialogOffersTheDocumentsFolder();
    void failedSaveKeepsEverything_data();
    void failedSaveKeepsEverything();
    void fullDiskLeavesNoFile();
    void replacingNeedsYes();
    void noToReplaceAsksAgain();
    void copiesANote_data();
    void copiesANote();
    void toldInTheStatusLine_data();
    void toldInTheStatusLine();

private:
    QTemporaryDir home_;
};

void TestSaving::initTestCase() {
    setUp();
    // The save dialog starts in the Documents folder of this home, not the
    // user's.
    QVERIFY(home_.isValid());
    QVERIFY(QDir(home_.path()).mkpath("Documents"));
    qputenv("HOME", QFile::encodeName(home_.path()));
    qunsetenv("XDG_CONFIG_HOME");
    qunsetenv("XDG_DOCUMENTS_DIR");
}

void TestSaving::fileNames_data() {
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("name");
    QTest::newRow("thai title") << QString("โรคจุดขาว") << QString("โรคจุดขาว 2026-12-12.pdf");
    QTest::newRow("slashes and colons") << QString("pH: กรด/ด่าง") << QString("pH กรด ด่าง 2026-12-12.pdf");
    QTest::newRow("a dot first would hide it") << QString("..ปลา") << QString("ปลา 2026-12-12.pdf");
    QTest::newRow("nothing left") << QString("/?*") << QString("2026-12-12.pdf");
}

void TestSaving::fileNames() {
    QFETCH(QString, title);
    QFETCH(QString, name);
    QCOMPARE(tarnovel::pdfFileName(title, QDate(2026, 12, 12)), name);
    QCOMPARE(tarnovel::withPdfSuffix("/tmp/" + name), "/tmp/" + name);
    QCOMPARE(tarnovel::withPdfSuffix("/tmp/tank two"), QString("/tmp/tank two.pdf"));
    QCOMPARE(tarnovel::withPdfSuffix("/tmp/TANK.PDF"), QString("/tmp/TANK.PDF"));
    QCOMPARE(tarnovel::withPdfSuffix("/tmp/tank.v2"), QString("/tmp/tank.v2.pdf"));
}

void TestSaving::menuItems_data() {
    QTest::addColumn<QString>("form");
    QTest::addColumn<QString>("before"); // the item the two follow; empty: they come first
    QTest::newRow("home") << "home"
                          << "Menuprint";
    QTest::newRow("treatment") << "ich"
                               << "mprt";
    QTest::newRow("calculator") << "aquarium_cal"
                                << "menuprt";
    QTest::newRow("page") << "oxygen"
                          << "mprt";
    QTest::newRow("no print item") << "about"
                                   << "";
}

void TestSaving::menuItems() {
    QFETCH(QString, form);
    QFETCH(QString, before);
    Screen* s = open(form);
    QMenu* file = s->menuBar()->actions().first()->menu();
    QStringList names;
    for (QAction* a : file->actions())
        names << a->objectName();
    const qsizetype save = names.indexOf("mnuSavePdf");
    QVERIFY2(save >= 0, qPrintable(names.join(' ')));
    QCOMPARE(names.value(save + 1), QString("mnuCopyResult"));
    QCOMPARE(save == 0 ? QString() : names.value(save - 1), before);

    QAction* saveItem = file->actions().at(save);
    QAction* copyItem = file->actions().at(save + 1);
    QCOMPARE(saveItem->shortcut(), QKeySequence("Ctrl+S"));
    QCOMPARE(copyItem->shortcut(), QKeySequence("Ctrl+Shift+C"));
    // An access key each, and a name without it for assistive tools.
    // The captions stay as written, so the keys are letters of them.
    QCOMPARE(QKeySequence::mnemonic(saveItem->text()), QKeySequence("Alt+D"));
    // A Latin access key works with either keyboard layout.
    QCOMPARE(QKeySequence::mnemonic(copyItem->text()), QKeySequence("Alt+C"));
    QAccessibleInterface* menu = QAccessible::queryAccessibleInterface(file);
    QVERIFY(menu);
    QStringList spoken;
    for (int i = 0; i < menu->childCount(); ++i)
        spoken << menu->child(i)->text(QAccessible::Name);
    QVERIFY2(spoken.contains(QString("บันทึกเป็น PDF…")), qPrintable(spoken.join('|')));
    QVERIFY2(spoken.filter(QString("คัดลอกผลการคำนวณ")).size() == 1, qPrintable(spoken.join('|')));
}

void TestSaving::textMaps_data() {
    QTest::addColumn<QByteArray>("entries"); // the bfrange lines of a ToUnicode map
    QTest::addColumn<QByteArray>("readable");
    QTest::newRow("a space glyph named as tab, among others")
        << QByteArray("<0001> <0004> [<0E01> <0009> <0041> <00A0>]")
        << QByteArray("<0001> <0004> [<0E01> <0020> <0041> <0020>]");
    QTest::newRow("glyph numbers that look like a tab or a no-break space stay")
        << QByteArray("<0009> <0009> <0E01>\n<00A0> <00A0> <0009>")
        << QByteArray("<0009> <0009> <0E01>\n<00A0> <00A0> <0020>");
    QTest::newRow("moved tone marks") << QByteArray("<0005> <0007> [<F70A> <F705> <0E32>]")
                                      << QByteArray("<0005> <0007> [<0E48> <0E48> <0E32>]");
    QTest::newRow("counting range whose marks count up too")
        << QByteArray("<0010> <0012> <F705>") << QByteArray("<0010> <0012> <0E48>");
    QTest::newRow("counting range that would not count up: left as it is")
        << QByteArray("<0010> <0012> <F70F>") << QByteArray("<0010> <0012> <F70F>");
}

void TestSaving::textMaps() {
    QFETCH(QByteArray, entries);
    QFETCH(QByteArray, readable);
    const QByteArray head = "/CIDInit /ProcSet findresource begin\n12 dict begin\nbegincmap\n"
                            "/CMapName /Adobe-Identity-UCS def\n1 begincodespacerange\n<0000> <FFFF>\n"
                            "endcodespacerange\n2 beginbfrange\n";
    const QByteArray tail = "\nendbfrange\nendcmap\n";
    QByteArray pdf = "%PDF-1.4 <0009> " + head + entries + tail + "<00A0>";
    tarnovel::readableToUnicode(pdf);
    // Only the map changes; text outside it that looks like an entry does not.
    QCOMPARE(pdf, "%PDF-1.4 <0009> " + head + readable + tail + "<00A0>");
}

void TestSaving::savesOneSearchablePage_data() {
    QTest::addColumn<QString>("form");
    QTest::addColumn<int>("setup");
    QTest::addColumn<QStringList>("expected"); // what pdftotext must give back
    // The unit sentence up to its first mark stacked on an upper vowel (ขึ้น):
    // a text extractor puts such a stack on a line of its own.
    QTest::newRow("white spot after a press")
        << "ich" << int(Setup::Ich)
        << QStringList{"โรคจุดขาว",
                       "24",
                       "12",
                       "16",
                       "73.728",
                       "11.0592",
                       "14.7456",
                       textOf("ich", "Label11"),
                       textOf("ich", "Label13").section(QLatin1Char(' '), 0, 5)};
    QTest::newRow("calculator after GO")
        << "aquarium_cal" << int(Setup::Aquarium)
        << QStringList{textOf("aquarium_cal", "Frame1"), "73728", "73.728", "0.073728", "73728000",
                       textOf("common", "unit_cm3")};
    QTest::newRow("page") << "oxygen" << int(Setup::None)
                          << QStringList{textOf("oxygen", "Frame1"),
                                         textOf("oxygen", "Label1").section(' ', 0, 2)};
}

void TestSaving::savesOneSearchablePage() {
    QFETCH(QString, form);
    QFETCH(int, setup);
    QFETCH(QStringList, expected);
    Screen* s = prepare(form, Setup(setup));
    const QStringList before = allFields(s);
    QTemporaryDir dir;
    const QString path = dir.filePath(tarnovel::pdfFileName(s->title(), QDate(2026, 12, 12)));
    Answer boxes(QMessageBox::Ok);
    QVERIFY(savedAtFixedTime(s, path));
    QCOMPARE(boxes.names, QStringList());
    QCOMPARE(allFields(s), before);
    QCOMPARE(filesIn(dir.path()), QStringList{QFileInfo(path).fileName()});

    int rc = 0;
    const QString info = run("pdfinfo", {path}, &rc);
    QCOMPARE(rc, 0);
    QVERIFY2(info.contains(QRegularExpression("^Pages:\\s+1$", QRegularExpression::MultilineOption)),
             qPrintable(info));
    QVERIFY2(info.contains(QRegularExpression("^Page size:\\s+595(\\.\\d+)? x 84[12](\\.\\d+)? pts \\(A4\\)",
                                              QRegularExpression::MultilineOption)),
             qPrintable(info));

    const QString extracted = run("pdftotext", {"-enc", "UTF-8", path, "-"}, &rc);
    QCOMPARE(rc, 0);
    // Marks the font draws with glyphs of their own read as Thai, not as
    // private-use characters no search can find.
    QVERIFY2(!extracted.contains(QRegularExpression(QStringLiteral("[\\x{E000}-\\x{F8FF}]"))),
             qPrintable(extracted));
    QVERIFY(extracted.contains(QRegularExpression(QStringLiteral("[\\x{0E48}-\\x{0E4B}]"))));
    // The marks that keep words whole on screen are not in the text.
    QVERIFY2(
        !extracted.contains(QRegularExpression(QStringLiteral("[\\x{2060}\\x{180E}\\x{200B}\\x{FEFF}]"))),
        qPrintable(extracted));
    const QString text = searchable(extracted);
    // The title exactly as written, every figure and a sentence of Thai.
    QVERIFY2(text.startsWith(searchableText(s->title())), qPrintable(text));
    for (const QString& e : expected + QStringList{"2026-12-1209:41", "Tarnovel1.2"})
        QVERIFY2(text.contains(searchableText(e)), qPrintable("not found as text: " + e + "\nin: " + text));

    // Search and copy in a viewer go by the characters the file names for
    // its glyphs: a space reads as a space, the no-break space between a
    // figure and its unit too (what anyone searching types), and nothing
    // reads as a mark that only steers line breaking.
    const QString named = namedCharacters(path);
    QVERIFY(named.contains(QLatin1Char(' ')));
    QVERIFY(named.contains(QChar(0x0E01)));
    for (QChar c : named)
        QVERIFY2(
            c != u'\t' && c != QChar(0x00A0) && c != QChar(0x2060) && c != QChar(0x180E) &&
                c != QChar(0x200B) && c != QChar(0xFEFF) && !(c >= QChar(0xE000) && c <= QChar(0xF8FF)),
            qPrintable(QStringLiteral("a glyph reads as U+%1").arg(c.unicode(), 4, 16, QLatin1Char('0'))));

    // Every font is in the file, so the page reads the same anywhere.
    const QStringList fonts = run("pdffonts", {path}, &rc).split('\n', Qt::SkipEmptyParts).mid(2);
    QCOMPARE(rc, 0);
    QVERIFY(!fonts.isEmpty());
    for (const QString& line : fonts) {
        // name type encoding emb sub uni object ID
        const QStringList cols = line.simplified().split(' ');
        QVERIFY2(cols.size() >= 6 && cols.at(cols.size() - 5) == "yes", qPrintable("not embedded: " + line));
    }
    // Drawn, not pasted in as a picture of the screen: no image nearly as
    // large as the screen on the page.
    const QStringList images = run("pdfimages", {"-list", path}, &rc).split('\n', Qt::SkipEmptyParts).mid(2);
    QCOMPARE(rc, 0);
    for (const QString& line : images) {
        const QStringList cols = line.simplified().split(' ');
        QVERIFY2(cols.size() > 4 && cols.at(3).toInt() < s->client()->width() / 2,
                 qPrintable("a picture as wide as the screen: " + line));
    }
}

void TestSaving::compoundsAreWholeWords_data() {
    QTest::addColumn<QString>("form");
    QTest::addColumn<int>("setup");
    QTest::addColumn<QString>("compound"); // a word the screen keeps whole
    QTest::newRow("white spot, a compound before a figure") << "ich" << int(Setup::Ich) << "ติดต่อกัน";
    QTest::newRow("white spot, a compound inside a longer run") << "ich" << int(Setup::Ich) << "แช่ยา";
    QTest::newRow("hole in the head, before a press") << "hith" << int(Setup::None) << "ติดต่อกัน";
    QTest::newRow("page") << "parasitbaimai" << int(Setup::None) << "กระพุ้งแก้ม";
    QTest::newRow("page, three parts") << "parasittaogom" << int(Setup::None) << "ทางเดินอาหาร";
}

void TestSaving::compoundsAreWholeWords() {
    // The marks that keep a compound whole on screen draw nothing; in the PDF
    // they must not split it, or a viewer selects and searches half words.
    QFETCH(QString, form);
    QFETCH(int, setup);
    QFETCH(QString, compound);
    Screen* s = prepare(form, Setup(setup));
    QTemporaryDir dir;
    const QString path = dir.filePath("page.pdf");
    QVERIFY(savedAtFixedTime(s, path));
    const QStringList words = pdfWords(path);
    QVERIFY(!words.isEmpty());
    QVERIFY2(someWordHolds(words, compound, searchable),
             qPrintable("no word holds " + compound + " in: " + words.join(' ')));
}

void TestSaving::saraAmReadsWhole_data() {
    QTest::addColumn<QString>("form");
    QTest::addColumn<int>("setup");
    QTest::addColumn<QString>("word"); // a word with sara am, exactly as written
    QTest::newRow("white spot, under a tone mark after a letter the vowel keeps away from")
        << "ich" << int(Setup::Ich) << "น้ำ";
    QTest::newRow("white spot, twice in a bold heading") << "ich" << int(Setup::Ich) << "คำแนะนำ";
    QTest::newRow("oodinium, under a low tone mark") << "in_pa1" << int(Setup::Ich) << "ต่ำ";
    QTest::newRow("hole in the head, before a press") << "hith" << int(Setup::None) << "ซ้ำ";
    QTest::newRow("calculator title") << "aquarium_cal" << int(Setup::Aquarium) << "คำนวณ";
    QTest::newRow("page") << "oxygen" << int(Setup::None) << "ทำ";
}

void TestSaving::saraAmReadsWhole() {
    // The shaper draws sara am as nikhahit and sara aa with the nikhahit
    // before any tone mark; the file must still read the word as written,
    // for search, selection and copy, in drawing order and as laid out.
    QFETCH(QString, form);
    QFETCH(int, setup);
    QFETCH(QString, word);
    Screen* s = prepare(form, Setup(setup));
    QTemporaryDir dir;
    const QString path = dir.filePath("page.pdf");
    QVERIFY(savedAtFixedTime(s, path));
    const QString raw = run("pdftotext", {"-raw", "-enc", "UTF-8", path, "-"});
    QVERIFY2(raw.contains(word), qPrintable(raw));
    QVERIFY2(!raw.contains(QChar(0x0E4D)), qPrintable(raw));
    const QStringList words = pdfWords(path);
    QVERIFY2(someWordHolds(words, word), qPrintable("no word holds " + word + " in: " + words.join(' ')));
}

void TestSaving::saraAmLooksAsDrawn_data() {
    QTest::addColumn<QString>("family");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<bool>("whole"); // whether the font lets the file read sara am whole
    // The program's font, the ones it falls back on (one places marks with
    // vertical offsets), and one whose sara am is a drawing of its own.
    QTest::newRow("Loma") << "Loma" << false << true;
    QTest::newRow("Loma bold") << "Loma" << true << true;
    QTest::newRow("Garuda") << "Garuda" << false << true;
    QTest::newRow("Waree") << "Waree" << false << true;
    QTest::newRow("Purisa: left as drawn") << "Purisa" << false << false;
}

void TestSaving::saraAmLooksAsDrawn() {
    // Through the device the page looks as drawn straight onto it: the same
    // marks in the same places, after a letter the vowel keeps away from
    // (น), under tone marks and beside tall letters (ป, ฟ).
    QFETCH(QString, family);
    QFETCH(bool, bold);
    QFETCH(bool, whole);
    if (QFontInfo(QFont(family)).family() != family)
        QSKIP(qPrintable(family + " is not installed"));
    QFont font(family);
    font.setPointSize(14);
    font.setBold(bold);
    const QString line = "น้ำ ทำ คำแนะนำ ต่ำ ปำ ฟ้ำ ซ้ำ";
    QTemporaryDir dir;
    const QString drawn = drawnLine(dir.filePath("drawn.pdf"), line, font, false);
    const QString through = drawnLine(dir.filePath("through.pdf"), line, font, true);
    // Fine enough that a viewer's smoothing stays at the edges of the ring.
    QCOMPARE(misplacedPixels(rendered(through, 600), rendered(drawn, 600)), 0);
    const QString read = run("pdftotext", {"-raw", "-enc", "UTF-8", through, "-"}).trimmed();
    if (whole) {
        QCOMPARE(read, line);
        QCOMPARE(pdfWords(through), line.split(' '));
    } else {
        QCOMPARE(read, run("pdftotext", {"-raw", "-enc", "UTF-8", drawn, "-"}).trimmed());
    }
}

void TestSaving::focusIsNotDrawn() {
    // The page is the same whether a field is being edited or not: no text
    // cursor, no focus frame. Focus, cursor and selection come back.
    Screen* s = prepare("ich", Setup::Ich);
    QApplication::setActiveWindow(s);
    QTemporaryDir dir;
    const QDateTime when({2026, 12, 12}, {9, 41});
    s->setFocus();
    s->client()->setFocus();
    QVERIFY(tarnovel::savePdfFile(s->client(), dir.filePath("plain.pdf"), s->title(), s, when));
    QLineEdit* edit = field(s, "high_ich");
    edit->setFocus();
    edit->setSelection(1, 1);
    QVERIFY(QTest::qWaitFor([&] { return edit->hasFocus(); }));
    QVERIFY(tarnovel::savePdfFile(s->client(), dir.filePath("editing.pdf"), s->title(), s, when));
    QVERIFY(edit->hasFocus());
    QCOMPARE(edit->selectionStart(), 1);
    QCOMPARE(edit->selectedText(), QString("6"));

    int rc = 0;
    for (const char* name : {"plain", "editing"}) {
        run("pdftoppm",
            {"-r", "150", "-gray", "-png", "-singlefile", dir.filePath(QString(name) + ".pdf"),
             dir.filePath(name)},
            &rc);
        QCOMPARE(rc, 0);
    }
    const QImage plainPage(dir.filePath("plain.png")), editingPage(dir.filePath("editing.png"));
    QVERIFY(!plainPage.isNull());
    QCOMPARE(editingPage, plainPage);
}

void TestSaving::dialogOffersTheDocumentsFolder() {
    Screen* s = prepare("ich", Setup::Ich);
    const QString documents = QDir(home_.path()).filePath("Documents");
    QString offeredFolder, offeredName;
    bool dialogSeen = false;
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!dialog || dialog->objectName() != "savePdfDialog" || dialogSeen)
            return;
        dialogSeen = true;
        offeredFolder = dialog->directory().absolutePath();
        auto* name = dialog->findChild<QLineEdit*>("fileNameEdit");
        offeredName = name ? name->text() : QString();
        // The user types a name without ".pdf".
        if (name)
            name->setText("tank two");
        QMetaObject::invokeMethod(dialog, "accept");
    });
    timer.start(20);
    s->findChild<QAction*>("mnuSavePdf")->trigger();
    QVERIFY(dialogSeen);
    QCOMPARE(offeredFolder, QFileInfo(documents).absoluteFilePath());
    QCOMPARE(offeredName, "โรคจุดขาว " + QDate::currentDate().toString(Qt::ISODate) + ".pdf");
    QCOMPARE(filesIn(documents), QStringList{"tank two.pdf"});
    QCOMPARE(text(s, "lit_ich"), QString("73.728"));
    QFile::remove(QDir(documents).filePath("tank two.pdf"));
}

void TestSaving::failedSaveKeepsEverything_data() {
    QTest::addColumn<QString>("folder");
    // Nobody, not even root, may make a file in /proc.
    QTest::newRow("folder that cannot be written") << "/proc";
    QTest::newRow("folder that is not there") << "missing/folder";
}

void TestSaving::failedSaveKeepsEverything() {
    QFETCH(QString, folder);
    QTemporaryDir dir;
    const QString where = QDir::isAbsolutePath(folder) ? folder : dir.filePath(folder);
    Screen* s = prepare("ich", Setup::Ich);
    const QStringList before = allFields(s);
    const QString path = QDir(where).filePath("tank.pdf");
    Answer boxes(QMessageBox::Ok);
    QVERIFY(!tarnovel::savePdfFile(s->client(), path, s->title(), s));
    QCOMPARE(boxes.names, QStringList{"saveFailed"});
    const auto messages = tarnovel::TextTable::forScreen("messages");
    QVERIFY(boxes.texts.first().startsWith(messages.value("saveFailed")));
    QVERIFY2(boxes.texts.first().contains(messages.value("saveCannotCreate").arg(path)),
             qPrintable(boxes.texts.first()));
    QVERIFY(!QFileInfo::exists(path));
    QVERIFY(s->isVisible() && !s->isClosed());
    QCOMPARE(allFields(s), before);
    QCOMPARE(filesIn(dir.path()), QStringList());
}

void TestSaving::fullDiskLeavesNoFile() {
    // A disk that fills up while the file is written: the write fails part
    // way, as it does on a full disk, and nothing is left in the folder.
    Screen* s = prepare("ich", Setup::Ich);
    const QStringList before = allFields(s);
    QTemporaryDir dir;
    const QString path = dir.filePath("tank.pdf");
    rlimit old{};
    QCOMPARE(getrlimit(RLIMIT_FSIZE, &old), 0);
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = old;
    small.rlim_cur = 4096;
    QCOMPARE(setrlimit(RLIMIT_FSIZE, &small), 0);
    bool saved = true;
    QStringList names, texts;
    {
        Answer boxes(QMessageBox::Ok);
        saved = tarnovel::savePdfFile(s->client(), path, s->title(), s);
        names = boxes.names;
        texts = boxes.texts;
    }
    setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, oldHandler);
    QVERIFY(!saved);
    QCOMPARE(names, QStringList{"saveFailed"});
    QVERIFY2(
        texts.first().contains(tarnovel::TextTable::forScreen("messages").value("saveCannotWrite").arg(path)),
        qPrintable(texts.first()));
    QCOMPARE(filesIn(dir.path()), QStringList());
    QCOMPARE(allFields(s), before);
}

void TestSaving::replacingNeedsYes() {
    Screen* s = prepare("ich", Setup::Ich);
    const QStringList before = allFields(s);
    QTemporaryDir dir;
    const QString path = dir.filePath("tank.pdf");
    {
        QFile old(path);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("the keeper's own file");
    }
    {
        Answer boxes(QMessageBox::No);
        QVERIFY(!tarnovel::savePdfFile(s->client(), path, s->title(), s));
        QCOMPARE(boxes.names, QStringList{"replacePdf"});
        QCOMPARE(boxes.defaults, QList<QMessageBox::StandardButton>{QMessageBox::No});
        QVERIFY(boxes.texts.first().contains("replace"));
    }
    QFile kept(path);
    QVERIFY(kept.open(QIODevice::ReadOnly));
    QCOMPARE(kept.readAll(), QByteArray("the keeper's own file"));
    kept.close();
    QCOMPARE(filesIn(dir.path()), QStringList{"tank.pdf"});
    QCOMPARE(allFields(s), before);

    Answer yes(QMessageBox::Yes);
    QVERIFY(tarnovel::savePdfFile(s->client(), path, s->title(), s));
    QCOMPARE(yes.names, QStringList{"replacePdf"});
    QVERIFY(kept.open(QIODevice::ReadOnly));
    QVERIFY(kept.readAll().startsWith("%PDF-"));
    QCOMPARE(filesIn(dir.path()), QStringList{"tank.pdf"});
}

// No to "replace?" goes back to the file dialog, in the same folder, for
// another name; the file that was there stays as it was.
void TestSaving::noToReplaceAsksAgain() {
    Screen* s = prepare("ich", Setup::Ich);
    const QString documents = QDir(home_.path()).filePath("Documents");
    const QString old = QDir(documents).filePath("tank.pdf");
    {
        QFile f(old);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("the keeper's own file");
    }
    QStringList seen; // dialogs and boxes, in order
    QStringList folders;
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            seen << box->objectName();
            box->button(QMessageBox::No)->click();
            return;
        }
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        if (!dialog || !dialog->isVisible() || seen.size() >= 4 ||
            (!seen.isEmpty() && seen.last() == "dialog"))
            return;
        seen << "dialog";
        folders << dialog->directory().absolutePath();
        auto* name = dialog->findChild<QLineEdit*>("fileNameEdit");
        QVERIFY(name);
        name->setText(seen.count("dialog") == 1 ? "tank" : "tank two");
        QMetaObject::invokeMethod(dialog, "accept", Qt::QueuedConnection);
    });
    timer.start(20);
    s->findChild<QAction*>("mnuSavePdf")->trigger();
    QCOMPARE(seen, (QStringList{"dialog", "replacePdf", "dialog"}));
    QCOMPARE(folders.size(), 2);
    QCOMPARE(folders.at(1), folders.at(0));
    QFile kept(old);
    QVERIFY(kept.open(QIODevice::ReadOnly));
    QCOMPARE(kept.readAll(), QByteArray("the keeper's own file"));
    QCOMPARE(filesIn(documents), (QStringList{"tank two.pdf", "tank.pdf"}));
    QFile::remove(QDir(documents).filePath("tank two.pdf"));
    QFile::remove(old);
}

void TestSaving::copiesANote_data() {
    QTest::addColumn<QString>("form");
    QTest::addColumn<int>("setup");
    QTest::addColumn<QStringList>("lines");
    const QString ichAdvice = textOf("ich", "Label18");
    const tarnovel::TextTable common = tarnovel::TextTable::forScreen("common");
    const QString notComputed = plain(common.value("noteNotComputed"));
    const QString source = plain(common.value("noteSource").arg("Tarnovel " TARNOVEL_VERSION));
    // A unit label's instructions, after its unit.
    auto instructions = [](const QString& form, const QString& key) {
        return textOf(form, key).section(' ', 1);
    };
    const QString lead = textOf("common", "cautionMark") + ": ";
    QTest::newRow("white spot after a press")
        << "ich" << int(Setup::Ich)
        << QStringList{"โรคจุดขาว",
                       "",
                       "ขนาดภาชนะที่ใช้เลี้ยง: ตู้กระจก (นิ้ว)",
                       "กว้าง 24 นิ้ว, ยาว 12 นิ้ว, สูง 16 นิ้ว",
                       "ปริมาตรน้ำ: 73.728 ลิตร",
                       "ชื่อยา: Formalin (37-40%)",
                       "- Formalin 11.0592–14.7456 CC สำหรับน้ำ 73.728 ลิตร: " + instructions("ich", "Label13"),
                       ichAdvice,
                       textOf("ich", "caution_formalin"),
                       source};
    // No zeros passed on as doses before a press.
    QTest::newRow("white spot before a press")
        << "ich" << int(Setup::None) << QStringList{"โรคจุดขาว",  "",        "ชื่อยา: Formalin (37-40%)",
                                                    notComputed, ichAdvice, textOf("ich", "caution_formalin"),
                                                    source};
    // Pressed for Formalin, then Malachite Green chosen: its figures are the
    // initial zeros, not a dose.
    QTest::newRow("white spot, another drug chosen after a press")
        << "ich" << int(Setup::IchThenMalachite)
        << QStringList{"โรคจุดขาว",
                       "",
                       "ขนาดภาชนะที่ใช้เลี้ยง: ตู้กระจก (นิ้ว)",
                       "กว้าง 24 นิ้ว, ยาว 12 นิ้ว, สูง 16 นิ้ว",
                       "ปริมาตรน้ำ: 73.728 ลิตร",
                       "ชื่อยา: Malachite Green",
                       notComputed,
                       ichAdvice,
                       textOf("ich", "caution_mala"),
                       source};
    // The pond sentence once, with one lead-in, then the drug's caution whole.
    QTest::newRow("white spot for a pond")
        << "ich" << int(Setup::IchPond)
        << QStringList{"โรคจุดขาว",
                       "",
                       "ขนาดภาชนะที่ใช้เลี้ยง: บ่อสี่เหลี่ยม (เมตร)",
                       "กว้าง 2 เมตร, ยาว 3 เมตร, ลึก 1 เมตร",
                       "ปริมาตรน้ำ: 6000 ลิตร",
                       "ชื่อยา: Formalin (37-40%)",
                       "- Formalin 900–1200 CC สำหรับน้ำ 6000 ลิตร: " + instructions("ich", "Label13"),
                       ichAdvice,
                       textOf("ich", "caution_formalin_pond"),
                       textOf("ich", "caution_formalin").mid(lead.size()),
                       source};
    // By the weight of the fish: no container, the weight given once.
    QTest::newRow("dose by the weight of the fish")
        << "hith" << int(Setup::IchHith)
        << QStringList{"โรคหัวเป็นรู",
                       "",
                       "น้ำหนักปลาที่จะรักษา: 2 กิโลกรัม",
                       "ชื่อยา: Furazolidone",
                       "- ผสม Furazolidone วันละ 140 มิลลิกรัม สำหรับปลาหนักรวม 2 กิโลกรัม: " +
                           instructions("hith", "Label18"),
                       textOf("hith", "caution_fura"),
                       source};
    QTest::newRow("volume only")
        << "tb" << int(Setup::Tb)
        << QStringList{textOf("tb", "Frame1"), "", "ขนาดภาชนะที่ใช้เลี้ยง: ตู้กระจก (นิ้ว)",
                       "กว้าง 24 นิ้ว, ยาว 12 นิ้ว, สูง 16 นิ้ว", "ปริมาตรน้ำ: 73.728 ลิตร"} +
               tarnovel::TextTable::forScreen("tb").value("Label12").split('\n') +
               QStringList{plain(common.value("noteSourceNoDrug").arg("Tarnovel " TARNOVEL_VERSION))};
    QTest::newRow("calculator after GO") << "aquarium_cal" << int(Setup::Aquarium)
                                         << QStringList{textOf("aquarium_cal", "Frame1"),
                                                        "",
                                                        "ความยาว: 24 นิ้ว",
                                                        "ความกว้าง: 12 นิ้ว",
                                                        "ความสูง: 16 นิ้ว",
                                                        "ปริมาตรน้ำ",
                                                        "- 73728 ซีซี",
                                                        "- 73728 ลูกบาศก์เซนติเมตร",
                                                        "- 73728 มิลลิลิตร",
                                                        "- 73728 กรัม",
                                                        "- 73.728 ลิตร",
                                                        "- 73.728 กิโลกรัม",
                                                        "- 0.073728 ลูกบาศก์เมตร",
                                                        "- 0.073728 คิวบิกเมตร",
                                                        "- 0.073728 ตัน",
                                                        "- 73728000 มิลลิกรัม"};
    QTest::newRow("page") << "oxygen" << int(Setup::None)
                          << QStringList{textOf("oxygen", "Frame1"), "", textOf("common", "diseaseDetails")} +
                                 tarnovel::TextTable::forScreen("oxygen").value("Label1").split('\n');
}

void TestSaving::copiesANote() {
    QFETCH(QString, form);
    QFETCH(int, setup);
    QFETCH(QStringList, lines);
    Screen* s = prepare(form, Setup(setup));
    const QStringList before = allFields(s);
    QApplication::clipboard()->clear();
    s->findChild<QAction*>("mnuCopyResult")->trigger();
    const QMimeData* data = QApplication::clipboard()->mimeData();
    QVERIFY(data && data->hasText() && data->hasHtml());
    QStringList copied = data->text().split('\n');
    QCOMPARE(copied.takeLast(), QString()); // ends with a line break
    for (QString& line : copied)
        line = plain(line);
    for (QString& line : lines)
        line = plain(line);
    QCOMPARE(copied, lines);
    // The same note as HTML, its title a heading.
    QVERIFY2(data->html().startsWith("<h3>" + lines.first().toHtmlEscaped() + "</h3>"),
             qPrintable(data->html()));
    const QString last = lines.last().startsWith("- ") ? "<li>" + lines.last().mid(2) : lines.last();
    QVERIFY2(squeezed(tarnovel::withoutJoiners(data->html()))
                 .contains(squeezed(last.toHtmlEscaped().replace("&lt;li&gt;", "<li>"))),
             qPrintable(data->html()));
    QCOMPARE(allFields(s), before);
}

void TestSaving::toldInTheStatusLine_data() {
    QTest::addColumn<QString>("form");
    QTest::addColumn<int>("setup");
    // copy, the name typed in the save dialog, or a path saved to at once
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("told"); // empty: nothing is told
    QTest::newRow("copy, treatment") << "ich" << int(Setup::Ich) << "copy"
                                     << "คัดลอกผลแล้ว วางในโปรแกรมอื่นได้ (Result copied)";
    QTest::newRow("copy, calculator") << "aquarium_cal" << int(Setup::Aquarium) << "copy"
                                      << "คัดลอกผลแล้ว วางในโปรแกรมอื่นได้ (Result copied)";
    QTest::newRow("copy, the narrowest window") << "about" << int(Setup::None) << "copy"
                                                << "คัดลอกผลแล้ว วางในโปรแกรมอื่นได้ (Result copied)";
    QTest::newRow("save, treatment") << "ich" << int(Setup::Ich) << "tank two"
                                     << "บันทึกแฟ้ม tank two.pdf แล้ว (PDF saved)";
    QTest::newRow("save, a long Thai name in a narrow window")
        << "about" << int(Setup::None) << "บันทึกผลการรักษาโรคจุดขาวตู้ปลาหน้าบ้านรอบที่สอง"
        << "บันทึกแฟ้ม บันทึกผลการรักษาโรคจุดขาวตู้ปลาหน้าบ้านรอบที่สอง.pdf แล้ว (PDF saved)";
    QTest::newRow("save into a folder that is not there")
        << "ich" << int(Setup::Ich) << "/nonexistent-folder/tank"
        << "";
    QTest::newRow("save cancelled") << "ich" << int(Setup::Ich) << ""
                                    << "";
}

// Copy result and a save that worked are told in a line in the menu bar's
// free room, and to a screen reader as a notification (heard through AT-SPI
// in tests/atspi); nothing moves, the menus stay whole, and the next click
// clears the line.
void TestSaving::toldInTheStatusLine() {
    QFETCH(QString, form);
    QFETCH(int, setup);
    QFETCH(QString, action);
    QFETCH(QString, told);
    Screen* s = prepare(form, Setup(setup));
    s->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(s));
    const QString documents = QDir(home_.path()).filePath("Documents");
    const QRect window = s->geometry(), client(s->client()->mapTo(s, QPoint()), s->client()->size());
    auto* line = s->findChild<tarnovel::StatusLine*>("lblStatus");
    QVERIFY(line);
    // What was told before is replaced, or cleared when nothing worked.
    line->tell("earlier");

    if (action == "copy") {
        s->findChild<QAction*>("mnuCopyResult")->trigger();
    } else if (action.startsWith('/')) {
        Answer ok(QMessageBox::Ok);
        QVERIFY(!s->saveAsPdf(s->client(), action + ".pdf", s->title()));
        QCOMPARE(ok.names, QStringList{"saveFailed"});
    } else {
        QTimer timer;
        QObject::connect(&timer, &QTimer::timeout, [&] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            if (!dialog || !dialog->isVisible())
                return;
            if (action.isEmpty()) {
                dialog->reject();
                return;
            }
            dialog->findChild<QLineEdit*>("fileNameEdit")->setText(action);
            QMetaObject::invokeMethod(dialog, "accept");
        });
        timer.start(20);
        s->findChild<QAction*>("mnuSavePdf")->trigger();
    }
    QCOMPARE(plain(line->told()), told);
    QCOMPARE(QAccessible::queryAccessibleInterface(line)->text(QAccessible::Name), line->told());
    if (!told.isEmpty()) {
        QCOMPARE(QAccessible::queryAccessibleInterface(line)->role(), QAccessible::Notification);
        QVERIFY(line->isVisible());
        if (action != "copy") {
            const QString path = QDir(documents).filePath(action + ".pdf");
            QVERIFY(QFile::exists(path));
            QVERIFY(line->toolTip().contains(QDir::toNativeSeparators(path)));
            QVERIFY(
                QAccessible::queryAccessibleInterface(line)->text(QAccessible::Description).contains(path));
            QFile::remove(path);
        }
    }
    // Shown whole, or shortened with the whole in its tooltip; inside the
    // bar, right of every menu, and nothing else has moved.
    QMenuBar* bar = s->menuBar();
    const QRect place(line->mapTo(bar, QPoint()), line->size());
    QVERIFY2(bar->rect().contains(place), qPrintable(QStringLiteral("%1,%2 %3x%4 in %5x%6")
                                                         .arg(place.x())
                                                         .arg(place.y())
                                                         .arg(place.width())
                                                         .arg(place.height())
                                                         .arg(bar->width())
                                                         .arg(bar->height())));
    for (QAction* menu : bar->actions())
        QVERIFY2(bar->actionGeometry(menu).right() < place.left(), qPrintable(menu->text()));
    QVERIFY(!bar->findChild<QToolButton*>("qt_menubar_ext_button") ||
            !bar->findChild<QToolButton*>("qt_menubar_ext_button")->isVisible());
    if (!told.isEmpty()) {
        QVERIFY(line->fontMetrics().horizontalAdvance(line->text()) <= line->contentsRect().width());
        QVERIFY(line->text() == line->told() || line->toolTip().startsWith(line->told()));
    }
    QCOMPARE(s->geometry(), window);
    QCOMPARE(QRect(s->client()->mapTo(s, QPoint()), s->client()->size()), client);

    // Tab moves about and keeps it; the next click clears it.
    if (QWidget* focus = QApplication::focusWidget(); focus && focus->window() == s) {
        QTest::keyClick(focus, Qt::Key_Tab);
        QCOMPARE(plain(line->told()), told);
    }
    QTest::mouseClick(s->client(), Qt::LeftButton, {}, QPoint(1, 1));
    QCOMPARE(line->told(), QString());
    QCOMPARE(line->text(), QString());
}

QTEST_MAIN(TestSaving)
#include "test_saving.moc"
