#pragma once

#include "storage/store.h"

#include <QAbstractItemModel>
#include <QStringList>
#include <functional>
#include <vector>

namespace tarnovel {

// The treatment log as a tree for a view: a branch per tank, in the order of
// their names, its entries newest first, and under each entry its steps,
// read from the store when the entry is first opened. A row's texts are made
// when a view asks for them, so a log of ten thousand entries opens at once.
class LogModel : public QAbstractItemModel {
    Q_OBJECT
public:
    enum Column { When, What, Drug, Product, Amount, Done, ColumnCount };

    struct Words {
        QStringList headers; // one per column
        QString doneCount;   // "%1 of %2"
        QString doneAt;      // "done %1"
        QString notDone;
    };
    // Shows what went wrong with a store call; false when it failed.
    using Report = std::function<bool(const storage::Outcome&)>;

    LogModel(Words words, Report report, QObject* parent = nullptr);

    // Reads the log again; when it cannot be read the rows stay as they were.
    void reload();
    // Reads the steps of the entry at index the first time it is opened.
    void loadSteps(const QModelIndex& index);
    // The entry a row stands for, a step standing for its entry; null for a
    // tank's row.
    const storage::Treatment* entryAt(const QModelIndex& index) const;

    QModelIndex index(int row, int column, const QModelIndex& parent = {}) const override;
    QModelIndex parent(const QModelIndex& child) const override;
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    bool hasChildren(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

signals:
    // A step's tick was saved.
    void stepSaved(const QString& action, bool done);

private:
    // A row's internal id: 0 for a tank, 1 + the tank's row for an entry,
    // 1 + the number of tanks + the entry's place in log_ for a step.
    enum class Level { Tank, Entry, Step };
    Level levelOf(const QModelIndex& index) const;
    bool isStep(const QModelIndex& index) const;
    size_t entryIndex(const QModelIndex& index) const; // for an entry or a step
    QVariant entryData(const storage::Treatment& t, int column) const;
    QVariant stepData(const storage::Step& s, int column) const;

    struct TankRow {
        QString shown;
        std::vector<size_t> entries; // places in log_
    };
    Words words_;
    Report report_;
    std::vector<storage::Treatment> log_;
    std::vector<TankRow> tanks_;
    std::vector<size_t> tankOf_, rowInTank_; // per place in log_
};

} // namespace tarnovel
