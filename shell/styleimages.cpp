#include "shell/styleimages.h"

#include <QGroupBox>
#include <QImage>
#include <QPainter>
#include <QPen>
#include <QPixmap>
#include <QPixmapCache>
#include <QResource>
#include <QStyle>
#include <QStyleOption>
#include <qdrawutil.h>

#include <png.h>

namespace tarnovel::styleimages {

namespace {

const QString groupBoxPicture =
    QStringLiteral(":/qt-project.org/styles/commonstyle/images/fusion_groupbox.png");
// Fusion's space above a group box frame, below the title line.
constexpr int groupBoxTopMargin = 3;

} // namespace

QIcon toolBarExtensionIcon(bool horizontal, bool rightToLeft) {
    QIcon result;
    for (int size : {8, 16, 32}) {
        QPixmap pixmap(size, size);
        pixmap.fill(Qt::transparent);
        QPainter p(&pixmap);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(QColor(0x40, 0x40, 0x40), size / 8.0));
        if (!horizontal) {
            p.translate(size, 0);
            p.rotate(90);
        } else if (rightToLeft) {
            p.translate(size, 0);
            p.scale(-1, 1);
        }
        for (qreal x : {0.2, 0.5}) {
            const QPointF chevron[] = {
                {x * size, 0.25 * size}, {(x + 0.25) * size, 0.5 * size}, {x * size, 0.75 * size}};
            p.drawPolyline(chevron, 3);
        }
        p.end();
        result.addPixmap(pixmap);
    }
    return result;
}

QImage groupBoxFrameImage() {
    const QResource resource(groupBoxPicture);
    const QByteArray data = resource.uncompressedData();
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    if (data.isEmpty() || !png_image_begin_read_from_memory(&png, data.constData(), size_t(data.size())))
        return QImage();
    // Qt reads an RGBA PNG as ARGB32, which in memory is B, G, R, A.
    png.format = PNG_FORMAT_BGRA;
    QImage image(int(png.width), int(png.height), QImage::Format_ARGB32);
    if (image.isNull() ||
        !png_image_finish_read(&png, nullptr, image.bits(), int(image.bytesPerLine()), nullptr)) {
        png_image_free(&png);
        return QImage();
    }
    return image;
}

bool drawGroupBoxFrame(const QStyle* base, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) {
    // Decoded once, kept where Fusion keeps its own: the pixmap cache, which
    // goes with the application.
    static const QString key = QStringLiteral("tarnovel_groupbox");
    QPixmap pixmap;
    if (!QPixmapCache::find(key, &pixmap)) {
        pixmap = QPixmap::fromImage(groupBoxFrameImage());
        if (pixmap.isNull())
            return false;
        QPixmapCache::insert(key, pixmap);
    }
    // As Fusion places it: below the title line, or near the top when the
    // box has neither title nor check box.
    int topMargin = groupBoxTopMargin;
    auto* box = qobject_cast<const QGroupBox*>(widget);
    if (!box || box->isCheckable() || !box->title().isEmpty())
        topMargin +=
            qMax(base->pixelMetric(QStyle::PM_ExclusiveIndicatorHeight), option->fontMetrics.height());
    qDrawBorderPixmap(painter, option->rect.adjusted(0, topMargin, 0, 0), QMargins(6, 6, 6, 6), pixmap);
    return true;
}

} // namespace tarnovel::styleimages
