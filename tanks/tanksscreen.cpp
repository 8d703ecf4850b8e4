/*
 * The "My Tanks" window: a list of saved tanks and a details frame for editing the chosen one,
 * with Add, Save and Delete buttons. Two constant tables drive it. kinds gives each container kind
 * its caption, measurement labels and unit. checks ties each condition check box to a bool member
 * of storage::Conditions and to its text in the list, and readFields, showTank and tankConditions
 * all walk that table. tanks_ holds the tanks as last read, in the same order as the list's rows,
 * so a row index picks out a tank. Each change is written to the store, after which reload reads
 * every tank again and reselects one by id.
 */
#include "tanks/tanksscreen.h"

#include "access/access.h"
#include "look/heading.h"
#include "tanks/storagemessages.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>

namespace tarnovel {

namespace {

// Sizes in the same units as the layout rectangles, which toPixels converts.
constexpr int oneLine = 255, fieldHeight = 375;
constexpr Twips detailsFrame{5640, 360, 4800, 5760};
constexpr int labelLeft = 240, fieldLeft = 1380;
// The three measurement rows are 480 apart.
constexpr std::array<int, 3> measurementTops = {1440, 1920, 2400};
constexpr std::array<const char*, 3> measurementFields = {"txtM1", "txtM2", "txtM3"};
constexpr std::array<const char*, 3> measurementLabels = {"lblM1", "lblM2", "lblM3"};

struct KindRow {
    ContainerKind kind;
    const char* caption; // common text key
    std::array<const char*, 3> labels;
    const char* unit;
};
// A round pond has two labels. The null third label hides the third row in showKind.
constexpr std::array<KindRow, 3> kinds = {{
    {ContainerKind::Aquarium, "aquarium", {"width", "length", "height"}, "inches"},
    {ContainerKind::SquarePond, "qpond", {"width", "length", "depth"}, "metres"},
    {ContainerKind::RoundPond, "cpond", {"radius", "depth", nullptr}, "metres"},
}};

// An unknown kind falls back to the first row, the aquarium.
const KindRow& rowOf(ContainerKind k) {
    for (const KindRow& r : kinds)
        if (r.kind == k)
            return r;
    return kinds[0];
}

// flag is a pointer to a bool member, so one loop can read and write every condition through
// t.conditions.*flag.
struct Check {
    const char* name;
    int top;
    bool storage::Conditions::*flag;
    const char* shown; // text key in the list's conditions column
};
// The check boxes are 360 apart, starting below the temperature row.
constexpr std::array<Check, 5> checks = {{
    {"chkScaleless", 3780, &storage::Conditions::scaleless, "conditionScaleless"},
    {"chkShrimp", 4140, &storage::Conditions::shrimpOrSnails, "conditionShrimp"},
    {"chkPlants", 4500, &storage::Conditions::livePlants, "conditionPlants"},
    {"chkCarbon", 4860, &storage::Conditions::activatedCarbon, "conditionCarbon"},
    {"chkUv", 5220, &storage::Conditions::uvOrOzone, "conditionUv"},
}};

// Each label sits 60 below its field's top, which lines up the text. Its width is 1380 - 240 - 60
// = 1080, leaving a gap of 60 before the field.
std::vector<Control> tanksLayout() {
    std::vector<Control> c;
    c.push_back({Kind::Frame, "Frame1", nullptr, {120, 0, 10560, 7680}});
    c.push_back({Kind::Frame, "Frame2", "Frame1", detailsFrame});
    c.push_back({Kind::Label, "lblName", "Frame2", {labelLeft, 540, fieldLeft - labelLeft - 60, oneLine}});
    c.push_back({Kind::Field, "txtName", "Frame2", {fieldLeft, 480, 3180, fieldHeight}, ""});
    c.push_back({Kind::Label, "lblKind", "Frame2", {labelLeft, 1020, fieldLeft - labelLeft - 60, oneLine}});
    for (size_t i = 0; i < measurementFields.size(); ++i) {
        c.push_back({Kind::Label,
                     measurementLabels[i],
                     "Frame2",
                     {labelLeft, measurementTops[i] + 60, fieldLeft - labelLeft - 60, oneLine},
                     "@width"});
        c.push_back({Kind::Field,
                     measurementFields[i],
                     "Frame2",
                     {fieldLeft, measurementTops[i], 1200, fieldHeight},
                     ""});
    }
    // The unit sits beside the first measurement field: 1380 + 1200 + 120 = 2700.
    c.push_back(
        {Kind::Label, "lblUnit", "Frame2", {2700, measurementTops[0] + 60, 1860, oneLine}, "@inches"});
    c.push_back({Kind::Label, "lblOptional", "Frame2", {labelLeft, 2940, 4320, oneLine}});
    c.push_back({Kind::Label, "lblTemperature", "Frame2", {labelLeft, 3360, 1980, oneLine}});
    c.push_back({Kind::Field, "txtTemperature", "Frame2", {2280, 3300, 900, fieldHeight}, ""});
    return c;
}

QString plain(const QString& s) {
    return withoutJoiners(s).simplified();
}

} // namespace

const ScreenSpec& TanksScreen::screenSpec() {
    static constexpr ScreenSpec s{"tanks", "My Tanks", 10800, 7800, {}};
    return s;
}

TanksScreen::TanksScreen()
    : Screen(screenSpec()) {
    build(tanksLayout());
    makeHeading(control<QGroupBox>(QStringLiteral("Frame1")));
    QWidget* frame1 = control(QStringLiteral("Frame1"));
    QWidget* frame2 = control(QStringLiteral("Frame2"));

    // A list of rows: a tree without branches has no corner button that
    // would select everything, and reads to a screen reader as a list.
    table_ = new QTreeWidget(frame1);
    table_->setObjectName(QStringLiteral("tblTanks"));
    table_->setGeometry(toPixels({240, 480, 5280, 7020}));
    table_->setAccessibleName(plain(texts().value(QStringLiteral("tblTanks"))));
    table_->setColumnCount(4);
    table_->setHeaderLabels({plain(texts().value(QStringLiteral("columnName"))),
                             plain(texts().value(QStringLiteral("columnKind"))),
                             plain(texts().value(QStringLiteral("columnSize"))),
                             plain(texts().value(QStringLiteral("columnConditions")))});
    // Without root decoration no branch lines are drawn, so each row reads as a plain list row.
    table_->setRootIsDecorated(false);
    table_->setUniformRowHeights(true);
    table_->setSelectionMode(QAbstractItemView::SingleSelection);
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // A null item gives -1. showTank ignores that, so the details keep the last tank shown.
    connect(table_, &QTreeWidget::currentItemChanged, this,
            [this](QTreeWidgetItem* item) { showTank(item ? table_->indexOfTopLevelItem(item) : -1); });

    kind_ = new QComboBox(frame2);
    kind_->setObjectName(QStringLiteral("cboKind"));
    kind_->setGeometry(toPixels({fieldLeft, 960, 3180, fieldHeight}));
    // Each kind's number is stored as the row's data, so currentData and findData map between rows
    // and kinds.
    for (const KindRow& k : kinds)
        kind_->addItem(plain(texts().value(QString::fromLatin1(k.caption))), int(k.kind));
    kind_->setAccessibleName(plain(texts().value(QStringLiteral("lblKind"))));
    access::speakChoice(kind_);
    control<QLabel>(QStringLiteral("lblKind"))->setBuddy(kind_);
    // This also fires when showTank changes the kind, so the labels follow the tank being shown.
    connect(kind_, &QComboBox::currentIndexChanged, this, &TanksScreen::showKind);

    for (const Check& c : checks) {
        auto* box = new QCheckBox(texts().value(QString::fromLatin1(c.name)), frame2);
        box->setObjectName(QString::fromLatin1(c.name));
        box->setGeometry(toPixels({labelLeft, c.top, 4320, 330}));
        (c.flag == &storage::Conditions::scaleless         ? scaleless_
         : c.flag == &storage::Conditions::shrimpOrSnails  ? shrimp_
         : c.flag == &storage::Conditions::livePlants      ? plants_
         : c.flag == &storage::Conditions::activatedCarbon ? carbon_
                                                           : uv_) = box;
    }

    struct ButtonRow {
        const char* name;
        Twips place;
        void (TanksScreen::*slot)();
    };
    // The three buttons fill the width of the details frame with gaps of 60: 5640 + 1740 + 60 =
    // 7440, 7440 + 1620 + 60 = 9120, and 9120 + 1320 = 10440, the frame's right edge.
    for (const ButtonRow& b : {ButtonRow{"cmdAdd", {5640, 6300, 1740, 495}, &TanksScreen::addTank},
                               ButtonRow{"cmdSave", {7440, 6300, 1620, 495}, &TanksScreen::saveTank},
                               ButtonRow{"cmdDelete", {9120, 6300, 1320, 495}, &TanksScreen::deleteTank}}) {
        auto* button = new QPushButton(texts().value(QString::fromLatin1(b.name)), frame1);
        button->setObjectName(QString::fromLatin1(b.name));
        button->setGeometry(toPixels(b.place));
        button->setAccessibleName(plain(button->text()));
        access::pressOnEnter(button);
        connect(button, &QPushButton::clicked, this, b.slot);
    }
    // Tab runs down the list, the details top to bottom, then the buttons.
    QList<QWidget*> order{table_, control(QStringLiteral("txtName")), kind_};
    for (const char* f : measurementFields)
        order << control(QString::fromLatin1(f));
    order << control(QStringLiteral("txtTemperature")) << scaleless_ << shrimp_ << plants_ << carbon_ << uv_
          << control(QStringLiteral("cmdAdd")) << control(QStringLiteral("cmdSave"))
          << control(QStringLiteral("cmdDelete"));
    // Chains each widget to the next one in the list.
    for (qsizetype i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);
    // The first item was added before the connection existed, so the labels are set once here by
    // hand.
    showKind();
}

void TanksScreen::showEvent(QShowEvent* event) {
    Screen::showEvent(event);
    // Read when the window first shows, so a message about the file stands
    // in front of it.
    if (!loaded_) {
        loaded_ = true;
        // The zero timer runs reload after the show event has finished, so any store message
        // appears over the visible window. The list is still empty on first show, so chosenId
        // gives 0.
        QTimer::singleShot(0, this, [this] { reload(chosenId()); });
    }
}

void TanksScreen::showKind() {
    // A kind that is not in the table shows the aquarium's labels.
    const KindRow& k = rowOf(ContainerKind(kind_->currentData().toInt()));
    for (size_t i = 0; i < measurementFields.size(); ++i) {
        auto* label = control<QLabel>(QString::fromLatin1(measurementLabels[i]));
        auto* field = control<QLineEdit>(QString::fromLatin1(measurementFields[i]));
        // Unused rows are hidden. Used rows get an accessible name made of the label and the unit,
        // for example "depth metres".
        const bool used = k.labels[i] != nullptr;
        label->setVisible(used);
        field->setVisible(used);
        if (used) {
            label->setText(texts().value(QString::fromLatin1(k.labels[i])));
            field->setAccessibleName(plain(label->text()) + QLatin1Char(' ') +
                                     plain(texts().value(QString::fromLatin1(k.unit))));
        }
    }
    control<QLabel>(QStringLiteral("lblUnit"))->setText(texts().value(QString::fromLatin1(k.unit)));
}

// A blank measurement shows as "-", and the unit's text follows. For example, 60, blank and 36
// give "60 × - × 36" plus the unit.
QString TanksScreen::tankSize(const storage::Tank& t) const {
    QStringList parts;
    for (const QString& m : t.measurements)
        parts << (m.trimmed().isEmpty() ? QStringLiteral("-") : m.trimmed());
    return parts.join(QStringLiteral(" × ")) + QLatin1Char(' ') +
           plain(texts().value(QString::fromLatin1(rowOf(t.kind).unit)));
}

QString TanksScreen::tankConditions(const storage::Tank& t) const {
    QStringList parts;
    // Uses the C locale with at most 4 significant digits, so 24.5 shows as "24.5" and 26 as "26".
    if (t.conditions.temperature)
        parts << plain(texts().value(QStringLiteral("conditionTemperature")))
                     .arg(QLocale::c().toString(*t.conditions.temperature, 'g', 4));
    for (const Check& c : checks)
        if (t.conditions.*c.flag)
            parts << plain(texts().value(QString::fromLatin1(c.shown)));
    return parts.join(QStringLiteral(", "));
}

void TanksScreen::reload(qint64 select) {
    std::vector<storage::Tank> tanks;
    // On a failed read, both the list and tanks_ stay as they were.
    if (!reportStorage(this, storage::Store::user().tanks(tanks)))
        return;
    tanks_ = std::move(tanks);
    // Blocks currentItemChanged while the list is rebuilt, so showTank is called here by hand.
    const QSignalBlocker quiet(table_);
    table_->clear();
    int selected = -1;
    for (int row = 0; row < int(tanks_.size()); ++row) {
        const storage::Tank& t = tanks_[size_t(row)];
        const QStringList cells{t.name, plain(texts().value(QString::fromLatin1(rowOf(t.kind).caption))),
                                tankSize(t), tankConditions(t)};
        // One line per row; the name's own line breaks show as spaces.
        QStringList shown = cells;
        // The tooltip keeps the name with its line breaks.
        shown[0].replace(QLatin1Char('\n'), QLatin1Char(' '));
        auto* item = new QTreeWidgetItem(table_, shown);
        item->setToolTip(0, t.name);
        if (t.id == select)
            selected = row;
    }
    // The last column is not resized.
    for (int col = 0; col < table_->columnCount() - 1; ++col)
        table_->resizeColumnToContents(col);
    // If no row has the id select, no row is current and the details keep what they last showed.
    if (selected >= 0) {
        table_->setCurrentItem(table_->topLevelItem(selected));
        showTank(selected);
    }
}

void TanksScreen::showTank(int row) {
    // An out-of-range row changes nothing.
    if (row < 0 || row >= int(tanks_.size()))
        return;
    const storage::Tank& t = tanks_[size_t(row)];
    control<QLineEdit>(QStringLiteral("txtName"))->setText(t.name);
    kind_->setCurrentIndex(kind_->findData(int(t.kind)));
    for (size_t i = 0; i < measurementFields.size(); ++i)
        control<QLineEdit>(QString::fromLatin1(measurementFields[i]))
            ->setText(t.measurements.value(qsizetype(i)));
    control<QLineEdit>(QStringLiteral("txtTemperature"))
        ->setText(t.conditions.temperature ? QLocale::c().toString(*t.conditions.temperature, 'g', 4)
                                           : QString());
    for (const Check& c : checks)
        control<QCheckBox>(QString::fromLatin1(c.name))->setChecked(t.conditions.*c.flag);
}

qint64 TanksScreen::chosenId() const {
    // Gives 0 when no row is current, which saveTank reads as "none chosen".
    const int row = table_->currentItem() ? table_->indexOfTopLevelItem(table_->currentItem()) : -1;
    return row >= 0 && row < int(tanks_.size()) ? tanks_[size_t(row)].id : 0;
}

// Fills t from the details. On the first bad field it shows a message, focuses that field and
// returns false, leaving t partly filled for the caller to discard.
bool TanksScreen::readFields(storage::Tank& t) {
    auto inform = [this](const char* name) {
        QMessageBox box(QMessageBox::Warning, plain(texts().value(QStringLiteral("tanks_title"))),
                        texts().value(QString::fromLatin1(name)), QMessageBox::Ok, this);
        box.setObjectName(QString::fromLatin1(name));
        box.exec();
    };
    t.name = control<QLineEdit>(QStringLiteral("txtName"))->text().trimmed();
    if (t.name.isEmpty()) {
        inform("noName");
        control(QStringLiteral("txtName"))->setFocus();
        return false;
    }
    t.kind = ContainerKind(kind_->currentData().toInt());
    t.measurements.clear();
    // Only the shown fields are stored: a round pond keeps two measurements, and every other kind
    // keeps three.
    const int count = t.kind == ContainerKind::RoundPond ? 2 : 3;
    for (int i = 0; i < count; ++i)
        t.measurements << control<QLineEdit>(QString::fromLatin1(measurementFields[size_t(i)]))->text();
    auto* temperature = control<QLineEdit>(QStringLiteral("txtTemperature"));
    const QString typed = temperature->text().trimmed();
    t.conditions.temperature.reset();
    if (!typed.isEmpty()) {
        bool ok = false;
        // A comma counts as a decimal point, so "24,5" reads as 24.5. Values outside 0 to 45 are
        // rejected.
        const double value =
            QLocale::c().toDouble(QString(typed).replace(QLatin1Char(','), QLatin1Char('.')), &ok);
        if (!ok || value < 0 || value > 45) {
            inform("badTemperature");
            temperature->setFocus();
            return false;
        }
        t.conditions.temperature = value;
    }
    for (const Check& c : checks)
        t.conditions.*c.flag = control<QCheckBox>(QString::fromLatin1(c.name))->isChecked();
    return true;
}

void TanksScreen::addTank() {
    storage::Tank t;
    if (!readFields(t))
        return;
    // self is left at 0, so every saved tank counts when checking the name.
    if (!mayTakeName(this, t.name)) {
        control(QStringLiteral("txtName"))->setFocus();
        return;
    }
    // On success the list is read again, and the row whose id equals t.id is selected.
    if (reportStorage(this, storage::Store::user().addTank(t)))
        reload(t.id);
}

void TanksScreen::saveTank() {
    storage::Tank t;
    t.id = chosenId();
    if (t.id == 0) {
        QMessageBox box(QMessageBox::Information, plain(texts().value(QStringLiteral("tanks_title"))),
                        texts().value(QStringLiteral("noTankChosen")), QMessageBox::Ok, this);
        box.setObjectName(QStringLiteral("noTankChosen"));
        box.exec();
        return;
    }
    if (!readFields(t))
        return;
    // The tank being saved is skipped when looking for the same name, so keeping its own name
    // never asks.
    if (!mayTakeName(this, t.name, t.id)) {
        control(QStringLiteral("txtName"))->setFocus();
        return;
    }
    if (reportStorage(this, storage::Store::user().updateTank(t)))
        reload(t.id);
}

void TanksScreen::deleteTank() {
    const qint64 id = chosenId();
    const auto at =
        std::find_if(tanks_.begin(), tanks_.end(), [id](const storage::Tank& t) { return t.id == id; });
    if (at == tanks_.end()) {
        QMessageBox box(QMessageBox::Information, plain(texts().value(QStringLiteral("tanks_title"))),
                        texts().value(QStringLiteral("noTankChosen")), QMessageBox::Ok, this);
        box.setObjectName(QStringLiteral("noTankChosen"));
        box.exec();
        return;
    }
    QMessageBox ask(QMessageBox::Question, plain(texts().value(QStringLiteral("tanks_title"))),
                    texts().value(QStringLiteral("confirmDelete")).arg(at->name),
                    QMessageBox::Yes | QMessageBox::No, this);
    ask.setObjectName(QStringLiteral("confirmDelete"));
    // No is both the default and the Escape button, so Enter or Escape keeps the tank.
    ask.setDefaultButton(QMessageBox::No);
    ask.setEscapeButton(QMessageBox::No);
    if (ask.exec() != QMessageBox::Yes)
        return;
    // Reloading with 0 leaves no row selected.
    if (reportStorage(this, storage::Store::user().deleteTank(id)))
        reload(0);
}

} // namespace tarnovel
