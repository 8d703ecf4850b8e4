/*
 * Builds the treatment log window: a frame with a heading, a tree view over a LogModel, and
 * buttons that export the log as CSV and delete an entry. The model gets its header and cell texts
 * from this screen's texts, plus a report callback that sends store failures to reportStorage with
 * this window as the parent. The log is read the first time the window shows and again after each
 * deletion. Each read also opens every tank's branch. An entry's steps are loaded by the model
 * when the tree expands that entry, and every saved tick is also announced on the status line.
 */
#include "tanks/logscreen.h"

#include "access/access.h"
#include "look/heading.h"
#include "shell/statusline.h"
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
#include <QTreeView>

namespace tarnovel {

namespace {

// Passes s through withoutJoiners, then simplified trims both ends and folds each run of
// whitespace, line breaks included, into one space. For example, "a\n  b " becomes "a b".
QString plain(const QString& s) {
    return withoutJoiners(s).simplified();
}

} // namespace

// A function-local static, so every call returns the same spec object, which the constructor hands
// to Screen.
const ScreenSpec& LogScreen::screenSpec() {
    static constexpr ScreenSpec s{"log", "Treatment Log", 10800, 7800, {}};
    return s;
}

LogScreen::LogScreen()
    : Screen(screenSpec()) {
    // Frame1 is the only control built from a layout table. The tree and buttons below are created
    // by hand as its children.
    static const Control frame[] = {{Kind::Frame, "Frame1", nullptr, {120, 0, 10560, 7680}}};
    build(frame);
    auto* frame1 = control<QGroupBox>(QStringLiteral("Frame1"));
    makeHeading(frame1);

    LogModel::Words words;
    // The six keys follow LogModel's Column order, one header per column. The disease text heads
    // the What column.
    for (const char* key :
         {"columnWhen", "columnDisease", "columnDrug", "columnProduct", "columnAmount", "columnDone"})
        words.headers << plain(texts().value(QString::fromLatin1(key)));
    words.doneCount = plain(texts().value(QStringLiteral("doneCount")));
    words.doneAt = plain(texts().value(QStringLiteral("doneAt")));
    words.notDone = plain(texts().value(QStringLiteral("notDone")));
    // The callback returns reportStorage's result, which tells the model whether the store call
    // succeeded. The model is a child of this screen, so the captured this outlives it.
    model_ = new LogModel(
        std::move(words), [this](const storage::Outcome& o) { return reportStorage(this, o); }, this);

    tree_ = new QTreeView(frame1);
    tree_->setObjectName(QStringLiteral("tblLog"));
    tree_->setGeometry(toPixels({240, 480, 10080, 6300}));
    tree_->setAccessibleName(plain(texts().value(QStringLiteral("tblLog"))));
    tree_->setModel(model_);
    // Uniform row heights let the view skip measuring each row, which matters when the log holds
    // thousands of entries.
    tree_->setUniformRowHeights(true);
    tree_->setSelectionMode(QAbstractItemView::SingleSelection);
    // No cell opens an editor on any trigger.
    tree_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tree_->header()->setStretchLastSection(true);
    // Fixed widths: measuring ten thousand rows would hold up the window.
    // A step's date and time fit beside its tick two levels in.
    for (const auto& [column, width] : {std::pair{LogModel::When, 2700},
                                        {LogModel::What, 2200},
                                        {LogModel::Drug, 1600},
                                        {LogModel::Product, 1200},
                                        {LogModel::Amount, 1200}})
        tree_->setColumnWidth(column, px(width));
    // Steps are read when their entry is first opened.
    connect(tree_, &QTreeView::expanded, model_, &LogModel::loadSteps);
    // A tick is heard as well as seen: a screen reader says nothing of a
    // cell's box changing under the cursor.
    connect(model_, &LogModel::stepSaved, this, [this](const QString& action, bool done) {
        // The action text fills the %1 of the chosen message. A tick turned on picks stepDoneTold,
        // and a tick turned off picks stepNotDoneTold.
        statusLine()->tell(
            plain(texts().value(done ? QStringLiteral("stepDoneTold") : QStringLiteral("stepNotDoneTold")))
                .arg(plain(action)));
    });

    // Each row pairs a button's object and text key, its place, and the member slot its click
    // calls. This lets the loop below build both buttons the same way.
    struct ButtonRow {
        const char* name;
        Twips place;
        void (LogScreen::*slot)();
    };
    // Both buttons sit at top 6960. The first spans 240 to 2640, and the second starts 120 further
    // on, at 2760.
    for (const ButtonRow& b :
         {ButtonRow{"cmdExportCsv", {240, 6960, 2400, 495}, &LogScreen::exportCsvAsked},
          ButtonRow{"cmdDeleteEntry", {2760, 6960, 2160, 495}, &LogScreen::deleteEntry}}) {
        // The caption keeps the text exactly as stored. Only the accessible name is flattened
        // through plain.
        auto* button = new QPushButton(texts().value(QString::fromLatin1(b.name)), frame1);
        button->setObjectName(QString::fromLatin1(b.name));
        button->setGeometry(toPixels(b.place));
        button->setAccessibleName(plain(button->text()));
        access::pressOnEnter(button);
        connect(button, &QPushButton::clicked, this, b.slot);
    }
}

// The store is read only on the first show. Later shows keep the tree, its open branches and its
// selection as they were.
void LogScreen::showEvent(QShowEvent* event) {
    Screen::showEvent(event);
    if (!loaded_) {
        loaded_ = true;
        reload();
    }
}

// Depth 0 opens every tank's branch, so its entries appear. The entries themselves stay closed, so
// their steps are not read until the user opens them.
void LogScreen::reload() {
    model_->reload();
    tree_->expandToDepth(0);
}

// The log is read again in full from the user store, not taken from the model's rows. The
// csvHeader text is split on '|' into column titles; for example, "A|B|C" gives three titles.
bool LogScreen::exportCsv(const QString& path) {
    std::vector<storage::Treatment> all;
    if (!reportStorage(this, storage::Store::user().treatments(all)))
        return false;
    const QByteArray csv =
        storage::logCsv(all, plain(texts().value(QStringLiteral("csvHeader"))).split(QLatin1Char('|')));
    QSaveFile file(path);
    // QSaveFile writes to a temporary file and replaces path only on commit. Comparing the written
    // count with the size also catches a short write.
    const bool saved = file.open(QIODevice::WriteOnly) && file.write(csv) == csv.size() && file.commit();
    if (!saved) {
        // Discards the temporary file, so whatever was at path stays untouched.
        file.cancelWriting();
        QMessageBox box(QMessageBox::Warning, plain(texts().value(QStringLiteral("log_title"))),
                        texts().value(QStringLiteral("csvFailed")).arg(QDir::toNativeSeparators(path)),
                        QMessageBox::Ok, this);
        box.setObjectName(QStringLiteral("csvFailed"));
        box.exec();
    }
    return saved;
}

// The offered folder is Documents, or the home folder when Documents is not known or does not
// exist. The csvFileName text gets today's date in yyyy-MM-dd form as its %1.
void LogScreen::exportCsvAsked() {
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (folder.isEmpty() || !QDir(folder).exists())
        folder = QDir::homePath();
    const QString offered = QDir(folder).filePath(
        plain(texts().value(QStringLiteral("csvFileName"))).arg(QDate::currentDate().toString(Qt::ISODate)));
    QString path = QFileDialog::getSaveFileName(this, plain(texts().value(QStringLiteral("cmdExportCsv"))),
                                                offered, plain(texts().value(QStringLiteral("csvFilter"))));
    // A cancelled dialog returns an empty path, and nothing is written.
    if (path.isEmpty())
        return;
    // The check ignores case, so "log.CSV" is kept as it is, while "log" becomes "log.csv".
    if (!path.endsWith(QStringLiteral(".csv"), Qt::CaseInsensitive))
        path += QStringLiteral(".csv");
    // The result is not used, because exportCsv has already told the user about any failure.
    exportCsv(path);
}

void LogScreen::deleteEntry() {
    // A step stands for its entry.
    const storage::Treatment* t = model_->entryAt(tree_->currentIndex());
    // entryAt gives null for a tank's row and when nothing is current.
    if (!t) {
        QMessageBox box(QMessageBox::Information, plain(texts().value(QStringLiteral("log_title"))),
                        texts().value(QStringLiteral("noEntryChosen")), QMessageBox::Ok, this);
        box.setObjectName(QStringLiteral("noEntryChosen"));
        box.exec();
        return;
    }
    // The entry is named by its disease, or by its drug name when no disease is recorded, followed
    // by the tank name and the local start time.
    QMessageBox ask(QMessageBox::Question, plain(texts().value(QStringLiteral("log_title"))),
                    texts()
                        .value(QStringLiteral("confirmDeleteEntry"))
                        .arg(t->disease.isEmpty() ? t->drugName : t->disease, t->tankName,
                             storage::localText(t->started, true)),
                    QMessageBox::Yes | QMessageBox::No, this);
    ask.setObjectName(QStringLiteral("confirmDeleteEntry"));
    // No is both the default and the Escape button, so pressing Enter or Escape keeps the entry.
    ask.setDefaultButton(QMessageBox::No);
    ask.setEscapeButton(QMessageBox::No);
    if (ask.exec() != QMessageBox::Yes)
        return;
    // t points into the model's rows, so it is used only before reload replaces them.
    if (reportStorage(this, storage::Store::user().deleteTreatment(t->id)))
        reload();
}

} // namespace tarnovel
