#pragma once

// The desktop tests run on the X session their CTest fixture started: its
// state file names the display, or says why there is none.

#include "tests/screentest.h"

#include <QByteArray>
#include <QDeadlineTimer>
#include <QFile>
#include <QPoint>
#include <QProcess>
#include <QRect>
#include <QRegularExpression>
#include <QString>
#include <QTest>
#include <QWidget>

#include <climits>
#include <cstdlib>

namespace xsession {

// Points Qt at the fixture's display (before QApplication is made) and
// returns an empty string, or the reason the tests must be skipped.
inline QString use() {
    const QByteArray statePath = qgetenv("TARNOVEL_X_SESSION");
    QFile state(QString::fromLocal8Bit(statePath));
    QString skipReason;
    QByteArray display;
    if (statePath.isEmpty() || !state.open(QIODevice::ReadOnly)) {
        skipReason = QStringLiteral("no X session; run through ctest, which starts Xvfb and openbox");
    } else {
        for (const QByteArray& line : state.readAll().split('\n')) {
            if (line.startsWith("skip="))
                skipReason = QString::fromLocal8Bit(line.mid(5));
            else if (line.startsWith("display="))
                display = line.mid(8);
        }
        if (skipReason.isEmpty() && display.isEmpty())
            skipReason = QStringLiteral("the X session left no display number");
    }
    if (skipReason.isEmpty()) {
        qputenv("DISPLAY", display);
        qputenv("QT_QPA_PLATFORM", "xcb");
    } else {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    return skipReason;
}

inline QString xProperty(QWidget* w, const char* name) {
    return screentest::runProgram(
        QStringLiteral("xprop"),
        {QStringLiteral("-id"), QString::number(w->winId()), QString::fromLatin1(name)});
}

// Where the X server has the client area, and where the window manager says
// its frame is (the client less _NET_FRAME_EXTENTS left and top).
struct Place {
    QPoint client, frame;
    QRect outer; // the whole frame, in the X server's pixels
    bool known = false;
};

inline Place placeOf(QWidget* w) {
    Place p;
    const QString info = screentest::runProgram(QStringLiteral("xwininfo"),
                                                {QStringLiteral("-id"), QString::number(w->winId())});
    const auto number = [&](const char* label) {
        const QRegularExpression re(QString::fromLatin1(label) + QStringLiteral(":\\s+(-?\\d+)"));
        const QRegularExpressionMatch m = re.match(info);
        return m.hasMatch() ? m.captured(1).toInt() : INT_MIN;
    };
    p.client = QPoint(number("Absolute upper-left X"), number("Absolute upper-left Y"));
    const QRegularExpressionMatch extents =
        QRegularExpression(QStringLiteral("= (\\d+), (\\d+), (\\d+), (\\d+)"))
            .match(xProperty(w, "_NET_FRAME_EXTENTS"));
    if (p.client.x() == INT_MIN || p.client.y() == INT_MIN || !extents.hasMatch())
        return p;
    p.frame = p.client - QPoint(extents.captured(1).toInt(), extents.captured(3).toInt());
    p.outer =
        QRect(p.frame, QSize(number("Width") + extents.captured(1).toInt() + extents.captured(2).toInt(),
                             number("Height") + extents.captured(3).toInt() + extents.captured(4).toInt()));
    p.known = true;
    return p;
}

inline bool near(QPoint a, QPoint b) {
    return std::abs(a.x() - b.x()) <= 1 && std::abs(a.y() - b.y()) <= 1;
}

inline QString show(const Place& p) {
    return QStringLiteral("client %1,%2 frame %3,%4")
        .arg(p.client.x())
        .arg(p.client.y())
        .arg(p.frame.x())
        .arg(p.frame.y());
}

// Waits until the window manager has framed the window and, within a bound,
// until it stands at want (frame and client); returns where it stands then.
inline Place settle(QWidget* w, const Place& want = {}) {
    if (!QTest::qWaitForWindowExposed(w))
        return placeOf(w);
    const QDeadlineTimer deadline(3000);
    Place p;
    do {
        QTest::qWait(20);
        p = placeOf(w);
        if (p.known && (!want.known || (near(p.client, want.client) && near(p.frame, want.frame))))
            break;
    } while (!deadline.hasExpired());
    // Let a late correction by the window manager or by the program show.
    QTest::qWait(50);
    return placeOf(w);
}

// The root window's size: the whole screen, in the X server's pixels.
inline QSize rootSize() {
    const QString info = screentest::runProgram(QStringLiteral("xwininfo"), {QStringLiteral("-root")});
    const auto number = [&](const char* label) {
        const QRegularExpressionMatch m =
            QRegularExpression(QString::fromLatin1(label) + QStringLiteral(":\\s+(\\d+)")).match(info);
        return m.hasMatch() ? m.captured(1).toInt() : 0;
    };
    return {number("Width"), number("Height")};
}

} // namespace xsession
