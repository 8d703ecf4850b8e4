#include "shell/styleimages.h"

#include <QGroupBox>
#include <QImage>
#include <QPaintEngine>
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

// Rows of the painter's space that make up to 64 device rows, well under the
// 96 at which the raster engine hands a fill to other threads.
int rowsPerBand(const QTransform& toDevice) {
    const qreal scale = qMax(qAbs(toDevice.m22()), qAbs(toDevice.m12()));
    return qMax(1, int(64 / qMax(scale, qreal(1) / 64)));
}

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
    const QRect target = option->rect.adjusted(0, topMargin, 0, 0);
    // Qt's raster engine splits a stretched picture of 96 or more rows across
    // its thread pool and waits for it; starting and waking those threads
    // costs more than the fill (3 ms of the first paint of the home menu).
    // Drawn through bands of fewer rows, the same pixels are filled here.
    const int bandRows = painter->paintEngine() && painter->paintEngine()->type() == QPaintEngine::Raster
                             ? rowsPerBand(painter->deviceTransform())
                             : target.height();
    for (int top = target.top(); top <= target.bottom(); top += bandRows) {
        const bool whole = top == target.top() && bandRows >= target.height();
        if (!whole) {
            painter->save();
            painter->setClipRect(QRect(target.left(), top, target.width(), bandRows), Qt::IntersectClip);
        }
        qDrawBorderPixmap(painter, target, QMargins(6, 6, 6, 6), pixmap);
        if (!whole)
            painter->restore();
    }
    return true;
}

} // namespace tarnovel::styleimages
