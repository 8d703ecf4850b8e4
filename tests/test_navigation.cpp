// The home menu, how screens open and close, the File menus of all 42
// screens and the rule that ends the program.
#include "tests/screentest.h"

#include "look/twips.h"
#include "shell/navigation.h"
#include "text/texts.h"

#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>

using namespace screentest;
using tarnovel::Screen;
using tarnovel::ScreenRegistry;

namespace {

// Counts the live windows of one form among all top-level widgets. A Screen that reports itself
// closed is left out even while the object still exists, so the count is the number of windows a
// user could still see for that form. oneInstancePerForm uses it to prove that showing a screen
// did not make a second copy.
int windowsNamed(const QString& form) {
    int n = 0;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* s = qobject_cast<Screen*>(w); s && s->form() == form && !s->isClosed())
            ++n;
    return n;
}

// Searches the screen's whole object tree by object name, so an action that sits inside a menu of
// the menu bar is still found. The result is null when no object has that name.
QAction* action(Screen* s, const QString& name) {
    return s->findChild<QAction*>(name);
}

// Pending events are processed before the grab, so queued layout and paint work has run and two
// grabs of equal screens compare equal pixel for pixel. topicButton compares the home menu as
// first opened with the one rebuilt after Back.
QImage look(Screen* s) {
    QApplication::processEvents();
    return s->grab().toImage();
}

// The expected home-menu frame titles start with eleven spaces before the Thai words. frames
// compares this string with the shown title only after withoutJoiners has cleaned the shown one,
// so the Thai literal passed here must not contain those joiners itself.
QString frameTitle(const char* thai) {
    return QString(11, QLatin1Char(' ')) + QString::fromUtf8(thai);
}

} // namespace

// Every test slot opens screens through the screentest helpers. cleanup closes them all
// afterwards, so each slot and each data row starts with no screen open and with a fresh home menu
// from open("home").
class TestNavigation : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup() { closeAll(); }
    void homeAsDesigned();
    void frames_data();
    void frames();
    void topicButton_data();
    void topicButton();
    void backReturnsToItsTopicButton_data();
    void backReturnsToItsTopicButton();
    void oneInstancePerForm();
    void reopenedScreenStartsAfresh();
    void helpScreensStayBeside_data();
    void helpScreensStayBeside();
    void fileMenu_data();
    void fileMenu();
    void helpMenu();
    void endRule_data();
    void endRule();
};

// setUp is called once for the whole run. The print settings below are made before any screen
// exists, so every Print item triggered later in fileMenu sees them.
void TestNavigation::initTestCase() {
    setUp();
    // No print service: every Print item must end in the failure box.
    qputenv("CUPS_SERVER", "/nonexistent/tarnovel-test/cups.sock");
    // LPDEST and PRINTER name a default printer in the environment. Removing them keeps a
    // destination from being picked up that way.
    qunsetenv("LPDEST");
    qunsetenv("PRINTER");
}

// The client size is the designed twips at 15 twips a pixel: 11190 / 15 = 746 and 10110 / 15 =
// 674. The banner and version label are checked at exact pixel positions and texts, the banner's
// trailing space included. The final count of 38 buttons equals the topic buttons Command1 to
// Command38 listed in topicButton_data, so the client may hold no other button of any kind.
void TestNavigation::homeAsDesigned() {
    Screen* home = open("home");
    QCOMPARE(home->windowTitle(), QString("Tarnovel V1.2"));
    QCOMPARE(home->centralWidget()->size(), QSize(746, 674)); // 11190 x 10110 twips
    auto* banner = home->control<QLabel>("Label1");
    QVERIFY(banner);
    QCOMPARE(banner->text(), QString("Tarnovel Program, For Treat Your Fish "));
    QCOMPARE(banner->font().pointSize(), 18);
    QCOMPARE(banner->geometry().topLeft(), QPoint(144, 0));
    auto* version = home->control<QLabel>("Label2");
    QVERIFY(version);
    QCOMPARE(version->text(), QString("Tarnovel Version 1.2"));
    QCOMPARE(version->geometry().topLeft(), QPoint(608, 656));
    QCOMPARE(home->client()->findChildren<QAbstractButton*>().size(), 38);
}

// Each row names a frame, its expected title and its place in twips. frames converts the place
// with toPixels before comparing. At the 15 twips a pixel shown by homeAsDesigned, Frame1's 120,
// 480, 4095 x 4935 becomes 8, 32, 273 x 329.
void TestNavigation::frames_data() {
    QTest::addColumn<QString>("frame");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QRect>("place"); // twips
    QTest::newRow("Frame1") << "Frame1" << frameTitle("โรคที่เกิดจากพยาธิและปรสิตภายนอก")
                            << QRect(120, 480, 4095, 4935);
    QTest::newRow("Frame2") << "Frame2" << frameTitle("โรคที่เกิดจากพยาธิและปรสิตภายใน")
                            << QRect(4320, 480, 3375, 4935);
    QTest::newRow("Frame3") << "Frame3" << frameTitle("โรคที่เกิดจากเชื้อแบคทีเรีย") << QRect(7800, 480, 3255, 4935);
    QTest::newRow("Frame4") << "Frame4" << frameTitle("ปริมาตรน้ำในตู้") << QRect(7800, 5520, 3255, 2775);
    QTest::newRow("Frame5") << "Frame5" << frameTitle("สาระควรรู้") << QRect(120, 8400, 10935, 1335);
    QTest::newRow("Frame6") << "Frame6" << frameTitle("โรคที่เกิดจากปัจจัยอื่น ๆ") << QRect(120, 5520, 4095, 2775);
    QTest::newRow("Frame7") << "Frame7" << frameTitle("ความผิดปกติจากอวัยวะภายใน")
                            << QRect(4320, 5520, 3375, 2775);
}

// For each of the seven home-menu frames this checks the title (joiners ignored), the geometry
// converted from twips, and the icon that goes with the frame.
void TestNavigation::frames() {
    QFETCH(QString, frame);
    QFETCH(QString, title);
    QFETCH(QRect, place);
    Screen* home = open("home");
    auto* box = home->control<QGroupBox>(frame);
    QVERIFY(box);
    QCOMPARE(tarnovel::withoutJoiners(box->title()), title);
    QCOMPARE(box->geometry(), tarnovel::toPixels({place.x(), place.y(), place.width(), place.height()}));
    // The frame's icon sits over the start of its title line.
    QWidget* icon = home->control(QStringLiteral("Image") + frame.right(1));
    QVERIFY(icon);
    QCOMPARE(icon->size(), QSize(32, 32));
    // The icon's top-left, mapped into client coordinates, must be 8 px right of the frame's left
    // edge and 8 px above its top edge. With its 32 x 32 size, the icon runs from 8 px above the
    // frame's top to 24 px below it.
    QCOMPARE(icon->mapTo(home->client(), QPoint(0, 0)), box->pos() + QPoint(8, -8));
}

// Each row gives a home-menu button, the frame that must be its parent, its left and top in twips
// inside that frame, its caption, the form it opens, and the object name of the control on that
// form that goes back home. Rows in a frame step by 720 twips (48 px) down, and the columns step
// across in the same way, such as Frame1's lefts of 360 and 2040.
void TestNavigation::topicButton_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("frame");
    QTest::addColumn<int>("left"); // twips in the frame
    QTest::addColumn<int>("top");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("back");
    QTest::newRow("Command1") << "Command1"
                              << "Frame1" << 360 << 360 << QString::fromUtf8("จุดขาว") << "ich"
                              << "Command2";
    QTest::newRow("Command2") << "Command2"
                              << "Frame1" << 360 << 1080 << QString::fromUtf8("โอโอดีเนียม") << "in_pa1"
                              << "Command2";
    QTest::newRow("Command6") << "Command6"
                              << "Frame1" << 360 << 1800 << QString::fromUtf8("เมือกขุ่น") << "mucus"
                              << "Command2";
    QTest::newRow("Command3") << "Command3"
                              << "Frame1" << 360 << 2520 << QString::fromUtf8("พยาธิเห็บระฆัง") << "hebrakang"
                              << "Command2";
    QTest::newRow("Command5") << "Command5"
                              << "Frame1" << 360 << 3240 << QString::fromUtf8("พยาธิปลิงใส") << "pingsai"
                              << "Command2";
    QTest::newRow("Command8") << "Command8"
                              << "Frame1" << 2040 << 360 << QString::fromUtf8("เห็บปลา") << "hebpla"
                              << "Command2";
    QTest::newRow("Command9") << "Command9"
                              << "Frame1" << 2040 << 1080 << QString::fromUtf8("หมัดปลา") << "madpla"
                              << "Command2";
    QTest::newRow("Command10") << "Command10"
                               << "Frame1" << 2040 << 1800 << QString::fromUtf8("หนอนสมอ") << "nonsamor"
                               << "Command2";
    QTest::newRow("Command4") << "Command4"
                              << "Frame1" << 2040 << 2520 << QString::fromUtf8("ตกเลือดตามซอกเกล็ด") << "blood"
                              << "Command2";
    QTest::newRow("Command7") << "Command7"
                              << "Frame1" << 2040 << 3240 << QString::fromUtf8("เชื้อสปอร์โรซัว") << "cyst"
                              << "Command2";
    QTest::newRow("Command11") << "Command11"
                               << "Frame2" << 840 << 360 << QString::fromUtf8("พยาธิใบไม้") << "parasitbaimai"
                               << "Command1";
    QTest::newRow("Command12") << "Command12"
                               << "Frame2" << 840 << 1080 << QString::fromUtf8("พยาธิตัวกลม") << "parasittaogom"
                               << "Command1";
    QTest::newRow("Command13") << "Command13"
                               << "Frame2" << 840 << 1800 << QString::fromUtf8("พยาธิหัวหนาม")
                               << "parasittoanam"
                               << "Command1";
    QTest::newRow("Command21") << "Command21"
                               << "Frame2" << 840 << 2520 << QString::fromUtf8("Hole In The Head") << "hith"
                               << "Command2";
    QTest::newRow("Command15") << "Command15"
                               << "Frame3" << 720 << 360 << QString::fromUtf8("ตัวด่าง") << "toadan"
                               << "Command2";
    QTest::newRow("Command16") << "Command16"
                               << "Frame3" << 720 << 1080 << QString::fromUtf8("แผลตามลำตัว") << "wound"
                               << "Command2";
    QTest::newRow("Command17") << "Command17"
                               << "Frame3" << 720 << 1800 << QString::fromUtf8("ครีบเปื่อย หางเปื่อย") << "finrot"
                               << "Command2";
    QTest::newRow("Command18") << "Command18"
                               << "Frame3" << 720 << 2520 << QString::fromUtf8("ท้องบวม") << "stomach"
                               << "Command2";
    QTest::newRow("Command19") << "Command19"
                               << "Frame3" << 720 << 3240 << QString::fromUtf8("เกล็ดตั้ง") << "dropsy"
                               << "Command2";
    QTest::newRow("Command20") << "Command20"
                               << "Frame3" << 720 << 3960 << QString::fromUtf8("วัณโรคปลา") << "tb"
                               << "Command2";
    QTest::newRow("Command14") << "Command14"
                               << "Frame4" << 360 << 360 << QString::fromUtf8("คำนวณปริมาตรน้ำในตู้ปลา")
                               << "aquarium_cal"
                               << "BackButton";
    QTest::newRow("Command31") << "Command31"
                               << "Frame4" << 360 << 1080 << QString::fromUtf8("คำนวณปริมาตรน้ำในบ่อสี่เหลี่ยม")
                               << "qpond_cal"
                               << "BackButton";
    QTest::newRow("Command32") << "Command32"
                               << "Frame4" << 360 << 1800 << QString::fromUtf8("คำนวณปริมาตรน้ำในบ่อกลม")
                               << "circle_cal"
                               << "BackButton";
    QTest::newRow("Command33") << "Command33"
                               << "Frame5" << 360 << 360 << QString::fromUtf8("การเตรียมน้ำ") << "water"
                               << "Command1";
    QTest::newRow("Command34") << "Command34"
                               << "Frame5" << 2040 << 360 << QString::fromUtf8("ก่อนการลงปลา") << "setfish"
                               << "Command1";
    QTest::newRow("Command35") << "Command35"
                               << "Frame5" << 3720 << 360 << QString::fromUtf8("ข้อระวังในการใช้ยา") << "beware"
                               << "Command1";
    QTest::newRow("Command36") << "Command36"
                               << "Frame5" << 5400 << 360 << QString::fromUtf8("ระบบกรองชีวภาพ") << "filter"
                               << "Command1";
    QTest::newRow("Command37") << "Command37"
                               << "Frame5" << 7080 << 360 << QString::fromUtf8("การเปลี่ยนถ่ายน้ำ") << "exwater"
                               << "Command1";
    QTest::newRow("Command38") << "Command38"
                               << "Frame5" << 8760 << 360 << QString::fromUtf8("การใส่เกลือ") << "nacl"
                               << "Command1";
    QTest::newRow("Command22") << "Command22"
                               << "Frame6" << 360 << 360 << QString::fromUtf8("ขาดอ๊อกซิเจน") << "oxygen"
                               << "Command1";
    QTest::newRow("Command23") << "Command23"
                               << "Frame6" << 360 << 1080 << QString::fromUtf8("ปริมาณคลอรีนในน้ำ") << "cl"
                               << "Command1";
    QTest::newRow("Command24") << "Command24"
                               << "Frame6" << 360 << 1800 << QString::fromUtf8("กรด - ด่าง") << "ph"
                               << "Command1";
    QTest::newRow("Command25") << "Command25"
                               << "Frame6" << 2040 << 360 << QString::fromUtf8("โลหะหนัก") << "metal"
                               << "Command1";
    QTest::newRow("Command26") << "Command26"
                               << "Frame6" << 2040 << 1080 << QString::fromUtf8("สารพิษ") << "poison"
                               << "Command1";
    QTest::newRow("Command27") << "Command27"
                               << "Frame6" << 2040 << 1800 << QString::fromUtf8("อุณหภูมิ") << "temp"
                               << "Command1";
    QTest::newRow("Command28") << "Command28"
                               << "Frame7" << 840 << 360 << QString::fromUtf8("ไขมันอุดตัน") << "fat"
                               << "Command1";
    QTest::newRow("Command29") << "Command29"
                               << "Frame7" << 840 << 1080 << QString::fromUtf8("ฟองอากาศ") << "air_bubble"
                               << "Command1";
    QTest::newRow("Command30") << "Command30"
                               << "Frame7" << 840 << 1800 << QString::fromUtf8("ขาดวิตามิน") << "vitamin"
                               << "Command1";
}

// This follows one button through a round trip. It checks the button's place and caption, then
// clicks it: the home menu must be destroyed and only the target open. It then presses the
// target's back control: the target must be destroyed and a new home menu must look exactly as the
// first did.
void TestNavigation::topicButton() {
    QFETCH(QString, button);
    QFETCH(QString, frame);
    QFETCH(int, left);
    QFETCH(int, top);
    QFETCH(QString, caption);
    QFETCH(QString, target);
    QFETCH(QString, back);
    QPointer<Screen> home = open("home");
    // This snapshot is taken before anything is clicked or focused. It is the reference the
    // rebuilt home menu must match at the end.
    const QImage atStart = look(home);
    auto* b = home->control<QAbstractButton>(button);
    QVERIFY(b);
    QCOMPARE(tarnovel::withoutJoiners(b->text()), caption);
    QCOMPARE(b->parentWidget()->objectName(), frame);
    // Buttons in Frame4 are 2535 twips wide (169 px) and all others are 1695 (113 px). Every topic
    // button is 735 twips (49 px) high.
    const int width = frame == "Frame4" ? 2535 : 1695;
    QCOMPARE(b->geometry(), tarnovel::toPixels({left, top, width, 735}));

    b->click();
    settle();
    // The QPointer turns null only when the home window object is deleted. A home menu that was
    // merely hidden fails here.
    QVERIFY2(home.isNull(), "the home menu was not closed");
    QCOMPARE(openScreens(), QStringList{target});
    QPointer<Screen> topic = ScreenRegistry::instance().find(target);
    QVERIFY(topic && topic->isVisible());

    press(topic, back);
    settle();
    QVERIFY2(topic.isNull(), "the screen was not closed by Back");
    QCOMPARE(openScreens(), QStringList{"home"});
    // The home menu is looked up again because the old one was destroyed. This window is a
    // different object, built from scratch.
    Screen* fresh = ScreenRegistry::instance().find("home");
    QVERIFY(fresh);
    QCOMPARE(look(fresh), atStart);
}

// Five topics times three ways gives fifteen rows, named "target, way". The topics cover all three
// back-control names used in this file: Command2 for ich and dropsy, BackButton for aquarium_cal,
// and Command1 for water and vitamin.
void TestNavigation::backReturnsToItsTopicButton_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("way");
    const std::tuple<const char*, const char*> topics[] = {{"Command1", "ich"},
                                                           {"Command19", "dropsy"},
                                                           {"Command14", "aquarium_cal"},
                                                           {"Command33", "water"},
                                                           {"Command30", "vitamin"}};
    for (auto [button, target] : topics)
        for (const char* way : {"Back!", "Escape", "Alt+Left"})
            QTest::addRow("%s, %s", target, way) << button << target << way;
}

// Back!, Escape or Alt+Left on a topic screen: the fresh home menu has focus
// on the button the user came from, so the next Tab or Enter goes on there.
void TestNavigation::backReturnsToItsTopicButton() {
    // After going back, the focus widget of the new home menu must be the very button that opened
    // the topic.
    QFETCH(QString, button);
    QFETCH(QString, target);
    QFETCH(QString, way);
    Screen* home = open("home");
    home->control<QAbstractButton>(button)->click();
    settle();
    QPointer<Screen> topic = ScreenRegistry::instance().find(target);
    QVERIFY(topic);
    // The topic window is activated and waited for, so that QApplication::focusWidget lies inside
    // it. Escape and Alt+Left are then sent to that widget and pass through ordinary key handling.
    topic->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(topic));
    QWidget* at = QApplication::focusWidget();
    QVERIFY(at);
    // The key paths send the key to the focused widget. The Back! path presses the same control
    // named in topicButton_data's back column: BackButton for calculators, Command1 for water and
    // vitamin, and Command2 otherwise.
    if (way == "Escape")
        QTest::keyClick(at, Qt::Key_Escape);
    else if (way == "Alt+Left")
        QTest::keyClick(at, Qt::Key_Left, Qt::AltModifier);
    else
        press(topic, target.endsWith("_cal")                    ? "BackButton"
                     : target == "water" || target == "vitamin" ? "Command1"
                                                                : "Command2");
    settle();
    QVERIFY2(topic.isNull(), "the screen was not closed");
    QCOMPARE(openScreens(), QStringList{"home"});
    Screen* fresh = ScreenRegistry::instance().find("home");
    QVERIFY(fresh);
    // focusWidget is read on the new window itself, not on the application, so the check holds
    // even if the window has not yet become active.
    QVERIFY(fresh->focusWidget());
    QCOMPARE(fresh->focusWidget()->objectName(), button);
}

// For all 45 registered forms: obtain must return one instance however often it is called, both
// before and after show. Only one live window of that form may exist. Closing it and letting
// events settle must delete it, and after that find returns null.
void TestNavigation::oneInstancePerForm() {
    auto& registry = ScreenRegistry::instance();
    QCOMPARE(registry.forms().size(), 45);
    for (const QString& form : registry.forms()) {
        // obtain is called here before any window of the form is shown. The QPointer tracks
        // whether closing really deletes the object.
        QPointer<Screen> first = registry.obtain(form);
        QVERIFY2(first, qPrintable(form));
        QCOMPARE(registry.obtain(form), first.data());
        first->show();
        QCOMPARE(registry.obtain(form), first.data());
        QCOMPARE(windowsNamed(form), 1);
        first->close();
        settle();
        QVERIFY2(first.isNull(), qPrintable(form + " lives on after closing"));
        QCOMPARE(registry.find(form), nullptr);
    }
}

// Each screen is opened, used, left by Back, then opened again. Since Back destroys the screen,
// the reopened one must show its designed state, not the earlier input.
void TestNavigation::reopenedScreenStartsAfresh() {
    // A calculator: what was typed and computed is gone after Back.
    press(open("home"), "Command14");
    Screen* s = ScreenRegistry::instance().find("aquarium_cal");
    type(s, "longg", "24");
    type(s, "wide", "12");
    type(s, "high", "16");
    press(s, "GoButton");
    // The result is compared as text, so both the value and its formatting, three decimals here
    // for 24, 12 and 16, are fixed by the test.
    QCOMPARE(text(s, "lit"), QString("73.728"));
    press(s, "BackButton");
    settle();
    press(ScreenRegistry::instance().find("home"), "Command14");
    settle();
    s = ScreenRegistry::instance().find("aquarium_cal");
    QVERIFY(s);
    QCOMPARE(text(s, "longg"), QString());
    // After reopening, the length field is empty while the result field shows "0", not an empty
    // string.
    QCOMPARE(text(s, "lit"), QString("0"));
    press(s, "BackButton");
    settle();

    // A treatment screen: its choices return to their designed state too.
    press(ScreenRegistry::instance().find("home"), "Command1");
    s = ScreenRegistry::instance().find("ich");
    // A width is typed and two choices are moved away from the defaults. After reopening, aquarium
    // and formalin must be the checked buttons again.
    type(s, "wide1_ich", "2");
    choose(s, "qpond");
    choose(s, "mala");
    press(s, "Command2");
    settle();
    press(ScreenRegistry::instance().find("home"), "Command1");
    settle();
    s = ScreenRegistry::instance().find("ich");
    QVERIFY(s);
    QCOMPARE(text(s, "wide1_ich"), QString());
    QVERIFY(s->control<QRadioButton>("aquarium")->isChecked());
    QVERIFY(s->control<QRadioButton>("formalin")->isChecked());
}

// Each row pairs the Help menu item's object name with the form it opens.
void TestNavigation::helpScreensStayBeside_data() {
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("form");
    QTest::newRow("about") << "Menuabout"
                           << "about";
    QTest::newRow("contact") << "Menucontact"
                             << "contact";
    QTest::newRow("update") << "Menuupdate"
                            << "update";
    QTest::newRow("references") << "mnuReferences"
                                << "references";
}

// Help screens open beside the home menu instead of replacing it. This checks that one is centred
// on the home menu, that triggering the item again reuses the same window, and that a round trip
// through a topic screen leaves it open as the same object.
void TestNavigation::helpScreensStayBeside() {
    QFETCH(QString, item);
    QFETCH(QString, form);
    // openScreens is compared after sorting, so the order in which it lists windows does not
    // matter.
    auto sorted = [](QStringList l) {
        l.sort();
        return l;
    };
    Screen* home = open("home");
    // The home menu is moved to a fixed place and made active before the item is triggered, so the
    // help window is centred from a known position.
    home->move(40, 30);
    home->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(home));
    action(home, item)->trigger();
    QCOMPARE(openScreens(), sorted({form, "home"}));
    // Centred over the home menu, where it came from.
    Screen* help = ScreenRegistry::instance().find(form);
    const QPoint off = help->geometry().center() - home->geometry().center();
    // Up to 1 px of total offset is allowed. When the two windows' sizes differ by an odd number,
    // QRect::center rounds, and the centres can differ by one pixel.
    QVERIFY2(off.manhattanLength() <= 1, qPrintable(QString("%1,%2 off centre").arg(off.x()).arg(off.y())));
    // Chosen again: the same window, no second copy.
    action(home, item)->trigger();
    QCOMPARE(ScreenRegistry::instance().find(form), help);
    QCOMPARE(windowsNamed(form), 1);

    // The home menu is replaced by ich and then rebuilt by Back. The help screen must survive both
    // steps as the same object, checked by pointer at the end.
    press(home, "Command1");
    settle();
    QCOMPARE(openScreens(), sorted({form, "ich"}));
    press(ScreenRegistry::instance().find("ich"), "Command2");
    settle();
    QCOMPARE(openScreens(), sorted({form, "home"}));
    QCOMPARE(ScreenRegistry::instance().find(form), help);
}

// There are 42 rows, one per screen with a File menu. Each row gives the window title, the File
// menu's object name, the Print item's name (empty when there is none) and the Exit item's name.
// The names differ between forms and are compared exactly as given here, because the action helper
// finds items by them. The nacl title keeps its trailing space.
void TestNavigation::fileMenu_data() {
    QTest::addColumn<QString>("form");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("menu");
    QTest::addColumn<QString>("print"); // empty: no Print item
    QTest::addColumn<QString>("exit");
    QTest::newRow("home") << "home"
                          << "Tarnovel V1.2"
                          << "Menufile"
                          << "Menuprint"
                          << "menuexit";
    QTest::newRow("aquarium_cal") << "aquarium_cal"
                                  << "Tarnovel V1.2 - Aquarium Calculate"
                                  << "Menufile"
                                  << "menuprt"
                                  << "menuexit";
    QTest::newRow("circle_cal") << "circle_cal"
                                << "Tarnovel V1.2 - Circle Pond Calculate"
                                << "Menufile"
                                << "menuprt"
                                << "menuexit";
    QTest::newRow("qpond_cal") << "qpond_cal"
                               << "Tarnovel V1.2 - Quadrilateral Pond Calculate"
                               << "mfile"
                               << "mprt"
                               << "mexit";
    QTest::newRow("hith") << "hith"
                          << "Tarnovel V1.2 - Hole In The Head (HITH)"
                          << "mfile"
                          << "mprt"
                          << "mexit";
    QTest::newRow("parasittaogom") << "parasittaogom"
                                   << "Tarnovel V1.2 - Circular Parasite"
                                   << "mfile"
                                   << "mprt"
                                   << "mexit";
    QTest::newRow("parasittoanam") << "parasittoanam"
                                   << "Tarnovel V1.2 - Thorn Parasite"
                                   << "mfile"
                                   << "mprt"
                                   << "mexit";
    QTest::newRow("parasitbaimai") << "parasitbaimai"
                                   << "Tarnovel V1.2 - Leaf Parasite"
                                   << "mfile"
                                   << "mprt"
                                   << "mexit";
    QTest::newRow("toadan") << "toadan"
                            << "Tarnovel V1.2 - Body Smudge"
                            << "mfile"
                            << "mprt"
                            << "mexit";
    QTest::newRow("cyst") << "cyst"
                          << "Tarnovel V1.2 - Cyst Under Skin"
                          << "Menufile"
                          << "menuprt"
                          << "menuexit";
    QTest::newRow("temp") << "temp"
                          << "Tarnovel V1.2 - Temperature Deviate"
                          << "mfile"
                          << "mprt"
                          << "mexit";
    QTest::newRow("air_bubble") << "air_bubble"
                                << "Tarnovel V1.2 - Air Bubble"
                                << "Menufile"
                                << "munuprt"
                                << "menuexit";
    QTest::newRow("fat") << "fat"
                         << "Tarnovel V1.2 - Fat Accumulate"
                         << "mfile"
                         << "mprt"
                         << "mexit";
    QTest::newRow("oxygen") << "oxygen"
                            << "Tarnovel V1.2 - Oxygen Lacking"
                            << "mfile"
                            << "mprt"
                            << "mexit";
    QTest::newRow("poison") << "poison"
                            << "Tarnovel V1.2 - Poison"
                            << "mfile"
                            << "mprt"
                            << "mexit";
    QTest::newRow("ph") << "ph"
                        << "Tarnovel V1.2 - PH"
                        << "mfile"
                        << "mptr"
                        << "mexit";
    QTest::newRow("metal") << "metal"
                           << "Tarnovel V1.2 - Strong Metal"
                           << "mfile"
                           << "mprt"
                           << "mexit";
    QTest::newRow("cl") << "cl"
                        << "Tarnovel V1.2 - Chloride"
                        << "Menufile"
                        << "menuprt"
                        << "menuexit";
    QTest::newRow("exwater") << "exwater"
                             << "Tarnovel V1.2 - Rewater"
                             << "mfile"
                             << "mprt"
                             << "mexit";
    QTest::newRow("ich") << "ich"
                         << "Tarnovel V1.2 - White Spot (Ich)"
                         << "mfile"
                         << "mprt"
                         << "mexit";
    QTest::newRow("blood") << "blood"
                           << "Tarnovel V1.2 - External Blood Lacking"
                           << "Menufile"
                           << "menuprt"
                           << "menuexit";
    QTest::newRow("pingsai") << "pingsai"
                             << "Tarnovel V1.2 - Leeches"
                             << "mfile"
                             << "mprt"
                             << "mexit";
    QTest::newRow("finrot") << "finrot"
                            << "Tarnovel V1.2 - Fin Rot"
                            << "mfile"
                            << "mprt"
                            << "mexit";
    QTest::newRow("tb") << "tb"
                        << "Tarnovel V1.2 - T.B. Case Fish"
                        << "mfile"
                        << "mprt"
                        << "mexit";
    QTest::newRow("in_pa1") << "in_pa1"
                            << "Tarnovel V1.2 - Oodinium"
                            << "mfile"
                            << "mprt"
                            << "mexit";
    QTest::newRow("mucus") << "mucus"
                           << "Tarnovel V1.2 - Mucus Turbid"
                           << "mfile"
                           << "mprt"
                           << "mexit";
    QTest::newRow("hebrakang") << "hebrakang"
                               << "Tarnovel V1.2 - Ticks Bell"
                               << "mfile"
                               << "mprt"
                               << "mexit";
    QTest::newRow("hebpla") << "hebpla"
                            << "Tarnovel V1.2 - Fish Ticks"
                            << "mfile"
                            << "mprt"
                            << "mexit";
    QTest::newRow("madpla") << "madpla"
                            << "Tarnovel V1.2 - Fish Cemis"
                            << "mfile"
                            << "mprt"
                            << "mexit";
    QTest::newRow("nonsamor") << "nonsamor"
                              << "Tarnovel V1.2 - Anchor Worm"
                              << "mfile"
                              << "mprt"
                              << "mexit";
    QTest::newRow("wound") << "wound"
                           << "Tarnovel V1.2 - Body Wound"
                           << "mfile"
                           << "mprt"
                           << "mexit";
    QTest::newRow("stomach") << "stomach"
                             << "Tarnovel V1.2 - Stomach Swell"
                             << "mfile"
                             << "mprt"
                             << "mexit";
    QTest::newRow("dropsy") << "dropsy"
                            << "Tarnovel V1.2 - Dropsy"
                            << "Menufile"
                            << "mprt"
                            << "mexit";
    QTest::newRow("vitamin") << "vitamin"
                             << "Tarnovel V1.2 - Vitamin Lacking"
                             << "mfile"
                             << "mprt"
                             << "mexit";
    QTest::newRow("filter") << "filter"
                            << "Tarnovel V1.2 - Biology Filter System"
                            << "mfile"
                            << "mprt"
                            << "mexit";
    QTest::newRow("nacl") << "nacl"
                          << "Tarnovel V1.2 - Sodium Chloride Instruction "
                          << "mfile"
                          << "mprt"
                          << "mexit";
    QTest::newRow("setfish") << "setfish"
                             << "Tarnovel V1.2 - Set A Fish"
                             << "mfile"
                             << "mprt"
                             << "mexit";
    QTest::newRow("water") << "water"
                           << "Tarnovel V1.2 - Water Prepare"
                           << "mfile"
                           << "mprt"
                           << "mexit";
    QTest::newRow("beware") << "beware"
                            << "Tarnovel V1.2 - Please Beware"
                            << "Menufile"
                            << "menuprt"
                            << "menuexit";
    QTest::newRow("about") << "about"
                           << "Tarnovel V1.2 - About Tarnovel"
                           << "Menufile"
                           << ""
                           << "menuexit";
    QTest::newRow("contact") << "contact"
                             << "Tarnovel V1.2 - Contact"
                             << "Menufile"
                             << ""
                             << "menuexit";
    QTest::newRow("update") << "update"
                            << "Tarnovel V1.2 - Update"
                            << "mfile"
                            << ""
                            << "mexit";
}

// Builds the list of expected File items as name=caption in menu order, then compares it with the
// menu's real actions. Where a Print item exists, it is triggered. Exit is checked last.
void TestNavigation::fileMenu() {
    QFETCH(QString, form);
    QFETCH(QString, caption);
    QFETCH(QString, menu);
    QFETCH(QString, print);
    QFETCH(QString, exit);
    // Captions: every screen's items have access keys, P and x.
    const QString printCaption = "&Print";
    const QString exitCaption = "E&xit";
    // The order is: Print if any, then the PDF and copy items that every form has, then a
    // separator on the home menu only, then Exit.
    QStringList expected; // name=caption, in menu order
    if (!print.isEmpty())
        expected << print + "=" + printCaption;
    expected << QString("mnuSavePdf=บันทึกเป็น P&DF…") << QString("mnuCopyResult=คัดลอกผลการคำนวณ (&C)");
    if (form == "home")
        expected << "Menudash=-";
    expected << exit + "=" + exitCaption;

    Screen* s = open(form);
    QCOMPARE(s->windowTitle(), caption);
    // The File menu must be the first action of the menu bar. Its menu object carries the name
    // from the row.
    const QList<QAction*> bar = s->menuBar()->actions();
    QVERIFY(!bar.isEmpty());
    QMenu* file = bar.first()->menu();
    QVERIFY(file);
    QCOMPARE(file->objectName(), menu);
    QCOMPARE(file->title(), QString("&File"));
    QStringList shown;
    for (QAction* a : file->actions())
        shown << a->objectName() + "=" + (a->isSeparator() ? QString("-") : a->text());
    QCOMPARE(shown, expected);

    if (!print.isEmpty()) {
        // Print reaches the printing service (none here) and keeps the screen.
        BoxWatcher boxes;
        action(s, print)->trigger();
        QCOMPARE(boxes.names(), QStringList{"printFailed"});
        QVERIFY(s->isVisible() && !s->isClosed());
    }
    // Exit closes this screen and nothing else.
    Screen* other = open(form == "about" ? "contact" : "about");
    QPointer<Screen> self = s;
    // Exit is followed by settle, so the deferred deletion has happened before the QPointer is
    // tested.
    action(s, exit)->trigger();
    settle();
    QVERIFY(self.isNull());
    QCOMPARE(openScreens(), QStringList{other->form()});
}

// The home menu bar must have exactly three menus: File, then the one named mnuTreatment, then
// Help. The Help items are compared by name and caption in order, including the separator named
// dash2.
void TestNavigation::helpMenu() {
    Screen* home = open("home");
    const QList<QAction*> bar = home->menuBar()->actions();
    QCOMPARE(bar.size(), 3);
    QCOMPARE(bar.at(1)->menu()->objectName(), QString("mnuTreatment"));
    QMenu* help = bar.at(2)->menu();
    QVERIFY(help);
    QCOMPARE(help->objectName(), QString("Menuhelp"));
    QCOMPARE(help->title(), QString("&Help"));
    QStringList shown;
    for (QAction* a : help->actions())
        shown << a->objectName() + "=" + (a->isSeparator() ? QString("-") : a->text());
    QCOMPARE(shown, (QStringList{"Menuabout=&About Tarnovel", "Menucontact=&Contact", "dash2=-",
                                 "Menuupdate=&Update", "mnuReferences=&Dose References"}));
}

// Each row is a script for runChild. Its steps are "press:form:control", "item:form:action",
// "menu:item" (an item triggered from the home menu), "close:form" and "check". The running column
// lists, in order, the "running: " lines the checks must produce. In rows where a check follows
// the closing of the last screen, no line is expected for that check. Back replaces its screen, so
// the program does not end on Back.
void TestNavigation::endRule_data() {
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QStringList>("running"); // what each check sees, in order
    QTest::newRow("exit on a topic screen")
        << QStringList{"press:home:Command14", "item:aquarium_cal:menuexit", "check"} << QStringList{};
    QTest::newRow("exit on a topic screen with contact open") << QStringList{"menu:Menucontact",
                                                                             "press:home:Command14",
                                                                             "item:aquarium_cal:menuexit",
                                                                             "check",
                                                                             "close:contact",
                                                                             "check"}
                                                              << QStringList{"contact"};
    QTest::newRow("close box on the last screen")
        << QStringList{"press:home:Command1", "close:ich", "check"} << QStringList{};
    QTest::newRow("exit on the home menu") << QStringList{"item:home:menuexit", "check"} << QStringList{};
    QTest::newRow("exit on the home menu with about open")
        << QStringList{"menu:Menuabout", "item:home:menuexit", "check", "item:about:menuexit", "check"}
        << QStringList{"about"};
    QTest::newRow("back never ends") << QStringList{"press:home:Command14", "press:aquarium_cal:BackButton",
                                                    "check", "close:home", "check"}
                                     << QStringList{"home"};
}

// The steps run in a separate child run, and its output lines are read back. Only lines starting
// with "running: " are compared with the row. The run must then finish with the line "ended 0" and
// an exit code of 0, whichever way the last screen went.
void TestNavigation::endRule() {
    QFETCH(QStringList, steps);
    QFETCH(QStringList, running);
    const ChildRun run = runChild(steps);
    QCOMPARE(linesStarting(run, "running: "), running);
    QVERIFY2(!run.lines.isEmpty() && run.lines.last() == "ended 0", qPrintable(run.lines.join('\n')));
    QCOMPARE(run.exitCode, 0);
}

QTEST_MAIN(TestNavigation)
#include "test_navigation.moc"
