// A window larger than its screen (a scale factor of 2 on a 1920 x 1080
// screen) stands fully on the screen and scrolls its client area; nothing of
// it is cut or out of reach.
#include "shell/navigation.h"
#include "shell/registry.h"
#include "tests/screentest.h"

#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>

using namespace screentest;

class TestScreenFit : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup() { closeAll(); }
    void homeFitsAndScrolls();
    void nextScreenStaysOnScreen_data();
    void nextScreenStaysOnScreen();
    void focusScrollsIntoView();
    void keyboardStartsOnTheFirstControl();
    void smallWindowIsLeftAlone();

private:
    QRect area() const { return QGuiApplication::primaryScreen()->availableGeometry(); }
};

void TestScreenFit::initTestCase() {
    setUp();
    QCOMPARE(area().size(), QSize(960, 540)); // 1920 x 1080 at a scale of 2
}

void TestScreenFit::homeFitsAndScrolls() {
    tarnovel::Screen* home = tarnovel::navigation::start();
    QVERIFY(home);
    QVERIFY(area().contains(home->frameGeometry()));
    QVERIFY(home->isScrolled());
    auto* scroll = qobject_cast<QScrollArea*>(home->centralWidget());
    QVERIFY(scroll);
    // The client keeps its designed size inside the scroll area.
    QCOMPARE(scroll->widget(), home->client());
    QCOMPARE(home->client()->size(), tarnovel::toPixels(11190, 10110));
    QVERIFY(scroll->verticalScrollBar()->maximum() > 0);
}

void TestScreenFit::nextScreenStaysOnScreen_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("form");
    QTest::newRow("treatment") << "Command1"
                               << "ich";
    QTest::newRow("calculator") << "Command14"
                                << "aquarium_cal";
    QTest::newRow("reading page") << "Command33"
                                  << "water";
}

// Even from a home menu dragged half off the screen.
void TestScreenFit::nextScreenStaysOnScreen() {
    QFETCH(QString, button);
    QFETCH(QString, form);
    tarnovel::Screen* home = tarnovel::navigation::start();
    home->move(700, 400);
    press(home, button);
    tarnovel::Screen* topic = tarnovel::ScreenRegistry::instance().find(form);
    QVERIFY(topic && topic->isVisible());
    QVERIFY2(area().contains(topic->frameGeometry()), qPrintable(QStringLiteral("%1,%2 %3x%4")
                                                                     .arg(topic->x())
                                                                     .arg(topic->y())
                                                                     .arg(topic->width())
                                                                     .arg(topic->height())));
    QVERIFY(topic->isScrolled());
    // Every control is still there to be scrolled to and used.
    QVERIFY(topic->control(QStringLiteral("GoButton")) || form == "water");
    press(topic, form == "water" ? "Command1" : form == "ich" ? "Command2" : "BackButton");
    tarnovel::Screen* fresh = tarnovel::ScreenRegistry::instance().find("home");
    QVERIFY(fresh && area().contains(fresh->frameGeometry()));
}

// Tab into a control below the fold brings it into view.
void TestScreenFit::focusScrollsIntoView() {
    tarnovel::Screen* home = tarnovel::navigation::start();
    home->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(home));
    auto* scroll = qobject_cast<QScrollArea*>(home->centralWidget());
    QVERIFY(scroll);
    QWidget* last = home->control(QStringLiteral("Command38")); // in the bottom frame
    last->setFocus(Qt::TabFocusReason);
    QTest::keyClick(last, Qt::Key_Backtab);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), last);
    const QRect shown(scroll->widget()->mapFrom(scroll->viewport(), QPoint()), scroll->viewport()->size());
    const QRect place(last->mapTo(scroll->widget(), QPoint()), last->size());
    QVERIFY(shown.contains(place));
}

// A scrolled window takes the keyboard where an unscrolled one does: Return
// at start opens the first topic, and the next screen's first control has
// the focus, not the scroll area around it.
void TestScreenFit::keyboardStartsOnTheFirstControl() {
    tarnovel::Screen* home = tarnovel::navigation::start();
    home->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(home));
    QVERIFY(home->isScrolled());
    QWidget* first = QApplication::focusWidget();
    QVERIFY(first);
    QCOMPARE(first->objectName(), QStringLiteral("Command1"));
    QTest::keyClick(first, Qt::Key_Return);
    tarnovel::Screen* ich = tarnovel::ScreenRegistry::instance().find("ich");
    QVERIFY(ich && ich->isVisible());
    QVERIFY(ich->isScrolled());
    QTRY_VERIFY(QApplication::focusWidget() && QApplication::focusWidget()->window() == ich);
    QVERIFY2(ich->client()->isAncestorOf(QApplication::focusWidget()),
             qPrintable(QApplication::focusWidget()->metaObject()->className()));
}

// The Help screens are small enough for any screen: no scroll area.
void TestScreenFit::smallWindowIsLeftAlone() {
    tarnovel::navigation::openBeside("about");
    tarnovel::Screen* about = tarnovel::ScreenRegistry::instance().find("about");
    QVERIFY(about);
    about->placeOnScreen(QPoint(10, 10));
    QVERIFY(!about->isScrolled());
    QCOMPARE(about->pos(), QPoint(10, 10));
}

int main(int argc, char** argv) {
    // One 1920 x 1080 screen at a scale of 2, as the only screen there is.
    QTemporaryDir dir;
    const QString config = dir.filePath("screens.json");
    QFile file(config);
    if (!file.open(QIODevice::WriteOnly))
        return 1;
    file.write(R"({"screens": [{"name": "laptop", "x": 0, "y": 0, "width": 1920, "height": 1080,
                                "logicalDpi": 96, "dpr": 1}]})");
    file.close();
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + config.toLocal8Bit());
    qputenv("QT_SCALE_FACTOR", "2");
    QApplication app(argc, argv);
    TestScreenFit test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_screen_fit.moc"
