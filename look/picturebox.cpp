#include "look/picturebox.h"

#include "page/textwithoutjoiners.h"

#include <QApplication>
#include <QFile>
#include <QHash>
#include <QIconEngine>
#include <QImage>
#include <QPaintEngine>
#include <QPainter>
#include <QResource>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QSvgRenderer>
#include <cstring>

namespace tarnovel {

namespace {

// Resources are compiled in, so whether one exists never changes; asking the
// resource system on every paint would cost more than the paint.
bool resourceExists(const QString& resource) {
    static QHash<QString, bool> known;
    auto it = known.constFind(resource);
    if (it == known.constEnd())
        it = known.insert(resource, QFile::exists(resource));
    return *it;
}

struct RenderKey {
    QString resource;
    QSize size;
    qreal ratio;
    bool operator==(const RenderKey&) const = default;
};

size_t qHash(const RenderKey& k, size_t seed = 0) {
    return qHashMulti(seed, k.resource, k.size.width(), k.size.height(), k.ratio);
}

// Qt's own SVG icon engine parses the file again for every new QIcon and for
// most questions asked of it; this one goes through the picture cache.
class PictureIconEngine : public QIconEngine {
public:
    explicit PictureIconEngine(const QString& resource)
        : resource_(resource) {}

    QIconEngine* clone() const override { return new PictureIconEngine(resource_); }
    QString key() const override { return QStringLiteral("tarnovel-picture"); }
    QString iconName() override { return resource_; }
    bool isNull() override { return !resourceExists(resource_); }
    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override { return size; }

    // Sizes here are in device pixels; QIcon sets the pixel ratio afterwards.
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State) override {
        QPixmap pixmap = PictureBox::render(resource_, size, 1.0);
        if (mode != QIcon::Disabled || pixmap.isNull())
            return pixmap;
        QStyleOption opt;
        opt.palette = QGuiApplication::palette();
        return QApplication::style()->generatedIconPixmap(mode, pixmap, &opt);
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
        const qreal ratio = painter->device()->devicePixelRatioF();
        QPixmap pm = pixmap(rect.size() * ratio, mode, state);
        pm.setDevicePixelRatio(ratio);
        painter->drawPixmap(rect.topLeft(), pm);
    }

private:
    QString resource_;
};

// The build-time drawing's pixels as they were drawn (premultiplied ARGB32,
// uncompressed, read in place); a null image when they are not there whole.
QImage rawPixels(const QString& raw, QSize pixels) {
    const QResource resource(raw);
    const qint64 bytes = qint64(pixels.width()) * pixels.height() * 4;
    if (!resource.isValid() || resource.compressionAlgorithm() != QResource::NoCompression ||
        resource.size() != bytes)
        return QImage();
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    if (image.sizeInBytes() != bytes)
        return QImage();
    std::memcpy(image.bits(), resource.data(), size_t(bytes));
    return image;
}

} // namespace

PictureBox::PictureBox(const QString& resource, bool framed, QWidget* parent)
    : QWidget(parent)
    , resource_(resource)
    , framed_(framed) {}

bool PictureBox::hasPicture() const {
    return !resource_.isEmpty() && resourceExists(resource_);
}

QPixmap PictureBox::render(const QString& resource, QSize size, qreal ratio) {
    static QHash<RenderKey, QPixmap> cache;
    const RenderKey key{resource, size, ratio};
    if (auto it = cache.constFind(key); it != cache.constEnd())
        return *it;
    QPixmap pixmap;
    const QString raw = prerendered(resource, size * ratio);
    if (QImage image = raw.isEmpty() ? QImage() : rawPixels(raw, size * ratio); !image.isNull()) {
        pixmap = QPixmap::fromImage(std::move(image));
        pixmap.setDevicePixelRatio(ratio);
    } else if (QSvgRenderer renderer(resource); renderer.isValid() && !size.isEmpty()) {
        pixmap = QPixmap(size * ratio);
        pixmap.setDevicePixelRatio(ratio);
        pixmap.fill(Qt::transparent);
        QPainter p(&pixmap);
        // The same hints as the build-time drawing, so both look alike.
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        renderer.render(&p, QRectF(QPointF(0, 0), QSizeF(size)));
    }
    cache.insert(key, pixmap);
    return pixmap;
}

QString PictureBox::prerendered(const QString& resource, QSize pixels) {
    const QLatin1String svg(".svg");
    if (!resource.startsWith(QLatin1String(":/")) || !resource.endsWith(svg) || pixels.isEmpty())
        return QString();
    const QString raw = QStringLiteral(":/rendered/%1/%2x%3.argb")
                            .arg(QStringView(resource).mid(2).chopped(svg.size()))
                            .arg(pixels.width())
                            .arg(pixels.height());
    return resourceExists(raw) ? raw : QString();
}

QIcon PictureBox::icon(const QString& resource) {
    return QIcon(new PictureIconEngine(resource));
}

void PictureBox::paintEvent(QPaintEvent*) {
    QPainter p(this);
    // On a PDF or printed page the picture is drawn from its SVG, as sharp as
    // the paper allows, rather than as the screen's pixels.
    if (paintsPdf(p) && hasPicture()) {
        if (QSvgRenderer renderer(resource_); renderer.isValid()) {
            p.setRenderHint(QPainter::Antialiasing);
            renderer.render(&p, QRectF(rect()));
            return;
        }
    }
    const QPixmap pixmap = hasPicture() ? render(resource_, size(), devicePixelRatioF()) : QPixmap();
    if (!pixmap.isNull())
        p.drawPixmap(0, 0, pixmap);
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
