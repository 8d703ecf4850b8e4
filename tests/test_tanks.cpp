// The keeper's tanks and log on screen: the file is not opened at start,
// a damaged one is told; tanks typed in, renamed and deleted after a
// question; a second tank of a name already saved asked about; a screen
// filled from a saved tank gives the figures typing gives; the log's steps
// ticked, exported and deleted after a question.
#include "shell/statusline.h"
#include "storage/store.h"
#include "tanks/logscreen.h"
#include "tests/screentest.h"

#include <QAbstractItemModelTester>
#include <QAbstractItemView>
#include <QAccessible>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QInputDialog>
#include <QMenuBar>
#include <QTemporaryDir>
#include <QTreeView>
#include <QTreeWidget>
#include <map>

using namespace screentest;
using tarnovel::Screen;
using tarnovel::storage::Store;

namespace {

// The folder that holds the user database. The test setup wipes it whole, and the damaged-file
// test lists it for the copy set aside.
QString dataFolder() {
    return QFileInfo(Store::userPath()).absolutePath();
}

// Reads every saved tank through the user store. A failed read only warns, so the caller gets the
// vector as the call left it and the test fails on its own checks rather than here.
std::vector<tarnovel::storage::Tank> savedTanks() {
    std::vector<tarnovel::storage::Tank> tanks;
    const auto o = Store::user().tanks(tanks);
    if (!o.ok())
        qWarning() << "tanks not read:" << o.detail;
    return tanks;
}

// Empties the store of every tank and then every log entry, so each test that calls it starts from
// nothing. The results of the deletes and of the log read are not checked: if the read fails, the
// log stays empty and no entry is deleted.
void removeAllTanks() {
    for (const auto& t : savedTanks())
        Store::user().deleteTank(t.id);
    std::vector<tarnovel::storage::Treatment> log;
    Store::user().treatments(log);
    for (const auto& t : log)
        Store::user().deleteTreatment(t.id);
}

// Answers the next name question by typing the name and Enter.
void answerName(const QString& name) {
    // The timer has no parent and deletes itself once it has found the dialog. Polling is needed
    // because the press that opens the question runs the dialog's own modal loop and does not
    // return until it closes; the timer fires inside that loop.
    auto* timer = new QTimer;
    QObject::connect(timer, &QTimer::timeout, [timer, name] {
        // Any other modal window, such as a message box, or none at all, leaves the timer polling
        // for the next tick.
        auto* dialog = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        timer->stop();
        timer->deleteLater();
        auto* field = dialog->findChild<QLineEdit*>();
        // Ctrl+A selects any name the dialog proposes, so the typed name replaces it instead of
        // being appended.
        QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
        keys(field, name);
        // Return accepts the dialog, which ends the modal loop and lets the pending press return.
        QTest::keyClick(field, Qt::Key_Return);
    });
    // This must run before the press that opens the question, because that press blocks until the
    // dialog is answered.
    timer->start(10);
}

// A calculator's measurement fields in the order of a tank's measurements.
QStringList calculatorFields(const QString& form) {
    // The round pond calculator takes two measurements and every other calculator three. This
    // matches the two values given for circle_cal in the fill rows.
    if (form == "circle_cal")
        return {"radius", "deep"};
    return {"wide", "longg", "high"};
}

} // namespace

class TestTanks : public QObject {
    Q_OBJECT
private slots:
    // Qt runs these slots in the order they are declared. Removing the data folder here lets
    // notOpenedUntilUsed, the first test, see that no database file exists yet.
    void initTestCase() {
        setUp();
        QDir(dataFolder()).removeRecursively();
    }
    // Runs after each test function and after each data row, so no screen from one case is left
    // for the next.
    void cleanup() { closeAll(); }
    // Keep this slot first. Every later test opens the store and creates the file whose absence it
    // checks.
    void notOpenedUntilUsed();
    void damagedFileIsTold();
    void missingModuleIsTold();
    void treatmentMenu_data();
    void treatmentMenu();
    void tanksTypedRenamedDeleted();
    void badTemperatureSavesNothing();
    void sameNameAsked_data();
    void sameNameAsked();
    void fillFromATank_data();
    void fillFromATank();
    void logTickExportDelete();
    void logPerTankNewestFirst();
};

// Opening a screen alone must not create the database file. processEvents lets any queued work run
// before the check, so a late open would still be caught.
void TestTanks::notOpenedUntilUsed() {
    open("home");
    Screen* ich = open("ich");
    QApplication::processEvents();
    QVERIFY(!QFile::exists(Store::userPath()));
    // Going to the tank box is a use.
    ich->control<QComboBox>("cboTank")->setFocus();
    QApplication::processEvents();
    QVERIFY(QFile::exists(Store::userPath()));
}

void TestTanks::damagedFileIsTold() {
    // Closed and damaged behind the program's back, as a disk fault leaves it.
    Store::user().close();
    for (const char* journal : {"", "-wal", "-shm"})
        QFile::remove(Store::userPath() + journal);
    {
        QFile f(Store::userPath());
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("not a database at all, but a note about fish\n");
    }
    // The watcher answers each message box with Ok and records its name and text. It is created
    // before the screen opens so that it catches the box.
    BoxWatcher boxes(QMessageBox::Ok);
    open("tanks");
    // The box can appear after open returns, so the count is retried until it reaches one.
    QTRY_COMPARE(boxes.count(), 1);
    QCOMPARE(boxes.names(), QStringList{"storageMovedAside"});
    // The damaged file is set aside under a name that holds "damaged" and today's ISO date, and
    // the message must give its full path.
    const QStringList aside = QDir(dataFolder()).entryList({"*damaged*"}, QDir::Files);
    QCOMPARE(aside.size(), 1);
    QVERIFY(aside[0].contains(QDate::currentDate().toString(Qt::ISODate)));
    const QString text = boxes.texts().value(0);
    QVERIFY2(text.contains(QDir(dataFolder()).filePath(aside[0])), qPrintable(text));
    // Thai first, then English.
    QVERIFY(text.indexOf(QStringLiteral("เสียหาย")) < text.indexOf(QStringLiteral("damaged")));
    // After the damaged file is set aside, the store starts empty.
    QVERIFY(savedTanks().empty());
}

// Installed without its database module, the program says so when the
// tanks are first wanted and goes on. A copy of this test outside the build
// tree looks for the module where an installation keeps it, and finds none.
void TestTanks::missingModuleIsTold() {
    // Without the variable, this is the outer run. It copies this test program into a bin folder
    // under a temporary prefix and sets the variable, so the copy, which inherits the environment,
    // takes the other branch. It runs only this test function there and requires that run to exit
    // with 0.
    if (!qEnvironmentVariableIsSet("TARNOVEL_TEST_INSTALLED_COPY")) {
        QTemporaryDir prefix;
        QVERIFY(QDir(prefix.path()).mkpath(QStringLiteral("bin")));
        const QString copy = prefix.filePath(QStringLiteral("bin/test_tanks"));
        QVERIFY(QFile::copy(QCoreApplication::applicationFilePath(), copy));
        qputenv("TARNOVEL_TEST_INSTALLED_COPY", "1");
        // rc starts at -1, so a run that never reports an exit code fails the check.
        int rc = -1;
        const QString output = runProgram(copy, {QStringLiteral("missingModuleIsTold")}, &rc);
        // The variable is unset again so later tests in this process take their normal path.
        qunsetenv("TARNOVEL_TEST_INSTALLED_COPY");
        QVERIFY2(rc == 0, qPrintable(output));
        return;
    }
    // The copy can find no database module, so the first opening of the tanks screen must show one
    // storageOther box. The text must start with the shown phrase and name tarnovel-store. The
    // screen must stay open, and no database file may be written.
    BoxWatcher boxes(QMessageBox::Ok);
    Screen* tanks = open("tanks");
    QTRY_COMPARE(boxes.count(), 1);
    QCOMPARE(boxes.names(), QStringList{"storageOther"});
    const QString text = boxes.texts().value(0);
    QVERIFY2(text.startsWith(QStringLiteral("บันทึกไม่ได้")) && text.contains(QStringLiteral("tarnovel-store")),
             qPrintable(text));
    QVERIFY(tanks->isVisible());
    QVERIFY(!QFile::exists(Store::userPath()));
}

void TestTanks::treatmentMenu_data() {
    QTest::addColumn<QString>("form");
    QTest::newRow("home") << "home";
    QTest::newRow("ich") << "ich";
    QTest::newRow("tb") << "tb";
    QTest::newRow("hith") << "hith";
}

// The menu must hold exactly the tanks and log items, each compared as objectName=text. mnuPlan is
// left out because only some screens have it. Both items are triggered to check that they open
// their screens beside the one that holds the menu.
void TestTanks::treatmentMenu() {
    QFETCH(QString, form);
    Screen* s = open(form);
    auto* menu = s->menuBar()->findChild<QMenu*>("mnuTreatment");
    QVERIFY(menu);
    QCOMPARE(menu->title(), QStringLiteral("การรักษา"));
    QStringList items;
    for (QAction* a : menu->actions())
        if (a->objectName() != "mnuPlan") // a screen with drugs plans its treatment first
            items << a->objectName() + "=" + a->text();
    QCOMPARE(items, (QStringList{"mnuTanks=ถังและบ่อของฉัน…", "mnuLog=บันทึกการรักษา…"}));
    menu->findChild<QAction*>("mnuLog")->trigger();
    QVERIFY(openScreens().contains("log"));
    menu->findChild<QAction*>("mnuTanks")->trigger();
    QVERIFY(openScreens().contains("tanks"));
    // The screen it was opened from stays.
    QVERIFY(openScreens().contains(form));
}

void TestTanks::tanksTypedRenamedDeleted() {
    removeAllTanks();
    Screen* s = open("tanks");
    // The name holds quotes and a comma, so any storage that splits or quotes on these would
    // change it.
    type(s, "txtName", "บ่อ \"ใหญ่\", หน้าบ้าน");
    auto* kind = s->control<QComboBox>("cboKind");
    kind->setFocus();
    // Down moves the kind box from its first item to the second, the square pond. The check after
    // it holds the box's accessible description to the item now chosen.
    QTest::keyClick(kind, Qt::Key_Down); // square pond
    QCOMPARE(QAccessible::queryAccessibleInterface(kind)->text(QAccessible::Description), kind->itemText(1));
    type(s, "txtM1", "2");
    // The comma decimal is stored exactly as typed, as the measurements check below shows.
    type(s, "txtM2", "3,5");
    type(s, "txtM3", "0.8");
    type(s, "txtTemperature", "29");
    QTest::keyClick(s->control("chkPlants"), Qt::Key_Space);
    QTest::keyClick(s->control("chkUv"), Qt::Key_Space);
    press(s, "cmdAdd");
    auto tanks = savedTanks();
    QCOMPARE(tanks.size(), size_t(1));
    QCOMPARE(tanks[0].name, QStringLiteral("บ่อ \"ใหญ่\", หน้าบ้าน"));
    QCOMPARE(tanks[0].kind, tarnovel::ContainerKind::SquarePond);
    QCOMPARE(tanks[0].measurements, (QStringList{"2", "3,5", "0.8"}));
    QCOMPARE(tanks[0].conditions.temperature, std::optional<double>(29));
    QVERIFY(tanks[0].conditions.livePlants && tanks[0].conditions.uvOrOzone);
    QVERIFY(!tanks[0].conditions.scaleless && !tanks[0].conditions.activatedCarbon);
    QCOMPARE(s->control<QTreeWidget>("tblTanks")->topLevelItemCount(), 1);

    // cmdSave renames the tank selected after the add and keeps its measurements, so the list
    // still holds one tank.
    type(s, "txtName", "บ่อปลาคาร์ป");
    press(s, "cmdSave");
    tanks = savedTanks();
    QCOMPARE(tanks.size(), size_t(1));
    QCOMPARE(tanks[0].name, QStringLiteral("บ่อปลาคาร์ป"));
    QCOMPARE(tanks[0].measurements, (QStringList{"2", "3,5", "0.8"}));

    {
        // Each watcher lives only in its braces, so the No answer cannot reach the second press.
        // No keeps the tank, and Yes removes it from the store and from the table.
        BoxWatcher no(QMessageBox::No);
        press(s, "cmdDelete");
        QCOMPARE(no.names(), QStringList{"confirmDelete"});
        QVERIFY(no.texts()[0].contains("บ่อปลาคาร์ป"));
    }
    QCOMPARE(savedTanks().size(), size_t(1));
    {
        BoxWatcher yes(QMessageBox::Yes);
        press(s, "cmdDelete");
        QCOMPARE(yes.names(), QStringList{"confirmDelete"});
    }
    QVERIFY(savedTanks().empty());
    QCOMPARE(s->control<QTreeWidget>("tblTanks")->topLevelItemCount(), 0);
}

void TestTanks::badTemperatureSavesNothing() {
    removeAllTanks();
    Screen* s = open("tanks");
    type(s, "txtName", "ตู้");
    // A temperature that is not a number is refused with a box, nothing is saved, and the focus
    // goes back to that field.
    type(s, "txtTemperature", "ร้อน");
    BoxWatcher boxes(QMessageBox::Ok);
    press(s, "cmdAdd");
    QCOMPARE(boxes.names(), QStringList{"badTemperature"});
    QVERIFY(savedTanks().empty());
    QCOMPARE(s->focusWidget(), s->control("txtTemperature"));
    // The same watcher keeps its earlier names, so the second press adds noName after
    // badTemperature.
    type(s, "txtName", "");
    press(s, "cmdAdd");
    QCOMPARE(boxes.names(), (QStringList{"badTemperature", "noName"}));
    QVERIFY(savedTanks().empty());
}

void TestTanks::sameNameAsked_data() {
    QTest::addColumn<QString>("button"); // cmdAdd or cmdSave in the tanks window, cmdSaveTank on ich
    QTest::addColumn<QString>("name");   // typed for the second tank
    QTest::addColumn<int>("answer");
    QTest::addColumn<QStringList>("asked");
    QTest::addColumn<QStringList>("saved"); // every tank's name afterwards, sorted
    const QStringList none;
    const QStringList asked{"sameName"};
    const QString first = "ตู้ Guppy", second = "ตู้หลังบ้าน";
    QTest::newRow("added, a saved name, No")
        << "cmdAdd" << first << int(QMessageBox::No) << asked << QStringList{first};
    // The saved name matches in another letter case and with blanks around it, so the question is
    // still asked. Yes saves the name trimmed and in the case typed.
    QTest::newRow("added, a saved name in other case and blanks, Yes")
        << "cmdAdd"
        << " ตู้ GUPPY " << int(QMessageBox::Yes) << asked << QStringList{first, "ตู้ GUPPY"};
    QTest::newRow("added, a name of its own")
        << "cmdAdd"
        << "ตู้ Guppy 2" << int(QMessageBox::No) << none << QStringList{first, "ตู้ Guppy 2"};
    // In the rename rows, the test first adds a second tank named second, so that the rename has a
    // tank of its own to change.
    QTest::newRow("renamed to a saved name, No")
        << "cmdSave" << first << int(QMessageBox::No) << asked << QStringList{first, second};
    QTest::newRow("renamed to a saved name, Yes")
        << "cmdSave" << first << int(QMessageBox::Yes) << asked << QStringList{first, first};
    // Saving a tank again under its own name is not a clash, so no question is asked.
    QTest::newRow("saved again under its own name")
        << "cmdSave" << second << int(QMessageBox::No) << none << QStringList{first, second};
    QTest::newRow("saved from a screen, a saved name, No")
        << "cmdSaveTank" << first << int(QMessageBox::No) << asked << QStringList{first};
    QTest::newRow("saved from a screen, a saved name, Yes")
        << "cmdSaveTank" << first << int(QMessageBox::Yes) << asked << QStringList{first, first};
}

// Two tanks of one name cannot be told apart in the tank box or the log: a
// name already saved is asked about, No saving nothing.
void TestTanks::sameNameAsked() {
    QFETCH(QString, button);
    QFETCH(QString, name);
    QFETCH(int, answer);
    QFETCH(QStringList, asked);
    QFETCH(QStringList, saved);
    removeAllTanks();
    tarnovel::storage::Tank tank;
    tank.name = "ตู้ Guppy";
    tank.measurements = QStringList{"24", "12", "16"};
    // The tank named first is saved directly in the store, so every row starts with one tank to
    // clash with.
    QVERIFY(Store::user().addTank(tank).ok());

    Screen* s = nullptr;
    // On ich the measurements come from the aquarium's fields, and the name is asked in a dialog.
    // answerName is queued before the press, which blocks in that dialog.
    if (button == "cmdSaveTank") {
        s = open("ich");
        choose(s, "aquarium");
        const QStringList fields = containerFields("aquarium");
        for (const QString& f : fields)
            type(s, f, "20");
        answerName(name);
    } else {
        s = open("tanks");
        for (const char* f : {"txtM1", "txtM2", "txtM3"})
            type(s, f, "30");
        // Adding the second tank leaves it selected, so the cmdSave press below renames that tank
        // and not the first one.
        if (button == "cmdSave") {
            type(s, "txtName", "ตู้หลังบ้าน");
            press(s, "cmdAdd");
            QCOMPARE(savedTanks().size(), size_t(2));
        }
        type(s, "txtName", name);
    }
    // Braces are needed here: with parentheses, BoxWatcher
    // boxes(QMessageBox::StandardButton(answer)) would declare a function named boxes instead of
    // an object. The watcher is made after the setup presses, so only boxes from this press are
    // counted.
    BoxWatcher boxes{QMessageBox::StandardButton(answer)};
    press(s, button);
    QCOMPARE(boxes.names(), asked);
    // The question must name the tank as it will be saved, that is, trimmed.
    if (!asked.isEmpty())
        QVERIFY(boxes.texts()[0].contains(name.trimmed()));
    QStringList names;
    for (const auto& t : savedTanks())
        names << t.name;
    names.sort();
    saved.sort();
    QCOMPARE(names, saved);
    // In the tanks window, a No answer returns the focus to the name field so the name can be
    // changed.
    if (button != "cmdSaveTank" && answer == QMessageBox::No && !asked.isEmpty())
        QCOMPARE(s->focusWidget(), s->control("txtName"));
}

// other is a container chosen on the fresh screen before filling, so filling must switch the
// container back. byMouse picks the tank with a click in the open list instead of the Down key.
void TestTanks::fillFromATank_data() {
    QTest::addColumn<QString>("form");
    QTest::addColumn<QString>("container"); // empty on a calculator
    QTest::addColumn<QString>("other");     // chosen before filling
    QTest::addColumn<QStringList>("values");
    QTest::addColumn<bool>("byMouse"); // chosen in the box's list with a click, not by keys
    QTest::newRow("ich aquarium") << "ich"
                                  << "aquarium"
                                  << "cpond" << QStringList{"24", "48", "20"} << false;
    QTest::newRow("ich aquarium, clicked in the list") << "ich"
                                                       << "aquarium"
                                                       << "qpond" << QStringList{"24", "12", "16"} << true;
    QTest::newRow("ich square pond") << "ich"
                                     << "qpond"
                                     << "aquarium" << QStringList{"2", "3", "0.8"} << false;
    QTest::newRow("hebpla round pond") << "hebpla"
                                       << "cpond"
                                       << "qpond" << QStringList{"1.5", "0.6"} << false;
    QTest::newRow("mucus comma") << "mucus"
                                 << "aquarium"
                                 << "qpond" << QStringList{"24", "1,5", "20"} << false;
    QTest::newRow("aquarium calculator") << "aquarium_cal"
                                         << ""
                                         << "" << QStringList{"24", "48", "20"} << false;
    QTest::newRow("square pond calculator") << "qpond_cal"
                                            << ""
                                            << "" << QStringList{"2", "3", "0.8"} << false;
    QTest::newRow("round pond calculator") << "circle_cal"
                                           << ""
                                           << "" << QStringList{"1.5", "0.6"} << false;
    QTest::newRow("round pond calculator, clicked in the list") << "circle_cal"
                                                                << ""
                                                                << "" << QStringList{"1.5", "0.6"} << true;
}

void TestTanks::fillFromATank() {
    QFETCH(QString, form);
    QFETCH(QString, container);
    QFETCH(QString, other);
    QFETCH(QStringList, values);
    QFETCH(bool, byMouse);
    removeAllTanks();
    // On a calculator the field names come from the form, and on a treatment screen from the
    // container chosen.
    const QStringList fields = container.isEmpty() ? calculatorFields(form) : containerFields(container);

    // Typed, pressed, then saved as a tank.
    Screen* s = open(form);
    if (!container.isEmpty())
        choose(s, container);
    for (int i = 0; i < values.size(); ++i)
        type(s, fields[i], values[i]);
    BoxWatcher boxes(QMessageBox::Ok);
    press(s, "GoButton");
    // The field texts after a real press are kept to compare with the screen filled from the tank.
    const auto typed = fieldTexts(s);
    answerName("ตู้ทดลอง");
    press(s, "cmdSaveTank");
    const auto tanks = savedTanks();
    QCOMPARE(tanks.size(), size_t(1));
    QCOMPARE(tanks[0].name, QStringLiteral("ตู้ทดลอง"));
    QCOMPARE(tanks[0].measurements, values);
    // All screens are closed so the second half starts from a fresh screen with nothing typed.
    closeAll();

    // A fresh screen filled from the tank in one step, nothing pressed.
    s = open(form);
    if (!other.isEmpty())
        choose(s, other);
    const auto before = fieldTexts(s);
    auto* box = s->control<QComboBox>("cboTank");
    box->setFocus();
    QApplication::processEvents();
    // The box holds one entry besides the saved tank. That tank is the second entry, so Down from
    // the first entry or a click on row 1 selects it.
    QCOMPARE(box->count(), 2);
    if (byMouse) {
        box->showPopup();
        QAbstractItemView* list = box->view();
        // The popup is clicked only once it is on screen. The test then waits for it to close and
        // checks that the choice was taken.
        QVERIFY(QTest::qWaitForWindowExposed(list->window()));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualRect(box->model()->index(1, 0)).center());
        QTRY_VERIFY(!list->window()->isVisible());
        QCOMPARE(box->currentIndex(), 1);
    } else {
        QTest::keyClick(box, Qt::Key_Down);
    }
    for (int i = 0; i < values.size(); ++i)
        QCOMPARE(text(s, fields[i]), values[i]);
    // The tank chosen is what a screen reader hears with the box.
    QCOMPARE(QAccessible::queryAccessibleInterface(box)->text(QAccessible::Description),
             QStringLiteral("ตู้ทดลอง"));
    if (!container.isEmpty())
        QVERIFY(s->control<QRadioButton>(container)->isChecked());
    // Result fields differ per form. field() finds only those the screen has, and each one must
    // still hold its value from before filling, since nothing was pressed.
    for (const char* result : {"lit_ich", "lit", "Text1"})
        if (field(s, result))
            QCOMPARE(text(s, result), before.value(result));
    press(s, "GoButton");
    // Pressing Go now must give every field the same text that typing gave. The single watcher
    // spans both halves, so no box may have appeared in either.
    QCOMPARE(fieldTexts(s), typed);
    QCOMPARE(boxes.names(), QStringList());
}

void TestTanks::logTickExportDelete() {
    removeAllTanks();
    tarnovel::storage::Tank tank;
    // The name holds quotes and a comma so the CSV export must quote it and double its quotes.
    tank.name = "ตู้ \"หน้าบ้าน\", ซ้าย";
    tank.measurements = {"24", "48", "20"};
    QVERIFY(Store::user().addTank(tank).ok());
    const QDateTime start(QDate(2026, 12, 13), QTime(9, 0));
    tarnovel::storage::Treatment t{0,
                                   tank.id,
                                   tank.name,
                                   start,
                                   "ich",
                                   "โรคจุดขาว",
                                   "formalin",
                                   "Formalin (37-40%)",
                                   "ฟอร์มาลิน 37%",
                                   "73.728",
                                   {"11.0592 CC", "14.7456 CC"},
                                   {}};
    t.steps.push_back({0, start, true, "แช่ยา 1 ชั่วโมง", "11.1 มล.", {}});
    t.steps.push_back({0, start.addDays(1), false, "ตรวจอาการ", {}, {}, false});
    QVERIFY(Store::user().startTreatment(t).ok());

    Screen* s = open("log");
    auto* tree = s->control<QTreeView>("tblLog");
    QAbstractItemModel* model = tree->model();
    QAbstractItemModelTester tester(model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QCOMPARE(model->rowCount(), 1);
    // The tree nests tank, then entry, then step. This is the first entry under the first tank
    // row.
    const QModelIndex entry = model->index(0, 0, model->index(0, 0));
    QVERIFY(entry.isValid());
    QCOMPARE(entry.siblingAtColumn(1).data().toString(), QStringLiteral("โรคจุดขาว"));
    QCOMPARE(entry.siblingAtColumn(3).data().toString(), QStringLiteral("ฟอร์มาลิน 37%"));
    // Column 5 counts the ticked steps against all of the entry's steps. No step is ticked yet.
    QCOMPARE(entry.siblingAtColumn(5).data().toString(), QStringLiteral("0 จาก 2"));
    tree->setFocus();
    tree->setCurrentIndex(entry);
    QTest::keyClick(tree, Qt::Key_Right); // opens the entry
    QCOMPARE(model->rowCount(entry), 2);
    QTest::keyClick(tree, Qt::Key_Down);
    QCOMPARE(tree->currentIndex(), model->index(0, 0, entry));
    // The time is taken one second early so that a stored time of coarser precision still compares
    // as later.
    const QDateTime before = QDateTime::currentDateTime().addSecs(-1);
    // Space ticks the current step. This stamps its done time in the store, leaves the other step
    // unticked, and shows the time in column 5 and the message in the status line.
    QTest::keyClick(tree, Qt::Key_Space);
    std::vector<tarnovel::storage::Treatment> log;
    QVERIFY(Store::user().treatments(log).ok());
    QVERIFY(log[0].steps[0].done.isValid() && log[0].steps[0].done >= before);
    QVERIFY(!log[0].steps[1].done.isValid());
    QVERIFY(model->index(0, 5, entry)
                .data()
                .toString()
                .contains(tarnovel::storage::localText(log[0].steps[0].done)));
    QCOMPARE(model->index(0, 0, entry).data(Qt::CheckStateRole).toInt(), int(Qt::Checked));
    QCOMPARE(entry.siblingAtColumn(5).data().toString(), QStringLiteral("1 จาก 2"));
    QCOMPARE(s->statusLine()->told(), QStringLiteral("ทำแล้ว: แช่ยา 1 ชั่วโมง (Done)"));
    // A second Space clears the stored time, and the count and the status line follow.
    QTest::keyClick(tree, Qt::Key_Space); // and untick it again
    QVERIFY(Store::user().treatments(log).ok());
    QVERIFY(!log[0].steps[0].done.isValid());
    QCOMPARE(entry.siblingAtColumn(5).data().toString(), QStringLiteral("0 จาก 2"));
    QCOMPARE(s->statusLine()->told(), QStringLiteral("ยังไม่ได้ทำ: แช่ยา 1 ชั่วโมง (Not done)"));

    // The CSV appears whole, or not at all.
    QTemporaryDir dir;
    auto* screen = qobject_cast<tarnovel::LogScreen*>(s);
    QVERIFY(screen->exportCsv(dir.filePath("log.csv")));
    QFile csv(dir.filePath("log.csv"));
    QVERIFY(csv.open(QIODevice::ReadOnly));
    const QByteArray bytes = csv.readAll();
    // The file must start with the UTF-8 byte order mark, and the name must be quoted with its
    // inner quotes doubled.
    QVERIFY(bytes.startsWith("\xEF\xBB\xBF"));
    QVERIFY(bytes.contains("\"ตู้ \"\"หน้าบ้าน\"\", ซ้าย\""));
    // Hidden files are listed too, so any leftover temporary file from the export would fail this
    // check.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"log.csv"});
    {
        BoxWatcher boxes(QMessageBox::Ok);
        // A path in a missing folder makes the export return false and show csvFailed.
        QVERIFY(!screen->exportCsv(dir.filePath("no such folder/log.csv")));
        QCOMPARE(boxes.names(), QStringList{"csvFailed"});
    }

    // The current row is a step. Delete acts on the entry the step belongs to.
    tree->setCurrentIndex(model->index(1, 0, entry)); // a step stands for its entry
    {
        BoxWatcher no(QMessageBox::No);
        press(s, "cmdDeleteEntry");
        QCOMPARE(no.names(), QStringList{"confirmDeleteEntry"});
    }
    QVERIFY(Store::user().treatments(log).ok());
    QCOMPARE(log.size(), size_t(1));
    {
        BoxWatcher yes(QMessageBox::Yes);
        press(s, "cmdDeleteEntry");
    }
    QVERIFY(Store::user().treatments(log).ok());
    QVERIFY(log.empty());
    // Deleting the last entry of a tank also removes the tank's row from the model.
    QCOMPARE(model->rowCount(), 0);
}

// A branch per tank in the order of the names as shown, each tank's entries
// newest first, a tank's own new line shown as a space.
void TestTanks::logPerTankNewestFirst() {
    removeAllTanks();
    // Two entries share one tank, two days apart, and the other tank's name holds a line break.
    const QDateTime day(QDate(2026, 12, 1), QTime(8, 30));
    const struct {
        QString tank;
        int daysIn;
    } entries[] = {{"ปลาทอง", 0}, {"บ่อ\nหลังบ้าน", 1}, {"ปลาทอง", 2}};
    // The map keeps each tank's id, so a tank is added once and reused by its later entries.
    std::map<QString, qint64> tanks;
    for (const auto& e : entries) {
        if (!tanks.count(e.tank)) {
            tarnovel::storage::Tank tank;
            tank.name = e.tank;
            tank.measurements = {"24", "48", "20"};
            QVERIFY(Store::user().addTank(tank).ok());
            tanks[e.tank] = tank.id;
        }
        tarnovel::storage::Treatment t;
        t.tankId = tanks[e.tank];
        t.tankName = e.tank;
        t.started = day.addDays(e.daysIn);
        t.screen = "ich";
        t.drug = "formalin";
        QVERIFY(Store::user().startTreatment(t).ok());
    }
    Screen* s = open("log");
    QAbstractItemModel* model = s->control<QTreeView>("tblLog")->model();
    QAbstractItemModelTester tester(model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QCOMPARE(model->rowCount(), 2);
    // The tanks are sorted by the name as shown, and the line break is shown as a space.
    QCOMPARE(model->index(0, 0).data().toString(), QStringLiteral("บ่อ หลังบ้าน"));
    const QModelIndex goldfish = model->index(1, 0);
    QCOMPARE(goldfish.data().toString(), QStringLiteral("ปลาทอง"));
    QCOMPARE(model->rowCount(goldfish), 2);
    // The tank's entries are newest first: the one two days in comes before the first day's.
    QCOMPARE(model->index(0, 0, goldfish).data().toString(), tarnovel::storage::localText(day.addDays(2)));
    QCOMPARE(model->index(1, 0, goldfish).data().toString(), tarnovel::storage::localText(day));
    // No steps: nothing to open.
    QVERIFY(!model->hasChildren(model->index(0, 0, goldfish)));
}

// QTEST_MAIN creates the application and runs the slots above in their declared order.
QTEST_MAIN(TestTanks)
#include "test_tanks.moc"
