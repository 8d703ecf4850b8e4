// The treatment plan window as a keeper uses it: press on a treatment
// screen, open the plan from its button or Ctrl+T, type what the bottle
// says and choose within the advice text's ranges, then read the amounts
// and the dated steps; export the steps as a calendar file that two
// calendar libraries read alike.
#include "tests/screentest.h"

#include "shell/savepdf.h"
#include "treatment/planwindow.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QLabel>
#include <QMenu>
#include <QSettings>
#include <QSpinBox>
#include <QTableWidget>
#include <QTemporaryDir>

using namespace screentest;
using tarnovel::PlanWindow;
using tarnovel::Screen;

namespace {

// The plan window open now, made the active window so keys reach it as a
// person's would.
PlanWindow* openPlan() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* p = qobject_cast<PlanWindow*>(w); p && p->isVisible() && !p->isClosed()) {
            p->activateWindow();
            if (!QTest::qWaitForWindowActive(p))
                return nullptr;
            return p;
        }
    return nullptr;
}

// Select all and type, as into any field.
void typeInto(QWidget* w, const QString& text) {
    w->setFocus();
    QTest::keyClick(w, Qt::Key_A, Qt::ControlModifier);
    keys(w, text);
}

QString label(Screen* s, const char* name) {
    auto* l = s->control<QLabel>(QString::fromLatin1(name));
    return l ? tarnovel::withoutJoiners(l->text()) : QStringLiteral("<no %1>").arg(QLatin1String(name));
}

// "02/03 09:00 | text" per row; a check has "ทั้งวัน" for its time.
QStringList steps(Screen* s) {
    QStringList out;
    auto* t = s->control<QTableWidget>(QStringLiteral("tblSteps"));
    for (int i = 0; t && i < t->rowCount(); ++i)
        out << t->item(i, 2)->text() + " | " + t->item(i, 3)->text();
    return out;
}

} // namespace

class TestPlan : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup() { closeAll(); }
    void onlyAfterAPress();
    void plans_data();
    void plans();
    void remembersTheBottle();
    void keyboardAndNames();
    void calendarFile();

private:
    QTemporaryDir settingsDir_;
};

void TestPlan::initTestCase() {
    // The keeper's answers are remembered in a folder of the test's own.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settingsDir_.path());
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settingsDir_.path());
    setUp();
}

// Nothing to plan before a press has written a drug's figures.
void TestPlan::onlyAfterAPress() {
    Screen* s = open("ich");
    auto* button = s->control<QAbstractButton>(QStringLiteral("cmdPlan"));
    QVERIFY(button);
    QVERIFY(!button->isEnabled());
    auto* menu = s->findChild<QMenu*>(QStringLiteral("mnuTreatment"));
    QVERIFY(menu);
    QCOMPARE(menu->title(), QString("การรักษา"));
    QAction* item = s->findChild<QAction*>(QStringLiteral("mnuPlan"));
    QVERIFY(item && !item->isEnabled());
    QCOMPARE(item->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_T));
    enter(s, "aquarium", {"24", "-1", "16"});
    BoxWatcher boxes(QMessageBox::Retry);
    press(s, "GoButton");
    QVERIFY(!button->isEnabled());
    type(s, "longg_ich", "12");
    press(s, "GoButton");
    QVERIFY(button->isEnabled() && item->isEnabled());
    // The screens without a drug have no plan.
    QVERIFY(!open("tb")->control<QAbstractButton>(QStringLiteral("cmdPlan")));
}

// One row per kind of course: a range chosen, the second reading's open
// repeat, a pond's short bath in its own container, the feed dose, and
// Dipterex with its trichlorfon content. "typing" is done in order in the
// plan window: "name=text" types into a field, a bare name chooses it.
void TestPlan::plans_data() {
    QTest::addColumn<QString>("form");
    QTest::addColumn<QString>("option");
    QTest::addColumn<QString>("container");
    QTest::addColumn<QStringList>("measurements");
    QTest::addColumn<QString>("weight");
    QTest::addColumn<QStringList>("typing");
    QTest::addColumn<QString>("amount");
    QTest::addColumn<QStringList>("steps");
    const QStringList tank{"24", "12", "16"};
    const QString start = "dtStart=020320260900";
    const QString bath = "ตวง Formalin 11.1–14.7 มล. ใส่ลงในน้ำ แช่ปลานาน 1 ชั่วโมง";
    const QString water = "เปลี่ยนน้ำครั้งละ 30–40 % และไม่เกิน 70 % ตามหน้าการเปลี่ยนน้ำของโปรแกรม";
    QStringList five;
    for (int i = 1; i <= 5; ++i)
        five << QString("09:00 | %1 (ครั้งที่ %2 จาก 5)").arg(bath).arg(i) << "10:00 | " + water;
    five << "ทั้งวัน | ตรวจอาการ แล้วตัดสินใจว่าจะรักษาซ้ำหรือไม่ ถ้ายังไม่ดีขึ้น ให้แช่ยาซ้ำจนกว่าปลาจะดีขึ้น";
    const QString back = "10:00 | ย้ายปลาจากภาชนะแยกกลับลงบ่อ แล้วเทน้ำยาในภาชนะแยกทิ้ง การแช่ครั้งต่อไปใช้น้ำใหม่ 50 ลิตร";
    // clang-format off
    QTest::newRow("ich formalin, five days of the 3-5") << "ich" << "formalin" << "aquarium" << tank << ""
        << QStringList{start, "spnCount=5"}
        << "ตวง Formalin 11.1–14.7 มล. (ในน้ำ 150–200 ไมโครลิตร/ลิตร)" << five;
    QTest::newRow("ich formalin, every other day until better") << "ich" << "formalin" << "aquarium" << tank << ""
        << QStringList{start, "optReadingB"}
        << "ตวง Formalin 11.1–14.7 มล. (ในน้ำ 150–200 ไมโครลิตร/ลิตร)"
        << QStringList{"09:00 | " + bath, "10:00 | " + water,
                       "ทั้งวัน | ตรวจอาการ แล้วตัดสินใจว่าจะรักษาซ้ำหรือไม่ ถ้ายังไม่ดีขึ้น ให้แช่ยาวันเว้นวันจนกว่าปลาจะดีขึ้น"};
    QTest::newRow("ich formalin pond, a 50 litre bath") << "ich" << "formalin" << "qpond" << QStringList{"2", "3", "1"} << ""
        << QStringList{start, "txtBathVolume=50", "cboSyringe=1"}
        << "ตวง Formalin 7.5–10 มล. (ในน้ำ 150–200 ไมโครลิตร/ลิตร)"
        << QStringList{"09:00 | แช่ปลาในภาชนะแยกที่มีน้ำ 50 ลิตร ห้ามใส่ยาลงในบ่อ: ตวง Formalin 7.5–10 มล. ใส่ลงในภาชนะแยก แช่ปลานาน 1 ชั่วโมง (ครั้งที่ 1 จาก 3)",
                       back,
                       "09:00 | แช่ปลาในภาชนะแยกที่มีน้ำ 50 ลิตร ห้ามใส่ยาลงในบ่อ: ตวง Formalin 7.5–10 มล. ใส่ลงในภาชนะแยก แช่ปลานาน 1 ชั่วโมง (ครั้งที่ 2 จาก 3)",
                       back,
                       "09:00 | แช่ปลาในภาชนะแยกที่มีน้ำ 50 ลิตร ห้ามใส่ยาลงในบ่อ: ตวง Formalin 7.5–10 มล. ใส่ลงในภาชนะแยก แช่ปลานาน 1 ชั่วโมง (ครั้งที่ 3 จาก 3)",
                       back,
                       "ทั้งวัน | ตรวจอาการ แล้วตัดสินใจว่าจะรักษาซ้ำหรือไม่ ถ้ายังไม่ดีขึ้น ให้แช่ยาซ้ำจนกว่าปลาจะดีขึ้น"};
    QStringList feed;
    for (int i = 1; i <= 7; ++i)
        feed << QString("09:00 | ใช้ Furazolidone 1 เม็ด ผสมในอาหารของวันนี้ ให้ปลาทุกตัวที่ชั่งน้ำหนักไว้กินจนหมด (ครั้งที่ %1 จาก 7)").arg(i);
    feed << "ทั้งวัน | สังเกตอาการปลา";
    QTest::newRow("hith furazolidone in feed, 84 mg tablets") << "hith" << "fura" << "aquarium" << tank << "1.2"
        << QStringList{start, "cboProduct=1", "txtStrength=84"}
        << "ใช้ Furazolidone 1 เม็ด" << feed;
    QTest::newRow("nonsamor dipterex 80 %") << "nonsamor" << "dipterex" << "aquarium" << tank << ""
        << QStringList{start, "txtStrength=80", "cboScale=2"}
        << "ตวงสารละลาย Dipterex ที่ทำไว้ 25.8–36.9 มล. (แทน: ชั่ง Dipterex 25.8–36.9 มิลลิกรัม) (ในน้ำ 0.35–0.5 มก./ลิตร) (ตัวยา 0.28–0.4 มก./ลิตร) ตำราแนะนำตัวยา trichlorfon 0.25–0.5 มก./ลิตร"
        << QStringList{};
    QTest::newRow("nonsamor dipterex weighed on a 0.01 g scale") << "nonsamor" << "dipterex" << "aquarium" << QStringList{"120", "12", "16"} << ""
        << QStringList{start, "txtStrength=80", "cboScale=2"}
        << "ชั่ง Dipterex 0.13–0.18 กรัม (ในน้ำ 0.35–0.5 มก./ลิตร) (ตัวยา 0.28–0.4 มก./ลิตร) ตำราแนะนำตัวยา trichlorfon 0.25–0.5 มก./ลิตร"
        << QStringList{};
    // clang-format on
}

void TestPlan::plans() {
    QFETCH(QString, form);
    QFETCH(QString, option);
    QFETCH(QString, container);
    QFETCH(QStringList, measurements);
    QFETCH(QString, weight);
    QFETCH(QStringList, typing);
    QFETCH(QString, amount);
    QFETCH(QStringList, steps);
    QSettings().clear();
    Screen* s = open(form);
    choose(s, option);
    enter(s, container, measurements);
    if (!weight.isEmpty())
        type(s, "kg_fish", weight);
    press(s, "GoButton");
    // Ctrl+T, as the menu says.
    s->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(s));
    QTest::keyClick(s, Qt::Key_T, Qt::ControlModifier);
    auto* p = openPlan();
    QVERIFY(p);
    QCOMPARE(p->form(), QString("plan"));
    for (const QString& t : typing) {
        const QString name = t.section('=', 0, 0), value = t.section('=', 1);
        QWidget* w = p->control(name);
        QVERIFY2(w && w->isVisibleTo(p), qPrintable(name));
        if (auto* combo = qobject_cast<QComboBox*>(w)) {
            combo->setFocus();
            for (int i = combo->currentIndex(); i < value.toInt(); ++i)
                QTest::keyClick(combo, Qt::Key_Down);
            QCOMPARE(combo->currentIndex(), value.toInt());
        } else if (auto* option = qobject_cast<QRadioButton*>(w)) {
            option->setFocus();
            QTest::keyClick(option, Qt::Key_Space);
            QVERIFY(option->isChecked());
        } else if (auto* edit = qobject_cast<QDateTimeEdit*>(w)) {
            edit->setFocus(Qt::TabFocusReason); // the first section selected, as Tab leaves it
            keys(edit, value);
            QCOMPARE(edit->dateTime(), QDateTime(QDate(2026, 3, 2), QTime(9, 0)));
        } else {
            typeInto(w, value);
        }
    }
    QCOMPARE(label(p, "lblAmount"), amount);
    QVERIFY(!label(p, "lblCaution").isEmpty());
    if (!steps.isEmpty())
        QCOMPARE(::steps(p), steps);
    // The first step starts when the keeper said.
    const auto& first = p->currentPlan().steps.front().start;
    QCOMPARE(QDateTime(QDate(first.year, first.month, first.day), QTime(first.hour, first.minute)),
             QDateTime(QDate(2026, 3, 2), QTime(9, 0)));
    // Nothing on the screen it came from changed.
    QVERIFY(s->isVisible());
}

// The bottle and the measuring tools are asked once and remembered.
void TestPlan::remembersTheBottle() {
    QSettings().clear();
    Screen* s = open("nonsamor");
    choose(s, "dipterex");
    enter(s, "aquarium", {"24", "12", "16"});
    press(s, "GoButton");
    press(s, "cmdPlan");
    PlanWindow* p = openPlan();
    QVERIFY(p);
    typeInto(p->control(QStringLiteral("txtStrength")), "80");
    auto* scale = p->control<QComboBox>(QStringLiteral("cboScale"));
    scale->setFocus();
    QTest::keyClick(scale, Qt::Key_Down);
    const int chosen = scale->currentIndex();
    p->close();
    settle();
    press(s, "cmdPlan");
    p = openPlan();
    QVERIFY(p);
    QCOMPARE(p->control<QLineEdit>(QStringLiteral("txtStrength"))->text(), QString("80"));
    QCOMPARE(p->control<QComboBox>(QStringLiteral("cboScale"))->currentIndex(), chosen);
    QVERIFY(label(p, "lblAmount").contains("(ตัวยา 0.28–0.4 มก./ลิตร)"));
    // A percentage above 100 is no product: said beside the field, and the
    // product's own figure stays without an active ingredient beside it.
    typeInto(p->control(QStringLiteral("txtStrength")), "180");
    QVERIFY(label(p, "lblStrengthUnit").contains("ความแรงนี้ใช้ไม่ได้"));
    QVERIFY(label(p, "lblAmount").contains("25.8–36.9"));
    QVERIFY(!label(p, "lblAmount").contains("ตัวยา 0"));
    p->close();
    settle();
    // Tablets without a strength: nothing to count until one is typed.
    Screen* w = open("wound");
    choose(w, "oxytetra");
    enter(w, "aquarium", {"24", "12", "16"});
    press(w, "GoButton");
    press(w, "cmdPlan");
    p = openPlan();
    auto* product = p->control<QComboBox>(QStringLiteral("cboProduct"));
    product->setFocus();
    QTest::keyClick(product, Qt::Key_Down);
    QTest::keyClick(product, Qt::Key_Down); // capsules
    typeInto(p->control(QStringLiteral("txtStrength")), "abc");
    QCOMPARE(label(p, "lblAmount"), QString("ใส่ความแรงของ Oxytetracycline ที่มี"));
    typeInto(p->control(QStringLiteral("txtStrength")), "250");
    QVERIFY2(label(p, "lblAmount").startsWith("ใช้ Oxytetracycline 3, 4 หรือ 5 แคปซูล"),
             qPrintable(label(p, "lblAmount")));
}

// Every control is reached with Tab and named for a screen reader; the
// window fits a 1024 × 600 screen; Copy puts the steps on the clipboard.
void TestPlan::keyboardAndNames() {
    Screen* s = open("ich");
    enter(s, "qpond", {"2", "3", "1"});
    press(s, "GoButton");
    press(s, "cmdPlan");
    PlanWindow* p = openPlan();
    QVERIFY(p);
    QVERIFY2(p->width() <= 1024 && p->height() <= 560,
             qPrintable(QString("%1x%2").arg(p->width()).arg(p->height())));
    QStringList reached;
    QWidget* first = QApplication::focusWidget();
    QVERIFY(first);
    for (int i = 0; i < 40; ++i) {
        QWidget* w = QApplication::focusWidget();
        if (!w)
            break;
        if (!w->objectName().isEmpty() && !reached.contains(w->objectName()))
            reached << w->objectName();
        QTest::keyClick(w, Qt::Key_Tab);
    }
    for (const char* name : {"cboProduct", "cboScale", "cboSyringe", "txtBathVolume", "dtStart", "spnCount",
                             "optReadingA", "tblSteps", "cmdExportIcs"})
        QVERIFY2(reached.contains(name), qPrintable(reached.join(' ')));
    for (const char* name : {"cboProduct", "txtStrength", "cboScale", "cboSyringe", "txtBathVolume",
                             "dtStart", "spnCount", "tblSteps"})
        QVERIFY2(!p->control(name)->accessibleName().isEmpty(), name);
    typeInto(p->control(QStringLiteral("txtBathVolume")), "50");
    const QString copied = p->summary().toPlainText();
    QVERIFY2(copied.contains("แช่ปลาในภาชนะแยกที่มีน้ำ 50 ลิตร") && copied.contains("☐"), qPrintable(copied));
}

// The exported file: the name offered, the file written whole, a second
// export asked before it replaces the first, and both calendar libraries
// reading every step at its time.
void TestPlan::calendarFile() {
    QSettings().clear();
    Screen* s = open("ich");
    enter(s, "aquarium", {"24", "12", "16"});
    press(s, "GoButton");
    press(s, "cmdPlan");
    PlanWindow* p = openPlan();
    QVERIFY(p);
    auto* start = p->control<QDateTimeEdit>(QStringLiteral("dtStart"));
    start->setFocus(Qt::TabFocusReason);
    keys(start, "020320260900");
    QCOMPARE(start->dateTime(), QDateTime(QDate(2026, 3, 2), QTime(9, 0)));
    QVERIFY2(p->calendarFileName().startsWith("แผนการรักษาโรคจุดขาว 2026-03-02"),
             qPrintable(p->calendarFileName()));
    QVERIFY(p->calendarFileName().endsWith(".ics"));
    QTemporaryDir dir;
    const QString path = dir.filePath(p->calendarFileName());
    QVERIFY(p->exportCalendar(path));
    const QByteArray written = [&] {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }();
    QVERIFY(written.startsWith("BEGIN:VCALENDAR\r\n"));
    {
        BoxWatcher boxes(QMessageBox::No);
        QVERIFY(!p->exportCalendar(path));
        QCOMPARE(boxes.count(), 1);
    }
    int code = -1;
    const QString seen =
        // The system's Python, which has Debian's python3-icalendar and -vobject.
        runProgram(QFile::exists("/usr/bin/python3") ? "/usr/bin/python3" : "python3",
                   {TARNOVEL_SOURCE_DIR "/tests/check_icalendar.py", path}, &code);
    QVERIFY2(code == 0, qPrintable(seen));
    const QStringList lines = seen.split('\n', Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), int(p->currentPlan().steps.size()));
    QVERIFY2(lines[0].endsWith("| 2026-03-02T09:00:00+07:00 | 2026-03-02T10:00:00+07:00 | 1"),
             qPrintable(lines[0]));
    QVERIFY2(lines[5].endsWith("| 2026-03-04T10:00:00+07:00 | - | 1"), qPrintable(lines[5]));
    QVERIFY(QDir(dir.path()).entryList(QDir::Files).size() == 1); // no partial file beside it

    // The page for the tank holds every step with a box to tick, and saves as a PDF.
    QWidget* page = p->page();
    QCOMPARE(page->findChildren<QCheckBox*>().size(), qsizetype(p->currentPlan().steps.size()));
    const QString pdf = dir.filePath("plan.pdf");
    QVERIFY(tarnovel::savePdfFile(page, pdf, "plan", p));
    if (qEnvironmentVariableIsSet("TARNOVEL_KEEP_PLAN_PDF"))
        QFile::copy(pdf, qEnvironmentVariable("TARNOVEL_KEEP_PLAN_PDF"));
}

QTEST_MAIN(TestPlan)
#include "test_plan.moc"
