#include "treatment/wrappedlabel.h"

#include "treatment/laidouttext.h"

#include <QPainter>
#include <QTextDocument>
#include <QTextOption>
#include <cmath>

namespace tarnovel {

WrappedLabel::WrappedLabel(QWidget* parent)
    : QLabel(parent) {}

namespace {

// The line width Qt's painter gives a text it does not wrap.
constexpr int unwrapped = 0x01000000;

} // namespace

QSize WrappedLabel::sizeHint() const {
    if (fillsRow_)
        return QSize(0, fontMetrics().height());
    return oneLine() ? lineSize() : QLabel::sizeHint();
}

QSize WrappedLabel::minimumSizeHint() const {
    if (fillsRow_)
        return sizeHint();
    return oneLine() ? lineSize() : QLabel::minimumSizeHint();
}

bool WrappedLabel::plainText() const {
    return indent() <= 0 && frameWidth() == 0 &&
           (textFormat() == Qt::PlainText || (textFormat() == Qt::AutoText && !Qt::mightBeRichText(text())));
}

bool WrappedLabel::plain() const {
    return wordWrap() ? plainText() : oneLine();
}

bool WrappedLabel::oneLine() const {
    // Qt's own label draws a selectable text through its text control, and
    // underlines a buddy's mnemonic; those are left to it.
    const QString& t = text();
    return !wordWrap() && (alignment() & Qt::AlignLeft) && !t.isEmpty() &&
           !(textInteractionFlags() & ~Qt::LinksAccessibleByMouse) && !t.contains(QLatin1Char('\n')) &&
           !t.contains(QLatin1Char('&')) && !t.isRightToLeft() && plainText();
}

QSize WrappedLabel::lineSize() const {
    const Laid& laid = laidOut(unwrapped);
    return (QSize(int(std::ceil(laid.used)), int(std::ceil(laid.height))) + QSize(across(), down()))
        .expandedTo(minimumSize());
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
    if (text() != text_ || font() != font_ || wordWrap() != wraps_) {
        laid_.clear();
        heights_.clear();
        text_ = text();
        font_ = font();
        wraps_ = wordWrap();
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
    if (wraps_) {
        option.setWrapMode(QTextOption::WordWrap);
    } else {
        // As Qt's painter lays out a line it does not wrap.
        option.setWrapMode(QTextOption::ManualWrap);
        option.setFlags(QTextOption::IncludeTrailingSpaces);
        option.setTextDirection(Qt::LeftToRight);
    }
    for (const QString& paragraph : text_.split(QLatin1Char('\n'))) {
        auto layout = std::make_unique<QTextLayout>(paragraph, font_);
        layout->setTextOption(option);
        const QSizeF size = layOutLines(*layout, lineWidth, l.height);
        l.used = std::max(l.used, size.width());
        // The painter centres a line by its height unrounded.
        l.height = wraps_ || layout->lineCount() != 1
                       ? size.height()
                       : layout->lineAt(0).ascent() + layout->lineAt(0).descent();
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
    const int h = oneLine() ? lineSize().height()
                  : plain() ? int(std::ceil(laidOut(std::max(width - across(), 0)).height)) + down()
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
    const bool line = oneLine();
    const Laid& laid = laidOut(line ? unwrapped : std::max(box.width(), 0));
    // Placed as Qt's label places its document, or its painter a line.
    qreal top = box.top();
    if (alignment() & Qt::AlignVCenter)
        top += line ? (box.height() - laid.height) / 2 : std::max((box.height() - laid.height) / 2, qreal(0));
    else if (alignment() & Qt::AlignBottom)
        top += line ? box.height() - laid.height : std::max(box.height() - laid.height, qreal(0));
    QPainter painter(this);
    painter.setClipRect(box);
    painter.setPen(palette().color(isEnabled() ? QPalette::Normal : QPalette::Disabled, foregroundRole()));
    const QPointF at(box.left(), line ? top : std::floor(top));
    for (const auto& paragraph : laid.paragraphs)
        paragraph->draw(&painter, at);
}

} // namespace tarnovel
