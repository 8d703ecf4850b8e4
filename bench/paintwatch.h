#pragma once

// Tells when a top-level window has been painted: the first paint event of
// the window or any of its children marks it, and since Qt paints a whole
// window in one pass, the window is complete once that pass has returned to
// the event loop.
#include <QApplication>
#include <QDeadlineTimer>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <cstdlib>
#include <functional>

namespace bench {

// The offscreen platform warns about every window feature it lacks (raise,
// size hints); that noise would bury the tables.
inline void quietPlatformWarnings() {
    static QtMessageHandler previous = nullptr;
    previous =
        qInstallMessageHandler([](QtMsgType type, const QMessageLogContext& context, const QString& message) {
            if (type == QtWarningMsg && message.startsWith(QLatin1String("This plugin does not support")))
                return;
            previous(type, context, message);
        });
}

class PaintWatch : public QObject {
public:
    // Which window to watch: a predicate, because the window to come may not
    // exist yet when the watch is set.
    using Match = std::function<bool(const QWidget* window)>;

    PaintWatch() { qApp->installEventFilter(this); }
    ~PaintWatch() override { qApp->removeEventFilter(this); }

    void watch(Match match) {
        match_ = std::move(match);
        painted_ = nullptr;
    }
    void watch(const QWidget* window) {
        watch([window](const QWidget* w) { return w == window; });
    }
    QWidget* painted() const { return painted_; }

    // Runs the event loop until the watched window has been painted. A paint
    // that never comes is a fault of the benchmark: say so rather than hang.
    QWidget* waitForPaint() {
        QTimer wake;
        wake.start(100);
        QDeadlineTimer deadline(10000);
        while (!painted_) {
            QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
            if (!painted_ && deadline.hasExpired()) {
                std::fprintf(stderr, "no paint within 10 s\n");
                std::exit(3);
            }
        }
        return painted_;
    }

    // Called once, from the event loop, after the first complete paint.
    std::function<void(QWidget* window)> onPainted;

protected:
    bool eventFilter(QObject* object, QEvent* event) override {
        if (event->type() == QEvent::Paint && match_ && !painted_ && object->isWidgetType()) {
            QWidget* window = static_cast<QWidget*>(object)->window();
            if (match_(window)) {
                painted_ = window;
                if (onPainted)
                    QMetaObject::invokeMethod(
                        this, [this, window] { onPainted(window); }, Qt::QueuedConnection);
            }
        }
        return false;
    }

private:
    Match match_;
    QWidget* painted_ = nullptr;
};

} // namespace bench
