// Every picture and icon a screen shows resolves to a drawn image of its
// designed size, and every artwork file is credited with its licence.
#include "look/picturebox.h"
#include "look/styleimages.h"
#include "tests/screentest.h"

#include <QDirIterator>
#include <QFile>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QMap>
#include <QPainter>
#include <QResource>
#include <QStyle>
#include <QStyleFactory>
#include <QSvgRenderer>
#include <QToolButton>
#include <memory>

using namespace screentest;

namespace {

// True when the image holds something other than transparent pixels.
bool drawn(const QImage& image) {
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) != 0)
                return true;
    return false;
}

// The SVG drawn as the program draws it, without the build-time drawings.
QImage drawnFromSvg(const QString& resource, QSize pixels) {
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    QSvgRenderer(resource).render(&p, QRectF(QPointF(0, 0), QSizeF(pixels)));
    return image;
}

// Empty when the build-time drawing of the icon at this size exists and shows
// what its SVG shows; a stale or misdrawn one would show on every start.
QString checkPrerendered(const QString& what, const QString& resource, QSize pixels) {
    const QString raw = tarnovel::PictureBox::prerendered(resource, pixels);
    const QString where =
        QStringLiteral("%1: %2 at %3x%4").arg(what, resource).arg(pixels.width()).arg(pixels.height());
    if (raw.isEmpty())
        return where +
               QStringLiteral(" was not drawn at build time (add the size to resources/CMakeLists.txt)");
    const qsizetype bytes = qsizetype(pixels.width()) * pixels.height() * 4;
    if (QResource(raw).size() != bytes)
        return where + QStringLiteral(": %1 bytes of pixels, not %2").arg(QResource(raw).size()).arg(bytes);
    const QImage drawn = tarnovel::PictureBox::render(resource, pixels, 1.0).toImage();
    const QImage svg = drawnFromSvg(resource, pixels);
    if (drawn.size() != pixels)
        return where + QStringLiteral(": drawn at %1x%2").arg(drawn.width()).arg(drawn.height());
    for (int y = 0; y < pixels.height(); ++y)
        for (int x = 0; x < pixels.width(); ++x) {
            const QRgb a = drawn.pixel(x, y), b = svg.pixel(x, y);
            if (qAbs(qRed(a) - qRed(b)) > 2 || qAbs(qGreen(a) - qGreen(b)) > 2 ||
                qAbs(qBlue(a) - qBlue(b)) > 2 || qAbs(qAlpha(a) - qAlpha(b)) > 2)
                return where + QStringLiteral(": differs from the SVG at %1,%2").arg(x).arg(y);
        }
    return QString();
}

void addStartSteps() {
    QTest::addColumn<QStringList>("steps");
    QTest::newRow("home") << QStringList{QStringLiteral("close:home")};
    // ich has a heading, a frame drawn through a style of its own.
    QTest::newRow("home, then ich") << QStringList{QStringLiteral("press:home:Command1"),
                                                   QStringLiteral("close:ich")};
}

} // namespace

class TestArtwork : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { setUp(); }
    void cleanup() { closeAll(); }
    void everySlotDrawn_data();
    void everySlotDrawn();
    void iconsPrerendered_data() { everySlotDrawn_data(); }
    void iconsPrerendered();
    void windowIconPrerendered();
    void otherSizesDrawnFromSvg();
    void prerenderedShownAsDrawn();
    void everyFileCredited();
    void topicIconsReadable();
    void oneBackIconSize();
    void aboutShowsTheCredits();
    void groupBoxPictureAsQtReadsIt();
    void groupBoxFrameAsFusionDrawsIt_data();
    void groupBoxFrameAsFusionDrawsIt();
    void startNeedsNoImagePlugin_data() { addStartSteps(); }
    void startNeedsNoImagePlugin();
    void firstPaintStartsNoThread();
};

void TestArtwork::everySlotDrawn_data() {
    QTest::addColumn<QString>("form");
    setUp();
    for (const QString& form : tarnovel::ScreenRegistry::instance().forms())
        QTest::newRow(qPrintable(form)) << form;
}

void TestArtwork::everySlotDrawn() {
    QFETCH(QString, form);
    tarnovel::Screen* s = open(form);
    QVERIFY(s);
    QStringList faults;
    for (auto* box : s->findChildren<tarnovel::PictureBox*>()) {
        const QString name = box->objectName();
        if (!box->hasPicture()) {
            faults << name + ": no picture " + box->resource();
            continue;
        }
        for (qreal ratio : {1.0, 2.0}) {
            const QPixmap p = tarnovel::PictureBox::render(box->resource(), box->size(), ratio);
            if (p.isNull() || p.size() != box->size() * ratio || !drawn(p.toImage()))
                faults << QStringLiteral("%1: %2 not drawn at %3x %4x%5")
                              .arg(name, box->resource())
                              .arg(ratio)
                              .arg(box->width())
                              .arg(box->height());
        }
    }
    for (auto* button : s->findChildren<QToolButton*>()) {
        const QPixmap p = button->icon().pixmap(button->iconSize());
        if (p.isNull() || !drawn(p.toImage()))
            faults << button->objectName() + ": no icon";
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
    // The topic pictures keep their designed shape: the drawing's own
    // proportions match the box, so nothing is stretched.
    if (auto* picture = s->findChild<tarnovel::PictureBox*>("Picture1")) {
        QSvgRenderer svg(picture->resource());
        const QSizeF view = svg.viewBoxF().size();
        const qreal designed = qreal(picture->width()) / picture->height();
        QVERIFY2(qAbs(view.width() / view.height() - designed) < 0.03,
                 qPrintable(QStringLiteral("%1 is %2x%3, box %4x%5")
                                .arg(picture->resource())
                                .arg(view.width())
                                .arg(view.height())
                                .arg(picture->width())
                                .arg(picture->height())));
    }
}

// Every icon a screen shows, on a box or a button, at 1x and 2x, is taken
// from pixels drawn at build time, so no SVG is parsed to show a screen.
void TestArtwork::iconsPrerendered() {
    QFETCH(QString, form);
    tarnovel::Screen* s = open(form);
    QVERIFY(s);
    QStringList faults;
    for (qreal ratio : {1.0, 2.0}) {
        for (auto* box : s->findChildren<tarnovel::PictureBox*>())
            if (box->resource().startsWith(QLatin1String(":/icons/")))
                faults << checkPrerendered(box->objectName(), box->resource(), box->size() * ratio);
        for (auto* button : s->findChildren<QToolButton*>())
            if (!button->icon().isNull() && button->icon().name().startsWith(QLatin1String(":/")))
                faults << checkPrerendered(button->objectName(), button->icon().name(),
                                           button->iconSize() * ratio);
    }
    faults.removeAll(QString());
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
}

// The window icon at the sizes the X11 platform asks for.
void TestArtwork::windowIconPrerendered() {
    const QIcon icon = QApplication::windowIcon();
    QCOMPARE(icon.name(), QStringLiteral(":/icons/window.svg"));
    QStringList faults;
    for (int side : {16, 32, 64, 128})
        faults << checkPrerendered(QStringLiteral("window icon"), icon.name(), QSize(side, side));
    faults.removeAll(QString());
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
}

// A size not drawn at build time still shows the icon, drawn from its SVG.
void TestArtwork::otherSizesDrawnFromSvg() {
    const QString resource = QStringLiteral(":/icons/go.svg");
    const QSize size(23, 19);
    QVERIFY(tarnovel::PictureBox::prerendered(resource, size).isEmpty());
    const QPixmap p = tarnovel::PictureBox::render(resource, size, 1.0);
    QCOMPARE(p.size(), size);
    QCOMPARE(p.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied), drawnFromSvg(resource, size));
    // And a size drawn at build time keeps the box's logical size at 2x.
    const QPixmap twice = tarnovel::PictureBox::render(resource, QSize(48, 48), 2.0);
    QCOMPARE(twice.size(), QSize(96, 96));
    QCOMPARE(twice.deviceIndependentSize(), QSizeF(48, 48));
}

// What the screens show at a build-time size, read from its raw pixels, is
// exactly the SVG's drawing: neither stale nor garbled.
void TestArtwork::prerenderedShownAsDrawn() {
    QStringList faults;
    int count = 0;
    QDirIterator it(QStringLiteral(":/rendered"), QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString raw = it.next();
        QVERIFY2(raw.endsWith(QLatin1String(".argb")), qPrintable(raw));
        const QStringList size = it.fileInfo().completeBaseName().split('x');
        QCOMPARE(size.size(), 2);
        const QSize pixels(size[0].toInt(), size[1].toInt());
        const QString svg = QStringLiteral(":/") + it.fileInfo().path().mid(11) + QStringLiteral(".svg");
        QCOMPARE(tarnovel::PictureBox::prerendered(svg, pixels), raw);
        ++count;
        if (tarnovel::PictureBox::render(svg, pixels, 1.0).toImage() != drawnFromSvg(svg, pixels))
            faults << QStringLiteral("%1 at %2x%3").arg(svg).arg(pixels.width()).arg(pixels.height());
    }
    QVERIFY(count > 40);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
}

void TestArtwork::everyFileCredited() {
    QFile credits(QStringLiteral(TARNOVEL_SOURCE_DIR "/resources/ICONS.md"));
    QVERIFY(credits.open(QIODevice::ReadOnly));
    QHash<QString, QString> licenceOf;
    for (const QString& line : QString::fromUtf8(credits.readAll()).split('\n')) {
        const QStringList cells = line.split('|');
        if (cells.size() >= 6 && cells[1].trimmed().startsWith('`'))
            licenceOf.insert(cells[1].trimmed().remove('`'), cells[4].trimmed());
    }
    int files = 0;
    for (const QString& root : {QStringLiteral(":/icons"), QStringLiteral(":/pictures")}) {
        QDirIterator it(root, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            if (!it.fileInfo().isFile())
                continue;
            ++files;
            const QString file = path.mid(2); // "icons/..." as the credits name it
            QVERIFY2(licenceOf.contains(file), qPrintable(file + " is not credited"));
            QVERIFY2(!licenceOf[file].isEmpty(), qPrintable(file + " has no licence"));
        }
    }
    QVERIFY(files > 0);
}

// The home menu's topic icons are large enough for a disease's sign to show,
// never larger than the frame icons above them, and leave the caption its line.
void TestArtwork::topicIconsReadable() {
    tarnovel::Screen* home = open(QStringLiteral("home"));
    QVERIFY(home);
    int largest = 0, buttons = 0;
    QStringList faults;
    for (auto* button : home->client()->findChildren<QToolButton*>()) {
        ++buttons;
        const int side = button->iconSize().width();
        largest = std::max(largest, side);
        if (side < 24 || side > 32)
            faults << QStringLiteral("%1: icon %2 px").arg(button->objectName()).arg(side);
        if (side + button->fontMetrics().height() + 6 > button->height())
            faults << QStringLiteral("%1: caption clipped under a %2 px icon")
                          .arg(button->objectName())
                          .arg(side);
    }
    QVERIFY(buttons > 0);
    for (auto* box : home->findChildren<tarnovel::PictureBox*>())
        if (box->objectName().startsWith(QLatin1String("Image")) && box->width() < largest)
            faults << QStringLiteral("%1: frame icon %2 px under %3 px button icons")
                          .arg(box->objectName())
                          .arg(box->width())
                          .arg(largest);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
}

// Back! shows its icon at one size on every screen that has it.
void TestArtwork::oneBackIconSize() {
    QMap<int, QStringList> screensBySide;
    for (const QString& form : tarnovel::ScreenRegistry::instance().forms()) {
        tarnovel::Screen* s = open(form);
        QVERIFY(s);
        for (auto* button : s->findChildren<QToolButton*>())
            if (button->icon().name() == QLatin1String(":/icons/back.svg"))
                screensBySide[button->iconSize().width()] << form;
        closeAll();
    }
    QVERIFY2(screensBySide.size() == 1, qPrintable(QStringLiteral("Back icon sides: %1 on %2")
                                                       .arg(screensBySide.firstKey())
                                                       .arg(screensBySide.first().join(' '))));
}

// About shows the credits line that resources/ICONS.md gives, pictures
// first, and names every source its files table uses.
void TestArtwork::aboutShowsTheCredits() {
    QFile credits(QStringLiteral(TARNOVEL_SOURCE_DIR "/resources/ICONS.md"));
    QVERIFY(credits.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromUtf8(credits.readAll()).split('\n');
    qsizetype at = lines.indexOf(QStringLiteral("## Credits line"));
    QVERIFY(at >= 0);
    QStringList given;
    for (at += 2; at < lines.size() && !lines[at].trimmed().isEmpty(); ++at)
        given << lines[at].trimmed();
    QVERIFY(!given.isEmpty());
    QVERIFY(given.first().startsWith(QStringLiteral("ภาพประกอบ: วาดขึ้นสำหรับ Tarnovel")));
    QVERIFY(given.join(' ').contains(QStringLiteral("Fluent Emoji (MIT)")));
    tarnovel::Screen* about = open(QStringLiteral("about"));
    QVERIFY(about);
    auto* shown = about->control<QLabel>(QStringLiteral("Label3"));
    QVERIFY(shown);
    QCOMPARE(shown->text(), given.join('\n'));
}

// The group box frame is decoded without Qt's image reader; it must be the
// very picture Qt's reader gives.
void TestArtwork::groupBoxPictureAsQtReadsIt() {
    const QImage ours = tarnovel::styleimages::groupBoxFrameImage();
    const QImage qts(QStringLiteral(":/qt-project.org/styles/commonstyle/images/fusion_groupbox.png"));
    QVERIFY(!ours.isNull());
    QCOMPARE(ours, qts.convertToFormat(ours.format()));
}

void TestArtwork::groupBoxFrameAsFusionDrawsIt_data() {
    QTest::addColumn<QString>("title");
    QTest::addColumn<bool>("checkable");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<qreal>("ratio");
    const QString title = QStringLiteral("ปริมาตรน้ำในตู้");
    const QSize small(180, 90), tall(240, 333);
    QTest::newRow("titled") << title << false << small << 1.0;
    QTest::newRow("titled 2x") << title << false << small << 2.0;
    QTest::newRow("untitled") << QString() << false << small << 1.0;
    QTest::newRow("untitled 2x") << QString() << false << small << 2.0;
    QTest::newRow("untitled, checkable") << QString() << true << small << 1.0;
    // Taller than one band of the frame's drawing, at every scale.
    QTest::newRow("tall") << title << false << tall << 1.0;
    QTest::newRow("tall 1.5x") << title << false << tall << 1.5;
    QTest::newRow("tall 2x") << title << false << tall << 2.0;
    // Wider and taller than the pieces the middle is drawn in.
    QTest::newRow("large") << QString() << false << QSize(420, 300) << 1.0;
    QTest::newRow("large 2x") << QString() << false << QSize(420, 300) << 2.0;
    QTest::newRow("large 3x") << QString() << false << QSize(420, 300) << 3.0;
    // Smaller than the picture's corners.
    QTest::newRow("tiny") << QString() << false << QSize(10, 12) << 1.0;
}

// The program's style draws group box frames itself; they must look exactly
// as the Fusion style under it draws them.
void TestArtwork::groupBoxFrameAsFusionDrawsIt() {
    QFETCH(QString, title);
    QFETCH(bool, checkable);
    QFETCH(QSize, size);
    QFETCH(qreal, ratio);
    std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
    QImage drawn[2];
    for (int i = 0; i < 2; ++i) {
        QGroupBox box(title);
        box.setCheckable(checkable);
        box.resize(size);
        if (i == 1)
            box.setStyle(fusion.get());
        QImage image(box.size() * ratio, QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(ratio);
        image.fill(Qt::white);
        box.render(&image);
        drawn[i] = image;
    }
    QCOMPARE(drawn[0], drawn[1]);
}

// Showing and painting the screens loads no image plugin: each would be a
// library read for nothing the screens show.
void TestArtwork::startNeedsNoImagePlugin() {
    QFETCH(QStringList, steps);
    steps.insert(steps.size() - 1, QStringLiteral("plugins"));
    const ChildRun run = runChild(steps);
    QCOMPARE(lineStarting(run, "plugins: "), QString("none"));
    QCOMPARE(run.lines.last(), QString("ended 0"));
}

// Painting the home menu starts no thread: the raster engine hands large
// picture fills to a thread pool, and starting it cost more than the fills.
void TestArtwork::firstPaintStartsNoThread() {
    const ChildRun run = runChild({"threads", "close:home"});
    QCOMPARE(lineStarting(run, "threads: "), QString("1"));
    QCOMPARE(run.lines.last(), QString("ended 0"));
}

QTEST_MAIN(TestArtwork)
#include "test_artwork.moc"
