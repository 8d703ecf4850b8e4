// The treatment plan window as a keeper uses it: press on a treatment
// screen, open the plan from its button or Ctrl+T, type what the bottle
// says and choose within the advice text's ranges, then read the amounts
// and the dated steps; export the steps as a calendar file that two
// calendar libraries read alike; start the course for a saved tank and see
// the tank's warnings.
#include "tests/screentest.h"

#include "page/savepdf.h"
#include "shell/settings.h"
#include "storage/store.h"
#include "treatment/planwindow.h"

#include <QAbstractItemModelTester>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QLabel>
#include <QMenu>
#include <QSettings>
#include <QSpinBox>
#include <QTableView>
#include <QTemporaryDir>
#include <QTreeView>
#include <unistd.h>

using namespace screentest;
using tarnovel::PlanWindow;
using tarnovel::Screen;
using tarnovel::storage::Store;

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
    auto* t = s->control<QTableView>(QStringLiteral("tblSteps"));
    const QAbstractItemModel* m = t ? t->model() : nullptr;
    for (int i = 0; m && i < m->rowCount(); ++i)
        out << m->index(i, 2).data().toString() + " | " + m->index(i, 3).data().toString();
    return out;
}

// The start typed as "ddMMyyyyHHmm" from the first section, as Tab leaves it.
void typeStart(Screen* p, const QString& typed) {
    auto* edit = p->control<QDateTimeEdit>(QStringLiteral("dtStart"));
    edit->setFocus(Qt::TabFocusReason);
    keys(edit, typed);
}

// The tank named chosen in the plan's box with the arrow keys.
bool chooseTank(Screen* p, const QString& name) {
    p->activateWindow();
    if (!QTest::qWaitForWindowActive(p))
        return false;
    auto* box = p->control<QComboBox>(QStringLiteral("cboTank"));
    box->setFocus(Qt::TabFocusReason); // reads the saved tanks
    QApplication::processEvents();
    QTest::keyClick(box, Qt::Key_Home);
    for (int i = 0; i < box->count() && box->currentText() != name; ++i)
        QTest::keyClick(box, Qt::Key_Down);
    return box->currentText() == name;
}

// No tanks and no log, for a test that starts from none.
void emptyStore() {
    std::vector<tarnovel::storage::Tank> tanks;
    QVERIFY(Store::user().tanks(tanks).ok());
    for (const auto& t : tanks)
        QVERIFY(Store::user().deleteTank(t.id).ok());
    std::vector<tarnovel::storage::Treatment> log;
    QVERIFY(Store::user().treatments(log).ok());
    for (const auto& t : log)
        QVERIFY(Store::user().deleteTreatment(t.id).ok());
}

// A tank from words: "pond", "30C", "shrimp", "scaleless", "plants", "carbon", "uv".
tarnovel::storage::Tank fixtureTank(const QString& name, const QString& conditions) {
    tarnovel::storage::Tank t;
    t.name = name;
    t.measurements = {"24", "12", "16"};
    for (const QString& w : conditions.split(' ', Qt::SkipEmptyParts)) {
        if (w == "pond") {
            t.kind = tarnovel::ContainerKind::SquarePond;
            t.measurements = {"2", "3", "1"};
        } else if (w.endsWith('C')) {
            t.conditions.temperature = w.chopped(1).toDouble();
        } else {
            t.conditions.shrimpOrSnails |= w == "shrimp";
            t.conditions.scaleless |= w == "scaleless";
            t.conditions.livePlants |= w == "plants";
            t.conditions.activatedCarbon |= w == "carbon";
            t.conditions.uvOrOzone |= w == "uv";
        }
    }
    return t;
}

// The plan window after a press of the screen's option on the tank's measurements.
PlanWindow* planFor(const QString& form, const QString& option, const tarnovel::storage::Tank& tank) {
    Screen* s = open(form);
    if (!s)
        return nullptr;
    choose(s, option);
    enter(s, tank.kind == tarnovel::ContainerKind::Aquarium ? "aquarium" : "qpond", tank.measurements);
    press(s, "GoButton");
    press(s, "cmdPlan");
    return openPlan();
}

// The warnings as a screen reader is given them, one a line, without the pond's caution.
QStringList warningLines(Screen* p) {
    QStringList out;
    auto* l = p->control<QLabel>(QStringLiteral("lblWarnings"));
    if (!l->isVisibleTo(p))
        return out;
    for (const QString& line : l->accessibleDescription().split('\n'))
        if (line.startsWith("ห้ามใช้: ") || line.startsWith("ระวัง: "))
            out << line;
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
    void settingsInTheProgramsOwnFolder();
    void keyboardAndNames();
    void stepsTickedAndRead();
    void calendarFile();
    void warnings_data();
    void warnings();
    void startedInTheLog();
    void theScreensTank();
    void startOnAReadOnlyFolder();

private:
    QTemporaryDir settingsDir_, dataDir_;
};

void TestPlan::initTestCase() {
    // The keeper's answers are remembered in a folder of the test's own.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settingsDir_.path());
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settingsDir_.path());
    // The tanks and the log in a folder of this run's own too.
    qputenv("XDG_DATA_HOME", dataDir_.path().toLocal8Bit());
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
        << "ตวง Formalin 7.5–10 มล. (ในน้ำ 150–200 ไมโครลิตร/ลิตร) ใส่ในน้ำ 50 ลิตรของภาชนะแยก"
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
    tarnovel::ProgramSettings().clear();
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
        } else if (auto* reading = qobject_cast<QRadioButton*>(w)) {
            reading->setFocus();
            QTest::keyClick(reading, Qt::Key_Space);
            QVERIFY(reading->isChecked());
        } else if (auto* edit = qobject_cast<QDateTimeEdit*>(w)) {
            edit->setFocus(Qt::TabFocusReason); // the first section selected, as Tab leaves it
            keys(edit, value);
            QCOMPARE(edit->dateTime(), QDateTime(QDate(2026, 3, 2), QTime(9, 0)));
        } else {
            typeInto(w, value);
        }
    }
    QCOMPARE(label(p, "lblAmount"), amount);
    // The caution speaks of the plan's range, not of a screen's first field.
    QVERIFY(!label(p, "lblCaution").isEmpty());
    QVERIFY(!label(p, "lblCaution").contains("ช่องแรก"));
    // A pond's bath is dosed for its container here: no asking to work it out again.
    const QString warned = p->findChild<QLabel*>("lblWarnings")->accessibleDescription();
    QVERIFY2(!warned.contains("คำนวณยาใหม่"), qPrintable(warned));
    QCOMPARE(warned.contains("ห้ามเทยาลงบ่อ"), container == "qpond");
    if (!steps.isEmpty())
        QCOMPARE(::steps(p), steps);
    // The first step starts when the keeper said.
    const auto& first = p->currentPlan().steps.front().start;
    QCOMPARE(QDateTime(QDate(first.year, first.month, first.day), QTime(first.hour, first.minute)),
             QDateTime(QDate(2026, 3, 2), QTime(9, 0)));
    // Nothing on the screen it came from changed.
    QVERIFY(s->isVisible());
}

namespace {

// Dipterex pressed on nonsamor for a 24 × 12 × 16 in aquarium, and its plan opened.
PlanWindow* dipterexPlan(Screen*& s) {
    s = open("nonsamor");
    choose(s, "dipterex");
    enter(s, "aquarium", {"24", "12", "16"});
    press(s, "GoButton");
    press(s, "cmdPlan");
    return openPlan();
}

// White spot's plan for the same aquarium and its first drug, nothing remembered.
PlanWindow* ichPlan() {
    tarnovel::ProgramSettings().clear();
    Screen* s = open("ich");
    enter(s, "aquarium", {"24", "12", "16"});
    press(s, "GoButton");
    press(s, "cmdPlan");
    return openPlan();
}

} // namespace

// The bottle and the measuring tools are asked once and remembered.
void TestPlan::remembersTheBottle() {
    tarnovel::ProgramSettings().clear();
    Screen* s = nullptr;
    PlanWindow* p = dipterexPlan(s);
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

// Kept in Tarnovel/Tarnovel.conf; what the program kept under Qt's stand-in
// organisation before is taken over once, and that file is left as it was.
void TestPlan::settingsInTheProgramsOwnFolder() {
    const QDir folder(settingsDir_.path());
    const QString before = folder.filePath(QStringLiteral("Unknown Organization/Tarnovel.conf"));
    const QString now = folder.filePath(QStringLiteral("Tarnovel/Tarnovel.conf"));
    QFile::remove(now);
    {
        QSettings old(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Unknown Organization"),
                      QStringLiteral("Tarnovel"));
        old.setValue(QStringLiteral("plan/scale"), 3);
    }
    QVERIFY(QFile::exists(before));
    Screen* s = nullptr;
    PlanWindow* p = dipterexPlan(s);
    QVERIFY(p);
    auto* scale = p->control<QComboBox>(QStringLiteral("cboScale"));
    QCOMPARE(scale->currentIndex(), 3);
    QVERIFY(QFile::exists(now));
    scale->setFocus();
    QTest::keyClick(scale, Qt::Key_Up);
    QCOMPARE(tarnovel::ProgramSettings().value(QStringLiteral("plan/scale")).toInt(), 2);
    QCOMPARE(QSettings(before, QSettings::IniFormat).value(QStringLiteral("plan/scale")).toInt(), 3);
    QVERIFY(QFile::remove(before));
    tarnovel::ProgramSettings().clear();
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
                             "optReadingA", "tblSteps", "cboTank", "cmdStart", "cmdExportIcs", "lblWarnings"})
        QVERIFY2(reached.contains(name), qPrintable(reached.join(' ')));
    for (const char* name : {"cboProduct", "txtStrength", "cboScale", "cboSyringe", "txtBathVolume",
                             "dtStart", "spnCount", "tblSteps", "cboTank", "lblWarnings"})
        QVERIFY2(!p->control(name)->accessibleName().isEmpty(), name);
    typeInto(p->control(QStringLiteral("txtBathVolume")), "50");
    const QString copied = p->summary().toPlainText();
    QVERIFY2(copied.contains("แช่ปลาในภาชนะแยกที่มีน้ำ 50 ลิตร") && copied.contains("☐"), qPrintable(copied));
}

// A step's box ticks from the keyboard, a screen reader hears the row as
// one sentence, and a course made again, with more or fewer steps, starts
// unticked; the model stays consistent through it all.
void TestPlan::stepsTickedAndRead() {
    PlanWindow* p = ichPlan();
    QVERIFY(p);
    auto* table = p->control<QTableView>(QStringLiteral("tblSteps"));
    QAbstractItemModel* model = table->model();
    QAbstractItemModelTester tester(model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    const int before = model->rowCount();
    QVERIFY(before > 1);
    const QModelIndex tick = model->index(1, 0);
    QCOMPARE(tick.data(Qt::AccessibleTextRole).toString(), model->index(1, 1).data().toString() + ' ' +
                                                               model->index(1, 2).data().toString() + ' ' +
                                                               model->index(1, 3).data().toString());
    QVERIFY(!(model->flags(model->index(1, 3)) & Qt::ItemIsEditable));

    table->setFocus(Qt::TabFocusReason);
    table->setCurrentIndex(tick);
    QTest::keyClick(table, Qt::Key_Space);
    QCOMPARE(tick.data(Qt::CheckStateRole).toInt(), int(Qt::Checked));
    QCOMPARE(model->index(0, 0).data(Qt::CheckStateRole).toInt(), int(Qt::Unchecked));
    QTest::keyClick(table, Qt::Key_Space);
    QCOMPARE(tick.data(Qt::CheckStateRole).toInt(), int(Qt::Unchecked));

    // Another count of doses: other rows, each unticked.
    QTest::keyClick(table, Qt::Key_Space);
    auto* count = p->control<QSpinBox>(QStringLiteral("spnCount"));
    QVERIFY(count && count->isVisible() && count->maximum() > count->minimum());
    count->setFocus(Qt::TabFocusReason);
    const bool up = count->value() < count->maximum();
    QTest::keyClick(count, up ? Qt::Key_Up : Qt::Key_Down);
    QVERIFY(up ? model->rowCount() > before : model->rowCount() < before);
    for (int i = 0; i < model->rowCount(); ++i)
        QCOMPARE(model->index(i, 0).data(Qt::CheckStateRole).toInt(), int(Qt::Unchecked));
    QCOMPARE(steps(p).size(), model->rowCount());
}

// The exported file: the name offered, the file written whole, a second
// export asked before it replaces the first, and both calendar libraries
// reading every step at its time.
void TestPlan::calendarFile() {
    PlanWindow* p = ichPlan();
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

// The tank's warnings through the window: from its log (a course started
// here, then another drug planned for the same tank) and from its
// conditions. "given" starts that screen's option for the tank on
// 2 March 2026 first; each expected line is "start|end" of what a screen
// reader is given; "later" is after the start is moved to 30 March.
void TestPlan::warnings_data() {
    QTest::addColumn<QString>("form");
    QTest::addColumn<QString>("option");
    QTest::addColumn<QString>("conditions");
    QTest::addColumn<QString>("given");
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<QStringList>("later");
    const QString conflict = "ห้ามใช้: ห้ามใช้ด่างทับทิมกับฟอร์มาลินภายใน 4 วันของกันและกัน|(ที่มา: K1, KMnO4 labels)";
    const QString shrimp = "ห้ามใช้: ห้ามใช้ดิพเทอเร็กซ์ (ไตรคลอร์ฟอน) ในที่ที่มีกุ้งหรือหอย|(ที่มา: K3, EHC 132)";
    const QString scaleless = "ระวัง: ปลาไม่มีเกล็ด: ใช้มาลาไคต์กรีนเพียงครึ่งขนาด|(ที่มา: API)";
    const QString warmPond = "ห้ามใช้: ห้ามใส่ฟอร์มาลินในบ่อที่น้ำอุ่นกว่า 27 °C|(ที่มา: F2)";
    const QString warmBath = "ระวัง: น้ำอุ่นกว่า 21 °C: แช่ฟอร์มาลิน 1 ชั่วโมงไม่เกินตัวเลขต่ำของหน้าจอ|(ที่มา: F1)";
    const QString carbon = "ระวัง: ระหว่างแช่ยา ให้เอาถ่านกัมมันต์ออกจากเครื่องกรอง|(ที่มา: labels)";
    // clang-format off
    QTest::newRow("permanganate two days after formalin was started") << "mucus" << "kmno" << "" << "ich:formalin"
        << QStringList{conflict} << QStringList{};
    QTest::newRow("dipterex with shrimp") << "nonsamor" << "dipterex" << "shrimp" << ""
        << QStringList{shrimp} << QStringList{shrimp};
    QTest::newRow("malachite green, scaleless fish") << "ich" << "mala" << "scaleless" << ""
        << QStringList{scaleless} << QStringList{scaleless};
    QTest::newRow("formalin in a pond at 30 C") << "ich" << "formalin" << "pond 30C" << ""
        << QStringList{warmPond, warmBath} << QStringList{warmPond, warmBath};
    QTest::newRow("formalin with carbon and UV") << "ich" << "formalin" << "carbon uv" << ""
        << QStringList{carbon} << QStringList{carbon};
    QTest::newRow("nothing to warn of") << "ich" << "formalin" << "" << ""
        << QStringList{} << QStringList{};
    // clang-format on
}

void TestPlan::warnings() {
    QFETCH(QString, form);
    QFETCH(QString, option);
    QFETCH(QString, conditions);
    QFETCH(QString, given);
    QFETCH(QStringList, expected);
    QFETCH(QStringList, later);
    tarnovel::ProgramSettings().clear();
    emptyStore();
    tarnovel::storage::Tank tank = fixtureTank("ตู้ทดลอง", conditions);
    QVERIFY(Store::user().addTank(tank).ok());
    if (!given.isEmpty()) {
        PlanWindow* g = planFor(given.section(':', 0, 0), given.section(':', 1), tank);
        QVERIFY(g);
        typeStart(g, "020320260900");
        QVERIFY(chooseTank(g, tank.name));
        press(g, "cmdStart");
        closeAll();
    }
    PlanWindow* p = planFor(form, option, tank);
    QVERIFY(p);
    typeStart(p, "040320260900");
    const QString amount = label(p, "lblAmount");
    const QStringList before = steps(p);
    QVERIFY(warningLines(p).isEmpty()); // no tank chosen yet
    QVERIFY(chooseTank(p, tank.name));
    auto compareLines = [p](const QStringList& want) {
        const QStringList lines = warningLines(p);
        QCOMPARE(lines.size(), want.size());
        for (int i = 0; i < want.size(); ++i)
            QVERIFY2(lines[i].startsWith(want[i].section('|', 0, 0)) &&
                         lines[i].endsWith(want[i].section('|', 1)),
                     qPrintable(lines[i]));
    };
    compareLines(expected);
    // Shown in red or amber, the level in words too; a warning changes no figure.
    auto* shown = p->control<QLabel>(QStringLiteral("lblWarnings"));
    for (const QString& w : expected) {
        QVERIFY(shown->text().contains(w.startsWith("ห้ามใช้") ? "#b00000" : "#8a4b00"));
        QVERIFY(shown->text().contains(w.section(':', 0, 0)));
    }
    QCOMPARE(label(p, "lblAmount"), amount);
    QCOMPARE(steps(p), before);
    typeStart(p, "300320260900");
    compareLines(later);
}

// Start: without a tank the keeper is asked to choose or save one; with one
// the plan is in the log with its steps, which the log window shows and
// where a step is ticked.
void TestPlan::startedInTheLog() {
    tarnovel::ProgramSettings().clear();
    emptyStore();
    const tarnovel::storage::Tank tank = [] {
        auto t = fixtureTank("ตู้ \"หน้าบ้าน\", ซ้าย", "");
        Store::user().addTank(t);
        return t;
    }();
    QVERIFY(tank.id);
    PlanWindow* p = planFor("ich", "formalin", tank);
    QVERIFY(p);
    typeStart(p, "020320260900");
    {
        BoxWatcher boxes(QMessageBox::Ok);
        press(p, "cmdStart");
        QCOMPARE(boxes.names(), QStringList{"startNeedsTank"});
        const QString text = boxes.texts().value(0);
        QVERIFY2(text.indexOf("เลือก") >= 0 && text.indexOf("เลือก") < text.indexOf("Choose"),
                 qPrintable(text));
    }
    QCOMPARE(p->focusWidget(), p->control(QStringLiteral("cboTank")));
    std::vector<tarnovel::storage::Treatment> log;
    QVERIFY(Store::user().treatments(log).ok());
    QVERIFY(log.empty());

    QVERIFY(chooseTank(p, tank.name));
    press(p, "cmdStart");
    QVERIFY(Store::user().treatments(log).ok());
    QCOMPARE(log.size(), size_t(1));
    const auto& entry = log[0];
    QCOMPARE(entry.tankId, tank.id);
    QCOMPARE(entry.screen, QString("ich"));
    QCOMPARE(entry.drug, QString("formalin"));
    QCOMPARE(entry.started, QDateTime(QDate(2026, 3, 2), QTime(9, 0)));
    QCOMPARE(entry.figures.size(), 2);
    QCOMPARE(entry.steps.size(), p->currentPlan().steps.size());
    QCOMPARE(entry.steps[0].action, QString::fromStdString(p->currentPlan().steps[0].text));
    QCOMPARE(entry.steps[0].due, QDateTime(QDate(2026, 3, 2), QTime(9, 0)));
    QVERIFY(entry.steps[0].dose && !entry.steps[1].dose); // a bath, then a water change

    // The log window beside it shows the entry under the tank.
    Screen* logScreen = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* s = qobject_cast<Screen*>(w); s && s->form() == "log" && s->isVisible())
            logScreen = s;
    QVERIFY(logScreen);
    auto* tree = logScreen->control<QTreeView>(QStringLiteral("tblLog"));
    const QAbstractItemModel* model = tree->model();
    QCOMPARE(model->rowCount(), 1);
    QCOMPARE(model->index(0, 0).data().toString(), tank.name);
    const QModelIndex item = model->index(0, 0, model->index(0, 0));
    QVERIFY(item.isValid());
    QCOMPARE(item.siblingAtColumn(1).data().toString(), entry.disease);
    logScreen->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(logScreen));
    tree->setFocus();
    tree->setCurrentIndex(item);
    QTest::keyClick(tree, Qt::Key_Right);
    QCOMPARE(model->rowCount(item), int(entry.steps.size()));
    QTest::keyClick(tree, Qt::Key_Down);
    QTest::keyClick(tree, Qt::Key_Space);
    QVERIFY(Store::user().treatments(log).ok());
    QVERIFY(log[0].steps[0].done.isValid());
}

// A screen filled from a saved tank plans for that tank: its warnings are
// there without choosing it again.
void TestPlan::theScreensTank() {
    tarnovel::ProgramSettings().clear();
    emptyStore();
    tarnovel::storage::Tank tank = fixtureTank("ตู้กุ้ง", "shrimp");
    QVERIFY(Store::user().addTank(tank).ok());
    Screen* s = open("nonsamor");
    choose(s, "dipterex");
    QVERIFY(chooseTank(s, tank.name));
    QCOMPARE(field(s, "wide_ich")->text(), QString("24"));
    press(s, "GoButton");
    press(s, "cmdPlan");
    PlanWindow* p = openPlan();
    QVERIFY(p);
    QTRY_COMPARE(p->control<QComboBox>(QStringLiteral("cboTank"))->currentText(), tank.name);
    QCOMPARE(warningLines(p).size(), 1);
    QVERIFY(warningLines(p)[0].startsWith("ห้ามใช้: ห้ามใช้ดิพเทอเร็กซ์"));
}

// A data folder that cannot be written: the keeper is told, Thai then
// English, and nothing changes, neither the window nor the file.
void TestPlan::startOnAReadOnlyFolder() {
    tarnovel::ProgramSettings().clear();
    emptyStore();
    tarnovel::storage::Tank tank = fixtureTank("ตู้ทดลอง", "");
    QVERIFY(Store::user().addTank(tank).ok());
    PlanWindow* p = planFor("ich", "formalin", tank);
    QVERIFY(p);
    typeStart(p, "020320260900");
    QVERIFY(chooseTank(p, tank.name));
    const QStringList before = steps(p);
    const QString amount = label(p, "lblAmount");

    // Closed, and its folder and file made read-only; root may write
    // anywhere, so the save runs as an ordinary user.
    const QString path = Store::userPath();
    const QString folder = QFileInfo(path).absolutePath();
    Store::user().close();
    const auto open =
        QFileDevice::ReadOwner | QFileDevice::ExeOwner | QFileDevice::ReadOther | QFileDevice::ExeOther;
    QStringList ancestors;
    for (QDir d(folder); d.absolutePath().startsWith(dataDir_.path()); d.cdUp())
        ancestors << d.absolutePath();
    for (const QString& a : ancestors)
        QFile::setPermissions(a, open);
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::ReadOther);
    const bool root = geteuid() == 0;
    QVERIFY(!root || seteuid(65534) == 0);
    BoxWatcher boxes(QMessageBox::Ok);
    press(p, "cmdStart");
    QVERIFY(!root || seteuid(0) == 0);
    for (const QString& a : ancestors)
        QFile::setPermissions(a, open | QFileDevice::WriteOwner);
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    Store::user().close();

    QCOMPARE(boxes.names(), QStringList{"storageReadOnly"});
    const QString text = boxes.texts().value(0);
    QVERIFY2(text.indexOf("บันทึกไม่ได้") >= 0 && text.indexOf("บันทึกไม่ได้") < text.indexOf("Could not save"),
             qPrintable(text));
    QCOMPARE(steps(p), before);
    QCOMPARE(label(p, "lblAmount"), amount);
    QCOMPARE(p->control<QComboBox>(QStringLiteral("cboTank"))->currentText(), tank.name);
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* s = qobject_cast<Screen*>(w))
            QVERIFY(s->form() != "log" || !s->isVisible());
    std::vector<tarnovel::storage::Treatment> log;
    QVERIFY(Store::user().treatments(log).ok());
    QVERIFY(log.empty());
}

QTEST_MAIN(TestPlan)
#include "test_plan.moc"
