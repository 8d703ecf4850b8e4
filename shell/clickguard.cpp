#include "shell/clickguard.h"

#include <QApplication>
#include <QHash>
#include <QMouseEvent>
#include <QPointer>
#include <QStyleHints>
#include <QWidget>

namespace tarnovel::clickguard {

namespace {

// Times are the window system's event stamps, not the clock when an event is
// handled: a second click queued while the new screen was built still counts
// from the first.
class Guard : public QObject {
public:
    static Guard& instance() {
        static Guard* guard = [] {
            auto* g = new Guard(qApp);
            qApp->installEventFilter(g);
            return g;
        }();
        return *guard;
    }

    void guard(QWidget* window) {
        if (lastStamp_ == 0)
            return; // no mouse event seen: nothing can fall through
        windows_.insert(window, {lastStamp_, Qt::NoButton});
        connect(window, &QObject::destroyed, this, &Guard::forget);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        const QEvent::Type type = event->type();
        if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonDblClick &&
            type != QEvent::MouseButtonRelease)
            return false;
        const auto* mouse = static_cast<QMouseEvent*>(event);
        const bool drop = watched->isWidgetType() && dropped(static_cast<QWidget*>(watched)->window(), mouse);
        if (!drop && mouse->timestamp() != 0)
            lastStamp_ = mouse->timestamp();
        return drop;
    }

private:
    struct Held {
        quint64 since;          // stamp of the click that opened the window
        Qt::MouseButtons eaten; // presses dropped whose release is still to come
    };

    explicit Guard(QObject* parent)
        : QObject(parent) {}

    void forget(QObject* window) { windows_.remove(static_cast<QWidget*>(window)); }

    bool dropped(QWidget* window, const QMouseEvent* mouse) {
        const auto it = windows_.find(window);
        if (it == windows_.end())
            return false;
        Held& held = *it;
        if (mouse->type() == QEvent::MouseButtonRelease) {
            if (!(held.eaten & mouse->button()))
                return false;
            held.eaten &= ~mouse->button();
            return true;
        }
        const qint64 after = qint64(mouse->timestamp()) - qint64(held.since);
        if (after >= 0 && after < QGuiApplication::styleHints()->mouseDoubleClickInterval()) {
            held.eaten |= mouse->button();
            return true;
        }
        // A press of its own: from now on the window takes every click.
        if (!held.eaten)
            windows_.erase(it);
        return false;
    }

    quint64 lastStamp_ = 0;
    QHash<QWidget*, Held> windows_;
};

} // namespace

void install() {
    Guard::instance();
}

void guard(QWidget* window) {
    if (window)
        Guard::instance().guard(window);
}

} // namespace tarnovel::clickguard
