// Every screen on a real X server under a real window manager, at the scale
// factor the test is run with: opened from the home menu as a user opens
// it, the whole window, frame and title bar included, stays on the screen.
#include "shell/navigation.h"
#include "tests/desktop/xsession.h"
#include "tests/screentest.h"

using namespace screentest;
using namespace xsession;
using tarnovel::Screen;

namespace {
// Set by main before Qt starts; when it is not empty, initTestCase skips the whole test.
QString skipReason;

// Help forms open beside the home menu as its Help items open them; every other form except home
// opens as a topic from home.
bool isHelpScreen(const QString& form) {
    return form == "about" || form == "contact" || form == "update" || form == "references";
}
} // namespace

class TestEveryScreen : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup() { closeAll(); }
    void wholeWindowOnScreen_data();
    void wholeWindowOnScreen();
};

void TestEveryScreen::initTestCase() {
    if (!skipReason.isEmpty())
        QSKIP(qPrintable(skipReason));
    setUp();
}

void TestEveryScreen::wholeWindowOnScreen_data() {
    QTest::addColumn<QString>("form");
    // One row per form the registry knows once set up, so a newly registered screen is checked
    // without touching this test.
    setUp();
    for (const QString& form : tarnovel::ScreenRegistry::instance().forms())
        QTest::newRow(qPrintable(form)) << form;
}

void TestEveryScreen::wholeWindowOnScreen() {
    QFETCH(QString, form);
    Screen* home = tarnovel::navigation::start();
    QVERIFY(home);
    // Home must be framed and settled first, so the screen it opens takes a known place.
    QVERIFY(settle(home).known);
    if (isHelpScreen(form))
        tarnovel::navigation::openBeside(form);
    else if (form != "home")
        tarnovel::navigation::openTopic(home, form);
    Screen* shown = tarnovel::ScreenRegistry::instance().find(form);
    QVERIFY(shown && shown->isVisible());
    // The window manager's frame decides the place, so the check waits for it; the outer rectangle
    // includes frame and title bar.
    const Place at = settle(shown);
    QVERIFY2(at.known, "the window manager did not frame the window");
    // The screen is the X root window's size, read from the X server rather than from Qt.
    const QRect screen(QPoint(0, 0), rootSize());
    QVERIFY2(screen.contains(at.outer), qPrintable(QStringLiteral("frame %1,%2 %3x%4 on a %5x%6 screen")
                                                       .arg(at.outer.x())
                                                       .arg(at.outer.y())
                                                       .arg(at.outer.width())
                                                       .arg(at.outer.height())
                                                       .arg(screen.width())
                                                       .arg(screen.height())));
}

int main(int argc, char** argv) {
    // The display is chosen before the QApplication below connects to it.
    skipReason = xsession::use();
    QApplication app(argc, argv);
    TestEveryScreen test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_every_screen.moc"
