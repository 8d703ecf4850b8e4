#pragma once

// The desktop tests run on the X session their CTest fixture started: its
// state file names the display, or says why there is none.

#include <QByteArray>
#include <QFile>
#include <QString>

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

} // namespace xsession
