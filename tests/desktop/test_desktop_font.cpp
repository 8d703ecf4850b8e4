// The text size a reader set on their desktop, handed to the program as a
// GNOME or Xfce desktop hands it to any Qt program: GTK's settings read by
// Qt's GTK platform theme. Larger text makes every screen larger, and the
// window still stays on the screen.
#include "look/twips.h"
#include "shell/navigation.h"
#include "tests/desktop/xsession.h"
#include "tests/screentest.h"

#include <QDir>
#include <QScreen>
#include <QTemporaryDir>

using namespace screentest;

namespace {
QString skipReason;
constexpr double desktopPoints = 15; // as a reader picks it in the desktop's settings
} // namespace

class TestDesktopFont : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup() { closeAll(); }
    void textFollowsTheDesktop();
    void screensGrowAndStayOnScreen();
};

void TestDesktopFont::initTestCase() {
    if (!skipReason.isEmpty())
        QSKIP(qPrintable(skipReason));
    QVERIFY2(
        QApplication::font().pointSizeF() == desktopPoints,
        qPrintable(QStringLiteral("Qt gave the desktop font as %1 points: is qt6-gtk-platformtheme there?")
                       .arg(QApplication::font().pointSizeF())));
    setUp();
}

void TestDesktopFont::textFollowsTheDesktop() {
    QCOMPARE(tarnovel::textScale(), 1.5);
    QCOMPARE(QApplication::font().pointSizeF(), 12.0);
}

void TestDesktopFont::screensGrowAndStayOnScreen() {
    tarnovel::Screen* home = tarnovel::navigation::start();
    QVERIFY(home);
    QVERIFY(QTest::qWaitForWindowExposed(home));
    // 11190 x 10110 twips: 746 x 674 pixels as designed, half as much again.
    QCOMPARE(home->client()->size(), QSize(1119, 1011));
    const QRect room = home->screen()->availableGeometry();
    QTRY_VERIFY2(room.contains(home->frameGeometry()), qPrintable(QStringLiteral("frame %1,%2 %3x%4 on %5x%6")
                                                                      .arg(home->frameGeometry().x())
                                                                      .arg(home->frameGeometry().y())
                                                                      .arg(home->frameGeometry().width())
                                                                      .arg(home->frameGeometry().height())
                                                                      .arg(room.width())
                                                                      .arg(room.height())));
}

// The desktop's settings are in place before Qt starts and reads them.
int main(int argc, char** argv) {
    skipReason = xsession::use();
    QTemporaryDir settings;
    if (skipReason.isEmpty()) {
        QDir(settings.path()).mkpath(QStringLiteral("gtk-3.0"));
        QFile ini(settings.filePath(QStringLiteral("gtk-3.0/settings.ini")));
        if (!ini.open(QIODevice::WriteOnly) ||
            ini.write(QStringLiteral("[Settings]\ngtk-font-name=Sans %1\n").arg(desktopPoints).toUtf8()) < 0)
            return 1;
        ini.close();
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(settings.path()));
        qputenv("QT_QPA_PLATFORMTHEME", "gtk3");
    }
    QApplication app(argc, argv);
    TestDesktopFont test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_desktop_font.moc"
