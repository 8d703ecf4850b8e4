// The twenty reading pages: how each is reached and left, what its text
// says, that the text fits where it stands, and the volume of tb and dropsy.
#include "look/picturebox.h"
#include "pages/infoscreen.h"
#include "tests/screentest.h"
#include "text/texts.h"

#include <QFontInfo>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QScrollArea>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextDocument>

using namespace screentest;
using tarnovel::Screen;
using tarnovel::ScreenRegistry;

namespace {

// Places are designed in twips; every figure here is a whole number of pixels.
QRect twips(int left, int top, int width, int height) {
    // Integer division truncates toward zero, so any remainder below 15 twips is dropped; for
    // example twips(1320, 3360, 7455, 2895) gives QRect(88, 224, 497, 193), since each figure
    // divides evenly by 15.
    return {left / 15, top / 15, width / 15, height / 15};
}

// The text labels of a page and the frame each stands in.
struct TextPlace {
    // Object name of the QLabel that holds the text, looked up with page->control.
    const char* label;
    // Object name of the QGroupBox that must be the label's direct parent widget;
    // textsFitTheirFrames compares it against frame->objectName().
    const char* frame;
    // UTF-8 title the frame must show; it is passed through QString::fromUtf8 before comparison.
    const char* caption;
};

// Decides which labels a page has from its form name alone. tb and dropsy carry one text, Label12
// in Frame6. The three worm pages carry two texts, Label1 and Label2. The six husbandry pages
// carry one Label1 under a shorter caption. Every other name falls through to one Label1 in
// Frame2.
QList<TextPlace> textsOf(const QString& form) {
    // The lists are static, so they are built once and shared by every call across all data rows.
    static const QStringList worms{"parasitbaimai", "parasittaogom", "parasittoanam"};
    static const QStringList husbandry{"water", "setfish", "beware", "filter", "exwater", "nacl"};
    if (form == "tb" || form == "dropsy")
        return {{"Label12", "Frame6", "คำแนะนำในการรักษา"}};
    if (worms.contains(form))
        return {{"Label1", "Frame2", "รายละเอียดของโรค"}, {"Label2", "Frame3", "การป้องกันและรักษา"}};
    if (husbandry.contains(form))
        return {{"Label1", "Frame2", "รายละเอียด"}};
    return {{"Label1", "Frame2", "รายละเอียดของโรค"}};
}

// Only tb and dropsy use Command2 as Back; every other name gets Command1. This matches the Frame6
// and Frame2 split in designedPlaces_data, so both places must change together.
QString backButtonOf(const QString& form) {
    return form == "tb" || form == "dropsy" ? QStringLiteral("Command2") : QStringLiteral("Command1");
}

// Lists the same twenty forms as the rows of opensFromHomeAndGoesBack_data; the per-page loops and
// textsFitTheirFrames_data iterate this list, so a page missing from it is never checked there.
const QStringList allPages{
    "parasitbaimai", "parasittaogom", "parasittoanam", "dropsy", "tb",         "oxygen",  "cl",    "ph",
    "metal",         "poison",        "temp",          "fat",    "air_bubble", "vitamin", "water", "setfish",
    "beware",        "filter",        "exwater",       "nacl"};

} // namespace

// Qt Test runs each private slot as a test function. initTestCase runs once before all of them,
// and cleanup runs after every function and every data row, so each row begins by opening its own
// screens.
class TestPages : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { setUp(); }
    void cleanup() { closeAll(); }
    void opensFromHomeAndGoesBack_data();
    void opensFromHomeAndGoesBack();
    void designedPlaces_data();
    void designedPlaces();
    void textsHoldTheirFacts_data();
    void textsHoldTheirFacts();
    void indentedAndCentredOpenings();
    void roundwormTreatmentAfterTwoEmptyLines();
    void textsFitTheirFrames_data();
    void textsFitTheirFrames();
    void textTooLongForItsFrameScrolls();
    void volumeOnlyPages_data();
    void volumeOnlyPages();
    void volumeOnlyPagesRetryKeepsEverything_data();
    void volumeOnlyPagesRetryKeepsEverything();
};

// Each row is named after its form, so a failure report shows the page, not an index.
void TestPages::opensFromHomeAndGoesBack_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("form");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("title");
    const struct {
        const char *button, *form, *caption, *title;
    } rows[] = {
        {"Command11", "parasitbaimai", "Tarnovel V1.2 - Leaf Parasite", "โรคพยาธิใบไม้"},
        {"Command12", "parasittaogom", "Tarnovel V1.2 - Circular Parasite", "โรคพยาธิตัวกลม"},
        {"Command13", "parasittoanam", "Tarnovel V1.2 - Thorn Parasite", "โรคพยาธิตัวหนาม"},
        {"Command19", "dropsy", "Tarnovel V1.2 - Dropsy", "โรคเกล็ดตั้ง"},
        {"Command20", "tb", "Tarnovel V1.2 - T.B. Case Fish", "โรควัณโรคปลา"},
        {"Command22", "oxygen", "Tarnovel V1.2 - Oxygen Lacking", "โรคที่เกิดจากการขาดอ๊อกซิเจนในที่เลี้ยง"},
        {"Command23", "cl", "Tarnovel V1.2 - Chloride", "โรคที่เกิดจากปริมาณคลอรีนในน้ำ"},
        {"Command24", "ph", "Tarnovel V1.2 - PH", "โรคที่เกิดจากความผิดปกติของค่า PH ในน้ำ"},
        {"Command25", "metal", "Tarnovel V1.2 - Strong Metal", "โรคที่เกิดจากปริมาณโลหะหนักในน้ำ"},
        {"Command26", "poison", "Tarnovel V1.2 - Poison", "โรคที่เกิดจากสารพิษในน้ำ"},
        {"Command27", "temp", "Tarnovel V1.2 - Temperature Deviate", "โรคที่เกิดจากความผิดปกติของอุณหภูมิในน้ำ"},
        {"Command28", "fat", "Tarnovel V1.2 - Fat Accumulate", "การเกิดไขมันพอกตามอวัยวะภายใน"},
        {"Command29", "air_bubble", "Tarnovel V1.2 - Air Bubble", "โรคฟองอากาศ"},
        {"Command30", "vitamin", "Tarnovel V1.2 - Vitamin Lacking", "โรคขาดวิตามิน"},
        {"Command33", "water", "Tarnovel V1.2 - Water Prepare", "การเตรียมน้ำสำหรับเลี้ยงปลา"},
        {"Command34", "setfish", "Tarnovel V1.2 - Set A Fish", "ก่อนการลงปลา"},
        {"Command35", "beware", "Tarnovel V1.2 - Please Beware", "ข้อควรระวังในการใช้ยา"},
        {"Command36", "filter", "Tarnovel V1.2 - Biology Filter System", "ระบบกรองชีวภาพ"},
        {"Command37", "exwater", "Tarnovel V1.2 - Rewater", "การเปลี่ยนน้ำ"},
        {"Command38", "nacl", "Tarnovel V1.2 - Sodium Chloride Instruction ", "การใช้เกลือ"},
    };
    // The row literals are UTF-8 byte strings, so the Thai title and the caption are converted
    // with fromUtf8 before being passed in.
    for (const auto& r : rows)
        QTest::newRow(r.form) << r.button << r.form << QString::fromUtf8(r.caption)
                              << QString::fromUtf8(r.title);
}

// Walks one full round trip: home, then the page, then a freshly built home. It checks at each
// step that exactly one screen is open.
void TestPages::opensFromHomeAndGoesBack() {
    QFETCH(QString, button);
    QFETCH(QString, form);
    QFETCH(QString, caption);
    QFETCH(QString, title);
    // QPointer clears itself when the widget is destroyed, which is what lets isNull() below
    // detect that home was closed and deleted rather than just hidden.
    QPointer<Screen> home = open("home");
    press(home, button);
    settle();
    QVERIFY2(home.isNull(), "the home menu closes when a page opens");
    // The page is found through the registry by form name, because the press creates it and the
    // test holds no pointer to it.
    QPointer<Screen> page = ScreenRegistry::instance().find(form);
    QVERIFY(page);
    // Comparing the whole list proves the page replaced home rather than opening beside it.
    QCOMPARE(openScreens(), QStringList{form});
    QCOMPARE(page->windowTitle(), caption);
    auto* frame = page->control<QGroupBox>("Frame1");
    QVERIFY(frame);
    // The title goes through withoutJoiners before comparison, as every label text does in these
    // tests, so the data rows can hold the plain string.
    QCOMPARE(tarnovel::withoutJoiners(frame->title()), title);

    press(page, backButtonOf(form));
    settle();
    QVERIFY2(page.isNull(), "Back closes the page");
    QCOMPARE(openScreens(), QStringList{"home"});
    // A new lookup is needed because the original home pointer is now null; the registry returns
    // the new instance.
    Screen* fresh = ScreenRegistry::instance().find("home");
    QVERIFY(fresh);
    // The home menu is whole again: the button that led away still leads there.
    QVERIFY(fresh->control<QAbstractButton>(button));
}

// Rows give each page's designed frame and Back rectangles in twips, converted through twips().
// The client height defaults to 10110 twips and only air_bubble overrides it.
void TestPages::designedPlaces_data() {
    QTest::addColumn<QString>("form");
    QTest::addColumn<QString>("frame");
    QTest::addColumn<QRect>("framePlace");
    QTest::addColumn<QRect>("backPlace");
    QTest::addColumn<int>("clientHeight");
    QTest::addColumn<QStringList>("menu"); // File menu, Print item, Exit item
    // Only the pages in this hash use nonstandard object names for their File, Print and Exit
    // entries; any other page gets mfile, mprt and mexit from the value() fallback.
    auto row = [](const char* form, QRect frame, QRect back, int height = 10110) {
        static const QHash<QString, QStringList> menus{
            {"air_bubble", {"Menufile", "munuprt", "menuexit"}},
            {"cl", {"Menufile", "menuprt", "menuexit"}},
            {"beware", {"Menufile", "menuprt", "menuexit"}},
            {"dropsy", {"Menufile", "mprt", "mexit"}},
            {"ph", {"mfile", "mptr", "mexit"}},
        };
        // form is a const char*, so it is compared against a QByteArray to test content. Two raw
        // pointers compared with == would compare addresses.
        QTest::newRow(form) << QString(form)
                            << (form == QByteArray("tb") || form == QByteArray("dropsy") ? "Frame6"
                                                                                         : "Frame2")
                            << frame << back << height << menus.value(form, {"mfile", "mprt", "mexit"});
    };
    // The three worm pages share one layout, so the rectangles are computed once. Here the frame
    // works out to (88, 224, 497, 193) pixels and Back to (264, 600, 161, 49).
    const QRect worm = twips(1320, 3360, 7455, 2895), wormBack = twips(3960, 9000, 2415, 735);
    row("parasitbaimai", worm, wormBack);
    row("parasittaogom", worm, wormBack);
    row("parasittoanam", worm, wormBack);
    // Back! ends where the volume frame does, as on every treatment screen.
    row("tb", twips(600, 6240, 9255, 3375), twips(8520, 3240, 1335, 1335));
    // Differs from tb only in Back's top edge: 3120 twips (208 px) against 3240 (216 px).
    row("dropsy", twips(600, 6240, 9255, 3375), twips(8520, 3120, 1335, 1335));
    row("oxygen", twips(1560, 4680, 7095, 3615), twips(4080, 8640, 1935, 735));
    row("cl", twips(1560, 4800, 7095, 3255), twips(4080, 8640, 1935, 735));
    row("ph", twips(1560, 4320, 7095, 4215), twips(4080, 8880, 1935, 735));
    row("metal", twips(1560, 5040, 7095, 3255), twips(4080, 8640, 1935, 735));
    row("poison", twips(1560, 4320, 7095, 3975), twips(4080, 8760, 1935, 735));
    row("temp", twips(1560, 5040, 7095, 3255), twips(4080, 8760, 1935, 735));
    row("fat", twips(1560, 4920, 7095, 3135), twips(4080, 8640, 1935, 735));
    // The only page with a shorter client area: 9120/15 = 608 px instead of 674. Its frame also
    // starts further right, at 1680 twips.
    row("air_bubble", twips(1680, 4680, 7095, 2895), twips(4200, 8040, 1935, 735), 9120);
    row("vitamin", twips(1560, 4320, 7095, 3255), twips(4080, 8640, 1935, 735));
    row("water", twips(1560, 4440, 7095, 3735), twips(4080, 8640, 1935, 735));
    row("setfish", twips(1560, 4440, 7095, 3735), twips(4080, 8760, 1935, 735));
    row("beware", twips(1560, 3360, 7095, 5175), twips(4080, 8880, 1935, 735));
    row("filter", twips(840, 3360, 8415, 5655), twips(4080, 9120, 1935, 735));
    row("exwater", twips(1560, 4920, 7095, 3375), twips(4080, 8640, 1935, 735));
    row("nacl", twips(1560, 4200, 7095, 3975), twips(4080, 8640, 1935, 735));
}

// Opens one page and checks its File menu, client size, frame, Back button and picture against the
// row. Each page is measured alone, and cleanup closes it afterwards.
void TestPages::designedPlaces() {
    QFETCH(QString, form);
    QFETCH(QString, frame);
    QFETCH(QRect, framePlace);
    QFETCH(QRect, backPlace);
    QFETCH(int, clientHeight);
    QFETCH(QStringList, menu);
    Screen* page = open(form);
    auto* file = page->findChild<QMenu*>(menu[0]);
    QVERIFY(file);
    QCOMPARE(file->title(), QString("&File"));
    QStringList items;
    // Each entry is recorded as objectName=text, so one comparison covers both names and order.
    // The Print and Exit names come from the row; the PDF and copy entries are shared by all
    // pages.
    for (QAction* a : file->actions())
        items << a->objectName() + "=" + a->text();
    QCOMPARE(items, (QStringList{menu[1] + "=&Print", "mnuSavePdf=บันทึกเป็น P&DF…",
                                 "mnuCopyResult=คัดลอกผลการคำนวณ (&C)", menu[2] + "=E&xit"}));
    // The width is fixed at 10545/15 = 703 px; the height comes from the row, for example 10110/15
    // = 674.
    QCOMPARE(page->client()->size(), QSize(10545 / 15, clientHeight / 15));
    QCOMPARE(page->control(frame)->geometry(), framePlace);
    auto* back = page->control<QAbstractButton>(backButtonOf(form));
    QCOMPARE(back->geometry(), backPlace);
    QCOMPARE(back->text(), QString("Back!"));
    auto* picture = page->control<tarnovel::PictureBox>("Picture1");
    QVERIFY(picture);
    // The picture resource path is built from the form name, so renaming a form means renaming its
    // SVG too.
    QCOMPARE(picture->resource(), QString(":/pictures/%1.svg").arg(form));
}

// addRow formats the row name from form and fact, because most forms have several rows and
// newRow(form) would repeat names.
void TestPages::textsHoldTheirFacts_data() {
    QTest::addColumn<QString>("form");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("fact");
    const struct {
        const char *form, *label, *fact;
    } rows[] = {
        {"parasitbaimai", "Label2", "30-50 กิโลกรัม"},
        {"parasitbaimai", "Label2", "1."},
        {"parasitbaimai", "Label2", "2."},
        {"parasittoanam", "Label1", "4-10"},
        {"tb", "Label12", "1 กรัม"},
        {"tb", "Label12", "1 ลิตร"},
        {"tb", "Label12", "3."},
        {"dropsy", "Label12", "การป้องกันและรักษา"},
        {"cl", "Label1", "4 มิลลิกรัม"},
        {"cl", "Label1", "1-2 มิลลิกรัม"},
        {"cl", "Label1", "2 วัน"},
        {"cl", "Label1", "3-5 กรัม"},
        {"cl", "Label1", "1,000 ลิตร"},
        {"ph", "Label1", "7"},
        {"ph", "Label1", "8-9"},
        {"ph", "Label1", "50-60 กิโลกรัม"},
        {"poison", "Label1", "DDT"},
        {"temp", "Label1", "1-2 องศาเซลเซียส"},
        {"vitamin", "Label1", "วิตามิน A"},
        {"vitamin", "Label1", "B1"},
        {"vitamin", "Label1", "วิตามิน C"},
        {"vitamin", "Label1", "1 กรัมต่อ 1 กิโลกรัม"},
        {"setfish", "Label1", "15-30 นาที"},
        {"beware", "Label1", "Formalin"},
        {"beware", "Label1", "Methylene Blue and KMnO4"},
        {"beware", "Label1", "Malachite Green"},
        {"filter", "Label1", "(NH4)"},
        {"filter", "Label1", "(NO2)"},
        {"filter", "Label1", "(NO3)"},
        {"filter", "Label1", "Nitrosomonas"},
        {"filter", "Label1", "Nitrobacter"},
        {"filter", "Label1", "1-2 ตัว"},
        {"filter", "Label1", "2-3 สัปดาห์"},
        {"exwater", "Label1", "70 เปอร์เซ็นต์"},
        {"exwater", "Label1", "30-40 เปอร์เซ็นต์"},
        {"exwater", "Label1", "1-2 วัน"},
        {"nacl", "Label1", "เกลือ"},
        {"nacl", "Label1", "3 ส่วน"},
        {"nacl", "Label1", "1 ชั่วโมง"},
        {"nacl", "Label1", "ไอโอดีน"},
    };
    for (const auto& r : rows)
        QTest::addRow("%s %s", r.form, r.fact) << r.form << r.label << QString::fromUtf8(r.fact);
}

void TestPages::textsHoldTheirFacts() {
    QFETCH(QString, form);
    QFETCH(QString, label);
    QFETCH(QString, fact);
    Screen* page = open(form);
    auto* l = page->control<QLabel>(label);
    QVERIFY(l);
    // Only a substring check: the fact may sit anywhere in the text. On failure the raw label text
    // is printed.
    QVERIFY2(tarnovel::withoutJoiners(l->text()).contains(fact), qPrintable(l->text()));
}

void TestPages::indentedAndCentredOpenings() {
    // Three texts open with an indented first line; the others do not.
    for (const QString& form : allPages) {
        // Each page is opened and then closed inside the loop, so only one screen is open at a
        // time even though cleanup runs only once, after the function.
        Screen* page = open(form);
        const bool indented = form == "oxygen" || form == "metal" || form == "air_bubble";
        // Reads the first text that textsOf lists, which for tb and dropsy is Label12 and for the
        // other pages Label1.
        const QString text = page->control<QLabel>(textsOf(form).first().label)->text();
        // Compares two booleans, so it fails both when one of the three pages lacks its leading
        // space and when any other page has one.
        QVERIFY2(text.startsWith(QLatin1Char(' ')) == indented, qPrintable(form));
        page->close();
    }
    // The salt page's heading stands centred over its text.
    auto* label = open("nacl")->control<QLabel>("Label1");
    // The label text is parsed as HTML into blocks, so the heading's paragraph alignment can be
    // read back.
    QTextDocument doc;
    doc.setHtml(label->text());
    QCOMPARE(doc.firstBlock().text(), QString("เกลือ"));
    // The mask keeps only the horizontal bits, so a vertical alignment flag set on the block
    // cannot make the comparison fail.
    QCOMPARE(doc.firstBlock().blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    // The block after the heading must not be centred; otherwise the heading would be centred only
    // because everything is.
    QVERIFY(!(doc.firstBlock().next().blockFormat().alignment() & Qt::AlignHCenter));
}

void TestPages::roundwormTreatmentAfterTwoEmptyLines() {
    const QString text = open("parasittaogom")->control<QLabel>("Label2")->text();
    // Exactly three parts means exactly two newline characters. The first two parts must be blank
    // after trimming, so they may hold spaces but nothing else.
    const QStringList lines = text.split(QLatin1Char('\n'));
    QCOMPARE(lines.size(), 3);
    QVERIFY(lines[0].trimmed().isEmpty());
    QVERIFY(lines[1].trimmed().isEmpty());
    QVERIFY(!lines[2].trimmed().isEmpty());
}

void TestPages::textsFitTheirFrames_data() {
    QTest::addColumn<QString>("form");
    for (const QString& form : allPages)
        QTest::newRow(qPrintable(form)) << form;
}

void TestPages::textsFitTheirFrames() {
    QFETCH(QString, form);
    Screen* page = open(form);
    // Events are processed first so that geometry and word-wrapped heights are final before
    // anything is measured.
    QApplication::processEvents();
    auto* outer = page->control<QGroupBox>("Frame1");
    // The outer frame, Back and the picture are checked once per page; the loop below checks each
    // text.
    QVERIFY(page->client()->rect().contains(outer->geometry()));
    auto* back = page->control<QWidget>(backButtonOf(form));
    QVERIFY(outer->contentsRect().contains(back->geometry()));
    auto* picture = page->control<QWidget>("Picture1");
    QVERIFY(outer->contentsRect().contains(picture->geometry()));

    for (const TextPlace& t : textsOf(form)) {
        auto* label = page->control<QLabel>(t.label);
        QVERIFY2(label, t.label);
        // The direct parent must be a QGroupBox. A label placed inside a scroll area would have
        // the viewport as its parent, and the cast would yield null.
        auto* frame = qobject_cast<QGroupBox*>(label->parentWidget());
        QVERIFY2(frame, "the text stands in its frame, not in a scroll area");
        QCOMPARE(frame->objectName(), QString(t.frame));
        QCOMPARE(frame->title(), QString::fromUtf8(t.caption));
        // Measured with the Thai font the page is designed for.
        QCOMPARE(QFontInfo(label->font()).family(), QString("Loma"));
        // inFont checks that the font has a glyph for U+0E01, a character of the Thai block, so
        // the measured height reflects real glyph metrics.
        QVERIFY(QFontMetrics(label->font()).inFont(QChar(0x0E01)));

        QVERIFY(!label->text().isEmpty());
        // heightForWidth at the label's own width gives the height its wrapped text needs;
        // anything above its actual height means lines would be clipped. The message reports both
        // numbers.
        QVERIFY2(label->heightForWidth(label->width()) <= label->height(),
                 qPrintable(QString("%1 needs %2 px, has %3")
                                .arg(t.label)
                                .arg(label->heightForWidth(label->width()))
                                .arg(label->height())));
        QVERIFY2(frame->contentsRect().contains(label->geometry()), t.label);
        QVERIFY2(outer->contentsRect().contains(frame->geometry()), t.frame);
        QVERIFY2(!frame->geometry().intersects(back->geometry()), t.frame);
        // The label's origin is mapped into the outer frame's coordinates, the same space the
        // picture's geometry is in, so the two rectangles can be compared.
        const QRect inOuter(label->mapTo(outer, QPoint(0, 0)), label->size());
        QVERIFY2(!inOuter.intersects(picture->geometry()), t.label);
    }
}

// Builds a page from its own PageDefinition instead of a registered form, shrinking Frame2 to 1140
// twips (76 px) so the chlorine text cannot fit.
void TestPages::textTooLongForItsFrameScrolls() {
    // The chlorine text in a frame three lines high: it scrolls within the
    // frame instead of being cut or running over what is below.
    const tarnovel::PageDefinition small{
        {"cl", "Chloride", 10545, 10110, {}},
        {3240, 600, 3810, 3810},
        {{"Frame2", "@diseaseDetails", {1560, 4800, 7095, 1140}, "Label1"}},
        {4080, 8640, 1935, 735},
    };
    // The screen is created and shown directly, not through open(), and it is closed by hand at
    // the end.
    auto* page = new tarnovel::InfoScreen(small);
    page->show();
    QApplication::processEvents();
    auto* frame = page->control<QGroupBox>("Frame2");
    // The scroll area takes the label's name with Scroll appended, and the label itself keeps its
    // own object name inside it.
    auto* scroll = page->control<QScrollArea>("Label1Scroll");
    QVERIFY(scroll);
    QCOMPARE(scroll->parentWidget(), frame);
    QVERIFY(frame->contentsRect().contains(scroll->geometry()));
    auto* label = qobject_cast<QLabel*>(scroll->widget());
    QVERIFY(label);
    QCOMPARE(label->objectName(), QString("Label1"));
    QVERIFY(tarnovel::withoutJoiners(label->text()).contains(QString::fromUtf8("1,000 ลิตร")));
    // The whole text is laid out inside the scroll area and can be reached.
    QVERIFY(label->height() >= label->heightForWidth(label->width()));
    // A maximum above zero means the laid-out text is taller than the viewport, so scrolling
    // actually happens.
    QVERIFY(scroll->verticalScrollBar()->maximum() > 0);
    page->close();
}

void TestPages::volumeOnlyPages_data() {
    QTest::addColumn<QString>("form");
    QTest::addColumn<QString>("container");
    QTest::addColumn<QStringList>("fields");
    QTest::addColumn<QStringList>("values");
    QTest::addColumn<QString>("litres");
    const QStringList aquarium{"wide_ich", "longg_ich", "high_ich"};
    // Each of the two pages gets three container rows, six rows in all. The numbers in the row
    // comments are what lit_ich must show.
    for (const char* form : {"tb", "dropsy"}) {
        // 24 x 12 x 16 inches x 0.016 = 73.728 litres.
        QTest::addRow("%s aquarium", form)
            << form << "aquarium" << aquarium << QStringList{"24", "12", "16"} << "73.728";
        // 2 x 1 x 0.5 m = 1 cubic metre.
        QTest::addRow("%s square pond", form)
            << form << "qpond" << QStringList{"wide1_ich", "longg1_ich", "high1_ich"}
            << QStringList{"2", "1", "0.5"} << "1000";
        // 3.14 x 1 x 1 x 1 x 1000.
        QTest::addRow("%s round pond", form)
            << form << "cpond" << QStringList{"radius_ich", "deep_ich"} << QStringList{"1", "1"} << "3140";
    }
}

void TestPages::volumeOnlyPages() {
    QFETCH(QString, form);
    QFETCH(QString, container);
    QFETCH(QStringList, fields);
    QFETCH(QStringList, values);
    QFETCH(QString, litres);
    Screen* page = open(form);
    // A fresh page shows 0 litres with the aquarium chosen, before any typing.
    QCOMPARE(text(page, "lit_ich"), QString("0"));
    QVERIFY(page->control<QRadioButton>("aquarium")->isChecked());
    // No drug is offered: the drug frame is empty.
    QVERIFY(page->control("Frame2")->findChildren<QRadioButton*>().isEmpty());
    choose(page, container);
    for (int i = 0; i < fields.size(); ++i)
        type(page, fields[i], values[i]);
    // An empty list of titles is how the test states that a valid press raised no message box.
    BoxWatcher boxes;
    press(page, "GoButton");
    // The expected litres string is exact, so formatting such as 1000 without separators or
    // decimals is part of the contract.
    QCOMPARE(boxes.titles(), QStringList());
    QCOMPARE(text(page, "lit_ich"), litres);
}

void TestPages::volumeOnlyPagesRetryKeepsEverything_data() {
    QTest::addColumn<QString>("form");
    QTest::newRow("tb") << "tb";
    QTest::newRow("dropsy") << "dropsy";
}

void TestPages::volumeOnlyPagesRetryKeepsEverything() {
    QFETCH(QString, form);
    QPointer<Screen> page = open(form);
    {
        // Fresh page: every field empty.
        BoxWatcher boxes(QMessageBox::Retry);
        // Pressing with every field empty must raise exactly one box with this title and text. The
        // watcher answers Retry, and the page must then stay open and unchanged.
        press(page, "GoButton");
        QCOMPARE(boxes.titles(), QStringList{"Your Information Error"});
        QCOMPARE(boxes.texts(), QStringList{"Some information is incorrect, Please check it again"});
    }
    QVERIFY(page && page->isVisible());
    QCOMPARE(text(page, "lit_ich"), QString("0"));
    QCOMPARE(text(page, "wide_ich"), QString());

    // After a good press, a bad one leaves the shown volume and the typing.
    enter(page, "aquarium", {"24", "12", "16"});
    // A valid press first sets lit_ich to 73.728, so the later failed press can be checked for
    // leaving it alone.
    press(page, "GoButton");
    QCOMPARE(text(page, "lit_ich"), QString("73.728"));
    // A negative height is rejected. After Retry, the earlier result and all the typed values,
    // including the bad one, remain as they were.
    type(page, "high_ich", "-1");
    {
        BoxWatcher boxes(QMessageBox::Retry);
        press(page, "GoButton");
        QCOMPARE(boxes.count(), 1);
    }
    QCOMPARE(text(page, "lit_ich"), QString("73.728"));
    QCOMPARE(text(page, "high_ich"), QString("-1"));
    QCOMPARE(text(page, "wide_ich"), QString("24"));
}

// QTEST_MAIN supplies main(). The moc include is needed because the Q_OBJECT class is declared in
// this .cpp file.
QTEST_MAIN(TestPages)
#include "test_pages.moc"
