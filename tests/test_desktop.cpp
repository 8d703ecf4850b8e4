// The program as a desktop window: where screens open, their icon and fixed
// size, the order Tab walks, the menus' access keys, Enter in the error box.
#include "shell/navigation.h"
#include "tests/screentest.h"

#include <QMenu>
#include <QMenuBar>
#include <QScreen>

using namespace screentest;
using tarnovel::Screen;

namespace {

// The widgets Tab visits in the screen's client, in the order it visits them.
QStringList tabOrder(Screen* s) {
    QStringList names;
    QWidget* w = s->client();
    for (int guard = 0; guard < 500; ++guard) {
        w = w->nextInFocusChain();
        if (w == s->client())
            break;
        if (s->client()->isAncestorOf(w) && (w->focusPolicy() & Qt::TabFocus) && w->isEnabled())
            names << w->objectName();
    }
    return names;
}

QStringList forms() {
    return tarnovel::ScreenRegistry::instance().forms();
}

QMenu* openMenuByKey(Screen* s, Qt::Key key) {
    s->activateWindow();
    if (!QTest::qWaitForWindowActive(s))
        return nullptr;
    QTest::keyClick(s, key, Qt::AltModifier);
    for (QMenu* menu : s->menuBar()->findChildren<QMenu*>())
        if (menu->isVisible())
            return menu;
    return nullptr;
}

} // namespace

class TestDesktop : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { setUp(); }
    void cleanup() { closeAll(); }

    void firstHomeMenuIsCentred();
    void nextScreenOpensWhereThePreviousStood_data();
    void nextScreenOpensWhereThePreviousStood();
    void everyScreenHasTheIconAndAFixedSize_data();
    void everyScreenHasTheIconAndAFixedSize();

    void tabFollowsTheScreen_data();
    void tabFollowsTheScreen();
    void treatmentTabOrderReadsBlockByBlock_data();
    void treatmentTabOrderReadsBlockByBlock();
    void homeMenuAccessKeys_data();
    void homeMenuAccessKeys();
    void fileMenuAccessKeyOnEveryScreen_data();
    void fileMenuAccessKeyOnEveryScreen();
    void enterInTheErrorBoxIsRetry_data();
    void enterInTheErrorBoxIsRetry();
};

void TestDesktop::firstHomeMenuIsCentred() {
    Screen* home = tarnovel::navigation::start();
    QVERIFY(home);
    QVERIFY(QTest::qWaitForWindowExposed(home));
    // The window border is only known once the window is shown; it may push
    // the window off centre by its own width.
    const QRect frame = home->frameGeometry(), inner = home->geometry();
    const int slackX = (frame.width() - inner.width()) / 2 + 1,
              slackY = (frame.height() - inner.height()) / 2 + 1;
    const QPoint off = frame.center() - QGuiApplication::primaryScreen()->availableGeometry().center();
    QVERIFY2(std::abs(off.x()) <= slackX && std::abs(off.y()) <= slackY,
             qPrintable(QStringLiteral("home is %1,%2 off centre").arg(off.x()).arg(off.y())));
}

// The topic screen takes the home menu's place, and Back puts a fresh home
// menu where the topic screen was moved to.
void TestDesktop::nextScreenOpensWhereThePreviousStood_data() {
    QTest::addColumn<QString>("topicButton");
    QTest::addColumn<QString>("form");
    QTest::addColumn<QString>("backButton");
    QTest::newRow("treatment") << "Command1"
                               << "ich"
                               << "Command2";
    QTest::newRow("calculator") << "Command31"
                                << "qpond_cal"
                                << "BackButton";
    QTest::newRow("reading page") << "Command33"
                                  << "water"
                                  << "Command1";
    QTest::newRow("short reading page") << "Command29"
                                        << "air_bubble"
                                        << "Command1";
}

void TestDesktop::nextScreenOpensWhereThePreviousStood() {
    QFETCH(QString, topicButton);
    QFETCH(QString, form);
    QFETCH(QString, backButton);
    Screen* home = tarnovel::navigation::start();
    const QPoint homePlace(137, 91);
    home->move(homePlace);
    press(home, topicButton);
    QPointer<Screen> topic = tarnovel::ScreenRegistry::instance().find(form);
    QVERIFY(topic && topic->isVisible());
    QCOMPARE(topic->pos(), homePlace);

    const QPoint topicPlace(211, 64);
    topic->move(topicPlace);
    press(topic, backButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!topic);
    Screen* fresh = tarnovel::ScreenRegistry::instance().find("home");
    QVERIFY(fresh && fresh->isVisible());
    QCOMPARE(fresh->pos(), topicPlace);
}

void TestDesktop::everyScreenHasTheIconAndAFixedSize_data() {
    QTest::addColumn<QString>("form");
    for (const QString& form : forms())
        QTest::newRow(qPrintable(form)) << form;
}

void TestDesktop::everyScreenHasTheIconAndAFixedSize() {
    QFETCH(QString, form);
    Screen* s = open(form);
    QVERIFY(QTest::qWaitForWindowExposed(s));
    // The icon must draw, not merely be set: an SVG icon needs Qt's SVG icon engine.
    QVERIFY(!s->windowIcon().isNull());
    QVERIFY(!s->windowIcon().pixmap(32).isNull());
    QCOMPARE(s->minimumSize(), s->maximumSize());
    QCOMPARE(s->size(), s->minimumSize());
}

// Screens whose definitions list their controls out of reading order: the
// drug options after the container block, the topic buttons column by column.
void TestDesktop::tabFollowsTheScreen_data() {
    QTest::addColumn<QString>("form");
    QTest::addColumn<QStringList>("order");
    QTest::newRow("ich") << "ich"
                         << QStringList{"formalin",    "mala",     "mala_forma", "aquarium", "wide_ich",
                                        "longg_ich",   "high_ich", "qpond",      "cpond",    "cboTank",
                                        "cmdSaveTank", "GoButton", "Command2",   "lit_ich",  "Text1",
                                        "Text5",       "Text2",    "Text3",      "Text4"};
    // Two columns of topic buttons are read row by row.
    QStringList home{"Command1",  "Command8",  "Command2",  "Command9",  "Command6",  "Command10",
                     "Command3",  "Command4",  "Command5",  "Command7",  "Command11", "Command12",
                     "Command13", "Command21", "Command15", "Command16", "Command17", "Command18",
                     "Command19", "Command20", "Command22", "Command25", "Command23", "Command26",
                     "Command24", "Command27", "Command28", "Command29", "Command30", "Command14",
                     "Command31", "Command32", "Command33", "Command34", "Command35", "Command36",
                     "Command37", "Command38"};
    QTest::newRow("home") << "home" << home;
    // The page's text is read before Back!.
    QTest::newRow("reading page") << "water" << QStringList{"Label1", "Command1"};
}

void TestDesktop::tabFollowsTheScreen() {
    QFETCH(QString, form);
    QFETCH(QStringList, order);
    QCOMPARE(tabOrder(open(form)), order);
}

// On every treatment screen, whatever its drugs and dose rows: the drug
// options, the container block row by row, Analyze!, Back!, the volume, then
// the dose fields as their rows read. Tab passes only through the fields of
// the chosen container (aquarium at start).
void TestDesktop::treatmentTabOrderReadsBlockByBlock_data() {
    QTest::addColumn<QString>("form");
    for (const QString& form : forms()) {
        Screen* s = open(form);
        if (s->control("Frame4") && s->control("lit_ich"))
            QTest::newRow(qPrintable(form)) << form;
        closeAll();
    }
}

void TestDesktop::treatmentTabOrderReadsBlockByBlock() {
    QFETCH(QString, form);
    Screen* s = open(form);
    const QStringList order = tabOrder(s);
    const QStringList container{"aquarium", "wide_ich", "longg_ich", "high_ich", "qpond", "cpond"};
    const qsizetype first = order.indexOf("aquarium");
    QVERIFY(first >= 0);
    const QStringList afterContainer{"cboTank", "cmdSaveTank", "GoButton", "Command2", "lit_ich"};
    QCOMPARE(order.mid(first, container.size() + afterContainer.size()), container + afterContainer);

    // Everything before the container block is a drug option of the drug frame.
    QWidget* drugFrame = s->control("Frame2");
    for (const QString& name : order.mid(0, first))
        QVERIFY2(drugFrame->isAncestorOf(s->control(name)),
                 qPrintable(name + " comes before the container block"));

    // After the volume come the advice frame's fields, top row first, each row left to right.
    QWidget* advice = s->control("Frame6");
    QPoint last(-1, -1);
    for (const QString& name : order.mid(first + container.size() + afterContainer.size())) {
        QWidget* w = s->control(name);
        QVERIFY2(advice->isAncestorOf(w), qPrintable(name + " after the volume is not a dose field"));
        const QPoint at = w->mapTo(advice, QPoint(0, w->height() / 2));
        const bool sameRow = std::abs(at.y() - last.y()) < w->height() / 2;
        QVERIFY2(sameRow ? at.x() > last.x() : at.y() > last.y(),
                 qPrintable(name + " is out of reading order"));
        last = at;
    }
}

void TestDesktop::homeMenuAccessKeys_data() {
    QTest::addColumn<int>("menuKey");
    QTest::addColumn<QString>("menu");
    QTest::addColumn<int>("itemKey");
    QTest::addColumn<QString>("opens"); // form that opens; empty: the home menu closes
    QTest::newRow("Help > About") << int(Qt::Key_H) << "Menuhelp" << int(Qt::Key_A) << "about";
    QTest::newRow("Help > Contact") << int(Qt::Key_H) << "Menuhelp" << int(Qt::Key_C) << "contact";
    QTest::newRow("Help > Update") << int(Qt::Key_H) << "Menuhelp" << int(Qt::Key_U) << "update";
    QTest::newRow("Help > Dose References") << int(Qt::Key_H) << "Menuhelp" << int(Qt::Key_D) << "references";
    QTest::newRow("File > Exit") << int(Qt::Key_F) << "Menufile" << int(Qt::Key_X) << "";
}

void TestDesktop::homeMenuAccessKeys() {
    QFETCH(int, menuKey);
    QFETCH(QString, menu);
    QFETCH(int, itemKey);
    QFETCH(QString, opens);
    QPointer<Screen> home = tarnovel::navigation::start();
    QMenu* shown = openMenuByKey(home, Qt::Key(menuKey));
    QVERIFY2(shown, "Alt and the access key open no menu");
    QCOMPARE(shown->objectName(), menu);
    QTest::keyClick(shown, Qt::Key(itemKey));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    if (opens.isEmpty()) {
        QVERIFY(!home);
    } else {
        Screen* opened = tarnovel::ScreenRegistry::instance().find(opens);
        QVERIFY(opened && opened->isVisible());
        QVERIFY(home && home->isVisible());
    }
}

// The home menu's Print carries an access key too; it is not pressed here,
// since printing needs a printer.
void TestDesktop::fileMenuAccessKeyOnEveryScreen_data() {
    QTest::addColumn<QString>("form");
    for (const QString& form : forms())
        QTest::newRow(qPrintable(form)) << form;
}

void TestDesktop::fileMenuAccessKeyOnEveryScreen() {
    QFETCH(QString, form);
    Screen* s = open(form);
    QMenu* shown = openMenuByKey(s, Qt::Key_F);
    QVERIFY2(shown, "Alt+F opens no menu");
    QCOMPARE(shown->title(), QString("&File"));
    if (form == "home")
        QCOMPARE(QKeySequence::mnemonic(shown->actions().first()->text()), QKeySequence(Qt::ALT | Qt::Key_P));
    shown->close();
}

// Enter answers the input error box with its default button, Retry: the
// screen stays as it was. (Cancel would end the program.)
void TestDesktop::enterInTheErrorBoxIsRetry_data() {
    QTest::addColumn<QString>("form");
    QTest::addColumn<QString>("enterIn");
    QTest::addColumn<QString>("resultField");
    QTest::newRow("calculator") << "aquarium_cal"
                                << "wide"
                                << "lit";
    QTest::newRow("treatment") << "ich"
                               << "high_ich"
                               << "lit_ich";
}

void TestDesktop::enterInTheErrorBoxIsRetry() {
    QFETCH(QString, form);
    QFETCH(QString, enterIn);
    QFETCH(QString, resultField);
    QPointer<Screen> s = open(form);
    type(s, enterIn, "0");
    QStringList seen;
    QTimer answer;
    QObject::connect(&answer, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible())
            return;
        seen << box->windowTitle();
        // The key goes where the user's would: the button that has the focus.
        QWidget* target = box->focusWidget() ? box->focusWidget() : box;
        QTest::keyClick(target, Qt::Key_Return);
        if (box->isVisible()) // Enter did nothing; do not leave the test hanging
            box->reject();
    });
    answer.start(10);
    QTest::keyClick(field(s, enterIn), Qt::Key_Return);
    answer.stop();
    QCOMPARE(seen, QStringList{"Your Information Error"});
    QVERIFY2(s && s->isVisible(), "Enter in the error box ended the program");
    QCOMPARE(text(s, enterIn), QString("0"));
    QCOMPARE(text(s, resultField), QString("0"));
}

QTEST_MAIN(TestDesktop)
#include "test_desktop.moc"
