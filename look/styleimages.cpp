#include "look/styleimages.h"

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

#include <cmath>

namespace tarnovel::styleimages {

namespace {

const QString groupBoxPicture =
    QStringLiteral(":/qt-project.org/styles/commonstyle/images/fusion_groupbox.png");
// Fusion's space above a group box frame, below the title line.
constexpr int groupBoxTopMargin = 3;
// The frame picture's corners and edges, as Fusion cuts it.
constexpr int frameMargin = 6;

// Rows of the painter's space that make up to 64 device rows, well under the
// 96 at which the raster engine hands a fill to other threads.
int rowsPerBand(const QTransform& toDevice) {
    const qreal scale = qMax(qAbs(toDevice.m22()), qAbs(toDevice.m12()));
    return qMax(1, int(64 / qMax(scale, qreal(1) / 64)));
}

// The colour of the middle of Fusion's frame picture, when it is one colour
// that a plain fill gives exactly (it is: a faint shade); transparent
// otherwise. Stretching the picture's middle over a whole box goes through
// the raster engine's slowest path, a third of a screen switch; a fill of
// the same colour gives the same pixels far faster.
QColor frameMiddle(const QImage& picture) {
    const int m = frameMargin;
    if (picture.width() <= 2 * m || picture.height() <= 2 * m)
        return Qt::transparent;
    const QRgb colour = picture.pixel(m, m);
    for (int y = m; y < picture.height() - m; ++y)
        for (int x = m; x < picture.width() - m; ++x)
            if (picture.pixel(x, y) != colour)
                return Qt::transparent;
    // A fill premultiplies at 16 bits a channel, a picture at 8.
    const QColor fill = QColor::fromRgba(colour);
    if (qPremultiply(fill.rgba64()).toArgb32() != qPremultiply(colour) || fill.alpha() == 0)
        return Qt::transparent;
    return fill;
}

// True when the painter's logical pixels are whole squares of device pixels
// on the raster engine, so that a fill of the middle covers the same device
// pixels as the stretched picture would.
bool wholeDevicePixels(QPainter* painter) {
    if (!painter->paintEngine() || painter->paintEngine()->type() != QPaintEngine::Raster)
        return false;
    const QTransform t = painter->deviceTransform();
    const qreal scale = t.m11();
    return t.type() <= QTransform::TxScale && scale >= 1 && scale == t.m22() && scale == std::floor(scale) &&
           t.dx() == std::floor(t.dx()) && t.dy() == std::floor(t.dy());
}

using Piece = QPainter::PixmapFragment;

// The frame's corners, edges and middle drawn apart. The corners and edges
// are the pieces qDrawBorderPixmap draws, placed and scaled as it places
// them (centred on their target, margins of frameMargin, stretched), so
// they come out with its pixels; the sides and the middle go through bands
// of fewer rows than the raster engine hands to other threads.
void drawFrameByParts(QPainter* painter, const QRect& r, const QPixmap& picture, const QColor& middle) {
    const int m = frameMargin;
    const int innerWidth = picture.width() - 2 * m, innerHeight = picture.height() - 2 * m;
    const int pictureRight = picture.width() - m, pictureBottom = picture.height() - m;
    // The target's column and row lines: outer edge, inner edge, inner edge, outer edge.
    const qreal x[] = {qreal(r.left()), qreal(r.left() + m), qreal(r.right() - m + 1),
                       qreal(r.left() + r.width())};
    const qreal y[] = {qreal(r.top()), qreal(r.top() + m), qreal(r.bottom() - m + 1),
                       qreal(r.top() + r.height())};
    auto piece = [&](int column, int row, QRectF from) {
        const QPointF centre(0.5 * (x[column + 1] + x[column]), 0.5 * (y[row + 1] + y[row]));
        return Piece::create(centre, from, (x[column + 1] - x[column]) / from.width(),
                             (y[row + 1] - y[row]) / from.height());
    };
    const Piece acrossAndCorners[] = {
        piece(0, 0, QRectF(0, 0, m, m)),
        piece(2, 0, QRectF(pictureRight, 0, m, m)),
        piece(0, 2, QRectF(0, pictureBottom, m, m)),
        piece(2, 2, QRectF(pictureRight, pictureBottom, m, m)),
        piece(1, 0, QRectF(m, 0, innerWidth, m)),
        piece(1, 2, QRectF(m, pictureBottom, innerWidth, m)),
    };
    const Piece sides[] = {
        piece(0, 1, QRectF(0, m, m, innerHeight)),
        piece(2, 1, QRectF(pictureRight, m, m, innerHeight)),
    };
    const bool antialiased = painter->testRenderHint(QPainter::Antialiasing);
    painter->setRenderHint(QPainter::Antialiasing, false);
    painter->drawPixmapFragments(acrossAndCorners, 6, picture);
    const int rows = rowsPerBand(painter->deviceTransform());
    const int innerTop = r.top() + m, innerBottom = r.bottom() - m + 1;
    for (int top = innerTop; top < innerBottom; top += rows) {
        const int height = qMin(rows, innerBottom - top);
        painter->fillRect(QRect(r.left() + m, top, r.width() - 2 * m, height), middle);
        painter->save();
        painter->setClipRect(QRect(r.left(), top, r.width(), height), Qt::IntersectClip);
        painter->drawPixmapFragments(sides, 2, picture);
        painter->restore();
    }
    painter->setRenderHint(QPainter::Antialiasing, antialiased);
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
    static QColor middle;
    QPixmap pixmap;
    if (!QPixmapCache::find(key, &pixmap)) {
        const QImage picture = groupBoxFrameImage();
        pixmap = QPixmap::fromImage(picture);
        if (pixmap.isNull())
            return false;
        middle = frameMiddle(picture);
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
    if (middle.alpha() > 0 && target.width() >= 2 * frameMargin && target.height() >= 2 * frameMargin &&
        wholeDevicePixels(painter)) {
        drawFrameByParts(painter, target, pixmap, middle);
        return true;
    }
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
        qDrawBorderPixmap(painter, target, QMargins(frameMargin, frameMargin, frameMargin, frameMargin),
                          pixmap);
        if (!whole)
            painter->restore();
    }
    return true;
}

} // namespace tarnovel::styleimages
