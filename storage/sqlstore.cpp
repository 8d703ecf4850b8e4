/*
 * Keeps tanks, treatments and their steps in one SQLite file, through a Qt SQL connection named
 * for each object. open() creates the folder, checks the file with quick_check, then sets foreign
 * keys, full sync and WAL. It migrates an older schema by user_version, and renames a damaged file
 * aside before starting a new one. Each public call goes through run(), which opens on demand and
 * wraps the body in one transaction. Errors become Problem values through fail(), which also rolls
 * back. Steps keep their two texts as ids into a shared phrases table, joined back when read.
 */
#include "storage/sqlstore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>
#include <algorithm>
#include <array>
#include <functional>
#include <tuple>

namespace tarnovel::storage {

namespace {

// SQLite's primary result codes the program tells apart.
enum : int {
    sqliteBusy = 5,
    sqliteLocked = 6,
    sqliteReadOnly = 8,
    sqliteIoError = 10,
    sqliteCorrupt = 11,
    sqliteFull = 13,
    sqliteCantOpen = 14,
    sqliteNotADatabase = 26,
};

// An extended result code carries the primary code in its low byte: 266 & 0xff = 10. A native code
// that is not a number gives -1, which fail() reports as Other.
int primaryCode(const QSqlError& e) {
    bool ok = false;
    const int code = e.nativeErrorCode().toInt(&ok);
    return ok ? (code & 0xff) : -1;
}

// Reports only success or failure; the query, with its error, ends with this call.
bool exec(QSqlDatabase& db, const QString& sql) {
    QSqlQuery q(db);
    return q.exec(sql);
}

// Each migration takes the schema from its index's version to the next, in
// the same transaction that writes the new version: a new version is one
// more function here.
bool toVersion1(QSqlDatabase& db) {
    // Run one by one; the first failure stops the migration, and the caller's fail() rolls back
    // everything this transaction did.
    static const char* const statements[] = {
        "CREATE TABLE tanks ("
        " id INTEGER PRIMARY KEY,"
        " name TEXT NOT NULL,"
        " kind TEXT NOT NULL CHECK (kind IN ('aquarium', 'qpond', 'cpond')),"
        " m1 TEXT NOT NULL DEFAULT '', m2 TEXT NOT NULL DEFAULT '', m3 TEXT NOT NULL DEFAULT '',"
        " temperature REAL,"
        " scaleless INTEGER NOT NULL DEFAULT 0,"
        " shrimp_snails INTEGER NOT NULL DEFAULT 0,"
        " live_plants INTEGER NOT NULL DEFAULT 0,"
        " activated_carbon INTEGER NOT NULL DEFAULT 0,"
        " uv_ozone INTEGER NOT NULL DEFAULT 0)",
        "CREATE TABLE treatments ("
        " id INTEGER PRIMARY KEY,"
        " tank_id INTEGER REFERENCES tanks (id) ON DELETE SET NULL,"
        " tank_name TEXT NOT NULL,"
        " started INTEGER NOT NULL,"
        " screen TEXT NOT NULL, disease TEXT NOT NULL, drug TEXT NOT NULL, drug_name TEXT NOT NULL,"
        " product TEXT NOT NULL, volume TEXT NOT NULL, figures TEXT NOT NULL,"
        " steps INTEGER NOT NULL DEFAULT 0, done INTEGER NOT NULL DEFAULT 0)",
        // A course's sentences repeat from plan to plan: each is kept once.
        "CREATE TABLE phrases (id INTEGER PRIMARY KEY, text TEXT NOT NULL UNIQUE)",
        "CREATE INDEX treatments_by_tank ON treatments (tank_id, started)",
        // Steps in the order of their ids; times are seconds since 1970 UTC.
        "CREATE TABLE steps ("
        " id INTEGER PRIMARY KEY,"
        " treatment_id INTEGER NOT NULL REFERENCES treatments (id) ON DELETE CASCADE,"
        " due INTEGER NOT NULL, timed INTEGER NOT NULL, dose INTEGER NOT NULL,"
        " action INTEGER NOT NULL REFERENCES phrases (id), amount INTEGER NOT NULL REFERENCES phrases (id),"
        " done INTEGER)",
    };
    for (const char* s : statements)
        if (!exec(db, QString::fromLatin1(s)))
            return false;
    return true;
}

// Indexed by the version a file has: migrations[v] brings it from v to v + 1, so the array holds
// exactly schemaVersion functions.
const std::array<std::function<bool(QSqlDatabase&)>, Store::schemaVersion> migrations = {toVersion1};

// These texts are what tanks.kind stores and must stay within the CHECK of the tanks table.
const char* kindName(ContainerKind k) {
    switch (k) {
    case ContainerKind::Aquarium:
        return "aquarium";
    case ContainerKind::SquarePond:
        return "qpond";
    case ContainerKind::RoundPond:
        return "cpond";
    }
    return "aquarium";
}

// Anything but the two pond names, including unknown text, reads as an aquarium.
ContainerKind kindFrom(const QString& s) {
    if (s == QLatin1String("qpond"))
        return ContainerKind::SquarePond;
    if (s == QLatin1String("cpond"))
        return ContainerKind::RoundPond;
    return ContainerKind::Aquarium;
}

// An empty text is stored as '', never NULL (Qt binds a null QString as NULL).
QVariant text(const QString& s) {
    return s.isNull() ? QVariant(QStringLiteral("")) : QVariant(s);
}

// An invalid time is stored as NULL, which is how steps.done marks a step not yet done.
QVariant timeValue(const QDateTime& t) {
    return t.isValid() ? QVariant(t.toSecsSinceEpoch()) : QVariant();
}

// Read as UTC: a local time costs Qt a time-zone lookup each, which ten
// thousand log entries would wait for; localText() shows them.
QDateTime timeFrom(const QVariant& v) {
    if (v.isNull())
        return {};
    return QDateTime::fromSecsSinceEpoch(v.toLongLong(), Qt::UTC);
}

// A damaged file's new name beside it: "tarnovel.damaged-2026-12-13-082400.sqlite".
QString asideName(const QString& path, const QDateTime& now) {
    const QFileInfo info(path);
    const QString stem = info.dir().filePath(info.completeBaseName() + QStringLiteral(".damaged-") +
                                             now.toString(QStringLiteral("yyyy-MM-dd-HHmmss")));
    const QString suffix = info.suffix().isEmpty() ? QString() : QLatin1Char('.') + info.suffix();
    QString candidate = stem + suffix;
    // Adds -2, -3 and so on before the suffix until no file has the name, so an earlier damaged
    // copy from the same second is not overwritten.
    for (int n = 2; QFileInfo::exists(candidate); ++n)
        candidate = stem + QStringLiteral("-%1").arg(n) + suffix;
    return candidate;
}

} // namespace

// Qt's connection names are global to the process; the object's address keeps each live store's
// name distinct.
SqlStore::SqlStore(const QString& path)
    : path_(path)
    , connection_(QStringLiteral("tarnovel-store-%1").arg(quintptr(this))) {}

SqlStore::~SqlStore() {
    close();
}

bool SqlStore::isOpen() const {
    // database(name, false) looks the connection up without trying to open it.
    return QSqlDatabase::contains(connection_) && QSqlDatabase::database(connection_, false).isOpen();
}

void SqlStore::close() {
    if (!QSqlDatabase::contains(connection_))
        return;
    {
        QSqlDatabase db = QSqlDatabase::database(connection_, false);
        db.close();
    }
    QSqlDatabase::removeDatabase(connection_);
}

// Maps the primary code to a Problem and keeps the error text: sqliteFull and sqliteIoError become
// Full, sqliteCantOpen becomes ReadOnly, unknown codes Other.
Outcome SqlStore::fail(const QSqlError& error) {
    Outcome o;
    o.detail = error.text();
    switch (primaryCode(error)) {
    case sqliteReadOnly:
    case sqliteCantOpen:
        o.problem = Problem::ReadOnly;
        break;
    case sqliteFull:
    case sqliteIoError:
        o.problem = Problem::Full;
        break;
    case sqliteBusy:
    case sqliteLocked:
        o.problem = Problem::Busy;
        break;
    default:
        o.problem = Problem::Other;
    }
    // Ends any open transaction so the next begin() can start; with none active the ROLLBACK
    // simply fails and is ignored.
    if (isOpen()) {
        QSqlDatabase db = QSqlDatabase::database(connection_, false);
        exec(db, QStringLiteral("ROLLBACK"));
    }
    return o;
}

// Opens and checks the file. Damage is told by problem Other with detail
// "damaged"; the caller moves the file aside.
Outcome SqlStore::openChecked() {
    // addDatabase replaces a connection of the same name, and open() closes after each failure
    // before calling here again.
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection_);
    db.setDatabaseName(path_);
    // Another running copy may hold the file for a moment; wait for it.
    db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=5000"));
    if (!db.open())
        return fail(db.lastError());
    QSqlQuery q(db);
    // A failed check counts as damage only for not-a-database or corrupt codes; other failures,
    // such as a lock, leave the file where it is.
    if (!q.exec(QStringLiteral("PRAGMA quick_check"))) {
        const int code = primaryCode(q.lastError());
        if (code == sqliteNotADatabase || code == sqliteCorrupt)
            return {Problem::Other, {}, QStringLiteral("damaged")};
        return fail(q.lastError());
    }
    // A sound file gives one row "ok"; anything else lists problems.
    if (!q.next() || q.value(0).toString() != QLatin1String("ok"))
        return {Problem::Other, {}, QStringLiteral("damaged")};
    // Releases the result so the query can run the next statement.
    q.finish();
    // These settings hold per connection, so they are set on every open. Foreign keys make the
    // schema's ON DELETE rules act, and FULL sync has each commit reach the disk.
    if (!exec(db, QStringLiteral("PRAGMA foreign_keys = ON")) ||
        !exec(db, QStringLiteral("PRAGMA synchronous = FULL")))
        return fail(db.lastError());

    if (!q.exec(QStringLiteral("PRAGMA user_version")) || !q.next())
        return fail(q.lastError());
    int version = q.value(0).toInt();
    q.finish();
    // A newer program's file is not touched, not even its journal mode.
    if (version > schemaVersion)
        return {Problem::Newer, {}, QStringLiteral("schema version %1").arg(version)};
    if (!q.exec(QStringLiteral("PRAGMA journal_mode = WAL")))
        return fail(q.lastError());
    q.finish();
    // Already current: no transaction is needed.
    if (version == schemaVersion)
        return {};
    // The write lock comes before the version is read again, so only one running copy migrates.
    if (Outcome o = begin(true); !o.ok())
        return o;
    // Read again inside the transaction: another copy may have migrated it.
    if (!q.exec(QStringLiteral("PRAGMA user_version")) || !q.next())
        return fail(q.lastError());
    version = q.value(0).toInt();
    q.finish();
    // A file at version 0 runs every migration in turn; a later but still old file runs only the
    // missing ones.
    for (int v = version; v < schemaVersion; ++v)
        if (!migrations[size_t(v)](db))
            return fail(db.lastError().isValid() ? db.lastError() : q.lastError());
    // Written in the same transaction as the migrations, so a failure leaves schema and version as
    // they were.
    if (!q.exec(QStringLiteral("PRAGMA user_version = %1").arg(schemaVersion)))
        return fail(q.lastError());
    return commit();
}

Outcome SqlStore::open() {
    if (isOpen())
        return {};
    // Creates the folder on first use; mkpath also succeeds when it already exists.
    if (!QDir().mkpath(QFileInfo(path_).absolutePath()))
        return {
            Problem::ReadOnly, {}, QStringLiteral("cannot create %1").arg(QFileInfo(path_).absolutePath())};
    Outcome o = openChecked();
    if (!o.ok())
        close();
    // Success, or any failure other than damage, goes back as it is; only damage leads to the
    // move.
    if (o.ok() || o.detail != QLatin1String("damaged"))
        return o;
    // Damaged: moved aside, never deleted, with its journal files, and a new
    // file started in its place.
    close();
    const QString aside = asideName(path_, QDateTime::currentDateTime());
    // When the damaged file cannot be renamed, nothing is deleted and no new file is made.
    if (!QFile::rename(path_, aside))
        return {Problem::ReadOnly, {}, QStringLiteral("cannot move %1 aside").arg(path_)};
    // Journal files that exist take the new name plus their own suffix, so a WAL stays with the
    // data it belongs to.
    for (const char* journal : {"-wal", "-shm", "-journal"})
        if (QFile::exists(path_ + QLatin1String(journal)))
            QFile::rename(path_ + QLatin1String(journal), aside + QLatin1String(journal));
    Outcome fresh = openChecked();
    if (!fresh.ok())
        close();
    // Set even when the new file fails to open, so the caller always learns of the move.
    fresh.movedAside = aside;
    return fresh;
}

// Expects an open connection; run() and openChecked() call it only after opening.
Outcome SqlStore::begin(bool write) {
    QSqlDatabase db = QSqlDatabase::database(connection_, false);
    QSqlQuery q(db);
    // A write takes the write lock at once, so two copies wait for each
    // other at the start instead of failing half way.
    if (!q.exec(write ? QStringLiteral("BEGIN IMMEDIATE") : QStringLiteral("BEGIN")))
        return fail(q.lastError());
    return {};
}

Outcome SqlStore::commit() {
    QSqlDatabase db = QSqlDatabase::database(connection_, false);
    QSqlQuery q(db);
    if (!q.exec(QStringLiteral("COMMIT")))
        return fail(q.lastError());
    return {};
}

// One user action, one transaction, opening the file first if need be.
template <class F> Outcome SqlStore::run(bool write, F&& body) {
    // open() returns at once when already open, so movedAside is set only on the call that did the
    // move.
    Outcome opened = open();
    if (!opened.ok())
        return opened;
    Outcome o = begin(write);
    if (o.ok()) {
        // The body returns an error to abort, and fail() rolls back; otherwise the transaction
        // commits.
        const std::optional<QSqlError> error = body();
        o = error ? fail(*error) : commit();
    }
    // After a failed write the next action starts from a fresh connection.
    if (o.problem == Problem::Full || o.problem == Problem::ReadOnly)
        close();
    o.movedAside = opened.movedAside;
    return o;
}

// out is replaced only on success; after a failure the caller's list is kept.
Outcome SqlStore::tanks(std::vector<Tank>& out) {
    std::vector<Tank> read;
    Outcome o = run(false, [&]() -> std::optional<QSqlError> {
        QSqlQuery q(QSqlDatabase::database(connection_, false));
        // Names in case-insensitive order, with equal names kept in insertion order by id.
        if (!q.exec(QStringLiteral(
                "SELECT id, name, kind, m1, m2, m3, temperature, scaleless, shrimp_snails, live_plants,"
                " activated_carbon, uv_ozone FROM tanks ORDER BY name COLLATE NOCASE, id")))
            return q.lastError();
        while (q.next()) {
            Tank t;
            t.id = q.value(0).toLongLong();
            t.name = q.value(1).toString();
            t.kind = kindFrom(q.value(2).toString());
            t.measurements = {q.value(3).toString(), q.value(4).toString(), q.value(5).toString()};
            // A round pond has two measurements, so the always-empty third column is dropped.
            if (t.kind == ContainerKind::RoundPond)
                t.measurements.removeLast();
            // A NULL temperature leaves the optional empty.
            if (!q.value(6).isNull())
                t.conditions.temperature = q.value(6).toDouble();
            t.conditions.scaleless = q.value(7).toBool();
            t.conditions.shrimpOrSnails = q.value(8).toBool();
            t.conditions.livePlants = q.value(9).toBool();
            t.conditions.activatedCarbon = q.value(10).toBool();
            t.conditions.uvOrOzone = q.value(11).toBool();
            read.push_back(t);
        }
        return std::nullopt;
    });
    if (o.ok())
        out = std::move(read);
    return o;
}

namespace {

void bindTank(QSqlQuery& q, const Tank& t) {
    q.bindValue(QStringLiteral(":name"), text(t.name));
    q.bindValue(QStringLiteral(":kind"), QString::fromLatin1(kindName(t.kind)));
    // value(i, QString()) gives a null string for a missing measurement, which text() stores as
    // ''; a round pond's m3 is written empty.
    for (int i = 0; i < 3; ++i)
        q.bindValue(QStringLiteral(":m%1").arg(i + 1), text(t.measurements.value(i, QString())));
    // No temperature binds as NULL, which the nullable REAL column takes.
    q.bindValue(QStringLiteral(":temperature"),
                t.conditions.temperature ? QVariant(*t.conditions.temperature) : QVariant());
    q.bindValue(QStringLiteral(":scaleless"), int(t.conditions.scaleless));
    q.bindValue(QStringLiteral(":shrimp"), int(t.conditions.shrimpOrSnails));
    q.bindValue(QStringLiteral(":plants"), int(t.conditions.livePlants));
    q.bindValue(QStringLiteral(":carbon"), int(t.conditions.activatedCarbon));
    q.bindValue(QStringLiteral(":uv"), int(t.conditions.uvOrOzone));
}

} // namespace

Outcome SqlStore::addTank(Tank& tank) {
    qint64 id = 0;
    Outcome o = run(true, [&]() -> std::optional<QSqlError> {
        QSqlQuery q(QSqlDatabase::database(connection_, false));
        q.prepare(QStringLiteral(
            "INSERT INTO tanks (name, kind, m1, m2, m3, temperature, scaleless, shrimp_snails, live_plants,"
            " activated_carbon, uv_ozone) VALUES (:name, :kind, :m1, :m2, :m3, :temperature, :scaleless,"
            " :shrimp, :plants, :carbon, :uv)"));
        bindTank(q, tank);
        if (!q.exec())
            return q.lastError();
        // Copied into tank only after commit, so a rolled-back insert leaves tank.id as it was.
        id = q.lastInsertId().toLongLong();
        return std::nullopt;
    });
    if (o.ok())
        tank.id = id;
    return o;
}

Outcome SqlStore::updateTank(const Tank& tank) {
    bool found = false;
    Outcome o = run(true, [&]() -> std::optional<QSqlError> {
        QSqlQuery q(QSqlDatabase::database(connection_, false));
        q.prepare(QStringLiteral(
            "UPDATE tanks SET name = :name, kind = :kind, m1 = :m1, m2 = :m2, m3 = :m3,"
            " temperature = :temperature, scaleless = :scaleless, shrimp_snails = :shrimp,"
            " live_plants = :plants, activated_carbon = :carbon, uv_ozone = :uv WHERE id = :id"));
        bindTank(q, tank);
        q.bindValue(QStringLiteral(":id"), tank.id);
        if (!q.exec())
            return q.lastError();
        // With no matching row the empty transaction commits, and the result becomes Missing
        // below.
        found = q.numRowsAffected() > 0;
        if (!found)
            return std::nullopt;
        // The log reads with the tank's present name.
        QSqlQuery n(QSqlDatabase::database(connection_, false));
        // Only entries still linked by tank_id follow; those of a deleted tank keep the name they
        // had.
        n.prepare(QStringLiteral("UPDATE treatments SET tank_name = :name WHERE tank_id = :id"));
        n.bindValue(QStringLiteral(":name"), text(tank.name));
        n.bindValue(QStringLiteral(":id"), tank.id);
        if (!n.exec())
            return n.lastError();
        return std::nullopt;
    });
    if (o.ok() && !found)
        o.problem = Problem::Missing;
    return o;
}

// Through the schema, the tank's treatments keep their rows with tank_id set to NULL.
Outcome SqlStore::deleteTank(qint64 id) {
    return deleteRow("tanks", id);
}

Outcome SqlStore::startTreatment(Treatment& t) {
    qint64 id = 0;
    std::vector<qint64> stepIds;
    Outcome o = run(true, [&]() -> std::optional<QSqlError> {
        QSqlDatabase db = QSqlDatabase::database(connection_, false);
        QSqlQuery q(db);
        q.prepare(QStringLiteral(
            "INSERT INTO treatments (tank_id, tank_name, started, screen, disease, drug, drug_name, product,"
            " volume, figures, steps, done) VALUES (:tank, :tankName, :started, :screen, :disease, :drug,"
            " :drugName, :product, :volume, :figures, :steps, :done)"));
        // The totals are stored with the entry, so a list of treatments needs no count over steps.
        q.bindValue(QStringLiteral(":steps"), qint64(t.steps.size()));
        q.bindValue(QStringLiteral(":done"),
                    qint64(std::count_if(t.steps.begin(), t.steps.end(),
                                         [](const Step& step) { return step.done.isValid(); })));
        // A tankId of 0 is stored as NULL, meaning no tank.
        q.bindValue(QStringLiteral(":tank"), t.tankId ? QVariant(t.tankId) : QVariant());
        q.bindValue(QStringLiteral(":tankName"), text(t.tankName));
        // An invalid start is stored as 0, since the column is NOT NULL.
        q.bindValue(QStringLiteral(":started"),
                    t.started.isValid() ? t.started.toSecsSinceEpoch() : qint64(0));
        q.bindValue(QStringLiteral(":screen"), text(t.screen));
        q.bindValue(QStringLiteral(":disease"), text(t.disease));
        q.bindValue(QStringLiteral(":drug"), text(t.drug));
        q.bindValue(QStringLiteral(":drugName"), text(t.drugName));
        q.bindValue(QStringLiteral(":product"), text(t.product));
        q.bindValue(QStringLiteral(":volume"), text(t.volume));
        q.bindValue(QStringLiteral(":figures"), text(t.figures.join(QLatin1Char('\n'))));
        if (!q.exec())
            return q.lastError();
        id = q.lastInsertId().toLongLong();
        QHash<QString, qint64> phrases;
        QSqlQuery known(db), add(db);
        known.prepare(QStringLiteral("SELECT id FROM phrases WHERE text = :text"));
        add.prepare(QStringLiteral("INSERT INTO phrases (text) VALUES (:text)"));
        std::optional<QSqlError> phraseError;
        // Returns the phrases id of a text, inserting the text when it is new. A hash remembers
        // ids within this call, so a repeated action costs no query. Null and empty text share the
        // key ''.
        auto phrase = [&](const QString& text) -> qint64 {
            const QString key = text.isNull() ? QStringLiteral("") : text;
            if (const auto at = phrases.constFind(key); at != phrases.cend())
                return *at;
            known.bindValue(QStringLiteral(":text"), key);
            qint64 phraseId = 0;
            if (known.exec() && known.next()) {
                phraseId = known.value(0).toLongLong();
            } else {
                add.bindValue(QStringLiteral(":text"), key);
                if (add.exec())
                    phraseId = add.lastInsertId().toLongLong();
                else
                    phraseError = add.lastError();
            }
            known.finish();
            phrases.insert(key, phraseId);
            return phraseId;
        };
        QSqlQuery s(db);
        s.prepare(QStringLiteral("INSERT INTO steps (treatment_id, due, timed, dose, action, amount, done)"
                                 " VALUES (:treatment, :due, :timed, :dose, :action, :amount, :done)"));
        for (const Step& step : t.steps) {
            s.bindValue(QStringLiteral(":treatment"), id);
            s.bindValue(QStringLiteral(":due"), step.due.isValid() ? step.due.toSecsSinceEpoch() : qint64(0));
            s.bindValue(QStringLiteral(":timed"), int(step.timed));
            s.bindValue(QStringLiteral(":dose"), int(step.dose));
            s.bindValue(QStringLiteral(":action"), phrase(step.action));
            s.bindValue(QStringLiteral(":amount"), phrase(step.amount));
            // A failed phrase insert aborts the whole entry, and rollback removes the treatment
            // row too.
            if (phraseError)
                return phraseError;
            s.bindValue(QStringLiteral(":done"), timeValue(step.done));
            if (!s.exec())
                return s.lastError();
            // Collected in the order of t.steps, one id per step.
            stepIds.push_back(s.lastInsertId().toLongLong());
        }
        return std::nullopt;
    });
    if (o.ok()) {
        t.id = id;
        // Ids reach t only after commit; stepIds follows t.steps one to one.
        for (size_t i = 0; i < stepIds.size(); ++i)
            t.steps[i].id = stepIds[i];
    }
    return o;
}

namespace {

// Reads seven columns from first on: id, due, timed, dose, action text, amount text and done. A
// NULL done becomes an invalid time.
Step stepFrom(const QSqlQuery& s, int first) {
    Step step;
    step.id = s.value(first).toLongLong();
    step.due = timeFrom(s.value(first + 1));
    step.timed = s.value(first + 2).toBool();
    step.dose = s.value(first + 3).toBool();
    step.action = s.value(first + 4).toString();
    step.amount = s.value(first + 5).toString();
    step.done = timeFrom(s.value(first + 6));
    return step;
}

} // namespace

Outcome SqlStore::treatments(std::vector<Treatment>& out, qint64 tankId, bool withSteps) {
    std::vector<Treatment> read;
    Outcome o = run(false, [&]() -> std::optional<QSqlError> {
        QSqlDatabase db = QSqlDatabase::database(connection_, false);
        QSqlQuery q(db);
        q.setForwardOnly(true);
        // Ordered here rather than by SQLite, whose sort of whole rows was
        // most of the time a long log took to read.
        q.prepare(QStringLiteral(
            "SELECT id, tank_id, tank_name, started, screen, disease, drug, drug_name, product, volume,"
            " figures, steps, done FROM treatments WHERE :tank = 0 OR tank_id = :tank"));
        // A tankId of 0 reads every entry; any other value reads only that tank's.
        q.bindValue(QStringLiteral(":tank"), tankId);
        if (!q.exec())
            return q.lastError();
        std::vector<Treatment> rows;
        std::vector<std::tuple<qint64, qint64, size_t>> order; // started, id, place: newest first
        while (q.next()) {
            Treatment t;
            t.id = q.value(0).toLongLong();
            // A NULL tank_id, left by a deleted tank, reads as 0.
            t.tankId = q.value(1).toLongLong();
            t.tankName = q.value(2).toString();
            const qint64 started = q.value(3).toLongLong();
            t.started = QDateTime::fromSecsSinceEpoch(started, Qt::UTC);
            t.screen = q.value(4).toString();
            t.disease = q.value(5).toString();
            t.drug = q.value(6).toString();
            t.drugName = q.value(7).toString();
            t.product = q.value(8).toString();
            t.volume = q.value(9).toString();
            // SkipEmptyParts turns an empty column into an empty list rather than one empty
            // string.
            t.figures = q.value(10).toString().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
            t.stepCount = q.value(11).toInt();
            t.doneCount = q.value(12).toInt();
            order.emplace_back(started, t.id, rows.size());
            rows.push_back(std::move(t));
        }
        // Tuples compare by started, then id, descending. (200,3),(200,5),(100,9) become
        // (200,5),(200,3),(100,9), so equal starts put the higher id first.
        std::sort(order.begin(), order.end(), std::greater<>());
        QHash<qint64, size_t> index;
        read.reserve(rows.size());
        // index maps each id to its place in read, so the step pass files each step without
        // searching.
        for (const auto& [started, id, at] : order) {
            index.insert(id, read.size());
            read.push_back(std::move(rows[at]));
        }
        // Without steps, stepCount and doneCount still give the totals.
        if (!withSteps)
            return std::nullopt;
        QSqlQuery s(db);
        s.setForwardOnly(true);
        // Every step in one pass, in order.
        if (!s.exec(QStringLiteral(
                "SELECT s.treatment_id, s.id, s.due, s.timed, s.dose, a.text, m.text, s.done"
                " FROM steps s JOIN phrases a ON a.id = s.action JOIN phrases m ON m.id = s.amount"
                " ORDER BY s.id")))
            return s.lastError();
        while (s.next()) {
            // Steps of entries not selected by tankId find no index and are skipped.
            const auto at = index.find(s.value(0).toLongLong());
            if (at != index.end())
                read[*at].steps.push_back(stepFrom(s, 1));
        }
        return std::nullopt;
    });
    if (o.ok())
        out = std::move(read);
    return o;
}

// Steps of one entry in insertion order; an unknown id gives an empty list and no error.
Outcome SqlStore::steps(qint64 treatmentId, std::vector<Step>& out) {
    std::vector<Step> read;
    Outcome o = run(false, [&]() -> std::optional<QSqlError> {
        QSqlQuery s(QSqlDatabase::database(connection_, false));
        s.setForwardOnly(true);
        s.prepare(QStringLiteral("SELECT s.id, s.due, s.timed, s.dose, a.text, m.text, s.done FROM steps s"
                                 " JOIN phrases a ON a.id = s.action JOIN phrases m ON m.id = s.amount"
                                 " WHERE s.treatment_id = :treatment ORDER BY s.id"));
        s.bindValue(QStringLiteral(":treatment"), treatmentId);
        if (!s.exec())
            return s.lastError();
        while (s.next())
            read.push_back(stepFrom(s, 0));
        return std::nullopt;
    });
    if (o.ok())
        out = std::move(read);
    return o;
}

Outcome SqlStore::setStepDone(qint64 stepId, const QDateTime& when) {
    bool found = false;
    Outcome o = run(true, [&]() -> std::optional<QSqlError> {
        QSqlQuery q(QSqlDatabase::database(connection_, false));
        q.prepare(QStringLiteral("UPDATE steps SET done = :done WHERE id = :id"));
        // An invalid when stores NULL, which marks the step not done again.
        q.bindValue(QStringLiteral(":done"), timeValue(when));
        q.bindValue(QStringLiteral(":id"), stepId);
        if (!q.exec())
            return q.lastError();
        found = q.numRowsAffected() > 0;
        // The entry's count of steps done, kept with it for a quick list.
        QSqlQuery c(QSqlDatabase::database(connection_, false));
        // count(done) counts only non-NULL times, so the total is recounted, and undoing a step
        // lowers it.
        c.prepare(QStringLiteral("UPDATE treatments SET done = (SELECT count(done) FROM steps WHERE"
                                 " treatment_id = treatments.id) WHERE id = (SELECT treatment_id FROM steps"
                                 " WHERE id = :id)"));
        c.bindValue(QStringLiteral(":id"), stepId);
        // Run only when a step matched; otherwise no entry's count changes.
        if (found && !c.exec())
            return c.lastError();
        return std::nullopt;
    });
    if (o.ok() && !found)
        o.problem = Problem::Missing;
    return o;
}

Outcome SqlStore::deleteTreatment(qint64 id) {
    return deleteRow("treatments", id);
}

// One row by its id; what hangs on it goes as the schema says.
Outcome SqlStore::deleteRow(const char* table, qint64 id) {
    bool found = false;
    Outcome o = run(true, [&]() -> std::optional<QSqlError> {
        QSqlQuery q(QSqlDatabase::database(connection_, false));
        // The table name is put into the text rather than bound; the two callers here pass fixed
        // names.
        q.prepare(QStringLiteral("DELETE FROM %1 WHERE id = :id").arg(QLatin1String(table)));
        q.bindValue(QStringLiteral(":id"), id);
        if (!q.exec())
            return q.lastError();
        // No affected row means no row had the id, which is reported as Missing.
        found = q.numRowsAffected() > 0;
        return std::nullopt;
    });
    if (o.ok() && !found)
        o.problem = Problem::Missing;
    return o;
}

} // namespace tarnovel::storage
