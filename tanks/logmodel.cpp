/*
 * Shows the treatment log as a three-level tree: tank names, their treatments, and each
 * treatment's steps. reload() reads every treatment without steps and groups them by stored tank
 * name; loadSteps() later reads one entry's steps and inserts them as child rows. An index's
 * internal id alone gives its level and entry: 0 is a tank row, 1 up to the tank count is an entry
 * under tank row id-1, and anything above is a step of log_[id-1-tank count]. Ticking a step saves
 * it through the store before the model changes.
 */
#include "tanks/logmodel.h"

#include <algorithm>
#include <map>

namespace tarnovel {

LogModel::LogModel(Words words, Report report, QObject* parent)
    : QAbstractItemModel(parent)
    , words_(std::move(words))
    , report_(std::move(report)) {}

// When report_ returns false the model keeps its old rows and no reset happens.
void LogModel::reload() {
    std::vector<storage::Treatment> log;
    // Steps are read when their entry is opened.
    if (!report_(storage::Store::user().treatments(log, 0, false)))
        return;
    beginResetModel();
    log_ = std::move(log);
    std::map<QString, size_t> byName;
    std::vector<TankRow> tanks;
    tankOf_.assign(log_.size(), 0);
    rowInTank_.assign(log_.size(), 0);
    for (size_t i = 0; i < log_.size(); ++i) {
        // Groups by the exact stored name, so entries with the same name share a row whatever
        // their tankId; each tank row's entries keep log order.
        const auto [at, added] = byName.try_emplace(log_[i].tankName, tanks.size());
        if (added)
            tanks.push_back({QString(log_[i].tankName).replace(QLatin1Char('\n'), QLatin1Char(' ')), {}});
        tanks[at->second].entries.push_back(i);
    }
    // Stable, so two names that show alike (one with a newline, one with a space) keep their
    // first-seen order.
    std::stable_sort(tanks.begin(), tanks.end(),
                     [](const TankRow& a, const TankRow& b) { return a.shown < b.shown; });
    // These reverse maps let parent() find a step's tank row and row without searching.
    for (size_t t = 0; t < tanks.size(); ++t)
        for (size_t row = 0; row < tanks[t].entries.size(); ++row) {
            tankOf_[tanks[t].entries[row]] = t;
            rowInTank_[tanks[t].entries[row]] = row;
        }
    tanks_ = std::move(tanks);
    endResetModel();
}

LogModel::Level LogModel::levelOf(const QModelIndex& index) const {
    const quintptr id = index.internalId();
    // With 2 tank rows: id 0 is a tank, ids 1 and 2 are entries under rows 0 and 1, and id 3 or
    // more is a step.
    return id == 0 ? Level::Tank : id <= tanks_.size() ? Level::Entry : Level::Step;
}

size_t LogModel::entryIndex(const QModelIndex& index) const {
    const quintptr id = index.internalId();
    // An entry's row picks it out of its tank's list; a step's id holds its entry directly, so id
    // 6 with 2 tanks is log_[3].
    return id <= tanks_.size() ? tanks_[id - 1].entries[size_t(index.row())] : id - 1 - tanks_.size();
}

void LogModel::loadSteps(const QModelIndex& index) {
    if (!index.isValid() || levelOf(index) != Level::Entry)
        return;
    storage::Treatment& t = log_[entryIndex(index)];
    // Already read, or nothing to read; a read that fails or comes back empty inserts no rows.
    if (!t.steps.empty() || t.stepCount == 0)
        return;
    std::vector<storage::Step> steps;
    if (!report_(storage::Store::user().steps(t.id, steps)) || steps.empty())
        return;
    // Children hang under column 0, since rowCount gives other columns none.
    const QModelIndex entry = index.siblingAtColumn(0);
    beginInsertRows(entry, 0, int(steps.size()) - 1);
    t.steps = std::move(steps);
    endInsertRows();
}

const storage::Treatment* LogModel::entryAt(const QModelIndex& index) const {
    if (!index.isValid() || levelOf(index) == Level::Tank)
        return nullptr;
    return &log_[entryIndex(index)];
}

bool LogModel::isStep(const QModelIndex& index) const {
    return index.isValid() && levelOf(index) == Level::Step;
}

QModelIndex LogModel::index(int row, int column, const QModelIndex& parent) const {
    if (row < 0 || column < 0 || column >= ColumnCount || row >= rowCount(parent))
        return {};
    if (!parent.isValid())
        return createIndex(row, column, quintptr(0));
    if (levelOf(parent) == Level::Tank)
        return createIndex(row, column, quintptr(parent.row()) + 1);
    // Every step of one entry shares this id; its row tells them apart.
    const quintptr step = 1 + tanks_.size() + entryIndex(parent);
    return createIndex(row, column, step);
}

QModelIndex LogModel::parent(const QModelIndex& child) const {
    if (!child.isValid())
        return {};
    switch (levelOf(child)) {
    case Level::Tank:
        return {};
    case Level::Entry:
        return createIndex(int(child.internalId() - 1), 0, quintptr(0));
    case Level::Step: {
        const size_t i = entryIndex(child);
        return createIndex(int(rowInTank_[i]), 0, quintptr(tankOf_[i]) + 1);
    }
    }
    return {};
}

int LogModel::rowCount(const QModelIndex& parent) const {
    if (!parent.isValid())
        return int(tanks_.size());
    if (parent.column() != 0)
        return 0;
    switch (levelOf(parent)) {
    case Level::Tank:
        return int(tanks_[size_t(parent.row())].entries.size());
    case Level::Entry:
        return int(log_[entryIndex(parent)].steps.size());
    case Level::Step:
        return 0;
    }
    return 0;
}

int LogModel::columnCount(const QModelIndex&) const {
    return ColumnCount;
}

bool LogModel::hasChildren(const QModelIndex& parent) const {
    // An entry shows it can be opened before its steps are read.
    if (parent.isValid() && parent.column() == 0 && levelOf(parent) == Level::Entry)
        return log_[entryIndex(parent)].stepCount > 0;
    return rowCount(parent) > 0;
}

QVariant LogModel::entryData(const storage::Treatment& t, int column) const {
    switch (column) {
    case When:
        return storage::localText(t.started, true);
    case What:
        return t.disease;
    case Drug:
        // Falls back to the option name when no shown name was stored.
        return t.drugName.isEmpty() ? t.drug : t.drugName;
    case Product:
        return t.product;
    case Amount:
        return t.figures.join(QStringLiteral("; "));
    case Done:
        return words_.doneCount.arg(t.doneCount).arg(t.stepCount);
    default:
        return {};
    }
}

QVariant LogModel::stepData(const storage::Step& s, int column) const {
    switch (column) {
    case When:
        return storage::localText(s.due, s.timed);
    case What:
        return s.action;
    case Amount:
        return s.amount;
    case Done:
        return s.done.isValid() ? words_.doneAt.arg(storage::localText(s.done, true)) : words_.notDone;
    default:
        return {};
    }
}

QVariant LogModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid())
        return {};
    const Level level = levelOf(index);
    // The tick sits in a step's When column and mirrors whether done holds a valid time.
    if (role == Qt::CheckStateRole && level == Level::Step && index.column() == When)
        return log_[entryIndex(index)].steps[size_t(index.row())].done.isValid() ? Qt::Checked
                                                                                 : Qt::Unchecked;
    // A text cut short by its column is read whole in its tooltip.
    if (role != Qt::DisplayRole && role != Qt::ToolTipRole)
        return {};
    switch (level) {
    case Level::Tank:
        return index.column() == When ? QVariant(tanks_[size_t(index.row())].shown) : QVariant();
    case Level::Entry:
        return entryData(log_[entryIndex(index)], index.column());
    case Level::Step:
        return stepData(log_[entryIndex(index)].steps[size_t(index.row())], index.column());
    }
    return {};
}

bool LogModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (role != Qt::CheckStateRole || !isStep(index) || index.column() != When)
        return false;
    storage::Treatment& t = log_[entryIndex(index)];
    storage::Step& step = t.steps[size_t(index.row())];
    const bool ticked = Qt::CheckState(value.toInt()) == Qt::Checked;
    // Setting the state it already has saves nothing and still reports success.
    if (ticked == step.done.isValid())
        return true;
    const QDateTime when = ticked ? QDateTime::currentDateTime() : QDateTime();
    // Nothing saved, nothing changed: the tick stays as the file has it.
    if (!report_(storage::Store::user().setStepDone(step.id, when)))
        return false;
    step.done = when;
    // The entry's count follows the tick so its Done column reads right without a reload.
    t.doneCount += ticked ? 1 : -1;
    // Repaints the step row from When to Done, then the parent entry's count.
    emit dataChanged(index.siblingAtColumn(When), index.siblingAtColumn(Done));
    const QModelIndex entry = index.parent();
    emit dataChanged(entry.siblingAtColumn(Done), entry.siblingAtColumn(Done));
    emit stepSaved(step.action, ticked);
    return true;
}

Qt::ItemFlags LogModel::flags(const QModelIndex& index) const {
    if (!index.isValid())
        return Qt::NoItemFlags;
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    // The tick stands first in a step's row, where the keyboard's Space reaches it.
    if (isStep(index) && index.column() == When)
        f |= Qt::ItemIsUserCheckable;
    return f;
}

QVariant LogModel::headerData(int section, Qt::Orientation orientation, int role) const {
    // Only horizontal display text, one header per column as far as words_.headers reaches.
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 ||
        section >= words_.headers.size())
        return {};
    return words_.headers[section];
}

} // namespace tarnovel
