// The treatment log at 10 000 entries: saving one started plan with its disk
// sync, the file's size, and opening the log window to its first paint as a
// ratio to opening a topic screen in the same run. Works in a data folder of
// its own.
#include "app/forms.h"
#include "bench/measure.h"
#include "bench/paintwatch.h"
#include "shell/appearance.h"
#include "shell/registry.h"
#include "shell/screen.h"
#include "storage/store.h"

#include <QApplication>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <cstdio>

using tarnovel::storage::Store;

namespace {

// Of the 10 000 entries, the first 200 go through the store and are timed one by one. The other 9
// 800 are copied in bulk.
constexpr int entries = 10000, stepsPerEntry = 8, timedSaves = 200;

tarnovel::storage::Treatment plan(qint64 tank, int n) {
    tarnovel::storage::Treatment t;
    t.tankId = tank;
    t.tankName = QStringLiteral("ตู้ปลาทองหน้าบ้าน");
    // Each plan starts n days earlier, so the 200 timed plans carry different start dates.
    t.started = QDateTime::currentDateTime().addDays(-n);
    t.screen = QStringLiteral("ich");
    t.disease = QStringLiteral("โรคจุดขาว");
    t.drug = QStringLiteral("formalin");
    t.drugName = QStringLiteral("Formalin (37-40%)");
    t.product = QStringLiteral("ฟอร์มาลิน 37%");
    t.volume = QStringLiteral("73.728");
    t.figures = {QStringLiteral("11.0592 CC"), QStringLiteral("14.7456 CC")};
    // Eight steps, one day apart from the start. Both boolean fields are true on even i, so half
    // the steps have them set.
    for (int i = 0; i < stepsPerEntry; ++i)
        t.steps.push_back({0,
                           t.started.addDays(i),
                           i % 2 == 0,
                           QStringLiteral("แช่ยา 1 ชั่วโมง แล้วเปลี่ยนน้ำ"),
                           QStringLiteral("11.1 มล."),
                           {},
                           i % 2 == 0});
    return t;
}

// Opens a form and runs the event loop to its first paint; milliseconds.
double openToPaint(const QString& form) {
    // The filter is installed before the screen is obtained, so no paint can be missed.
    bench::PaintWatch watch;
    // The window is matched by object name because it does not exist yet.
    watch.watch([form](const QWidget* w) { return w->objectName() == form; });
    const bench::Stopwatch clock;
    tarnovel::Screen* s = tarnovel::ScreenRegistry::instance().obtain(form);
    s->show();
    watch.waitForPaint();
    const double ms = clock.wallMs();
    s->close();
    // Runs pending deferred deletions, so a screen deleted on close is gone before the next
    // measurement.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    return ms;
}

} // namespace

int main(int argc, char** argv) {
    QTemporaryDir data;
    // Setting BENCH_KEEP to anything non-empty keeps the folder for inspection.
    data.setAutoRemove(qEnvironmentVariableIsEmpty("BENCH_KEEP"));
    // This is set before QApplication and the store exist, so the store's data location resolves
    // into the temporary folder.
    qputenv("XDG_DATA_HOME", data.path().toLocal8Bit());
    QApplication app(argc, argv);
    bench::quietPlatformWarnings();
    tarnovel::setUpAppearance();
    tarnovel::registerForms();

    Store& store = Store::user();
    tarnovel::storage::Tank tank;
    tank.name = QStringLiteral("ตู้ปลาทองหน้าบ้าน");
    tank.measurements = {QStringLiteral("24"), QStringLiteral("48"), QStringLiteral("20")};
    if (!store.addTank(tank).ok())
        return 1;
    std::vector<double> saves;
    for (int n = 0; n < timedSaves; ++n) {
        auto t = plan(tank.id, n);
        const bench::Stopwatch clock;
        // Only this call is inside the stopwatch; building the plan is not timed.
        if (!store.startTreatment(t).ok())
            return 1;
        saves.push_back(clock.wallMs());
    }
    // The rest in one go on a second connection: what matters is the file
    // they make, not 10 000 syncs.
    {
        // A named connection, so removeDatabase below can drop exactly this one.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("fill"));
        db.setDatabaseName(store.path());
        db.open();
        QSqlQuery q(db);
        // One transaction around all 9 800 copies gives a single commit instead of one per insert.
        q.exec(QStringLiteral("BEGIN"));
        for (int n = timedSaves; n < entries; ++n) {
            // Copies the treatment with id 1, which in this fresh file is the first plan saved
            // above.
            q.exec(
                QStringLiteral("INSERT INTO treatments (tank_id, tank_name, started, screen, disease, drug,"
                               " drug_name, product, volume, figures, steps, done) SELECT tank_id, "
                               "tank_name, started, screen,"
                               " disease, drug, drug_name, product, volume, figures, steps, done FROM "
                               "treatments WHERE id = 1"));
            // Id of the new treatment row, used to attach its copied steps.
            const QString id = q.lastInsertId().toString();
            // Copies the steps of treatment 1 under the new id, so each entry keeps stepsPerEntry
            // steps.
            q.exec(QStringLiteral("INSERT INTO steps (treatment_id, due, timed, dose, action, amount, done)"
                                  " SELECT %1, due, timed, dose, action, amount, done FROM steps"
                                  " WHERE treatment_id = 1")
                       .arg(id));
        }
        q.exec(QStringLiteral("COMMIT"));
        q.exec(QStringLiteral("SELECT count(*) FROM treatments"));
        // 200 timed plus 9 800 copied must give exactly 10 000 rows.
        if (!q.next() || q.value(0).toInt() != entries) {
            std::fprintf(stderr, "the log was not filled\n");
            return 2;
        }
        // TRUNCATE moves the write-ahead log into the main file and empties the log, so the size
        // read below includes every row.
        q.exec(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"));
        q.finish();
        db.close();
    }
    // This runs after the block has closed, so db and q no longer exist, as Qt requires before a
    // connection is removed.
    QSqlDatabase::removeDatabase(QStringLiteral("fill"));
    const double sizeMiB = double(QFileInfo(store.path()).size()) / (1024.0 * 1024.0);

    std::vector<double> logOpens, topicOpens;
    // The first open is discarded because it pays for loading fonts and styles.
    openToPaint(QStringLiteral("ich")); // warm: fonts and styles once
    // Topic and log opens alternate, so drift over the run affects both medians alike.
    for (int i = 0; i < 7; ++i) {
        topicOpens.push_back(openToPaint(QStringLiteral("ich")));
        logOpens.push_back(openToPaint(QStringLiteral("log")));
    }
    const double log = bench::median(logOpens), topic = bench::median(topicOpens);
    std::printf("\n## The treatment log (%d entries of %d steps)\n\n", entries, stepsPerEntry);
    std::printf("| measure | value |\n|---|---:|\n");
    std::printf("| save a started plan, disk sync included (median of %d) | %.2f ms |\n", timedSaves,
                bench::median(saves));
    // Converts MiB to MB: 1 MiB is 1.048576 MB, so 4.5 MiB prints as 4.72 MB.
    std::printf("| file size | %.2f MB (goal < 5 MB: %s) |\n", sizeMiB * 1.048576,
                bench::verdict(sizeMiB * 1.048576 < 5));
    std::printf("| open the log window to first paint (median of 7) | %.1f ms (goal < 100 ms: %s) |\n", log,
                bench::verdict(log < 100));
    std::printf("| open a topic screen (ich) to first paint | %.1f ms |\n", topic);
    // A ratio above 1 means the log window opens slower than the topic screen.
    std::printf("| log / topic | %.2fx |\n", log / topic);
    return 0;
}
