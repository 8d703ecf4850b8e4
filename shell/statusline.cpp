#include "shell/statusline.h"

#include "shell/appearance.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMenuBar>
#include <algorithm>

namespace tarnovel {

namespace {

// Orca speaks a notification when it shows; Qt 6.4 has no live regions.
class StatusLineAccessible : public QAccessibleWidget {
public:
    explicit StatusLineAccessible(StatusLine* line)
        : QAccessibleWidget(line, QAccessible::Notification) {}
    QString text(QAccessible::Text t) const override {
        auto* line = static_cast<StatusLine*>(widget());
        if (t == QAccessible::Name)
            return line->told();
        if (t == QAccessible::Description)
            return line->more();
        return QAccessibleWidget::text(t);
    }
};

QAccessibleInterface* statusLineFactory(const QString&, QObject* object) {
    if (auto* line = qobject_cast<StatusLine*>(object))
        return new StatusLineAccessible(line);
    return nullptr;
}

} // namespace

StatusLine::StatusLine(QMenuBar* bar)
    : QLabel(bar)
    , bar_(bar) {
    static const bool factory = [] {
        QAccessible::installFactory(statusLineFactory);
        return true;
    }();
    Q_UNUSED(factory);
    setObjectName(QStringLiteral("lblStatus"));
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    setTextFormat(Qt::PlainText);
    setFocusPolicy(Qt::NoFocus);
    // As tall as the bar is without it, so the window keeps its height.
    setFixedHeight(bar->sizeHint().height());
    setContentsMargins(0, 0, 6, 0);
    setFixedWidth(0);
    bar->setCornerWidget(this, Qt::TopRightCorner);
}

int StatusLine::room() const {
    // The bar keeps its menus to the left; the line takes what they leave.
    int menus = 0;
    for (QAction* a : bar_->actions())
        if (a->isVisible())
            menus = std::max(menus, bar_->actionGeometry(a).right() + 1);
    const int gap = fontMetrics().horizontalAdvance(QLatin1Char(' ')) * 3;
    return std::max(0, bar_->width() - menus - gap - contentsMargins().right());
}

void StatusLine::fitWidth(int width) {
    setFixedWidth(width);
    // The bar places its corner only when it is set or the bar resized.
    bar_->setCornerWidget(this, Qt::TopRightCorner);
}

void StatusLine::tell(const QString& text, const QString& more) {
    told_ = text;
    more_ = more;
    // A file's or a printer's name may hold characters the program's faces
    // lack. Set with the first text, not at start: the face is loaded then.
    if (const QFont typed = typedTextFont(font()); font() != typed)
        setFont(typed);
    const QString shown = fontMetrics().elidedText(text, Qt::ElideMiddle, room());
    setText(shown);
    fitWidth(fontMetrics().horizontalAdvance(shown) + contentsMargins().right() + 1);
    const QString whole = more.isEmpty() ? text : text + QLatin1Char('\n') + more;
    setToolTip(whole);
    QAccessibleEvent named(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&named);
    if (!more.isEmpty()) {
        QAccessibleEvent described(this, QAccessible::DescriptionChanged);
        QAccessible::updateAccessibility(&described);
    }
    // Each new text is told as a notification showing again.
    QAccessibleEvent shownEvent(this, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shownEvent);
    qApp->removeEventFilter(this);
    qApp->installEventFilter(this);
}

void StatusLine::clear() {
    qApp->removeEventFilter(this);
    if (told_.isEmpty())
        return;
    told_.clear();
    more_.clear();
    QLabel::clear();
    fitWidth(0);
    setToolTip(QString());
    QAccessibleEvent named(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&named);
}

bool StatusLine::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type != QEvent::MouseButtonPress && type != QEvent::KeyPress)
        return false;
    auto* w = qobject_cast<QWidget*>(watched);
    // Clicks and keys in this window's client; the menus and dialogs over
    // it are not yet an action of their own.
    if (!w || w->window() != window() || bar_->isAncestorOf(w) || w == bar_)
        return false;
    if (type == QEvent::KeyPress) {
        switch (static_cast<QKeyEvent*>(event)->key()) {
        case Qt::Key_Tab:
        case Qt::Key_Backtab:
        case Qt::Key_Shift:
        case Qt::Key_Control:
        case Qt::Key_Alt:
        case Qt::Key_Meta:
        case Qt::Key_AltGr:
            // Moving about to hear the screen changes nothing.
            return false;
        default:
            break;
        }
    }
    clear();
    return false;
}

} // namespace tarnovel
