#include "storage/store.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>
#include <QStandardPaths>
#include <ctime>

namespace tarnovel::storage {

namespace {

// Stands in for the database when its module cannot be loaded: every call
// fails, saying why, and nothing else changes.
class Unavailable final : public Store {
public:
    explicit Unavailable(QString why)
        : why_(std::move(why)) {}
    QString path() const override { return userPath(); }
    bool isOpen() const override { return false; }
    Outcome open() override { return {Problem::Other, {}, why_}; }
    void close() override {}
    Outcome tanks(std::vector<Tank>&) override { return open(); }
    Outcome addTank(Tank&) override { return open(); }
    Outcome updateTank(const Tank&) override { return open(); }
    Outcome deleteTank(qint64) override { return open(); }
    Outcome startTreatment(Treatment&) override { return open(); }
    Outcome treatments(std::vector<Treatment>&, qint64, bool) override { return open(); }
    Outcome steps(qint64, std::vector<Step>&) override { return open(); }
    Outcome setStepDone(qint64, const QDateTime&) override { return open(); }
    Outcome deleteTreatment(qint64) override { return open(); }

private:
    QString why_;
};

// A program of the build tree takes that tree's module, never an installed
// one of another build; an installed program, the one under its own prefix.
QString modulePath() {
    const QString program = QCoreApplication::applicationFilePath();
    if (program.startsWith(QStringLiteral(TARNOVEL_BUILD_ROOT "/")))
        return QStringLiteral(TARNOVEL_BUILD_STORE_MODULE);
    return QDir(QCoreApplication::applicationDirPath())
        .filePath(QStringLiteral(TARNOVEL_INSTALLED_STORE_MODULE));
}

Store* loadUserStore() {
    using Open = Store* (*)(const QString& path);
    QLibrary module(modulePath());
    const auto open = reinterpret_cast<Open>(module.resolve("tarnovelOpenStore"));
    if (!open)
        return new Unavailable(module.errorString());
    // Kept loaded: the store's code lives there until the program ends.
    return open(Store::userPath());
}

} // namespace

QString localText(const QDateTime& t, bool withTime) {
    if (!t.isValid())
        return {};
    const time_t secs = time_t(t.toSecsSinceEpoch());
    tm local{};
    if (!localtime_r(&secs, &local))
        return t.toString(Qt::ISODate);
    QString text = QStringLiteral("%1-%2-%3")
                       .arg(local.tm_year + 1900, 4, 10, QLatin1Char('0'))
                       .arg(local.tm_mon + 1, 2, 10, QLatin1Char('0'))
                       .arg(local.tm_mday, 2, 10, QLatin1Char('0'));
    if (withTime)
        text += QStringLiteral(" %1:%2")
                    .arg(local.tm_hour, 2, 10, QLatin1Char('0'))
                    .arg(local.tm_min, 2, 10, QLatin1Char('0'));
    return text;
}

QString Store::userPath() {
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation))
        .filePath(QStringLiteral("tarnovel.sqlite"));
}

Store& Store::user() {
    static Store* store = [] {
        Store* s = loadUserStore();
        // Closed while the driver is still there, not at static destruction.
        qAddPostRoutine([] { delete store; });
        return s;
    }();
    return *store;
}

} // namespace tarnovel::storage
