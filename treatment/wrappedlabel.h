#pragma once

#include <QFont>
#include <QLabel>
#include <QTextLayout>
#include <memory>
#include <vector>

namespace tarnovel {

// A wrapped label that lays its text out once per width and paints that
// layout. Qt's label lays its text document out for every height asked,
// again to put it back, and once more to paint; Thai is slow to shape, and
// the plan window's labels were a good part of its opening. Rich text, a
// selection or the keyboard's text cursor are left to Qt's label. Not
// wrapped, it is a caption: one left-aligned line, shaped once for its size
// and its paint where Qt's label shapes it four times.
class WrappedLabel : public QLabel {
public:
    explicit WrappedLabel(QWidget* parent = nullptr);

    // A label that is a row of the page by itself: the page's column gives
    // its width and its height is asked for that width, so the size Qt would
    // work out from every way of breaking its text is never used.
    void setFillsRow() { fillsRow_ = true; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    int heightForWidth(int width) const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    struct Laid {
        int width = -1;
        qreal used = 0; // the widest line's natural width
        qreal height = 0;
        // One layout per paragraph, as the label's document has one block each.
        std::vector<std::unique_ptr<QTextLayout>> paragraphs;
    };
    bool plainText() const;
    bool plain() const;
    bool oneLine() const;
    QSize lineSize() const;
    void forgetIfChanged() const;
    const Laid& laidOut(int lineWidth) const;
    int across() const;
    int down() const;

    bool fillsRow_ = false;
    mutable QString text_;
    mutable QFont font_;
    mutable bool wraps_ = false;
    mutable std::vector<Laid> laid_;
    mutable std::vector<std::pair<int, int>> heights_;
};

} // namespace tarnovel
