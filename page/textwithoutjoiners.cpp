#include "page/textwithoutjoiners.h"

#include "page/wholesaraam.h"
#include "text/texts.h"

#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <QRawFont>

namespace tarnovel {

namespace {

constexpr QPaintEngine::Type passerType = QPaintEngine::Type(QPaintEngine::User + 1);

// Declares every feature, so QPainter passes transforms, gradients and
// opacity on as they are instead of working them out itself, and the
// target painter does with them what it would have done on its own.
class Passer : public QPaintEngine {
public:
    explicit Passer(QPainter& target)
        : QPaintEngine(AllFeatures)
        , target_(target) {}

    bool begin(QPaintDevice*) override {
        target_.save();
        base_ = target_.worldTransform();
        return true;
    }
    bool end() override {
        target_.restore();
        return true;
    }
    Type type() const override { return passerType; }
    QPainter& target() const { return target_; }

    void updateState(const QPaintEngineState& given) override {
        const DirtyFlags dirty = given.state();
        // The transform first: a clip is given in the coordinates in force
        // when it was set, and QPainter hands it on at once.
        if (dirty & DirtyTransform)
            target_.setWorldTransform(given.transform() * base_);
        if (dirty & DirtyPen)
            target_.setPen(given.pen());
        if (dirty & DirtyBrush)
            target_.setBrush(given.brush());
        if (dirty & DirtyBrushOrigin)
            target_.setBrushOrigin(given.brushOrigin());
        if (dirty & DirtyBackground)
            target_.setBackground(given.backgroundBrush());
        if (dirty & DirtyBackgroundMode)
            target_.setBackgroundMode(given.backgroundMode());
        if (dirty & DirtyFont)
            target_.setFont(given.font());
        if (dirty & DirtyHints) {
            target_.setRenderHints(~given.renderHints(), false);
            target_.setRenderHints(given.renderHints(), true);
        }
        if (dirty & DirtyCompositionMode)
            target_.setCompositionMode(given.compositionMode());
        if (dirty & DirtyOpacity)
            target_.setOpacity(given.opacity());
        if (dirty & DirtyClipRegion)
            target_.setClipRegion(given.clipRegion(), given.clipOperation());
        if (dirty & DirtyClipPath)
            target_.setClipPath(given.clipPath(), given.clipOperation());
        if (dirty & DirtyClipEnabled)
            target_.setClipping(given.isClipEnabled());
    }

    void drawPath(const QPainterPath& path) override { target_.drawPath(path); }
    void drawRects(const QRectF* rects, int count) override { target_.drawRects(rects, count); }
    void drawLines(const QLineF* lines, int count) override { target_.drawLines(lines, count); }
    void drawEllipse(const QRectF& rect) override { target_.drawEllipse(rect); }
    void drawPoints(const QPointF* points, int count) override { target_.drawPoints(points, count); }
    void drawPolygon(const QPointF* points, int count, PolygonDrawMode mode) override {
        if (mode == PolylineMode)
            target_.drawPolyline(points, count);
        else
            target_.drawPolygon(points, count, mode == WindingMode ? Qt::WindingFill : Qt::OddEvenFill);
    }
    void drawPixmap(const QRectF& rect, const QPixmap& pixmap, const QRectF& source) override {
        target_.drawPixmap(rect, pixmap, source);
    }
    void drawTiledPixmap(const QRectF& rect, const QPixmap& pixmap, const QPointF& offset) override {
        target_.drawTiledPixmap(rect, pixmap, offset);
    }
    void drawImage(const QRectF& rect, const QImage& image, const QRectF& source,
                   Qt::ImageConversionFlags flags) override {
        target_.drawImage(rect, image, source, flags);
    }

    // A text item is one run of one font on one line, so it is laid out
    // again on its own, as QPicture does when it plays one back.
    void drawTextItem(const QPointF& at, const QTextItem& item) override {
        const QString text = item.text();
        if (text.isEmpty()) {
            // Glyphs with no characters behind them: drawn as outlines.
            QPaintEngine::drawTextItem(at, item);
            return;
        }
        const QString shown = joinersRemoved(text);
        if (shown.isEmpty())
            return;
        // The item's font was sized for the widget's screen; the target
        // painter sizes a font for its own device, so the size is given
        // again in the target's points.
        QFont font = item.font();
        if (const qreal pixels = QRawFont::fromFont(font).pixelSize(); pixels > 0)
            font.setPointSizeF(pixels * 72 / target_.device()->logicalDpiY());
        // QPainter draws the lines of an underlined or struck-out run itself.
        font.setUnderline(false);
        font.setOverline(false);
        font.setStrikeOut(false);
        target_.save();
        target_.setFont(font);
        target_.setLayoutDirection(item.renderFlags() & QTextItem::RightToLeft ? Qt::RightToLeft
                                                                               : Qt::LeftToRight);
        if (shown.contains(QChar(0x0E33)))
            drawTextWithWholeSaraAm(target_, at, shown);
        else
            target_.drawText(at, shown);
        target_.restore();
    }

private:
    QPainter& target_;
    QTransform base_;
};

} // namespace

bool paintsPdf(QPainter& painter) {
    QPaintEngine* engine = painter.paintEngine();
    if (engine && engine->type() == passerType)
        return paintsPdf(static_cast<Passer*>(engine)->target());
    return engine && engine->type() == QPaintEngine::Pdf;
}

TextWithoutJoiners::TextWithoutJoiners(QPainter& target)
    : targetDevice_(target.device())
    , engine_(std::make_unique<Passer>(target)) {}

TextWithoutJoiners::~TextWithoutJoiners() = default;

QPaintEngine* TextWithoutJoiners::paintEngine() const {
    return engine_.get();
}

int TextWithoutJoiners::metric(PaintDeviceMetric metric) const {
    const QPaintDevice* d = targetDevice_;
    switch (metric) {
    case PdmWidth:
        return d->width();
    case PdmHeight:
        return d->height();
    case PdmWidthMM:
        return d->widthMM();
    case PdmHeightMM:
        return d->heightMM();
    case PdmNumColors:
        return d->colorCount();
    case PdmDepth:
        return d->depth();
    case PdmDpiX:
        return d->logicalDpiX();
    case PdmDpiY:
        return d->logicalDpiY();
    case PdmPhysicalDpiX:
        return d->physicalDpiX();
    case PdmPhysicalDpiY:
        return d->physicalDpiY();
    case PdmDevicePixelRatio:
        return static_cast<int>(d->devicePixelRatio()); // whole, as Qt's own devices answer
    case PdmDevicePixelRatioScaled:
        return qRound(d->devicePixelRatioF() * devicePixelRatioFScale());
    }
    return QPaintDevice::metric(metric);
}

} // namespace tarnovel
