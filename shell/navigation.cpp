#include "shell/navigation.h"

#include "access/access.h"
#include "shell/clickguard.h"
#include "shell/registry.h"
#include "shell/screen.h"

#include <QAbstractButton>
#include <QApplication>
#include <QScreen>
#include <QTimer>
#include <QWindow>

namespace tarnovel::navigation {

namespace {

// Some window managers place a new window's frame, not its client area, at
// the position asked for, whatever its gravity says. Such a shift, by no
// more than the frame, is taken back once, right after the window appears;
// later moves are the user's.
class KeepPlace : public QObject {
public:
    KeepPlace(QWidget* window, QPoint client)
        : QObject(window)
        , client_(client) {
        window->installEventFilter(this);
        QTimer::singleShot(2000, this, [this, window] {
            window->removeEventFilter(this);
            deleteLater();
        });
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Move || done_)
            return false;
        auto* window = static_cast<QWidget*>(watched);
        const QPoint off = window->geometry().topLeft() - client_;
        const QMargins frame = window->windowHandle() ? window->windowHandle()->frameMargins() : QMargins();
        if (!off.isNull() && off.x() >= 0 && off.y() >= 0 && off.x() <= frame.left() + 1 &&
            off.y() <= frame.top() + 1) {
            done_ = true;
            window->move(window->pos() - off);
        }
        return false;
    }

private:
    QPoint client_;
    bool done_ = false;
};

Screen* showAt(const QString& form, const QWidget* standIn) {
    Screen* s = ScreenRegistry::instance().obtain(form);
    if (!s)
        return nullptr;
    if (standIn && !s->isVisible()) {
        // Sized first: a window too large for its screen scrolls its client
        // and is kept fully on the screen.
        s->placeOnScreen(standIn->pos());
        // Where it fits, the client area goes where the old one stood, so the
        // frame lands on the old frame: Qt asks X11 window managers for static
        // gravity, which places the client area, and a frame corner taken for
        // a client corner would move every new screen up by its title bar.
        const QPoint client = standIn->geometry().topLeft();
        const QMargins frame = standIn->windowHandle() ? standIn->windowHandle()->frameMargins() : QMargins();
        const QScreen* screen = standIn->screen();
        if (!screen || screen->availableGeometry().contains(QRect(client, s->size()).marginsAdded(frame))) {
            s->setGeometry(QRect(client, s->size()));
            new KeepPlace(s, client);
        }
        // It appears under the pointer: the rest of a double-click is not its.
        clickguard::guard(s);
    } else if (!s->isVisible()) {
        // Centred over the window it was opened from, as a dialog would be
        // (left to themselves some window managers put it in a corner),
        // unless it is too large for the screen: then it scrolls and is
        // kept on it.
        const QWidget* active = QApplication::activeWindow();
        const QScreen* screen =
            active && active->screen() ? active->screen() : QGuiApplication::primaryScreen();
        if (screen && !s->fitsOn(screen))
            s->centreOnScreen(screen);
        else if (active) {
            s->centreOver(active);
            new KeepPlace(s, s->geometry().topLeft());
        }
    }
    s->show();
    s->raise();
    s->activateWindow();
    if (access::lastInputWasKeyboard())
        access::showFocusRing(s);
    return s;
}

} // namespace

Screen* start() {
    // Before the first screen shows, so the click that leaves it is seen.
    clickguard::install();
    Screen* home = ScreenRegistry::instance().obtain(QString::fromLatin1(homeForm));
    if (!home)
        return nullptr;
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        home->centreOnScreen(screen);
    }
    home->show();
    return home;
}

void openTopic(Screen* home, const QString& target) {
    Screen* s = showAt(target, home);
    if (s && home && s != home)
        home->close();
}

Screen* followBack(Screen* s) {
    QObject::connect(s, &Screen::backPressed, s, [s] { back(s); });
    return s;
}

void back(Screen* from) {
    Screen* home = showAt(QString::fromLatin1(homeForm), from);
    if (!home || !from || from == home)
        return;
    for (auto* button : home->client()->findChildren<QAbstractButton*>()) {
        if (button->property(opensProperty).toString() == from->form()) {
            button->setFocus(Qt::OtherFocusReason);
            break;
        }
    }
    from->close();
}

void openBeside(const QString& form) {
    showAt(form, nullptr);
}

void endProgram() {
    QApplication::closeAllWindows();
    QCoreApplication::exit(0);
}

} // namespace tarnovel::navigation
