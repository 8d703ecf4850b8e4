#pragma once

#include <QFont>
#include <QHash>
#include <QStyledItemDelegate>
#include <QTextLayout>
#include <memory>
#include <vector>

namespace tarnovel {

// Breaks a layout's text into lines of the given width, stacked from top as
// Qt stacks an item's or a label's lines; gives the widest line's natural
// width and the height below the last.
QSizeF layOutLines(QTextLayout& layout, qreal width, qreal top = 0);

// Draws a table's plain text cells from a layout kept per text and width.
// A table asks each cell its size for the column, again for the row, and
// Qt's own delegate then shapes the text five more times to paint it; Thai
// is slow to shape, and the plan's step table is most of its opening.
// Cells with a tick box or an icon, and the cell with the focus, are left
// to Qt.
class LaidOutTextDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;

private:
    struct Laid {
        int width;
        QFont font;
        std::shared_ptr<QTextLayout> layout;
        QSizeF size;
    };
    const Laid& laidOut(const QStyleOptionViewItem& option, int width) const;

    mutable QHash<QString, std::vector<Laid>> laid_;
};

} // namespace tarnovel
