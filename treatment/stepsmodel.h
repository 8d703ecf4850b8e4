#pragma once

#include <QAbstractTableModel>
#include <QStringList>
#include <vector>

namespace tarnovel {

// The plan's steps as a table: a box to tick, the date, the time and what to
// do. Plain rows rather than a table widget's items, which bring a model of
// their own and an object per cell to a window that opens on a press.
class StepsModel : public QAbstractTableModel {
public:
    enum Column { Done, Date, Time, Step, Columns };

    struct Row {
        QString date, time, step;
    };

    explicit StepsModel(QStringList headers, QObject* parent = nullptr);

    // The rows anew, every box unticked.
    void setRows(std::vector<Row> rows);
    const Row& row(int i) const { return rows_[std::size_t(i)]; }
    int count() const { return int(rows_.size()); }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    QStringList headers_;
    std::vector<Row> rows_;
    std::vector<bool> done_;
};

} // namespace tarnovel
