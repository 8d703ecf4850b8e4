#include "shell/screen.h"

#include "access/access.h"

#include <QGuiApplication>
#include <QLayout>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <QWindow>
#include <algorithm>

namespace tarnovel {

namespace {

constexpr const char* scrollName = "clientScroll";

// The frame around the client window. A window manager tells it once the
// window is mapped; before that a typical title bar and border are allowed for.
QMargins frameAround(QWidget* w) {
    w->winId(); // the native window, so the platform can tell its frame
    if (const QWindow* window = w->windowHandle()) {
        const QMargins m = window->frameMargins();
        if (!m.isNull())
            return m;
    }
    const QString platform = QGuiApplication::platformName();
    if (platform == QLatin1String("offscreen") || platform == QLatin1String("minimal"))
        return {};
    return {6, 32, 6, 6};
}

} // namespace

bool Screen::isScrolled() const {
    return centralWidget() && centralWidget()->objectName() == QLatin1String(scrollName);
}

void Screen::showResults(QWidget* heard, const QList<QWidget*>& results, const QList<QWidget*>& beside) {
    auto* scroll = qobject_cast<QScrollArea*>(centralWidget());
    if (scroll && isScrolled()) {
        auto around = [this](const QList<QWidget*>& widgets) {
            QRect all;
            for (const QWidget* w : widgets)
                if (w && w->isVisibleTo(client()))
                    all |= QRect(w->mapTo(client(), QPoint()), w->size());
            // A little room around, as the focus ring takes some.
            return all.isEmpty() ? all : all.marginsAdded(QMargins(4, 4, 4, 4)) & client()->rect();
        };
        const QSize view = scroll->viewport()->size();
        QRect wanted = around(results + beside);
        if (wanted.width() > view.width() || wanted.height() > view.height())
            wanted = around(results);
        if (!wanted.isEmpty()) {
            // Qt brings the top left in first, where even the results are too large.
            wanted.setSize(wanted.size().boundedTo(view));
            const int halfWidth = wanted.width() / 2, halfHeight = wanted.height() / 2;
            scroll->ensureVisible(wanted.left() + halfWidth, wanted.top() + halfHeight, halfWidth,
                                  halfHeight);
        }
    }
    access::announce(heard);
}

void Screen::placeOnScreen(QPoint topLeft) {
    const QScreen* screen = QGuiApplication::screenAt(topLeft + QPoint(1, 1));
    if (!screen)
        screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->availableGeometry();
    const QMargins frame = frameAround(this);
    const QSize room = area.size().shrunkBy(frame);

    if (!isScrolled()) {
        adjustSize();
        const QSize whole = size();
        if (whole.width() > room.width() || whole.height() > room.height()) {
            // Too large for this screen (a high scale factor, a small
            // display): the client scrolls rather than being cut.
            auto* scroll = new QScrollArea(this);
            scroll->setObjectName(QString::fromLatin1(scrollName));
            scroll->setFrameShape(QFrame::NoFrame);
            // The keyboard starts on the screen's first control as it does
            // unscrolled; a focused control is still scrolled into view.
            scroll->setFocusPolicy(Qt::NoFocus);
            scroll->setWidgetResizable(false);
            scroll->setWidget(takeCentralWidget());
            setCentralWidget(scroll);
            layout()->setSizeConstraint(QLayout::SetDefaultConstraint);
            // A scroll bar takes room from the other side, where there may be some.
            const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, scroll);
            QSize wanted = whole;
            if (whole.height() > room.height())
                wanted.rwidth() += bar;
            if (whole.width() > room.width())
                wanted.rheight() += bar;
            // The fixed size the layout gave the window no longer holds.
            setMinimumSize(QSize(0, 0));
            setMaximumSize(wanted);
            resize(wanted.boundedTo(room));
        }
    }

    const QSize outer = size().grownBy(frame);
    const int x =
        std::clamp(topLeft.x(), area.left(), std::max(area.left(), area.right() + 1 - outer.width()));
    const int y =
        std::clamp(topLeft.y(), area.top(), std::max(area.top(), area.bottom() + 1 - outer.height()));
    // move() places the frame by the margins the platform knows; where it
    // knows none yet (an unmapped X11 window), the allowance is added.
    const QMargins known = windowHandle() ? windowHandle()->frameMargins() : QMargins();
    move(x + frame.left() - known.left(), y + frame.top() - known.top());
}

void Screen::centreOver(const QWidget* other) {
    const QRect over = other->geometry();
    placeOnScreen(over.topLeft()); // sized first, and scrolled when too large
    const QScreen* screen = other->screen() ? other->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QMargins frame = frameAround(this);
    QRect client(QPoint(), size());
    client.moveCenter(over.center());
    if (!isScrolled() && screen->availableGeometry().contains(client.marginsAdded(frame))) {
        setGeometry(client);
        return;
    }
    QRect outer(QPoint(), size().grownBy(frame));
    outer.moveCenter(over.center());
    placeOnScreen(outer.topLeft());
}

bool Screen::fitsOn(const QScreen* screen) {
    if (!isScrolled())
        adjustSize();
    const QSize whole = size().grownBy(frameAround(this));
    const QSize room = screen->availableGeometry().size();
    return whole.width() <= room.width() && whole.height() <= room.height();
}

void Screen::centreOnScreen(const QScreen* screen) {
    const QRect area = screen->availableGeometry();
    placeOnScreen(area.topLeft()); // sized first, and scrolled when too large
    const QMargins frame = frameAround(this);
    QRect client(QPoint(), size());
    client.moveCenter(area.center());
    if (!isScrolled() && area.contains(client.marginsAdded(frame))) {
        // The window is not mapped yet, so this places its client area.
        move(client.topLeft());
        return;
    }
    QRect outer(QPoint(), size().grownBy(frame));
    outer.moveCenter(area.center());
    placeOnScreen(outer.topLeft());
}

} // namespace tarnovel
