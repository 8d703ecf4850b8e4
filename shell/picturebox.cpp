/*
 * Paints an SVG resource scaled to fill the widget. When the box is framed and the picture is
 * absent, it paints a sunken one-pixel panel in its place instead. Renders are cached by resource,
 * logical size and pixel ratio for the program's life.
 */
#include "picturebox.h"

#include <QFile>
#include <QHash>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QSvgRenderer>

namespace tarnovel {

PictureBox::PictureBox(const QString& resource, bool framed, QWidget* parent)
    : QWidget(parent)
    , resource_(resource)
    , framed_(framed) {}

bool PictureBox::hasPicture() const { return !resource_.isEmpty() && QFile::exists(resource_); }

QPixmap PictureBox::render(const QString& resource, QSize size, qreal ratio) {
    static QHash<QString, QPixmap> cache;
    // A 48 by 48 render at ratio 2 has the key resource@48x48@2.
    const QString key = QStringLiteral("%1@%2x%3@%4").arg(resource).arg(size.width()).arg(size.height()).arg(ratio);
    if (auto it = cache.constFind(key); it != cache.constEnd())
        return *it;
    QPixmap pixmap;
    QSvgRenderer renderer(resource);
    // An invalid SVG or an empty size caches a null pixmap, so the same failing key is not
    // rendered again.
    if (renderer.isValid() && !size.isEmpty()) {
        // The pixmap is size times ratio in device pixels and is marked with the ratio, so it
        // draws at the logical size.
        pixmap = QPixmap(size * ratio);
        pixmap.setDevicePixelRatio(ratio);
        pixmap.fill(Qt::transparent);
        QPainter p(&pixmap);
        p.setRenderHint(QPainter::Antialiasing);
        renderer.render(&p, QRectF(QPointF(0, 0), QSizeF(size)));
    }
    cache.insert(key, pixmap);
    return pixmap;
}

void PictureBox::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const QPixmap pixmap = hasPicture() ? render(resource_, size(), devicePixelRatioF()) : QPixmap();
    if (!pixmap.isNull())
        p.drawPixmap(0, 0, pixmap);
    // An unframed box with no picture paints nothing.
    if (framed_ && pixmap.isNull()) {
        // An honest empty frame where the picture will go.
        QStyleOptionFrame opt;
        opt.initFrom(this);
        opt.frameShape = QFrame::Panel;
        opt.state |= QStyle::State_Sunken;
        opt.lineWidth = 1;
        style()->drawPrimitive(QStyle::PE_Frame, &opt, &p, this);
    }
}

} // namespace tarnovel
