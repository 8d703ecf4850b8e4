// A screen that replaces another under the pointer drops the rest of the
// double-click that opened it, by the events' own time stamps, and nothing
// else: later clicks and the keyboard act at once.
#include "shell/navigation.h"
#include "tests/screentest.h"

#include <QMouseEvent>
#include <QStyleHints>

using namespace screentest;
using tarnovel::Screen;

namespace {

// One press and release on the button's centre, stamped as the window
// system would stamp them.
void click(QAbstractButton* button, ulong stamp) {
    const QPointF local = QRectF(button->rect()).center();
    const QPointF global = button->mapToGlobal(local);
    QMouseEvent press(QEvent::MouseButtonPress, local, global, Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    press.setTimestamp(stamp);
    QApplication::sendEvent(button, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, local, global, Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    release.setTimestamp(stamp + 5);
    QApplication::sendEvent(button, &release);
}

QAbstractButton* button(Screen* s, const QString& name) {
    return s ? s->control<QAbstractButton>(name) : nullptr;
}

Screen* find(const QString& form) {
    return tarnovel::ScreenRegistry::instance().find(form);
}

} // namespace

class TestClickGuard : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { setUp(); }
    void cleanup() { closeAll(); }
    void secondClick_data();
    void secondClick();
    void keyboardActsAtOnce();
};

void TestClickGuard::secondClick_data() {
    QTest::addColumn<QString>("via");    // home button that leads to the first screen
    QTest::addColumn<QString>("first");  // button clicked first
    QTest::addColumn<QString>("opened"); // the screen it opens
    QTest::addColumn<QString>("second"); // button there under the second click
    QTest::addColumn<int>("after");      // ms after the first click, in double-click intervals / 4
    QTest::addColumn<QString>("left");   // the screen open at the end

    // Stomach Swell's Back! stands where its home button was.
    QTest::newRow("topic, double-click") << ""
                                         << "Command18"
                                         << "stomach"
                                         << "Command2" << 1 << "stomach";
    QTest::newRow("topic, just inside the interval") << ""
                                                     << "Command18"
                                                     << "stomach"
                                                     << "Command2" << 3 << "stomach";
    QTest::newRow("topic, a later click") << ""
                                          << "Command18"
                                          << "stomach"
                                          << "Command2" << 5 << "home";
    QTest::newRow("Back!, double-click") << "Command1"
                                         << "Command2"
                                         << "home"
                                         << "Command19" << 1 << "home";
    QTest::newRow("Back!, a later click") << "Command1"
                                          << "Command2"
                                          << "home"
                                          << "Command19" << 5 << "dropsy";
}

void TestClickGuard::secondClick() {
    QFETCH(QString, via);
    QFETCH(QString, first);
    QFETCH(QString, opened);
    QFETCH(QString, second);
    QFETCH(int, after);
    QFETCH(QString, left);
    const ulong interval = QGuiApplication::styleHints()->mouseDoubleClickInterval();
    static ulong clock = 1000000; // stamps only grow, as a window system's do
    clock += 10 * interval;

    Screen* s = tarnovel::navigation::start();
    if (!via.isEmpty()) {
        click(button(s, via), clock);
        clock += 10 * interval;
        s = find(QStringLiteral("ich"));
    }
    QVERIFY(s);
    const ulong firstStamp = clock;
    click(button(s, first), firstStamp);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    Screen* next = find(opened);
    QVERIFY(next && next->isVisible());
    QVERIFY(button(next, second));
    // Within the interval X11 brings the second press as a double-click
    // event; later it is a press of its own.
    QAbstractButton* target = button(next, second);
    const QPointF local = QRectF(target->rect()).center();
    const QPointF global = target->mapToGlobal(local);
    const ulong stamp = firstStamp + ulong(after * interval / 4);
    const QEvent::Type type = after < 4 ? QEvent::MouseButtonDblClick : QEvent::MouseButtonPress;
    QMouseEvent press(type, local, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    press.setTimestamp(stamp);
    QApplication::sendEvent(target, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, local, global, Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    release.setTimestamp(stamp + 5);
    QApplication::sendEvent(target, &release);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QStringList open;
    for (const QString& form : tarnovel::ScreenRegistry::instance().forms())
        if (Screen* o = find(form); o && o->isVisible())
            open << form;
    QCOMPARE(open, QStringList{left});
}

// Right after a switch by mouse, Space on the new screen's focused button acts.
void TestClickGuard::keyboardActsAtOnce() {
    Screen* home = tarnovel::navigation::start();
    click(button(home, QStringLiteral("Command18")), 5000000);
    Screen* stomach = find(QStringLiteral("stomach"));
    QVERIFY(stomach);
    QAbstractButton* back = button(stomach, QStringLiteral("Command2"));
    QVERIFY(back);
    back->setFocus();
    QTest::keyClick(back, Qt::Key_Space);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!find(QStringLiteral("stomach")));
    QVERIFY(find(QStringLiteral("home")));
}

QTEST_MAIN(TestClickGuard)
#include "test_click_guard.moc"
