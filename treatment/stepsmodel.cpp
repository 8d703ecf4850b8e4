/*
 * StepsModel keeps the plan's steps as rows of text, with a tick per row kept beside them in
 * done_. setRows replaces both together. data serves each column's text and the Done column's
 * tick. setData lets only that tick change.
 */
#include "treatment/stepsmodel.h"

#include <utility>

namespace tarnovel {

StepsModel::StepsModel(QStringList headers, QObject* parent)
    : QAbstractTableModel(parent)
    , headers_(std::move(headers)) {}

void StepsModel::setRows(std::vector<Row> rows) {
    // The same number of rows keeps the view's current row and selection.
    const bool reset = rows.size() != rows_.size();
    if (reset)
        beginResetModel();
    rows_ = std::move(rows);
    // Every tick is cleared even when the row count is unchanged, so done_ always has one entry
    // per row; data and setData index it without a bounds check.
    done_.assign(rows_.size(), false);
    if (reset)
        endResetModel();
    else if (!rows_.empty())
        emit dataChanged(index(0, 0), index(count() - 1, Columns - 1));
}

int StepsModel::rowCount(const QModelIndex& parent) const {
    // The table is flat: a valid parent has no rows.
    return parent.isValid() ? 0 : count();
}

int StepsModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : Columns;
}

QVariant StepsModel::data(const QModelIndex& index, int role) const {
    // This refuses invalid or child indexes before row() indexes rows_ unchecked.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const Row& r = row(index.row());
    switch (index.column()) {
    case Done:
        if (role == Qt::CheckStateRole)
            return done_[std::size_t(index.row())] ? Qt::Checked : Qt::Unchecked;
        // Read as one sentence: when, then what.
        if (role == Qt::AccessibleTextRole)
            return r.date + QLatin1Char(' ') + r.time + QLatin1Char(' ') + r.step;
        return {};
    case Date:
        return role == Qt::DisplayRole ? r.date : QVariant();
    case Time:
        return role == Qt::DisplayRole ? r.time : QVariant();
    case Step:
        return role == Qt::DisplayRole ? r.step : QVariant();
    }
    return {};
}

bool StepsModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid) ||
        index.column() != Done || role != Qt::CheckStateRole)
        return false;
    // Only Qt::Checked counts as done; a partially checked state is stored as unticked.
    done_[std::size_t(index.row())] = Qt::CheckState(value.toInt()) == Qt::Checked;
    emit dataChanged(index, index, {Qt::CheckStateRole});
    return true;
}

Qt::ItemFlags StepsModel::flags(const QModelIndex& index) const {
    if (!index.isValid())
        return Qt::NoItemFlags;
    const Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    // Only the Done column gets a box, matching setData, which refuses every other column.
    return index.column() == Done ? flags | Qt::ItemIsUserCheckable : flags;
}

QVariant StepsModel::headerData(int section, Qt::Orientation orientation, int role) const {
    // A section past the given headers gets an empty string from QStringList::value.
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole)
        return headers_.value(section);
    return QAbstractTableModel::headerData(section, orientation, role);
}

} // namespace tarnovel
