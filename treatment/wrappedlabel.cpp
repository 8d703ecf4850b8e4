#include "treatment/wrappedlabel.h"

#include "treatment/laidouttext.h"

#include <QPainter>
#include <QTextDocument>
#include <QTextOption>
#include <cmath>

namespace tarnovel {

WrappedLabel::WrappedLabel(QWidget* parent)
    : QLabel(parent) {}

QSize WrappedLabel::sizeHint() const {
    return fillsRow_ ? QSize(0, fontMetrics().height()) : QLabel::sizeHint();
}

QSize WrappedLabel::minimumSizeHint() const {
    return fillsRow_ ? sizeHint() : QLabel::minimumSizeHint();
}

bool WrappedLabel::plain() const {
    return wordWrap() && indent() <= 0 && frameWidth() == 0 &&
           (textFormat() == Qt::PlainText || (textFormat() == Qt::AutoText && !Qt::mightBeRichText(text())));
}

int WrappedLabel::across() const {
    const QMargins m = contentsMargins();
    return m.left() + m.right() + 2 * margin();
}

int WrappedLabel::down() const {
    const QMargins m = contentsMargins();
    return m.top() + m.bottom() + 2 * margin();
}

void WrappedLabel::forgetIfChanged() const {
    if (text() != text_ || font() != font_) {
        laid_.clear();
        heights_.clear();
        text_ = text();
        font_ = font();
    }
}

const WrappedLabel::Laid& WrappedLabel::laidOut(int lineWidth) const {
    forgetIfChanged();
    for (const Laid& l : laid_)
        if (l.width == lineWidth)
            return l;
    if (laid_.size() == 4)
        laid_.erase(laid_.begin());
    Laid l;
    l.width = lineWidth;
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    for (const QString& paragraph : text_.split(QLatin1Char('\n'))) {
        auto layout = std::make_unique<QTextLayout>(paragraph, font_);
        layout->setTextOption(option);
        l.height = layOutLines(*layout, lineWidth, l.height).height();
        l.paragraphs.push_back(std::move(layout));
    }
    laid_.push_back(std::move(l));
    return laid_.back();
}

int WrappedLabel::heightForWidth(int width) const {
    forgetIfChanged();
    for (const auto& [w, h] : heights_)
        if (w == width)
            return h;
    // The same height the label's own document gives a plain text.
    const int h = plain() ? int(std::ceil(laidOut(std::max(width - across(), 0)).height)) + down()
                          : QLabel::heightForWidth(width);
    if (heights_.size() == 4)
        heights_.erase(heights_.begin());
    heights_.emplace_back(width, h);
    return h;
}

void WrappedLabel::paintEvent(QPaintEvent* event) {
    // With focus the label shows a text cursor, and a selection is drawn by
    // Qt's text control.
    if (!plain() || hasSelectedText() || hasFocus()) {
        QLabel::paintEvent(event);
        return;
    }
    const QRect box = contentsRect().adjusted(margin(), margin(), -margin(), -margin());
    const Laid& laid = laidOut(std::max(box.width(), 0));
    // Placed as Qt's label places its document.
    qreal top = box.top();
    if (alignment() & Qt::AlignVCenter)
        top += std::max((box.height() - laid.height) / 2, qreal(0));
    else if (alignment() & Qt::AlignBottom)
        top += std::max(box.height() - laid.height, qreal(0));
    QPainter painter(this);
    painter.setClipRect(box);
    painter.setPen(palette().color(isEnabled() ? QPalette::Normal : QPalette::Disabled, foregroundRole()));
    const QPointF at(box.left(), std::floor(top));
    for (const auto& paragraph : laid.paragraphs)
        paragraph->draw(&painter, at);
}

} // namespace tarnovel
