// The keeper's database without any window: round trips, migrations,
// damaged files, a full disk, a read-only folder, two copies at once and a
// copy killed in the middle of a save.
#include "storage/csv.h"
#include "storage/sqlstore.h"
#include "storage/tankwarnings.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QRandomGenerator>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>
#include <functional>
#include <sys/resource.h>

using namespace tarnovel;
using namespace tarnovel::storage;

namespace {

// Gives an empty array when the file cannot be opened, so a missing file and an empty file compare
// equal; the read-only test relies on this when no file was ever made.
QByteArray bytesOf(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A query on its own connection, as a third party looking at the file.
QVariantList column(const QString& path, const QString& sql) {
    // Any failure to open or run the query also leaves the list empty, so callers' value(0) yields
    // an invalid QVariant, reading as 0 or an empty string, and their comparisons fail rather than
    // crash.
    QVariantList values;
    {
        // The connection name is fixed, so each call adds and removes it in turn; two calls must
        // never overlap.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("look"));
        db.setDatabaseName(path);
        if (db.open()) {
            QSqlQuery q(db);
            if (q.exec(sql))
                while (q.next())
                    values << q.value(0);
        }
        // The inner block ends before removeDatabase so that no QSqlDatabase handle still refers
        // to the connection when Qt drops it.
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("look"));
    return values;
}

// Creates an SQLite file by statements, as an older program left it.
void makeFile(const QString& path, const QStringList& statements) {
    {
        // Same pattern as column(): the handle lives in an inner block and the fixed name "make"
        // is removed after it.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("make"));
        db.setDatabaseName(path);
        QVERIFY(db.open());
        for (const QString& s : statements) {
            // A fresh query per statement, so one statement's state cannot carry into the next; a
            // failed statement is named in the failure message.
            QSqlQuery q(db);
            QVERIFY2(q.exec(s), qPrintable(s));
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("make"));
}

// Records and fields as a spreadsheet's text import splits them: at any of
// its separators outside quotes, doubled quotes read as one.
QList<QStringList> splitCsv(const QString& text, const QString& separators) {
    // Starts with one record holding one empty field, so an empty text gives one record with one
    // empty field, and a leading separator makes an empty first field.
    QList<QStringList> records{{QString()}};
    bool quoted = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (quoted) {
            // Inside quotes a doubled quote adds one quote and skips the second; for example
            // "b""c" yields the field b"c.
            if (c == '"' && i + 1 < text.size() && text[i + 1] == '"')
                records.last().last() += text[++i];
            else if (c == '"')
                quoted = false;
            else
                records.last().last() += c;
        } else if (c == '"') {
            // A quote opens quoting anywhere in a field, not only at its start.
            quoted = true;
        } else if (separators.contains(c)) {
            // Any one of the given characters ends the field; with ",;\t" the text a;b splits into
            // a and b.
            records.last() << QString();
        } else if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
            // Only CR LF ends a record; a lone CR or LF outside quotes stays in the field.
            ++i;
            // A new record opens only when text follows, so a final CR LF does not add an empty
            // record.
            if (i + 1 < text.size())
                records << QStringList{QString()};
        } else {
            records.last().last() += c;
        }
    }
    return records;
}

// Three measurements, the count an aquarium's fields take; the kind is left as Tank's default.
Tank tankNamed(const QString& name) {
    Tank t;
    t.name = name;
    t.measurements = {QStringLiteral("24"), QStringLiteral("48"), QStringLiteral("20")};
    return t;
}

} // namespace

// Each slot with a _data twin runs once per row that the twin adds.
class TestStorage : public QObject {
    Q_OBJECT
private slots:
    void tanksRoundTrip_data();
    void tanksRoundTrip();
    void renameAndDelete();
    void treatmentsRoundTrip();
    void notOpenedUntilUsed();
    void migratesEveryEarlierVersion_data();
    void migratesEveryEarlierVersion();
    void newerFileLeftAlone();
    void damagedFileMovedAside_data();
    void damagedFileMovedAside();
    void fullDiskChangesNothing();
    void readOnlyFolder_data();
    void readOnlyFolder();
    void twoConnectionsBothWrite();
    void twoProcessesBothWrite();
    void killedMidSaveKeepsLastCommit();
    void csvReadByPython();
    void csvSplitAsASpreadsheetDoes();
    void warningsFromTheLog_data();
    void warningsFromTheLog();
};

// The rows carry Thai text, quotes, commas, newlines, emoji with combining marks and SQL-like
// text; the measurements are kept as text, so "1,5", "abc" and "" must come back unchanged.
void TestStorage::tanksRoundTrip_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QStringList>("measurements");
    QTest::addColumn<bool>("withTemperature");
    QTest::newRow("thai") << QStringLiteral("ตู้ปลาทอง น้ำใส") << int(ContainerKind::Aquarium)
                          << QStringList{"24", "48", "20"} << true;
    QTest::newRow("quotes commas newlines")
        << QStringLiteral("\"big\" tank, left\nsecond line; 'x'") << int(ContainerKind::SquarePond)
        << QStringList{"1,5", "2.0", " 3 "} << false;
    QTest::newRow("emoji and combining") << QStringLiteral("🐟 บ่อ ก้ำ e\u0301") << int(ContainerKind::RoundPond)
                                         << QStringList{"1.2", "0.8"} << true;
    QTest::newRow("sql-looking") << QStringLiteral("x'); DROP TABLE tanks; --")
                                 << int(ContainerKind::Aquarium) << QStringList{"abc", "", "9"} << false;
}

void TestStorage::tanksRoundTrip() {
    QFETCH(QString, name);
    QFETCH(int, kind);
    QFETCH(QStringList, measurements);
    QFETCH(bool, withTemperature);
    QTemporaryDir dir;
    const QString path = dir.filePath("t.sqlite");
    Tank t;
    t.name = name;
    t.kind = ContainerKind(kind);
    t.measurements = measurements;
    // Temperature is set only in some rows; the check below compares against t's own value, so an
    // unset temperature must also read back as it was.
    if (withTemperature)
        t.conditions.temperature = 28.5;
    t.conditions.scaleless = true;
    t.conditions.uvOrOzone = withTemperature;
    {
        // The first store is destroyed at the end of this block, so the next one reads the file as
        // a later start of the program would.
        SqlStore store(path);
        const Outcome o = store.addTank(t);
        QVERIFY2(o.ok(), qPrintable(o.detail));
        // addTank writes the new row's id back into t.
        QVERIFY(t.id > 0);
    }
    // Read back by another Store, as the next start of the program would.
    SqlStore again(path);
    std::vector<Tank> read;
    QVERIFY(again.tanks(read).ok());
    QCOMPARE(read.size(), size_t(1));
    QCOMPARE(read[0].id, t.id);
    QCOMPARE(read[0].name, name);
    QCOMPARE(int(read[0].kind), kind);
    QCOMPARE(read[0].measurements, measurements);
    QCOMPARE(read[0].conditions.temperature, t.conditions.temperature);
    QVERIFY(read[0].conditions.scaleless);
    QVERIFY(!read[0].conditions.shrimpOrSnails);
    QCOMPARE(read[0].conditions.uvOrOzone, withTemperature);
}

void TestStorage::renameAndDelete() {
    QTemporaryDir dir;
    SqlStore store(dir.filePath("t.sqlite"));
    Tank a = tankNamed("a"), b = tankNamed("b");
    QVERIFY(store.addTank(a).ok());
    QVERIFY(store.addTank(b).ok());
    Treatment given;
    given.tankId = a.id;
    given.tankName = a.name;
    given.started = QDateTime::currentDateTime();
    given.screen = "ich";
    given.drug = "formalin";
    // The treatment is logged under the old name before the rename, so the checks below show that
    // renaming reaches the log too.
    const Outcome started = store.startTreatment(given);
    QVERIFY2(started.ok(), qPrintable(started.detail));
    a.name = "ตู้ใหม่";
    QVERIFY(store.updateTank(a).ok());
    QVERIFY(store.deleteTank(a.id).ok());
    // A second delete of the same id reports Missing rather than success.
    QCOMPARE(store.deleteTank(a.id).problem, Problem::Missing);
    std::vector<Tank> tanks;
    QVERIFY(store.tanks(tanks).ok());
    QCOMPARE(tanks.size(), size_t(1));
    QCOMPARE(tanks[0].name, QStringLiteral("b"));
    // The log keeps what was given, under the tank's last name.
    std::vector<Treatment> log;
    QVERIFY(store.treatments(log).ok());
    QCOMPARE(log.size(), size_t(1));
    // After the tank's deletion the logged treatment stays, with tank id 0.
    QCOMPARE(log[0].tankId, 0);
    QCOMPARE(log[0].tankName, QStringLiteral("ตู้ใหม่"));
}

void TestStorage::treatmentsRoundTrip() {
    QTemporaryDir dir;
    SqlStore store(dir.filePath("t.sqlite"));
    Tank tank = tankNamed("ตู้ 1");
    QVERIFY(store.addTank(tank).ok());
    const QDateTime start(QDate(2026, 12, 13), QTime(9, 30));
    // Aggregate initialization follows Treatment's field order; the steps list starts empty and is
    // filled below.
    Treatment t{0,
                tank.id,
                tank.name,
                start,
                "ich",
                "โรคจุดขาว",
                "formalin",
                "Formalin (37-40%)",
                "ฟอร์มาลีน 37%",
                "73.728",
                {"11.0592 CC", "14.7456 CC"},
                {}};
    // The third value is timed: the first step is timed and the second is not, which the read-back
    // checks.
    t.steps.push_back({0, start, true, "แช่ยา", "11.1 มล.", {}});
    t.steps.push_back({0, start.addDays(1), false, "ตรวจอาการ", {}, {}});
    const Outcome started = store.startTreatment(t);
    QVERIFY2(started.ok(), qPrintable(started.detail));
    QVERIFY(t.id > 0 && t.steps[0].id > 0 && t.steps[1].id > 0);
    const QDateTime done = start.addSecs(3600);
    // setStepDone stores the given time, read back below as done.
    QVERIFY(store.setStepDone(t.steps[0].id, done).ok());

    std::vector<Treatment> log;
    // Passing the tank id limits the log to that tank's treatments.
    QVERIFY(store.treatments(log, tank.id).ok());
    QCOMPARE(log.size(), size_t(1));
    const Treatment& r = log[0];
    QCOMPARE(r.started, start);
    QCOMPARE(r.disease, t.disease);
    QCOMPARE(r.product, t.product);
    QCOMPARE(r.figures, t.figures);
    QCOMPARE(r.steps.size(), size_t(2));
    QCOMPARE(r.steps[0].done, done);
    QVERIFY(!r.steps[1].done.isValid());
    QVERIFY(!r.steps[1].timed);
    // An empty time is accepted as well.
    QVERIFY(store.setStepDone(t.steps[0].id, {}).ok());
    QVERIFY(store.deleteTreatment(t.id).ok());
    QVERIFY(store.treatments(log).ok());
    QVERIFY(log.empty());
    // Its steps went with it: foreign keys are on.
    QCOMPARE(column(store.path(), "SELECT count(*) FROM steps").value(0).toInt(), 0);
}

// The folder "sub" does not exist yet; building the store must create neither folder nor file, and
// the first call creates both.
void TestStorage::notOpenedUntilUsed() {
    QTemporaryDir dir;
    const QString path = dir.filePath("sub/t.sqlite");
    SqlStore store(path);
    QVERIFY(!QFile::exists(path));
    std::vector<Tank> tanks;
    QVERIFY(store.tanks(tanks).ok());
    QVERIFY(QFile::exists(path));
    // The file is checked from a separate connection, which must report write-ahead logging.
    QCOMPARE(column(path, "PRAGMA journal_mode").value(0).toString(), QStringLiteral("wal"));
}

// Every schema an earlier program wrote, as that program left its file.
void TestStorage::migratesEveryEarlierVersion_data() {
    QTest::addColumn<int>("version");
    QTest::addColumn<QStringList>("statements");
    // Version 0: a file SQLite made, with nothing of ours in it.
    QTest::newRow("0") << 0 << QStringList{"CREATE TABLE t (x)", "DROP TABLE t"};
    // Raising the schema version breaks the build here until a row for the previous version's file
    // is added.
    static_assert(Store::schemaVersion == 1, "add the file of the version before the new one here");
}

void TestStorage::migratesEveryEarlierVersion() {
    QFETCH(int, version);
    QFETCH(QStringList, statements);
    QTemporaryDir dir;
    const QString path = dir.filePath("t.sqlite");
    // The version read straight from the file must match the row, so the row's statements really
    // produce that version.
    makeFile(path, statements);
    QCOMPARE(column(path, "PRAGMA user_version").value(0).toInt(), version);
    SqlStore store(path);
    Tank t = tankNamed("after migration");
    const Outcome o = store.addTank(t);
    QVERIFY2(o.ok(), qPrintable(o.detail));
    QVERIFY(o.movedAside.isEmpty());
    QCOMPARE(column(path, "PRAGMA user_version").value(0).toInt(), Store::schemaVersion);
    QCOMPARE(column(path, "PRAGMA integrity_check").value(0).toString(), QStringLiteral("ok"));
    // foreign_key_check returns one row per violation; none are allowed.
    QCOMPARE(column(path, "PRAGMA foreign_key_check").size(), 0);
}

void TestStorage::newerFileLeftAlone() {
    QTemporaryDir dir;
    const QString path = dir.filePath("t.sqlite");
    // user_version 99 is above any version this program knows.
    makeFile(path, {"CREATE TABLE tanks (future)", "PRAGMA user_version = 99"});
    const QByteArray before = bytesOf(path);
    SqlStore store(path);
    Tank t = tankNamed("x");
    // The store refuses with Newer and, as the next two checks show, writes nothing, not even a
    // journal or moved-aside copy.
    QCOMPARE(store.addTank(t).problem, Problem::Newer);
    QCOMPARE(bytesOf(path), before);
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"t.sqlite"});
}

void TestStorage::damagedFileMovedAside_data() {
    // Each damage function gets the path because the truncated case first builds a real file
    // there.
    QTest::addColumn<std::function<QByteArray(const QString&)>>("damage");
    QTest::newRow("random bytes") << std::function<QByteArray(const QString&)>([](const QString&) {
        // 8192 bytes from the shared generator, different on each run.
        QByteArray b(8192, Qt::Uninitialized);
        for (char& c : b)
            c = char(QRandomGenerator::global()->bounded(256));
        return b;
    });
    QTest::newRow("not sqlite") << std::function<QByteArray(const QString&)>(
        [](const QString&) { return QByteArray("name,kind\nตู้,aquarium\n"); });
    // A real file with many tanks, cut in half.
    QTest::newRow("truncated") << std::function<QByteArray(const QString&)>([](const QString& path) {
        {
            SqlStore s(path);
            for (int i = 0; i < 300; ++i) {
                // About a hundred three-byte Thai characters per name make 300 tanks span many
                // pages, so halving the file cuts through the data.
                Tank t = tankNamed(QStringLiteral("tank %1 ").arg(i) + QString(100, QChar(u'ก')));
                // The outcome is not checked; the file only has to be large.
                s.addTank(t);
            }
        }
        // Read after the store's block has closed it.
        const QByteArray whole = bytesOf(path);
        return whole.left(whole.size() / 2);
    });
}

void TestStorage::damagedFileMovedAside() {
    QFETCH(std::function<QByteArray(const QString&)>, damage);
    QTemporaryDir dir;
    const QString path = dir.filePath("t.sqlite");
    const QByteArray damaged = damage(path);
    // Leftover WAL and shared-memory files are removed so the damaged bytes are the whole
    // database.
    for (const char* journal : {"-wal", "-shm"})
        QFile::remove(path + QLatin1String(journal));
    {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(damaged);
    }
    SqlStore store(path);
    std::vector<Tank> tanks;
    // Reading from a damaged file succeeds with no tanks and names the copy it set aside.
    const Outcome o = store.tanks(tanks);
    QVERIFY2(o.ok(), qPrintable(o.detail));
    QVERIFY(tanks.empty());
    QVERIFY(!o.movedAside.isEmpty());
    // The copy's name carries today's date in ISO form, and it sits in the same folder with the
    // damaged bytes unchanged.
    QVERIFY2(o.movedAside.contains(QDate::currentDate().toString(Qt::ISODate)), qPrintable(o.movedAside));
    QCOMPARE(QFileInfo(o.movedAside).dir(), QFileInfo(path).dir());
    QCOMPARE(bytesOf(o.movedAside), damaged);
    // The new file works and the next action says nothing more.
    Tank t = tankNamed("new");
    const Outcome next = store.addTank(t);
    QVERIFY(next.ok());
    // Only the first action after the move reports it.
    QVERIFY(next.movedAside.isEmpty());
}

void TestStorage::fullDiskChangesNothing() {
    QTemporaryDir dir;
    const QString path = dir.filePath("t.sqlite");
    SqlStore store(path);
    Tank kept = tankNamed("kept");
    QVERIFY(store.addTank(kept).ok());
    // QFileInfo gives 0 for a missing file, so a missing WAL file does not lower the limit below
    // the main file's size.
    auto size = [](const QString& p) { return QFileInfo(p).size(); };
    rlimit old{};
    QCOMPARE(getrlimit(RLIMIT_FSIZE, &old), 0);
    // With SIGXFSZ ignored, a write past the size limit fails with an error instead of ending the
    // process.
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = old;
    // The limit is 1024 bytes above the larger of the database and its WAL, so small writes still
    // fit but the big tank cannot.
    small.rlim_cur = rlim_t(std::max(size(path), size(path + "-wal")) + 1024);
    QCOMPARE(setrlimit(RLIMIT_FSIZE, &small), 0);
    // 200000 Thai characters take about 600000 bytes in UTF-8, far beyond the limit.
    Tank big = tankNamed(QString(200000, QChar(u'น')));
    const Outcome o = store.addTank(big);
    // Limit and handler are restored before any comparison, because a failing QCOMPARE returns at
    // once and would leave the process limited.
    setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, oldHandler);
    QCOMPARE(o.problem, Problem::Full);
    // A failed add leaves the id at 0.
    QCOMPARE(big.id, 0);
    std::vector<Tank> tanks;
    QVERIFY(store.tanks(tanks).ok());
    QCOMPARE(tanks.size(), size_t(1));
    QCOMPARE(tanks[0].name, QStringLiteral("kept"));
    QCOMPARE(column(path, "PRAGMA integrity_check").value(0).toString(), QStringLiteral("ok"));
}

void TestStorage::readOnlyFolder_data() {
    QTest::addColumn<bool>("existing");
    QTest::newRow("new file") << false;
    QTest::newRow("existing file") << true;
}

// Run as an ordinary user in a child: root may write anywhere.
void TestStorage::readOnlyFolder() {
    QFETCH(bool, existing);
    QTemporaryDir dir;
    const QString folder = dir.filePath("ro");
    QVERIFY(QDir().mkpath(folder));
    const QString path = folder + "/t.sqlite";
    if (existing) {
        SqlStore store(path);
        Tank t = tankNamed("kept");
        QVERIFY(store.addTank(t).ok());
    }
    const QByteArray before = bytesOf(path);
    // Both the temporary folder and the one holding the database lose write permission, so neither
    // the file nor any journal beside it can be made.
    QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner |
                                          QFileDevice::ReadOther | QFileDevice::ExeOther);
    QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner | QFileDevice::ReadOther |
                                      QFileDevice::ExeOther);
    if (existing)
        QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::ReadOther);
    QProcess child;
    // The child drops root to an ordinary user before opening the store, prints the Problem value
    // as a number and exits 0.
    child.start(TARNOVEL_STORAGE_CHILD, {"readonly", path});
    QVERIFY(child.waitForFinished(30000));
    // Write permission comes back before any comparison so that QTemporaryDir can delete the
    // folders even when a check fails.
    QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QFile::setPermissions(dir.path(),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QCOMPARE(child.exitCode(), 0);
    QCOMPARE(child.readAllStandardOutput().trimmed().toInt(), int(Problem::ReadOnly));
    // With no file beforehand, both sides are empty arrays, so this also shows that no file was
    // made.
    QCOMPARE(bytesOf(path), before);
}

void TestStorage::twoConnectionsBothWrite() {
    QTemporaryDir dir;
    const QString path = dir.filePath("t.sqlite");
    // Two stores in one process on the same file, writing in turn; each must then see the other's
    // 20 tanks as well as its own.
    SqlStore one(path), two(path);
    for (int i = 0; i < 20; ++i) {
        Tank a = tankNamed(QStringLiteral("one-%1").arg(i)), b = tankNamed(QStringLiteral("two-%1").arg(i));
        QVERIFY(one.addTank(a).ok());
        QVERIFY(two.addTank(b).ok());
    }
    std::vector<Tank> seenByOne, seenByTwo;
    QVERIFY(one.tanks(seenByOne).ok());
    QVERIFY(two.tanks(seenByTwo).ok());
    QCOMPARE(seenByOne.size(), size_t(40));
    QCOMPARE(seenByTwo.size(), size_t(40));
}

void TestStorage::twoProcessesBothWrite() {
    QTemporaryDir dir;
    const QString path = dir.filePath("t.sqlite");
    {
        SqlStore first(path); // created once, so both children find it migrated or migrate it together
        std::vector<Tank> none;
        QVERIFY(first.tanks(none).ok());
    }
    QProcess a, b;
    // Both children add 150 tanks at the same time, one action each, so their writes contend for
    // the file.
    a.start(TARNOVEL_STORAGE_CHILD, {"write", path, "a", "150"});
    b.start(TARNOVEL_STORAGE_CHILD, {"write", path, "b", "150"});
    QVERIFY(a.waitForFinished(120000));
    QVERIFY(b.waitForFinished(120000));
    QCOMPARE(a.exitCode(), 0);
    QCOMPARE(b.exitCode(), 0);
    // The tag and dash prefix tells each child's tanks apart.
    QCOMPARE(column(path, "SELECT count(*) FROM tanks WHERE name LIKE 'a-%'").value(0).toInt(), 150);
    QCOMPARE(column(path, "SELECT count(*) FROM tanks WHERE name LIKE 'b-%'").value(0).toInt(), 150);
}

void TestStorage::killedMidSaveKeepsLastCommit() {
    QTemporaryDir dir;
    const QString path = dir.filePath("t.sqlite");
    QProcess child;
    // The child keeps storing 200-step plans and prints each plan's number only after it is
    // stored.
    child.start(TARNOVEL_STORAGE_CHILD, {"plans", path});
    QVERIFY(child.waitForStarted());
    int stored = 0;
    // Killed at some moment after a few saves, most likely inside one.
    const int killAfter = 3 + QRandomGenerator::global()->bounded(5);
    // Each line read holds the latest stored number; the loop ends once enough are reported or no
    // output comes for 30 s.
    while (stored < killAfter && child.waitForReadyRead(30000))
        while (child.canReadLine())
            stored = child.readLine().trimmed().toInt();
    QVERIFY(stored >= killAfter);
    // A random wait of 0 to 29 ms moves the kill to a different point of the next save on each
    // run.
    QTest::qWait(QRandomGenerator::global()->bounded(30));
    child.kill();
    QVERIFY(child.waitForFinished());
    // Lines still buffered when the child died may report a later plan; the last non-empty one
    // counts, with "0" when there are none.
    stored = std::max(stored, QString::fromLatin1(child.readAllStandardOutput())
                                  .split('\n', Qt::SkipEmptyParts)
                                  .value(-1, "0")
                                  .trimmed()
                                  .toInt());

    QCOMPARE(column(path, "PRAGMA integrity_check").value(0).toString(), QStringLiteral("ok"));
    SqlStore store(path);
    std::vector<Treatment> log;
    QVERIFY(store.treatments(log).ok());
    // At least every reported plan must be in the log; one more may have been stored before its
    // number was printed.
    QVERIFY2(int(log.size()) >= stored, qPrintable(QString::number(log.size())));
    // Every stored plan is whole: no plan without all its steps.
    for (const Treatment& t : log)
        QCOMPARE(t.steps.size(), size_t(200));
}

// Names with anything in them go through the file and the CSV and come back
// whole when Python's csv module reads the CSV.
void TestStorage::csvReadByPython() {
    // The names hold quotes, commas, a lone LF, CR LF, an empty quoted pair, leading and trailing
    // spaces and Thai combining marks.
    const QStringList names{"ตู้ปลาทอง \"หน้าบ้าน\", ซ้าย", "line one\nline two\r\nthree", "🐟,\"\",",
                            " lead and trail ", "น้ำ ก้ำ ปั้น"};
    QTemporaryDir dir;
    SqlStore store(dir.filePath("t.sqlite"));
    for (const QString& name : names) {
        Tank tank = tankNamed(name);
        QVERIFY(store.addTank(tank).ok());
        Treatment t;
        t.tankId = tank.id;
        t.tankName = name;
        t.started = QDateTime(QDate(2026, 12, 13), QTime(9, 0));
        t.disease = "โรคจุดขาว";
        t.drugName = "Formalin (37-40%)";
        t.product = name;
        t.figures = {"11.0592 CC", "14.7456 CC"};
        t.steps.push_back({0, t.started, true, "แช่ยา, 1 ชั่วโมง", "11.1 มล.", t.started.addSecs(600)});
        t.steps.push_back({0, t.started.addDays(1), false, "ตรวจอาการ", {}, {}});
        QVERIFY(store.startTreatment(t).ok());
    }
    std::vector<Treatment> log;
    QVERIFY(store.treatments(log).ok());
    const QStringList header{"ถังหรือบ่อ", "เริ่ม",   "โรค",   "ยา",    "ผลิตภัณฑ์", "น้ำ",
                             "ขนาดยา",  "กำหนด", "ขั้นตอน", "ปริมาณ", "ทำแล้ว"};
    const QByteArray csv = logCsv(log, header);
    // logCsv starts with the UTF-8 byte order mark, which the utf-8-sig encoding strips in Python.
    QVERIFY(csv.startsWith("\xEF\xBB\xBF"));
    const QString path = dir.filePath("log.csv");
    {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(csv);
    }
    QProcess python;
    // strict=True makes the reader raise on bad quoting, so a malformed file ends Python with a
    // nonzero exit code.
    python.start("python3", {"-c",
                             "import csv, json, sys\n"
                             "with open(sys.argv[1], newline='', encoding='utf-8-sig') as f:\n"
                             "    print(json.dumps(list(csv.reader(f, strict=True))))",
                             path});
    QVERIFY(python.waitForFinished(30000));
    QCOMPARE(python.exitCode(), 0);
    const QJsonArray rows = QJsonDocument::fromJson(python.readAllStandardOutput()).array();
    // One header row plus one row per step, and every treatment here has two steps.
    QCOMPARE(rows.size(), 1 + 2 * names.size());
    QCOMPARE(rows[0].toVariant().toStringList(), header);
    QStringList tankNames, products;
    for (qsizetype i = 1; i < rows.size(); ++i) {
        const QStringList row = rows[i].toVariant().toStringList();
        QCOMPARE(row.size(), header.size());
        tankNames << row[0];
        products << row[4];
        QCOMPARE(row[2], QStringLiteral("โรคจุดขาว"));
        // The figures share one column, joined by "; ".
        QCOMPARE(row[6], QStringLiteral("11.0592 CC; 14.7456 CC"));
        QVERIFY(row[8] == QStringLiteral("แช่ยา, 1 ชั่วโมง") || row[8] == QStringLiteral("ตรวจอาการ"));
    }
    for (const QString& name : names) {
        // Each name appears once per step row, so twice, both as tank and as product.
        QCOMPARE(tankNames.count(name), 2);
        QCOMPARE(products.count(name), 2);
    }
}

// LibreOffice Calc's text import splits at commas, semicolons and tabs by
// default: the figures "a; b" and a product with a tab stay in their columns.
void TestStorage::csvSplitAsASpreadsheetDoes() {
    Treatment t;
    t.tankName = "ตู้ 1";
    t.started = QDateTime(QDate(2026, 12, 13), QTime(9, 0));
    t.disease = "โรคจุดขาว";
    t.drugName = "Formalin (37-40%)";
    t.product = "ฟอร์มาลิน\t37%; ยี่ห้อ ก";
    t.figures = {"11.0592 CC", "14.7456 CC"};
    t.steps.push_back({0, t.started, true, "แช่ยา; 1 ชั่วโมง", "11.1 มล.", {}});
    const QStringList header{"ถังหรือบ่อ", "เริ่ม",   "โรค",   "ยา",    "ผลิตภัณฑ์", "น้ำ",
                             "ขนาดยา",  "กำหนด", "ขั้นตอน", "ปริมาณ", "ทำแล้ว"};
    // mid(3) skips the three bytes of the byte order mark.
    const QString csv = QString::fromUtf8(logCsv({t}, header).mid(3)); // after the byte order mark
    // Splitting at comma, semicolon and tab means logCsv must quote any field holding one of them.
    const QList<QStringList> records = splitCsv(csv, QStringLiteral(",;\t"));
    // The header and a single step's row.
    QCOMPARE(records.size(), 2);
    QCOMPARE(records[0], header);
    QCOMPARE(records[1].size(), header.size());
    QCOMPARE(records[1][4], t.product);
    QCOMPARE(records[1][6], QStringLiteral("11.0592 CC; 14.7456 CC"));
    QCOMPARE(records[1][8], QStringLiteral("แช่ยา; 1 ชั่วโมง"));
}

// A saved tank and what its log holds, as the plan window asks: the log of
// another tank, water changes and checks do not count as doses.
void TestStorage::warningsFromTheLog_data() {
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QString>("option");
    QTest::addColumn<int>("daysAfter"); // the planned dose, days after the logged formalin
    QTest::addColumn<bool>("otherTank");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("permanganate two days after formalin")
        << "mucus"
        << "kmno" << 2 << false << QStringList{"permanganate_formalin", "carbon_uv"};
    QTest::newRow("permanganate two days after another tank's formalin")
        << "mucus"
        << "kmno" << 2 << true << QStringList{"carbon_uv"};
    // The logged course's last dose was day 1; its water change on day 3 and
    // check on day 4 are no doses.
    QTest::newRow("permanganate six days after formalin began")
        << "mucus"
        << "kmno" << 6 << false << QStringList{"between_drugs", "carbon_uv"};
    QTest::newRow("formalin again") << "in_pa1"
                                    << "formalin" << 2 << false
                                    << QStringList{"formalin_warm_pond", "carbon_uv"};
}

void TestStorage::warningsFromTheLog() {
    QFETCH(QString, screen);
    QFETCH(QString, option);
    QFETCH(int, daysAfter);
    QFETCH(bool, otherTank);
    QFETCH(QStringList, expected);
    QTemporaryDir dir;
    SqlStore store(dir.filePath("t.sqlite"));
    // Only the pond carries warm water, UV or ozone and a square-pond kind; the other tank holds
    // the formalin course in the other-tank row.
    Tank pond = tankNamed("บ่อหน้าบ้าน"), other = tankNamed("ตู้ในห้อง");
    pond.kind = ContainerKind::SquarePond;
    pond.conditions.temperature = 29;
    pond.conditions.uvOrOzone = true;
    QVERIFY(store.addTank(pond).ok());
    QVERIFY(store.addTank(other).ok());
    const QDateTime start(QDate(2026, 12, 1), QTime(8, 0));
    Treatment formalin;
    formalin.tankId = otherTank ? other.id : pond.id;
    // The logged name is unrelated; the other-tank row's result shows the log is matched to the
    // pond by tank id.
    formalin.tankName = "x";
    formalin.started = start;
    formalin.screen = "in_pa1";
    formalin.drug = "formalin";
    // The last two steps pass a seventh value, false, which the row comments count as no doses:
    // the water change and the check.
    formalin.steps = {{0, start, true, "แช่ยา", {}, {}},
                      {0, start.addDays(1), true, "แช่ยา", {}, {}},
                      {0, start.addDays(3), true, "เปลี่ยนน้ำ", {}, {}, false},
                      {0, start.addDays(4), false, "ตรวจอาการ", {}, {}, false}};
    QVERIFY(store.startTreatment(formalin).ok());
    std::vector<Treatment> log;
    QVERIFY(store.treatments(log).ok());
    QStringList actual;
    // One planned dose date, daysAfter days after the formalin began, is checked against the saved
    // pond and the whole log.
    for (const auto& w : warningsFor(screen, option, {start.date().addDays(daysAfter)}, pond, log))
        actual << QString::fromStdString(w.key);
    // The keys are compared as an ordered list, so their order is part of what is tested.
    QCOMPARE(actual, expected);
}

QTEST_GUILESS_MAIN(TestStorage)
#include "test_storage.moc"
