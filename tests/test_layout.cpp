// Every screen as drawn: the designed client size, texts that fit their
// boxes, controls inside their holders and clear of each other, and no
// control left without the text it should show. Guards the Thai texts, whose
// lengths are only known once the fonts have laid them out.
#include "tests/screentest.h"

#include "look/picturebox.h"
#include "look/twips.h"
#include "shell/appearance.h"

#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QMap>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionGroupBox>
#include <QToolButton>
#include <QtMath>

using namespace screentest;
using tarnovel::Screen;

namespace {

// The client sizes of Part of the design that gives ranges: in pixels of 15 twips.
struct SizeRange {
    int minWidth, maxWidth, minHeight, maxHeight;
};

SizeRange designedClient(const QString& form) {
    if (form == "home")
        return {746, 746, 674, 674}; // 11190 x 10110
    if (form.endsWith("_cal"))
        return {649, 649, 518, 522}; // 9735 x 7770..7830
    if (form == "about" || form == "contact" || form == "update")
        return {397, 397, 206, 206}; // 5955 x 3090
    if (form == "tanks" || form == "log")
        return {720, 720, 520, 520}; // 10800 x 7800
    if (form == "air_bubble")
        return {703, 707, 608, 608}; // 10545..10605 x 9120
    return {703, 707, 670, 674};     // 10545..10605 x 10050..10110
}

// The controls of a screen: every named widget under the client area.
QList<QWidget*> controls(Screen* s) {
    QList<QWidget*> list;
    for (QWidget* w : s->client()->findChildren<QWidget*>())
        if (!w->objectName().isEmpty() && !w->objectName().startsWith("qt_"))
            list << w;
    return list;
}

bool isControl(const QWidget* w) {
    return qobject_cast<const QLabel*>(w) || qobject_cast<const QLineEdit*>(w) ||
           qobject_cast<const QAbstractButton*>(w) || qobject_cast<const QGroupBox*>(w) ||
           qobject_cast<const tarnovel::PictureBox*>(w);
}

QString describe(const QWidget* w) {
    const QRect r = w->geometry();
    return QStringLiteral("%1 (%2,%3 %4x%5 in %6)")
        .arg(w->objectName())
        .arg(r.x())
        .arg(r.y())
        .arg(r.width())
        .arg(r.height())
        .arg(w->parentWidget()->objectName());
}

// The designed overlaps: a home-menu frame's icon over its frame's title, and
// the top of an icon within the banner's descent, below its letters' baseline.
bool frameIconOnItsFrame(const Screen* s, const QWidget* a, const QWidget* b) {
    if (s->form() != "home")
        return false;
    auto underBanner = [](const QWidget* icon, const QWidget* banner) {
        const auto* label = qobject_cast<const QLabel*>(banner);
        return qobject_cast<const tarnovel::PictureBox*>(icon) && label && label->objectName() == "Label1" &&
               (icon->geometry() & banner->geometry()).height() <= label->fontMetrics().descent();
    };
    if (underBanner(a, b) || underBanner(b, a))
        return true;
    auto iconOf = [](const QWidget* icon, const QWidget* frame) {
        return qobject_cast<const tarnovel::PictureBox*>(icon) && qobject_cast<const QGroupBox*>(frame) &&
               icon->objectName().startsWith("Image") && frame->objectName().startsWith("Frame") &&
               icon->objectName().mid(5) == frame->objectName().mid(5) &&
               // over the title line only, not reaching into the buttons
               icon->geometry().bottom() < frame->y() + 2 * icon->fontMetrics().height();
    };
    return iconOf(a, b) || iconOf(b, a);
}

QString pairKey(const QWidget* a, const QWidget* b) {
    QStringList names{a->objectName(), b->objectName()};
    names.sort();
    return names.join(QLatin1Char('|'));
}

// Every screen as designed, and as set for a desktop that asks for larger
// text: places grow with the text, so everything must still fit.
void addEveryForm() {
    QTest::addColumn<QString>("form");
    QTest::addColumn<double>("scale");
    setUp();
    for (const double scale : {1.0, 1.25, 1.5, 2.0})
        for (const QString& form : tarnovel::ScreenRegistry::instance().forms())
            QTest::newRow(qPrintable(scale == 1.0 ? form : QStringLiteral("%1 at %2").arg(form).arg(scale)))
                << form << scale;
}

// Opens the row's screen at the row's text size.
Screen* openRow() {
    QFETCH(QString, form);
    QFETCH(double, scale);
    tarnovel::applyTextScale(scale);
    return open(form);
}

} // namespace

class TestLayout : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { setUp(); }
    void cleanup() {
        closeAll();
        tarnovel::applyTextScale(1.0);
    }
    void everyFormIsRegistered();
    void clientSize_data() { addEveryForm(); }
    void clientSize();
    void textsFit_data() { addEveryForm(); }
    void textsFit();
    void insideHolders_data() { addEveryForm(); }
    void insideHolders();
    void noOverlaps_data() { addEveryForm(); }
    void noOverlaps();
    void noEmptyTexts_data() { addEveryForm(); }
    void noEmptyTexts();
    void headingAndPicture_data();
    void headingAndPicture();
    void rightColumn_data();
    void rightColumn();
};

void TestLayout::everyFormIsRegistered() {
    QCOMPARE(tarnovel::ScreenRegistry::instance().forms().size(), 45);
}

void TestLayout::clientSize() {
    QFETCH(QString, form);
    QFETCH(double, scale);
    Screen* s = openRow();
    QApplication::processEvents();
    const QSize size = s->centralWidget()->size();
    const SizeRange range = designedClient(form);
    // Each place is rounded on its own, so a grown client may be a pixel off.
    const int slack = scale == 1.0 ? 0 : 1;
    const auto within = [scale, slack](int value, int low, int high) {
        return value >= qFloor(low * scale) - slack && value <= qCeil(high * scale) + slack;
    };
    QVERIFY2(within(size.width(), range.minWidth, range.maxWidth) &&
                 within(size.height(), range.minHeight, range.maxHeight),
             qPrintable(QStringLiteral("client %1x%2").arg(size.width()).arg(size.height())));
    // Nothing the screen holds may stretch or squeeze it.
    QCOMPARE(s->centralWidget()->minimumSize(), size);
    QCOMPARE(s->centralWidget()->maximumSize(), size);
}

void TestLayout::textsFit() {
    Screen* s = openRow();
    QStringList faults;
    for (QWidget* w : controls(s)) {
        if (auto* label = qobject_cast<QLabel*>(w)) {
            if (label->wordWrap()) {
                const int needed = label->heightForWidth(label->width());
                if (needed > label->height())
                    faults << QStringLiteral("%1 needs %2 px of height").arg(describe(w)).arg(needed);
            } else {
                const QSize needed = label->sizeHint();
                if (needed.width() > label->width() || needed.height() > label->height())
                    faults << QStringLiteral("%1 needs %2x%3 on one line")
                                  .arg(describe(w))
                                  .arg(needed.width())
                                  .arg(needed.height());
            }
        } else if (auto* box = qobject_cast<QGroupBox*>(w)) {
            // Where the style draws the title along the top border.
            QStyleOptionGroupBox option;
            option.initFrom(box);
            option.text = box->title();
            option.textAlignment = box->alignment();
            option.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
            option.lineWidth = 1;
            const QRect title =
                box->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, box);
            if (!box->rect().contains(title))
                faults << QStringLiteral("%1 title runs to x %2").arg(describe(w)).arg(title.right());
        } else if (auto* option = qobject_cast<QRadioButton*>(w)) {
            if (option->sizeHint().width() > option->width())
                faults << QStringLiteral("%1 caption needs %2 px")
                              .arg(describe(w))
                              .arg(option->sizeHint().width());
        } else if (auto* button = qobject_cast<QToolButton*>(w)) {
            // Icon above, caption on one line under it.
            const int needed = button->fontMetrics().horizontalAdvance(button->text()) + 6;
            if (needed > button->width())
                faults << QStringLiteral("%1 caption needs %2 px").arg(describe(w)).arg(needed);
            const int tall = button->iconSize().height() + button->fontMetrics().height() + 6;
            if (tall > button->height())
                faults
                    << QStringLiteral("%1 icon and caption need %2 px of height").arg(describe(w)).arg(tall);
        }
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join("\n")));
}

void TestLayout::insideHolders() {
    Screen* s = openRow();
    QStringList faults;
    for (QWidget* w : controls(s)) {
        const QRect holder(QPoint(0, 0), w->parentWidget()->size());
        if (!holder.contains(w->geometry()))
            faults << QStringLiteral("%1 reaches outside %2x%3")
                          .arg(describe(w))
                          .arg(holder.width())
                          .arg(holder.height());
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join("\n")));
}

void TestLayout::noOverlaps() {
    Screen* s = openRow();
    const int edge = qCeil(tarnovel::textScale());
    QMap<QString, QString> faults; // pair of names -> description
    QList<QWidget*> holders{s->client()};
    for (QWidget* w : controls(s))
        holders << w;
    for (QWidget* holder : holders) {
        QList<QWidget*> siblings;
        for (QObject* o : holder->children())
            if (auto* w = qobject_cast<QWidget*>(o); w && isControl(w) && !w->objectName().isEmpty())
                siblings << w;
        for (qsizetype i = 0; i < siblings.size(); ++i)
            for (qsizetype j = i + 1; j < siblings.size(); ++j) {
                QWidget *a = siblings[i], *b = siblings[j];
                const QRect common = a->geometry() & b->geometry();
                // Places in twips rounded to pixels may share an edge row,
                // grown with the text like every place.
                if (common.width() > edge && common.height() > edge && !frameIconOnItsFrame(s, a, b))
                    faults.insert(pairKey(a, b), describe(a) + " overlaps " + describe(b));
            }
    }
    QVERIFY2(faults.isEmpty(), qPrintable(QStringList(faults.values()).join("\n")));
}

void TestLayout::noEmptyTexts() {
    Screen* s = openRow();
    QStringList faults;
    for (QWidget* w : controls(s)) {
        QString shown;
        if (auto* label = qobject_cast<QLabel*>(w))
            shown = label->text();
        else if (auto* box = qobject_cast<QGroupBox*>(w))
            shown = box->title();
        else if (auto* button = qobject_cast<QAbstractButton*>(w))
            shown = button->text();
        else
            continue;
        if (shown.trimmed().isEmpty())
            faults << describe(w) + " shows no text";
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join("\n")));
}

// The y of the frame's top line at column x, as the frame alone draws it on
// the window's colour.
int frameLineAt(QGroupBox* frame, int x) {
    QImage image(frame->size(), QImage::Format_RGB32);
    image.fill(frame->palette().color(QPalette::Window));
    frame->render(&image, QPoint(), QRegion(), {});
    const QRgb ground = image.pixel(x, frame->height() / 2);
    for (int y = 0; y < frame->height() / 2; ++y)
        if (qAbs(qGray(image.pixel(x, y)) - qGray(ground)) > 8)
            return y;
    return -1;
}

void TestLayout::headingAndPicture_data() {
    QTest::addColumn<QString>("form");
    setUp();
    for (const QString& form : tarnovel::ScreenRegistry::instance().forms()) {
        Screen* s = open(form);
        if (form != "home" && s->control<tarnovel::PictureBox>("Picture1"))
            QTest::newRow(qPrintable(form)) << form;
        closeAll();
    }
}

// On treatment screens and pages the topic's name reads as a heading: larger
// and bolder than any other text, over the top line, clear of every control;
// the picture lies inside the frame, below that line.
void TestLayout::headingAndPicture() {
    QFETCH(QString, form);
    Screen* s = open(form);
    auto* frame = s->control<QGroupBox>("Frame1");
    auto* picture = s->control<tarnovel::PictureBox>("Picture1");
    QVERIFY(frame && picture);
    QStyleOptionGroupBox option;
    option.initFrom(frame);
    option.text = frame->title();
    option.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
    const QRect title =
        frame->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, frame);
    const int bodyLine = QFontMetrics(QApplication::font()).height();
    QVERIFY2(
        title.height() >= bodyLine * 5 / 4,
        qPrintable(QStringLiteral("heading %1 px high, body text %2").arg(title.height()).arg(bodyLine)));
    QVERIFY2(QFontMetrics(QApplication::font()).horizontalAdvance(frame->title()) < title.width(),
             qPrintable(QStringLiteral("heading %1 px wide").arg(title.width())));
    for (QWidget* w : controls(s))
        if (w->parentWidget() == frame)
            QVERIFY2(!w->geometry().intersects(title), qPrintable(describe(w) + " under the heading"));
    // The heading changes only itself: what the frame holds keeps the body font.
    QCOMPARE(picture->font(), tarnovel::screenFont());
    const int line = frameLineAt(frame, picture->geometry().center().x());
    QVERIFY2(line > 0, "no top line found");
    QVERIFY2(picture->y() >= line + 3,
             qPrintable(QStringLiteral("picture top %1, frame line at %2").arg(picture->y()).arg(line)));
}

void TestLayout::rightColumn_data() {
    QTest::addColumn<QString>("form");
    setUp();
    for (const QString& form : tarnovel::ScreenRegistry::instance().forms()) {
        Screen* s = open(form);
        if (s->control<QWidget>("Frame5") && s->control<QWidget>("GoButton") &&
            s->control<QWidget>("Command2"))
            QTest::newRow(qPrintable(form)) << form;
        closeAll();
    }
}

// A treatment screen's right column (picture, Back!, volume frame) keeps one
// right edge; Analyze! starts at the volume frame's left edge.
void TestLayout::rightColumn() {
    QFETCH(QString, form);
    Screen* s = open(form);
    const QRect volume = s->control<QWidget>("Frame5")->geometry();
    for (const char* name : {"Picture1", "Command2"}) {
        const QRect r = s->control<QWidget>(name)->geometry();
        QVERIFY2(qAbs(r.right() - volume.right()) <= 1,
                 qPrintable(QStringLiteral("%1 ends at %2, the volume frame at %3")
                                .arg(name)
                                .arg(r.right())
                                .arg(volume.right())));
    }
    QCOMPARE(s->control<QWidget>("GoButton")->x(), volume.x());
}

QTEST_MAIN(TestLayout)
#include "test_layout.moc"
