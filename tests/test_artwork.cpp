// Every picture and icon a screen shows resolves to a drawn image of its
// designed size, and every artwork file is credited with its licence.
#include "picturebox.h"
#include "screentest.h"

#include <QDirIterator>
#include <QFile>
#include <QGroupBox>
#include <QImage>
#include <QSvgRenderer>
#include <QToolButton>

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

} // namespace

class TestArtwork : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { setUp(); }
    void cleanup() { closeAll(); }
    void everySlotDrawn_data();
    void everySlotDrawn();
    void everyFileCredited();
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

QTEST_MAIN(TestArtwork)
#include "test_artwork.moc"
