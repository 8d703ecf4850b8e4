// The floor: the home menu as a plain Qt Widgets program would show it,
// written the obvious way in main(): the same window, menus, widgets,
// captions, fonts, icons and places, the captions read from the same
// home.txt and the icons from the same SVG files through QIcon, both from a
// resource file of its own. The program should start faster than this.
// It prints the same timestamps as the program.
#include "bench/measure.h"
#include "bench/paintwatch.h"

#include <QApplication>
#include <QFile>
#include <QGroupBox>
#include <QHash>
#include <QIcon>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QStyleFactory>
#include <QToolButton>

namespace {

// Places in pixels, as the form designer left them (twips / 15).
struct Group {
    // Key in home.txt whose text becomes this group box's title.
    const char* name;
    // Place of the group box inside the 746 x 674 client area, in pixels.
    QRect place;
    // Width given to every topic button in this group; each button is 49 pixels high.
    int buttonWidth;
    // X offset, inside the box, of the buttons in column 0 and column 1; groups with one column
    // leave 0 in the second slot. Frame5 (index 4) ignores these and lays its buttons out in one
    // row.
    int columns[2];
};
// Order matters: topics refer to a group by its index here, and the frame icon for index g is read
// from frame<g+1>.svg.
const Group groups[] = {
    {"Frame1", {8, 32, 273, 329}, 113, {24, 136}},  {"Frame2", {288, 32, 225, 329}, 113, {56, 0}},
    {"Frame3", {520, 32, 217, 329}, 113, {48, 0}},  {"Frame4", {520, 368, 217, 185}, 169, {24, 0}},
    {"Frame5", {8, 560, 729, 89}, 113, {0, 0}},     {"Frame6", {8, 368, 273, 185}, 113, {24, 136}},
    {"Frame7", {288, 368, 225, 185}, 113, {56, 0}},
};

// One topic button on the home menu.
struct Topic {
    // Key in home.txt for the caption; it is also the name the button has in the program.
    const char* button;
    // group indexes into groups; column and row pick the button's cell in that group.
    int group, column, row;
    // Base name of the SVG under :/icons/topics/.
    const char* icon;
};
const Topic topics[] = {
    {"Command1", 0, 0, 0, "ich"},
    {"Command2", 0, 0, 1, "in_pa1"},
    {"Command6", 0, 0, 2, "mucus"},
    {"Command3", 0, 0, 3, "hebrakang"},
    {"Command5", 0, 0, 4, "pingsai"},
    {"Command8", 0, 1, 0, "hebpla"},
    {"Command9", 0, 1, 1, "madpla"},
    {"Command10", 0, 1, 2, "nonsamor"},
    {"Command4", 0, 1, 3, "blood"},
    {"Command7", 0, 1, 4, "cyst"},
    {"Command11", 1, 0, 0, "parasitbaimai"},
    {"Command12", 1, 0, 1, "parasittaogom"},
    {"Command13", 1, 0, 2, "parasittoanam"},
    {"Command21", 1, 0, 3, "hith"},
    {"Command15", 2, 0, 0, "toadan"},
    {"Command16", 2, 0, 1, "wound"},
    {"Command17", 2, 0, 2, "finrot"},
    {"Command18", 2, 0, 3, "stomach"},
    {"Command19", 2, 0, 4, "dropsy"},
    {"Command20", 2, 0, 5, "tb"},
    {"Command14", 3, 0, 0, "aquarium_cal"},
    {"Command31", 3, 0, 1, "qpond_cal"},
    {"Command32", 3, 0, 2, "circle_cal"},
    {"Command33", 4, 0, 0, "water"},
    {"Command34", 4, 1, 0, "setfish"},
    {"Command35", 4, 2, 0, "beware"},
    {"Command36", 4, 3, 0, "filter"},
    {"Command37", 4, 4, 0, "exwater"},
    {"Command38", 4, 5, 0, "nacl"},
    {"Command22", 5, 0, 0, "oxygen"},
    {"Command23", 5, 0, 1, "cl"},
    {"Command24", 5, 0, 2, "ph"},
    {"Command25", 5, 1, 0, "metal"},
    {"Command26", 5, 1, 1, "poison"},
    {"Command27", 5, 1, 2, "temp"},
    {"Command28", 6, 0, 0, "fat"},
    {"Command29", 6, 0, 1, "air_bubble"},
    {"Command30", 6, 0, 2, "vitamin"},
};

// "[Key]" lines, each followed by its text; the blanks that indent a frame's
// title are part of it.
QHash<QString, QString> readTexts(const QString& path) {
    // Maps each key to its text; a file that cannot be opened yields an empty map, and then every
    // caption and title below is empty.
    QHash<QString, QString> texts;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return texts;
    QString key;
    QStringList lines;
    // Closes the section being read: trailing blank lines are dropped, and lines seen before the
    // first key are thrown away because key is still empty.
    auto store = [&] {
        while (!lines.isEmpty() && lines.last().trimmed().isEmpty())
            lines.removeLast();
        if (!key.isEmpty())
            texts.insert(key, lines.join(QLatin1Char('\n')));
        lines.clear();
    };
    // The Text flag turns line ends read from the file into '\n', so splitting on '\n' alone also
    // handles CRLF files.
    for (const QString& line : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'))) {
        if (line.startsWith(QLatin1Char('[')) && line.endsWith(QLatin1Char(']'))) {
            store();
            // Strips the brackets, so "[Frame1]" gives the key Frame1 and "[]" gives an empty key,
            // whose text is then dropped.
            key = line.mid(1, line.size() - 2);
        } else {
            lines << line;
        }
    }
    // The last section has no header after it, so it is stored here.
    store();
    return texts;
}

} // namespace

int main(int argc, char** argv) {
    bench::StartStamps stamps;
    stamps.main = bench::nowNs();
    bench::quietPlatformWarnings();
    QApplication app(argc, argv);
    // The app stamp covers QApplication's construction alone.
    stamps.app = bench::nowNs();
    bench::PaintWatch paint;

    // The style and font are set before any widget exists, so every widget is made with them.
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QFont font;
    // Each Thai font is tried in turn, for machines that lack the first.
    font.setFamilies({QStringLiteral("Loma"), QStringLiteral("Garuda"), QStringLiteral("Waree")});
    font.setPointSize(8);
    QApplication::setFont(font);
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/window.svg")));
    // The look stamp covers style, font and window icon.
    stamps.look = bench::nowNs();
    const QHash<QString, QString> texts = readTexts(QStringLiteral(":/texts/home.txt"));
    stamps.forms = bench::nowNs();

    QMainWindow window;
    paint.watch(&window);
    window.setWindowTitle(QStringLiteral("Tarnovel V1.2"));
    QMenu* file = window.menuBar()->addMenu(QStringLiteral("&File"));
    file->addAction(QStringLiteral("&Print"));
    file->addSeparator();
    file->addAction(QStringLiteral("E&xit"), &window, &QWidget::close);
    QMenu* help = window.menuBar()->addMenu(QStringLiteral("&Help"));
    help->addAction(QStringLiteral("&About Tarnovel"));
    help->addAction(QStringLiteral("&Contact"));
    help->addSeparator();
    help->addAction(QStringLiteral("&Update"));

    auto* client = new QWidget(&window);
    client->setFixedSize(746, 674);
    window.setCentralWidget(client);

    auto* banner = new QLabel(QStringLiteral("Tarnovel Program, For Treat Your Fish "), client);
    QFont bannerFont = banner->font();
    bannerFont.setFamilies(QStringList{QStringLiteral("DejaVu Sans")} + bannerFont.families());
    bannerFont.setPointSize(18);
    banner->setFont(bannerFont);
    banner->setWordWrap(true);
    banner->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    banner->setGeometry(144, 0, 467, 29);

    // Kept by group index so the topic buttons below can be made inside their group's box.
    QGroupBox* boxes[std::size(groups)];
    for (size_t g = 0; g < std::size(groups); ++g) {
        boxes[g] = new QGroupBox(texts.value(QString::fromLatin1(groups[g].name)), client);
        boxes[g]->setGeometry(groups[g].place);
    }
    // Made after all the boxes, so each icon is a later sibling and drawn over the box edge it
    // overlaps. Frame1 at (8, 32) gets its icon at (16, 24).
    for (size_t g = 0; g < std::size(groups); ++g) {
        auto* icon = new QLabel(client);
        icon->setPixmap(QIcon(QStringLiteral(":/icons/frames/frame%1.svg").arg(g + 1)).pixmap(32, 32));
        icon->setGeometry(groups[g].place.x() + 8, groups[g].place.y() - 8, 32, 32);
    }
    for (const Topic& t : topics) {
        const Group& g = groups[t.group];
        auto* button = new QToolButton(boxes[t.group]);
        button->setText(texts.value(QString::fromLatin1(t.button)));
        button->setIcon(QIcon(QStringLiteral(":/icons/topics/%1.svg").arg(QLatin1String(t.icon))));
        button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        // Frame5 is a single strip: Command38 in column 5 sits at x = 24 + 112 * 5 = 584, inside
        // the box's width of 729.
        const bool oneRow = t.group == 4;
        // Elsewhere rows step by 48 pixels: Command7 in row 4 sits at y = 24 + 48 * 4 = 216 and
        // ends at 265, inside Frame1's height of 329.
        button->setGeometry(oneRow ? 24 + 112 * t.column : g.columns[t.column], oneRow ? 24 : 24 + 48 * t.row,
                            g.buttonWidth, 49);
        // The icon takes what the caption leaves of the button's height.
        const int side = std::clamp(49 - button->fontMetrics().height() - 14, 16, 48);
        // With a font 13 pixels high the side is 49 - 13 - 14 = 22; the clamp keeps it between 16
        // and 48.
        button->setIconSize(QSize(side, side));
    }
    auto* version = new QLabel(QStringLiteral("Tarnovel Version 1.2"), client);
    version->setWordWrap(true);
    version->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    version->setGeometry(608, 656, 129, 17);

    window.show();
    // Taken once show() returns; the first paint comes only once the event loop runs.
    stamps.shown = bench::nowNs();
    paint.onPainted = [&](QWidget*) { stamps.reportPaintedAndExit(); };
    // The paint stamp is reported through onPainted when the watched window is first painted.
    return app.exec();
}
