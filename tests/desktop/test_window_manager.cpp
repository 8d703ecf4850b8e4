// The program on a real X server under a real window manager (the fixture's
// Xvfb and openbox): screens replace each other in the same place, a window
// at the top edge stays on screen, and a double-click acts only once.
// Positions are read from the X server, not from Qt.
#include "shell/navigation.h"
#include "tests/desktop/xsession.h"
#include "tests/screentest.h"

#include <QAction>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QFile>
#include <QMouseEvent>
#include <QProcess>
#include <QRegularExpression>
#include <QStyleHints>

using namespace screentest;
using namespace xsession;
using tarnovel::Screen;

namespace {

QString skipReason; // set by main() when there is no X session

Screen* find(const QString& form) {
    return tarnovel::ScreenRegistry::instance().find(form);
}

QStringList openForms() {
    QStringList open;
    for (const QString& form : tarnovel::ScreenRegistry::instance().forms())
        if (Screen* s = find(form); s && s->isVisible())
            open << form;
    return open;
}

// Records every mouse press as it arrives, before the program sees it. On
// X11 Qt turns the second press of a double-click into a double-click event.
class PressLog : public QObject {
public:
    PressLog() { qApp->installEventFilter(this); }
    ~PressLog() override { qApp->removeEventFilter(this); }
    QStringList windows; // form of the screen each press arrived at

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        const QEvent::Type type = event->type();
        if ((type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick) &&
            watched->isWidgetType())
            windows << static_cast<QWidget*>(watched)->window()->objectName();
        return false;
    }
};

} // namespace

class TestWindowManager : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup() { closeAll(); }

    void roundTripsKeepTheWindowInPlace();
    void windowAtTheTopEdgeStaysOnScreen();
    void doubleClickActsOnce_data();
    void doubleClickActsOnce();
    void windowClassAndNoMaximise();
    void realKeysLandAsTyped();
    void helpOpensOverItsWindow_data();
    void helpOpensOverItsWindow();
};

void TestWindowManager::initTestCase() {
    if (!skipReason.isEmpty())
        QSKIP(qPrintable(skipReason));
    setUp();
}

void TestWindowManager::roundTripsKeepTheWindowInPlace() {
    Screen* home = tarnovel::navigation::start();
    QVERIFY(home);
    const Place start = settle(home);
    QVERIFY2(start.known, "the window manager did not frame the home menu");
    struct Topic {
        const char* button;
        const char* form;
        const char* back;
    };
    const Topic topics[] = {{"Command1", "ich", "Command2"},
                            {"Command31", "qpond_cal", "BackButton"},
                            {"Command33", "water", "Command1"},
                            {"Command29", "air_bubble", "Command1"},
                            {"Command18", "stomach", "Command2"}};
    for (int trip = 0; trip < 50; ++trip) {
        const Topic& t = topics[trip % std::size(topics)];
        const QString form = QString::fromLatin1(t.form);
        press(home, QString::fromLatin1(t.button));
        Screen* topic = find(form);
        QVERIFY(topic);
        Place now = settle(topic, start);
        QVERIFY2(near(now.client, start.client) && near(now.frame, start.frame),
                 qPrintable(QStringLiteral("trip %1, %2: %3, home stood at %4")
                                .arg(trip)
                                .arg(form, show(now), show(start))));
        press(topic, QString::fromLatin1(t.back));
        home = find(QStringLiteral("home"));
        QVERIFY(home);
        now = settle(home, start);
        QVERIFY2(near(now.client, start.client) && near(now.frame, start.frame),
                 qPrintable(QStringLiteral("trip %1, back from %2: %3, home stood at %4")
                                .arg(trip)
                                .arg(form, show(now), show(start))));
    }
}

void TestWindowManager::windowAtTheTopEdgeStaysOnScreen() {
    Screen* home = tarnovel::navigation::start();
    QVERIFY(home);
    const Place first = settle(home);
    QVERIFY(first.known);
    // The frame's top at the screen's top, as a user drags it there. Qt takes
    // move() as the frame's place only once it has heard the frame's extents;
    // before that it would put the client area there.
    QTRY_VERIFY_WITH_TIMEOUT(home->frameGeometry().top() < home->geometry().top(), 3000);
    home->move(first.frame.x(), 0);
    Place top;
    top.client = QPoint(first.client.x(), first.client.y() - first.frame.y());
    top.frame = QPoint(first.frame.x(), 0);
    top.known = true;
    const Place moved = settle(home, top);
    QVERIFY2(near(moved.frame, top.frame), qPrintable(show(moved)));

    press(home, QStringLiteral("Command1"));
    Screen* ich = find(QStringLiteral("ich"));
    QVERIFY(ich);
    Place now = settle(ich, moved);
    QVERIFY2(now.frame.y() >= 0 && near(now.frame, moved.frame) && near(now.client, moved.client),
             qPrintable(show(now) + QStringLiteral(", home stood at ") + show(moved)));
    press(ich, QStringLiteral("Command2"));
    home = find(QStringLiteral("home"));
    QVERIFY(home);
    now = settle(home, moved);
    QVERIFY2(now.frame.y() >= 0 && near(now.frame, moved.frame) && near(now.client, moved.client),
             qPrintable(show(now) + QStringLiteral(", home stood at ") + show(moved)));
}

// Each button has, on the screen it opens, a button under the same point
// that would take the second click.
void TestWindowManager::doubleClickActsOnce_data() {
    QTest::addColumn<QString>("via"); // the home button that leads to from
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("opens");
    QTest::newRow("Stomach Swell") << ""
                                   << "home"
                                   << "Command18"
                                   << "stomach";
    QTest::newRow("Dropsy") << ""
                            << "home"
                            << "Command19"
                            << "dropsy";
    QTest::newRow("Please Beware") << ""
                                   << "home"
                                   << "Command35"
                                   << "beware";
    QTest::newRow("Back! on white spot") << "Command1"
                                         << "ich"
                                         << "Command2"
                                         << "home";
}

void TestWindowManager::doubleClickActsOnce() {
    QFETCH(QString, via);
    QFETCH(QString, from);
    QFETCH(QString, button);
    QFETCH(QString, opens);
    const int interval = QGuiApplication::styleHints()->mouseDoubleClickInterval();
    bool secondClickMet = false;
    QStringList arrivals;
    // The second click must reach the new screen to show anything; on a busy
    // machine the screen may come up too late for a short gap, so the gap
    // grows, always within the double-click interval.
    for (int gap : {interval / 4, interval / 2, interval * 3 / 4}) {
        closeAll();
        Screen* s = tarnovel::navigation::start();
        settle(s);
        if (!via.isEmpty()) {
            press(s, via);
            s = find(from);
            QVERIFY(s);
            settle(s);
        }
        auto* target = s->control<QAbstractButton>(button);
        QVERIFY(target);
        const Place place = placeOf(s);
        QVERIFY(place.known);
        const QPoint at = place.client + target->mapTo(s, target->rect().center());
        runProgram(QStringLiteral("xdotool"),
                   {QStringLiteral("mousemove"), QString::number(at.x()), QString::number(at.y())});
        QTest::qWait(50);

        PressLog presses;
        QProcess click;
        click.start(QStringLiteral("xdotool"),
                    {QStringLiteral("click"), QStringLiteral("--repeat"), QStringLiteral("2"),
                     QStringLiteral("--delay"), QString::number(gap), QStringLiteral("1")});
        QVERIFY(click.waitForStarted());
        QElapsedTimer clock;
        clock.start();
        while (click.state() != QProcess::NotRunning && clock.elapsed() < 10000)
            QTest::qWait(10);
        QTest::qWait(interval + 200);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

        QCOMPARE(openForms(), QStringList{opens});
        QVERIFY2(!presses.windows.isEmpty(), "the click did not arrive");
        QCOMPARE(presses.windows.first(), from);
        arrivals << presses.windows.join(u'+');
        if (presses.windows.size() >= 2 && presses.windows.at(1) == opens) {
            secondClickMet = true;
            break;
        }
    }
    if (!secondClickMet)
        QSKIP(qPrintable(QStringLiteral("the new screen never came up before the second click of a "
                                        "double-click; presses went to %1")
                             .arg(arrivals.join(QStringLiteral(", ")))));
}

// The class names the desktop entry's StartupWMClass; the fixed-size windows
// ask for no maximise function or button.
void TestWindowManager::helpOpensOverItsWindow_data() {
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("form");
    QTest::newRow("about") << "Menuabout"
                           << "about";
    QTest::newRow("dose references") << "mnuReferences"
                                     << "references";
}

// A Help screen opens centred over the home menu it was chosen from, not
// where the window manager would put a window of its own accord.
void TestWindowManager::helpOpensOverItsWindow() {
    QFETCH(QString, item);
    QFETCH(QString, form);
    Screen* home = tarnovel::navigation::start();
    QVERIFY(home);
    const Place at = settle(home);
    QVERIFY(at.known);
    home->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(home));
    home->findChild<QAction*>(item)->trigger();
    Screen* help = find(form);
    QVERIFY(help);
    const Place place = settle(help);
    QVERIFY(place.known);
    const QPoint homeCentre = at.client + QPoint(home->width() / 2, home->height() / 2);
    const QPoint helpCentre = place.client + QPoint(help->width() / 2, help->height() / 2);
    const QPoint off = helpCentre - homeCentre;
    QVERIFY2(std::abs(off.x()) <= 2 && std::abs(off.y()) <= 2,
             qPrintable(QStringLiteral("%1,%2 off centre").arg(off.x()).arg(off.y())));
}

void TestWindowManager::windowClassAndNoMaximise() {
    Screen* home = tarnovel::navigation::start();
    settle(home);
    QFile desktop(QStringLiteral(TARNOVEL_SOURCE_DIR "/packaging/org.example.tarnovel.desktop"));
    QVERIFY(desktop.open(QIODevice::ReadOnly));
    const QRegularExpressionMatch wmClass =
        QRegularExpression(QStringLiteral("^StartupWMClass=(.+)$"), QRegularExpression::MultilineOption)
            .match(QString::fromUtf8(desktop.readAll()));
    QVERIFY2(wmClass.hasMatch(), "the desktop entry has no StartupWMClass");
    const QString classes = xProperty(home, "WM_CLASS");
    QVERIFY2(classes.trimmed().endsWith(QStringLiteral(", \"%1\"").arg(wmClass.captured(1).trimmed())),
             qPrintable(classes));

    press(home, QStringLiteral("Command1"));
    for (Screen* s : {find(QStringLiteral("ich"))}) {
        QVERIFY(s);
        settle(s);
        const QString motif = xProperty(s, "_MOTIF_WM_HINTS");
        const QRegularExpressionMatch m =
            QRegularExpression(QStringLiteral("= (0x[0-9a-f]+), (0x[0-9a-f]+), (0x[0-9a-f]+)")).match(motif);
        QVERIFY2(m.hasMatch(), qPrintable(motif));
        const uint flags = m.captured(1).toUInt(nullptr, 16), functions = m.captured(2).toUInt(nullptr, 16),
                   decorations = m.captured(3).toUInt(nullptr, 16);
        // Motif: functions bit 0x10 and decorations bit 0x40 are maximise;
        // bit 0x1 of either means "all but the ones named".
        QVERIFY2((flags & 1) && !(functions & 0x11), qPrintable(motif));
        QVERIFY2((flags & 2) && !(decorations & 0x41), qPrintable(motif));
        const QString allowed = xProperty(s, "_NET_WM_ALLOWED_ACTIONS");
        QVERIFY2(!allowed.contains(QStringLiteral("MAXIMIZE")), qPrintable(allowed));
    }
}

// Real key presses through the X server into the fish-weight field, which
// starts with "0": each key lands where the cursor is, and Escape on the
// input error box keeps the screen.
void TestWindowManager::realKeysLandAsTyped() {
    Screen* home = tarnovel::navigation::start();
    settle(home);
    press(home, QStringLiteral("Command21")); // Hole in the head
    Screen* s = find(QStringLiteral("hith"));
    QVERIFY(s);
    settle(s);
    choose(s, QStringLiteral("fura"));
    QLineEdit* weight = field(s, QStringLiteral("kg_fish"));
    QVERIFY(weight);
    const Place place = placeOf(s);
    QVERIFY(place.known);
    const QPoint at = place.client + weight->mapTo(s, weight->rect().center());
    const auto xdotool = [](const QStringList& args) { runProgram(QStringLiteral("xdotool"), args); };
    xdotool({QStringLiteral("mousemove"), QString::number(at.x()), QString::number(at.y())});

    struct Typed {
        const char* keys;
        const char* dose;
    };
    for (const Typed& t : {Typed{"12", "840"}, Typed{"0.5", "35"}}) {
        // A press hands focus to the dose: the user clicks back into the weight.
        xdotool({QStringLiteral("click"), QStringLiteral("1")});
        QTRY_VERIFY_WITH_TIMEOUT(weight->hasFocus(), 3000);
        xdotool({QStringLiteral("key"), QStringLiteral("ctrl+a")});
        xdotool({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("50"),
                 QString::fromLatin1(t.keys)});
        xdotool({QStringLiteral("key"), QStringLiteral("Return")});
        QTRY_COMPARE_WITH_TIMEOUT(text(s, QStringLiteral("Text4")), QString::fromLatin1(t.dose), 3000);
        QCOMPARE(weight->text(), QString::fromLatin1(t.keys));
    }

    // An empty weight: the box, then Escape, and nothing has changed.
    xdotool({QStringLiteral("click"), QStringLiteral("1")});
    QTRY_VERIFY_WITH_TIMEOUT(weight->hasFocus(), 3000);
    xdotool({QStringLiteral("key"), QStringLiteral("ctrl+a"), QStringLiteral("BackSpace")});
    QTRY_COMPARE_WITH_TIMEOUT(weight->text(), QString(), 3000);
    const auto before = fieldTexts(s);
    QStringList boxes;
    QTimer escape;
    QObject::connect(&escape, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible() || !box->isActiveWindow())
            return;
        escape.stop();
        boxes << box->objectName();
        runProgram(QStringLiteral("xdotool"), {QStringLiteral("key"), QStringLiteral("Escape")});
    });
    escape.start(50);
    xdotool({QStringLiteral("key"), QStringLiteral("Return")});
    QTRY_COMPARE_WITH_TIMEOUT(boxes, QStringList{QStringLiteral("inputError")}, 5000);
    QTRY_VERIFY_WITH_TIMEOUT(!QApplication::activeModalWidget(), 5000);
    QVERIFY(s->isVisible());
    QCOMPARE(fieldTexts(s), before);
    QTRY_VERIFY_WITH_TIMEOUT(weight->hasFocus(), 3000);
}

// The X display comes from the fixture's state file, before Qt starts.
int main(int argc, char** argv) {
    skipReason = xsession::use();
    QApplication app(argc, argv);
    TestWindowManager test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_window_manager.moc"
