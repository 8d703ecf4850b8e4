#include "tanks/logscreen.h"

#include "access/access.h"
#include "look/heading.h"
#include "storage/csv.h"
#include "tanks/storagemessages.h"

#include <QDir>
#include <QFileDialog>
#include <QGroupBox>
#include <QHeaderView>
#include <QMessageBox>
#include <QPushButton>
#include <QSaveFile>
#include <QStandardPaths>
#include <QTimer>
#include <QTreeWidget>
#include <map>

namespace tarnovel {

namespace {

enum Column { When, What, Drug, Product, Amount, Done, ColumnCount };
// Item data: which entry or step a row stands for.
constexpr int entryRole = Qt::UserRole, stepRole = Qt::UserRole + 1;

QString plain(const QString& s) {
    return withoutJoiners(s).simplified();
}

QString shown(const QDateTime& t, bool timed = true) {
    return storage::localText(t, timed);
}

} // namespace

const ScreenSpec& LogScreen::screenSpec() {
    static constexpr ScreenSpec s{"log", "Treatment Log", 10800, 7800, {}};
    return s;
}

LogScreen::LogScreen()
    : Screen(screenSpec()) {
    static const Control frame[] = {{Kind::Frame, "Frame1", nullptr, {120, 0, 10560, 7680}}};
    build(frame);
    auto* frame1 = control<QGroupBox>(QStringLiteral("Frame1"));
    makeHeading(frame1);

    tree_ = new QTreeWidget(frame1);
    tree_->setObjectName(QStringLiteral("tblLog"));
    tree_->setGeometry(toPixels({240, 480, 10080, 6300}));
    tree_->setAccessibleName(plain(texts().value(QStringLiteral("tblLog"))));
    tree_->setColumnCount(ColumnCount);
    QStringList headers;
    for (const char* key :
         {"columnWhen", "columnDisease", "columnDrug", "columnProduct", "columnAmount", "columnDone"})
        headers << plain(texts().value(QString::fromLatin1(key)));
    tree_->setHeaderLabels(headers);
    tree_->setUniformRowHeights(true);
    tree_->setSelectionMode(QAbstractItemView::SingleSelection);
    tree_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tree_->header()->setStretchLastSection(true);
    // Fixed widths: measuring ten thousand rows would hold up the window.
    for (const auto& [column, width] :
         {std::pair{When, 2100}, {What, 2400}, {Drug, 1500}, {Product, 1500}, {Amount, 1200}})
        tree_->setColumnWidth(column, px(width));
    // Steps are made when their entry is first opened: ten thousand entries
    // open at once.
    connect(tree_, &QTreeWidget::itemExpanded, this, &LogScreen::addSteps);
    connect(tree_, &QTreeWidget::itemChanged, this, &LogScreen::stepTicked);

    struct ButtonRow {
        const char* name;
        Twips place;
        void (LogScreen::*slot)();
    };
    for (const ButtonRow& b :
         {ButtonRow{"cmdExportCsv", {240, 6960, 2400, 495}, &LogScreen::exportCsvAsked},
          ButtonRow{"cmdDeleteEntry", {2760, 6960, 2160, 495}, &LogScreen::deleteEntry}}) {
        auto* button = new QPushButton(texts().value(QString::fromLatin1(b.name)), frame1);
        button->setObjectName(QString::fromLatin1(b.name));
        button->setGeometry(toPixels(b.place));
        button->setAccessibleName(plain(button->text()));
        access::pressOnEnter(button);
        connect(button, &QPushButton::clicked, this, b.slot);
    }
}

void LogScreen::showEvent(QShowEvent* event) {
    Screen::showEvent(event);
    if (!loaded_) {
        loaded_ = true;
        reload();
    }
}

const storage::Treatment* LogScreen::entryOf(const QTreeWidgetItem* item) const {
    if (!item)
        return nullptr;
    const QVariant index = item->data(When, entryRole);
    if (!index.isValid())
        return nullptr;
    const auto i = size_t(index.toLongLong());
    return i < log_.size() ? &log_[i] : nullptr;
}

void LogScreen::reload() {
    std::vector<storage::Treatment> log;
    // Steps are read when their entry is opened: ten thousand entries open at once.
    if (!reportStorage(this, storage::Store::user().treatments(log, 0, false)))
        return;
    log_ = std::move(log);
    const QSignalBlocker quiet(tree_);
    tree_->clear();
    // One branch per tank, in the order of their names; newest entry first.
    std::map<QString, QTreeWidgetItem*> tanks;
    QList<QTreeWidgetItem*> top;
    for (size_t i = 0; i < log_.size(); ++i) {
        const storage::Treatment& t = log_[i];
        QTreeWidgetItem*& tank = tanks[t.tankName];
        if (!tank) {
            tank = new QTreeWidgetItem({QString(t.tankName).replace(QLatin1Char('\n'), QLatin1Char(' '))});
            top << tank;
        }
        auto* entry = new QTreeWidgetItem(
            tank, QStringList{shown(t.started), t.disease, t.drugName.isEmpty() ? t.drug : t.drugName,
                              t.product, t.figures.join(QStringLiteral("; ")), QString()});
        entry->setData(When, entryRole, qint64(i));
        if (t.stepCount > 0)
            entry->setChildIndicatorPolicy(QTreeWidgetItem::ShowIndicator);
        showDone(entry);
    }
    std::sort(top.begin(), top.end(), [](const QTreeWidgetItem* a, const QTreeWidgetItem* b) {
        return a->text(When) < b->text(When);
    });
    tree_->addTopLevelItems(top);
    tree_->expandToDepth(0);
}

void LogScreen::showDone(QTreeWidgetItem* entry) {
    const storage::Treatment* t = entryOf(entry);
    if (!t)
        return;
    entry->setText(Done,
                   plain(texts().value(QStringLiteral("doneCount"))).arg(t->doneCount).arg(t->stepCount));
}

void LogScreen::addSteps(QTreeWidgetItem* entry) {
    const storage::Treatment* found = entryOf(entry);
    if (!found || entry->childCount() > 0)
        return;
    storage::Treatment* t = &log_[size_t(found - log_.data())];
    if (t->steps.empty() && !reportStorage(this, storage::Store::user().steps(t->id, t->steps)))
        return;
    const QSignalBlocker quiet(tree_);
    for (size_t i = 0; i < t->steps.size(); ++i) {
        const storage::Step& s = t->steps[i];
        auto* step = new QTreeWidgetItem(
            entry,
            QStringList{shown(s.due, s.timed), s.action, QString(), QString(), s.amount,
                        s.done.isValid() ? plain(texts().value(QStringLiteral("doneAt"))).arg(shown(s.done))
                                         : plain(texts().value(QStringLiteral("notDone")))});
        step->setData(When, stepRole, qint64(i));
        step->setFlags(step->flags() | Qt::ItemIsUserCheckable);
        // The tick stands first in its row, where the keyboard's Space reaches it.
        step->setCheckState(When, s.done.isValid() ? Qt::Checked : Qt::Unchecked);
    }
}

void LogScreen::stepTicked(QTreeWidgetItem* item, int column) {
    if (column != When || !item->parent())
        return;
    const QVariant index = item->data(When, stepRole);
    const auto* t = entryOf(item->parent());
    if (!t || !index.isValid())
        return;
    auto& step = log_[size_t(t - log_.data())].steps[size_t(index.toLongLong())];
    const bool ticked = item->checkState(When) == Qt::Checked;
    if (ticked == step.done.isValid())
        return;
    const QDateTime when = ticked ? QDateTime::currentDateTime() : QDateTime();
    const QSignalBlocker quiet(tree_);
    if (!reportStorage(this, storage::Store::user().setStepDone(step.id, when))) {
        // Nothing was saved: the tick goes back to what the file holds.
        item->setCheckState(When, ticked ? Qt::Unchecked : Qt::Checked);
        return;
    }
    step.done = when;
    log_[size_t(t - log_.data())].doneCount += ticked ? 1 : -1;
    item->setText(Done, ticked ? plain(texts().value(QStringLiteral("doneAt"))).arg(shown(when))
                               : plain(texts().value(QStringLiteral("notDone"))));
    showDone(item->parent());
}

bool LogScreen::exportCsv(const QString& path) {
    std::vector<storage::Treatment> all;
    if (!reportStorage(this, storage::Store::user().treatments(all)))
        return false;
    const QByteArray csv =
        storage::logCsv(all, plain(texts().value(QStringLiteral("csvHeader"))).split(QLatin1Char('|')));
    QSaveFile file(path);
    const bool saved = file.open(QIODevice::WriteOnly) && file.write(csv) == csv.size() && file.commit();
    if (!saved) {
        file.cancelWriting();
        QMessageBox box(QMessageBox::Warning, plain(texts().value(QStringLiteral("log_title"))),
                        texts().value(QStringLiteral("csvFailed")).arg(QDir::toNativeSeparators(path)),
                        QMessageBox::Ok, this);
        box.setObjectName(QStringLiteral("csvFailed"));
        box.exec();
    }
    return saved;
}

void LogScreen::exportCsvAsked() {
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (folder.isEmpty() || !QDir(folder).exists())
        folder = QDir::homePath();
    const QString offered = QDir(folder).filePath(
        plain(texts().value(QStringLiteral("csvFileName"))).arg(QDate::currentDate().toString(Qt::ISODate)));
    QString path = QFileDialog::getSaveFileName(this, plain(texts().value(QStringLiteral("cmdExportCsv"))),
                                                offered, plain(texts().value(QStringLiteral("csvFilter"))));
    if (path.isEmpty())
        return;
    if (!path.endsWith(QStringLiteral(".csv"), Qt::CaseInsensitive))
        path += QStringLiteral(".csv");
    exportCsv(path);
}

void LogScreen::deleteEntry() {
    QTreeWidgetItem* item = tree_->currentItem();
    // A step stands for its entry.
    if (item && item->parent() && item->data(When, stepRole).isValid())
        item = item->parent();
    const storage::Treatment* t = entryOf(item);
    if (!t) {
        QMessageBox box(QMessageBox::Information, plain(texts().value(QStringLiteral("log_title"))),
                        texts().value(QStringLiteral("noEntryChosen")), QMessageBox::Ok, this);
        box.setObjectName(QStringLiteral("noEntryChosen"));
        box.exec();
        return;
    }
    QMessageBox ask(QMessageBox::Question, plain(texts().value(QStringLiteral("log_title"))),
                    texts()
                        .value(QStringLiteral("confirmDeleteEntry"))
                        .arg(t->disease.isEmpty() ? t->drugName : t->disease, t->tankName, shown(t->started)),
                    QMessageBox::Yes | QMessageBox::No, this);
    ask.setObjectName(QStringLiteral("confirmDeleteEntry"));
    ask.setDefaultButton(QMessageBox::No);
    ask.setEscapeButton(QMessageBox::No);
    if (ask.exec() != QMessageBox::Yes)
        return;
    if (reportStorage(this, storage::Store::user().deleteTreatment(t->id)))
        reload();
}

} // namespace tarnovel
