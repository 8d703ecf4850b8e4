#pragma once

#include "storage/store.h"

class QSqlError;

namespace tarnovel::storage {

// The database itself, through Qt SQL's SQLite driver. The program reaches
// it through Store::user(); the storage tests and tools open a file of
// their own with it.
class SqlStore final : public Store {
public:
    explicit SqlStore(const QString& path);
    ~SqlStore() override;

    QString path() const override { return path_; }
    bool isOpen() const override;
    Outcome open() override;
    void close() override;

    Outcome tanks(std::vector<Tank>& out) override;
    Outcome addTank(Tank& tank) override;
    Outcome updateTank(const Tank& tank) override;
    Outcome deleteTank(qint64 id) override;
    Outcome startTreatment(Treatment& treatment) override;
    Outcome treatments(std::vector<Treatment>& out, qint64 tankId = 0, bool withSteps = true) override;
    Outcome steps(qint64 treatmentId, std::vector<Step>& out) override;
    Outcome setStepDone(qint64 stepId, const QDateTime& when) override;
    Outcome deleteTreatment(qint64 id) override;

private:
    template <class F> Outcome run(bool write, F&& body);
    Outcome begin(bool write);
    Outcome commit();
    Outcome fail(const QSqlError& error);
    Outcome openChecked();
    Outcome deleteRow(const char* table, qint64 id);

    QString path_;
    QString connection_;
};

} // namespace tarnovel::storage
