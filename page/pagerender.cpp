#include "page/pagerender.h"

#include "page/textwithoutjoiners.h"

#include <QApplication>
#include <QLineEdit>
#include <QLocale>
#include <QPaintDevice>
#include <QPainter>
#include <QPointer>
#include <QWidget>

namespace tarnovel {

namespace {

// Takes the keyboard focus away from a widget inside root for as long as it
// lives, so neither the text cursor nor the focus frame is drawn, and gives
// it back with the text selection and cursor place it had.
class FocusAside {
public:
    explicit FocusAside(QWidget* root) {
        QWidget* focused = QApplication::focusWidget();
        if (!focused || !root->isAncestorOf(focused))
            return;
        focused_ = focused;
        if (auto* edit = qobject_cast<QLineEdit*>(focused)) {
            cursor_ = edit->cursorPosition();
            selectionStart_ = edit->selectionStart();
            selectionLength_ = edit->selectionLength();
        }
        focused->clearFocus();
    }
    ~FocusAside() {
        if (!focused_)
            return;
        focused_->setFocus(Qt::OtherFocusReason);
        if (auto* edit = qobject_cast<QLineEdit*>(focused_.data())) {
            if (selectionStart_ >= 0 && selectionLength_ > 0) {
                // The cursor stays at the end of the selection it stood at.
                if (cursor_ == selectionStart_)
                    edit->setSelection(selectionStart_ + selectionLength_, -selectionLength_);
                else
                    edit->setSelection(selectionStart_, selectionLength_);
            } else {
                edit->setCursorPosition(cursor_);
            }
        }
    }
    FocusAside(const FocusAside&) = delete;
    FocusAside& operator=(const FocusAside&) = delete;

private:
    QPointer<QWidget> focused_;
    int cursor_ = 0, selectionStart_ = -1, selectionLength_ = 0;
};

} // namespace

QRectF drawOnPage(QPainter& painter, QWidget* what, const QRectF& page) {
    // Logical pixels are 1/96 inch on screen; the device has its own resolution.
    const qreal physical = painter.device()->logicalDpiX() / 96.0;
    const QSizeF size = QSizeF(what->size()) * physical;
    qreal scale = physical;
    if (size.width() > page.width() || size.height() > page.height())
        scale = physical * std::min(page.width() / size.width(), page.height() / size.height());

    FocusAside aside(what);
    painter.save();
    painter.translate(page.topLeft());
    painter.scale(scale, scale);
    {
        // Through a device of our own: Qt renders widgets onto a printer as
        // one page-sized bitmap, and a PDF would keep the joiners as glyphs.
        TextWithoutJoiners plain(painter);
        QPainter through(&plain);
        what->render(&through, QPoint(), QRegion(), QWidget::DrawWindowBackground | QWidget::DrawChildren);
    }
    painter.restore();
    return QRectF(page.topLeft(), QSizeF(what->size()) * scale);
}

QRectF drawKeptPage(QPainter& painter, QWidget* what, const QRectF& page, const QDateTime& when) {
    // Room under the screen for the line that says when and by what it was made.
    constexpr qreal footerMillimetres = 10;
    const qreal footer = footerMillimetres / 25.4 * painter.device()->logicalDpiY();
    const QRectF screen = drawOnPage(painter, what, page.adjusted(0, 0, 0, -footer));

    QFont font = QApplication::font();
    font.setPointSizeF(8);
    painter.save();
    painter.setFont(font);
    painter.setPen(Qt::black);
    const QString stamp = QStringLiteral("%1    Tarnovel %2")
                              .arg(QLocale::c().toString(when, QStringLiteral("yyyy-MM-dd HH:mm")),
                                   QApplication::applicationVersion());
    painter.drawText(QRectF(screen.left(), screen.bottom() + footer / 3, screen.width(), footer * 2 / 3),
                     Qt::AlignLeft | Qt::AlignTop, stamp);
    painter.restore();
    return screen;
}

} // namespace tarnovel
