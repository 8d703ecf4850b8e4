#include "treatment/laidouttext.h"

#include <QApplication>
#include <QPainter>
#include <QStyle>
#include <cmath>

namespace tarnovel {

namespace {

// Qt's own width for text that is not wrapped.
constexpr int unbounded = 0x7fffffff / 256;

bool plainText(const QStyleOptionViewItem& o) {
    return !o.text.isEmpty() && !(o.features & QStyleOptionViewItem::HasCheckIndicator) &&
           !(o.features & QStyleOptionViewItem::HasDecoration);
}

const QStyle* styleOf(const QStyleOptionViewItem& o) {
    return o.widget ? o.widget->style() : QApplication::style();
}

int textMargin(const QStyleOptionViewItem& o) {
    return styleOf(o)->pixelMetric(QStyle::PM_FocusFrameHMargin, &o, o.widget) + 1;
}

bool wraps(const QStyleOptionViewItem& o) {
    return o.features & QStyleOptionViewItem::WrapText;
}

} // namespace

QSizeF layOutLines(QTextLayout& layout, qreal width, qreal top) {
    qreal height = top, used = 0;
    // Kept shaped: without it the layout drops its glyphs once laid out and
    // shapes the whole text again to paint it.
    layout.setCacheEnabled(true);
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        line.setPosition(QPointF(0, height));
        height += line.height();
        used = std::max(used, line.naturalTextWidth());
    }
    layout.endLayout();
    return QSizeF(used, height);
}

const LaidOutTextDelegate::Laid& LaidOutTextDelegate::laidOut(const QStyleOptionViewItem& o,
                                                              int width) const {
    const bool left = QStyle::visualAlignment(o.direction, o.displayAlignment) & Qt::AlignLeft;
    if (const auto found = laid_.constFind(o.text); found != laid_.cend())
        for (const Laid& l : *found)
            if (l.font == o.font &&
                (l.width == width ||
                 // One line that fits is laid out the same in any wider column.
                 (left && l.width == unbounded && l.layout->lineCount() == 1 && l.size.width() <= width)))
                return l;
    // Rows are made afresh whenever the course changes; old texts go.
    if (laid_.size() > 512)
        laid_.clear();
    std::vector<Laid>& kept = laid_[o.text];
    // As Qt lays out an item's text, so sizes and lines are the ones it would give.
    QString text = o.text;
    text.replace(QLatin1Char('\n'), QChar::LineSeparator);
    auto layout = std::make_shared<QTextLayout>(text, o.font);
    QTextOption option;
    option.setWrapMode(wraps(o) ? QTextOption::WordWrap : QTextOption::ManualWrap);
    option.setTextDirection(o.direction);
    option.setAlignment(QStyle::visualAlignment(o.direction, o.displayAlignment));
    layout->setTextOption(option);
    const QSizeF size = layOutLines(*layout, width);
    kept.push_back({width, o.font, std::move(layout), size});
    return kept.back();
}

QSize LaidOutTextDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const {
    QStyleOptionViewItem o = option;
    initStyleOption(&o, index);
    if (!plainText(o))
        return QStyledItemDelegate::sizeHint(option, index);
    const int margin = textMargin(o);
    const int width = wraps(o) && o.rect.isValid() ? o.rect.width() - 2 * margin : unbounded;
    const QSizeF size = laidOut(o, width).size;
    return QSize(int(std::ceil(size.width())) + 2 * margin, int(std::ceil(size.height())));
}

void LaidOutTextDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                const QModelIndex& index) const {
    QStyleOptionViewItem o = option;
    initStyleOption(&o, index);
    // The cell with the focus is Qt's to draw: where its frame goes depends
    // on the text, and it is one cell at most.
    if (!plainText(o) || (o.state & QStyle::State_HasFocus)) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    const int margin = textMargin(o);
    const QRect area = o.rect.adjusted(margin, 0, -margin, 0);
    const Laid& laid = laidOut(o, wraps(o) ? area.width() : unbounded);

    // The background and selection as the style draws an item with no
    // text, then the text from the layout.
    QStyleOptionViewItem bare = o;
    bare.text.clear();
    bare.features &= ~QStyleOptionViewItem::HasDisplay;
    styleOf(o)->drawControl(QStyle::CE_ItemViewItem, &bare, painter, o.widget);

    QPalette::ColorGroup group = o.state & QStyle::State_Enabled ? QPalette::Normal : QPalette::Disabled;
    if (group == QPalette::Normal && !(o.state & QStyle::State_Active))
        group = QPalette::Inactive;
    painter->save();
    // As the style clips an item: within any clip already set.
    painter->setClipRegion(painter->hasClipping() ? painter->clipRegion() & o.rect : QRegion(o.rect));
    painter->setPen(o.palette.color(group, o.state & QStyle::State_Selected ? QPalette::HighlightedText
                                                                            : QPalette::Text));
    const QRect at = QStyle::alignedRect(o.direction, o.displayAlignment,
                                         QSize(area.width(), int(laid.size.height())), area);
    laid.layout->draw(painter, at.topLeft());
    painter->restore();
}

} // namespace tarnovel
