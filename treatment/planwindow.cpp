/*
 * Turns the result last pressed on a treatment screen into a worked course of treatment. The
 * constructor copies the regimen, figures and volume from that screen and builds the controls. Any
 * change to the product, strength, scale or syringe is saved by remember() and then applied by
 * remake(). Other changes go straight to remake(). remake() asks plan::make for the amounts, the
 * stock recipe and the dated steps, and refills the labels and the step table from them. The saved
 * tanks are read only when the tank box is entered. A chosen tank brings in its treatment log,
 * which showWarnings() checks against the course's dosing days. The course can then be written to
 * the store, exported as iCalendar, or printed or saved as PDF from an off-screen page built from
 * the widgets as they stand.
 */
#include "treatment/planwindow.h"

#include "access/access.h"
#include "core/measurement.h"
#include "page/printing.h"
#include "page/savepdf.h"
#include "shell/messages.h"
#include "shell/navigation.h"
#include "shell/registry.h"
#include "shell/settings.h"
#include "storage/tankwarnings.h"
#include "treatment/caution.h"
#include "treatment/laidouttext.h"
#include "treatment/stepsmodel.h"
#include "treatment/treatmentscreen.h"
#include "treatment/wrappedlabel.h"

#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFocusEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSaveFile>
#include <QSpinBox>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>
#include <cmath>
#include <functional>
#include <utility>

namespace tarnovel {

namespace {

using product::Form;

// Fits a 1024 × 600 screen with its frame and menu bar.
const ScreenSpec planSpec{"plan", "Treatment Plan", 11400, 7800, {}};

// Gives each product form its text key. A value outside the listed cases falls through to an empty
// key.
const char* formKey(Form f) {
    switch (f) {
    case Form::AsFigure:
        return "form_as_figure";
    case Form::FormalinPercent:
        return "form_formalin_percent";
    case Form::FormaldehydePercent:
        return "form_formaldehyde_percent";
    case Form::SolutionPercent:
        return "form_solution_percent";
    case Form::SolutionMgPerMl:
        return "form_solution_mg_ml";
    case Form::PowderPercent:
        return "form_powder_percent";
    case Form::Tablet:
        return "form_tablet";
    case Form::Capsule:
        return "form_capsule";
    }
    return "";
}

// The tests run in order. An as-figure form has a unit only for trichlorfon; for any other
// substance it gets an empty key. mg/ml solutions, then tablets and capsules, have their own
// units. Every remaining form reads as a percentage; for example, PowderPercent gives
// "strength_percent".
const char* strengthUnitKey(Substance s, Form f) {
    if (f == Form::AsFigure)
        return s == Substance::Trichlorfon ? "strength_trichlorfon" : "";
    if (f == Form::SolutionMgPerMl)
        return "strength_mg_ml";
    if (f == Form::Tablet || f == Form::Capsule)
        return "strength_mg_each";
    return "strength_percent";
}

// These are the forms whose strength is a percentage, so remake() refuses a typed strength above
// 100 for them. Trichlorfon as figure counts here, which matches its own entry in strengthUnitKey.
bool percentForm(Substance s, Form f) {
    return f == Form::FormalinPercent || f == Form::FormaldehydePercent || f == Form::SolutionPercent ||
           f == Form::PowderPercent || (f == Form::AsFigure && s == Substance::Trichlorfon);
}

QString q(const std::string& s) {
    return QString::fromStdString(s);
}

// Hands QString's UTF-16 buffer to readText as a view, without converting it. A reading that is
// not whole, or that is infinite or NaN, becomes 0. Callers treat 0 as "nothing typed": for
// example, a bath volume of 0 or less makes remake() ask for one.
double readTyped(const QString& text) {
    const Reading r =
        readText(std::u16string_view(reinterpret_cast<const char16_t*>(text.utf16()), text.size()));
    return r.whole && std::isfinite(r.value) ? r.value : 0;
}

// For a substance whose enum value is 3, "form" gives "plan/3/form". The key rests on the enum's
// integer, so renumbering Substance would move every saved value.
QString settingsKey(Substance s, const char* what) {
    return QStringLiteral("plan/%1/%2").arg(int(s)).arg(QLatin1String(what));
}

// Result labels can be selected and reached with Tab, so they can be read and copied from the
// keyboard. fillsRow is off only for the stock text, which shares its row with the print button.
QLabel* wrapping(const QString& name, QWidget* parent, bool fillsRow = true) {
    auto* l = new WrappedLabel(parent);
    if (fillsRow)
        l->setFillsRow();
    l->setObjectName(name);
    l->setWordWrap(true);
    l->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    l->setFocusPolicy(Qt::TabFocus);
    return l;
}

// A caption for a control, read by screen readers as the control's name.
QLabel* captionFor(QWidget* control, const QString& text, QWidget* parent) {
    // The buddy makes the caption's mnemonic move focus to the control.
    auto* l = new WrappedLabel(parent);
    l->setText(text);
    l->setBuddy(control);
    control->setAccessibleName(text);
    return l;
}

// Abbreviations for the figure units. They are written into the stored course beside each figure.
const char* unitName(Unit u) {
    switch (u) {
    case Unit::CC:
        return "CC";
    case Unit::Gram:
        return "g";
    case Unit::Milligram:
        return "mg";
    case Unit::Kilogram:
        return "kg";
    }
    return "";
}

// A list box as wide as its column makes it. Qt would shape every entry's
// Thai text, twice, for a width the page's stretching columns override; its
// list still opens as wide as its longest entry.
class ColumnBox : public QComboBox {
public:
    // minimumContentsLength is counted in characters and sets minimumSizeHint. Returning that as
    // sizeHint keeps the width independent of the entries.
    explicit ColumnBox(QWidget* parent, int characters = 12)
        : QComboBox(parent) {
        setMinimumContentsLength(characters);
        access::speakChoice(this);
    }
    QSize sizeHint() const override { return minimumSizeHint(); }
};

// The saved tanks, read again each time the box is entered, so the file is
// opened only when the keeper goes there.
class TankChoice : public ColumnBox {
public:
    // The tank box starts 16 characters wide, wider than the 12 of the other boxes.
    TankChoice(QWidget* parent, std::function<void()> entered)
        : ColumnBox(parent, 16)
        , entered_(std::move(entered)) {}

protected:
    // Not when focus returns from the box's own list: the tanks read again
    // then would rebuild the list under the row just clicked.
    void focusInEvent(QFocusEvent* event) override {
        // PopupFocusReason is the focus coming back after the list closes.
        if (event->reason() != Qt::PopupFocusReason)
            entered_();
        QComboBox::focusInEvent(event);
    }
    // Reads the tanks before the list opens too, so a click that opens the list without a fresh
    // focus-in still shows the saved tanks.
    void showPopup() override {
        entered_();
        QComboBox::showPopup();
    }

private:
    std::function<void()> entered_;
};

// Shared by every plan window in the process. When it is null, outcomes are not shown to the
// keeper and only their ok() decides.
PlanWindow::StorageReport storageReport = nullptr;

} // namespace

void PlanWindow::setStorageReport(StorageReport report) {
    storageReport = report;
}

// The constructor dereferences lastPress() and its regimen without checking. Call this first and
// build a PlanWindow only when it returns true.
bool PlanWindow::canPlan(const TreatmentScreen* from) {
    return from && from->lastPress() && from->lastPress()->regimen && !from->lastPress()->figures.empty();
}

// Field order matters. regimen_ and substance_ must be set before fillForms(), the settings and
// remake(). The widgets must exist before any signal is connected.
PlanWindow::PlanWindow(const TreatmentScreen* from)
    : Screen(planSpec) {
    const TreatmentOutcome& press = *from->lastPress();
    regimen_ = press.regimen;
    figures_ = press.figures;
    // Without a volume, litres_ and volumeText_ stay empty, and planId() writes "-" for the
    // volume.
    if (press.volume) {
        litres_ = press.volume->value;
        volumeText_ = q(formatGeneral(*press.volume));
    }
    // The tank the screen was filled from, if it was.
    if (const auto* box = from->findChild<QComboBox*>(QStringLiteral("cboTank")))
        sourceTank_ = box->currentData().toLongLong();
    // The plan is a pond plan only for a container that is not an aquarium and a dose worked from
    // the water.
    pond_ = press.measurements.kind != ContainerKind::Aquarium && regimen_->basis == DoseBasis::Water;
    // The first dose's substance names the drug for the whole plan: its title, its remembered
    // settings and its product list.
    substance_ = regimen_->doses.front().substance;
    sourceTitle_ = from->title();
    const QString option = QString::fromLatin1(regimen_->option.data(), qsizetype(regimen_->option.size()));
    // The screen's caution names its first dose field; the plan shows a range.
    caution_ = withoutJoiners(from->texts().value(cautionKey(option.toLatin1().constData())))
                   .replace(text("caution_first_field"), text("caution_first_field_plan"));
    if (pond_)
        pondCaution_ = withoutJoiners(from->texts().value(pondCautionKey(option.toLatin1().constData())));

    // The rows are laid out in a page of the client's fixed size, so the
    // window takes that size without asking every wrapped text for its own.
    QWidget* c = new QWidget(client());
    // The page is sized by hand to the client area. The layout then fits the rows into that fixed
    // size instead of growing the window.
    c->setGeometry(QRect(QPoint(), client()->size()));
    auto* page = new QVBoxLayout(c);
    const int gap = px(60);
    page->setContentsMargins(px(180), px(120), px(180), px(120));
    page->setSpacing(gap);

    auto* heading = wrapping(QStringLiteral("lblTitle"), c);
    // The heading is left out of the Tab order, unlike the other labels made by wrapping().
    heading->setFocusPolicy(Qt::NoFocus);
    QFont bold = heading->font();
    bold.setBold(true);
    bold.setPointSizeF(bold.pointSizeF() * 1.2);
    heading->setFont(bold);
    // The heading joins the disease and the drug with the volume or, for a dose by weight, the
    // weight.
    QString what = fill("plan_title", {{"disease", sourceTitle_.toStdString()},
                                       {"drug", plan::drugName(substance_, phrases_)}});
    // The volume or weight as the screen shows it.
    if (press.volume)
        what += QStringLiteral(" · ") +
                fill(pond_ ? "plan_pond" : "plan_tank", {{"litres", formatGeneral(*press.volume)}});
    else
        what +=
            QStringLiteral(" · ") + fill("plan_weight", {{"kg", formatGeneral(singleNumber(press.weight))}});
    heading->setText(what);
    page->addWidget(heading);

    lblCaution_ = wrapping(QStringLiteral("lblCaution"), c);
    lblCaution_->setText(caution_);
    // A margin, not a style sheet's padding, so the label's height is known
    // without asking Qt to lay its text out.
    lblCaution_->setMargin(3);
    // A fixed pale background marks the caution off from the other text.
    QPalette paper = lblCaution_->palette();
    paper.setColor(QPalette::Window, QColor(0xff, 0xf4, 0xd6));
    lblCaution_->setPalette(paper);
    lblCaution_->setAutoFillBackground(true);
    page->addWidget(lblCaution_);

    // The chosen tank's warnings, and the pond's own caution, under the drug's.
    lblWarnings_ = wrapping(QStringLiteral("lblWarnings"), c);
    // The label's accessible name comes from its own text key. Its description is set by
    // showWarnings().
    lblWarnings_->setAccessibleName(text("lblWarnings"));
    page->addWidget(lblWarnings_);

    // What the keeper has and how it is measured.
    auto* tools = new QGridLayout;
    tools->setHorizontalSpacing(gap);
    cboProduct_ = new ColumnBox(c);
    cboProduct_->setObjectName(QStringLiteral("cboProduct"));
    txtStrength_ = new QLineEdit(c);
    txtStrength_->setObjectName(QStringLiteral("txtStrength"));
    txtStrength_->setMaximumWidth(px(1200));
    lblStrengthUnit_ = new WrappedLabel(c);
    lblStrengthUnit_->setObjectName(QStringLiteral("lblStrengthUnit"));
    lblStrengthUnit_->setWordWrap(true);
    cboScale_ = new ColumnBox(c);
    cboScale_->setObjectName(QStringLiteral("cboScale"));
    cboSyringe_ = new ColumnBox(c);
    cboSyringe_->setObjectName(QStringLiteral("cboSyringe"));
    // The order of these entries must match the scales array in remake(). Index 0 means 1, 1 means
    // 0.1, 2 means 0.01 and 3 means no scale (0).
    for (const char* key : {"scale_1", "scale_01", "scale_001", "scale_none"})
        cboScale_->addItem(text(key));
    // The order must match the marks array in remake(): index 0 means 1 and index 1 means 0.1.
    for (const char* key : {"syringe_1", "syringe_01"})
        cboSyringe_->addItem(text(key));
    // The grid has two rows. Captions sit in columns 0 and 2 and controls in columns 1 and 3. Only
    // the control columns stretch.
    tools->addWidget(captionFor(cboProduct_, text("lbl_product"), c), 0, 0);
    tools->addWidget(cboProduct_, 0, 1);
    tools->addWidget(captionFor(txtStrength_, text("lbl_strength"), c), 0, 2);
    auto* strengthRow = new QHBoxLayout;
    strengthRow->addWidget(txtStrength_);
    strengthRow->addWidget(lblStrengthUnit_, 1);
    tools->addLayout(strengthRow, 0, 3);
    tools->addWidget(captionFor(cboScale_, text("lbl_scale"), c), 1, 0);
    tools->addWidget(cboScale_, 1, 1);
    tools->addWidget(captionFor(cboSyringe_, text("lbl_syringe"), c), 1, 2);
    tools->addWidget(cboSyringe_, 1, 3);
    tools->setColumnStretch(1, 1);
    tools->setColumnStretch(3, 1);
    page->addLayout(tools);

    // The bath volume sits in its own widget so remake() can hide the whole row when the plan has
    // no separate bath.
    bathRow_ = new QWidget(c);
    auto* bath = new QHBoxLayout(bathRow_);
    bath->setContentsMargins(0, 0, 0, 0);
    txtBathVolume_ = new QLineEdit(bathRow_);
    txtBathVolume_->setObjectName(QStringLiteral("txtBathVolume"));
    txtBathVolume_->setMaximumWidth(px(1200));
    bath->addWidget(captionFor(txtBathVolume_, text("lbl_bath_volume"), bathRow_));
    bath->addWidget(txtBathVolume_);
    auto* litres = new WrappedLabel(bathRow_);
    litres->setText(text("unit_l"));
    bath->addWidget(litres, 1);
    page->addWidget(bathRow_);

    // One amount per dose row of the course's reading.
    for (int i = 0; i < int(regimen_->doses.size()) && i < 2; ++i) {
        auto* l =
            wrapping(i == 0 ? QStringLiteral("lblAmount") : QStringLiteral("lblAmount%1").arg(i + 1), c);
        QFont f = l->font();
        f.setBold(true);
        l->setFont(f);
        page->addWidget(l);
        lblAmount_ << l;
    }

    auto* stockRow = new QHBoxLayout;
    // Not filling the row leaves room for the print button beside it.
    lblStock_ = wrapping(QStringLiteral("lblStock"), c, false);
    cmdPrintLabel_ = new QPushButton(text("cmdPrintLabel"), c);
    cmdPrintLabel_->setObjectName(QStringLiteral("cmdPrintLabel"));
    stockRow->addWidget(lblStock_, 1);
    stockRow->addWidget(cmdPrintLabel_, 0, Qt::AlignTop);
    page->addLayout(stockRow);

    // The course: when it starts and what the text leaves to the keeper.
    auto* course = new QHBoxLayout;
    course->setSpacing(gap);
    dtStart_ = new QDateTimeEdit(c);
    dtStart_->setObjectName(QStringLiteral("dtStart"));
    dtStart_->setDisplayFormat(QStringLiteral("dd/MM/yyyy HH:mm"));
    dtStart_->setCalendarPopup(true);
    const QDateTime now = QDateTime::currentDateTime();
    // The start defaults to the next full hour: 14:37 becomes 15:00. At 23:xx, addSecs carries the
    // time into the next day.
    dtStart_->setDateTime(QDateTime(now.date(), QTime(now.time().hour(), 0)).addSecs(3600));
    course->addWidget(captionFor(dtStart_, text("lbl_start"), c));
    course->addWidget(dtStart_);
    spnCount_ = new QSpinBox(c);
    spnCount_->setObjectName(QStringLiteral("spnCount"));
    lblCount_ = captionFor(spnCount_, text("lbl_count"), c);
    course->addWidget(lblCount_);
    course->addWidget(spnCount_);
    optReadingA_ = new QRadioButton(text("optReadingA"), c);
    optReadingA_->setObjectName(QStringLiteral("optReadingA"));
    optReadingB_ = new QRadioButton(text("optReadingB"), c);
    optReadingB_->setObjectName(QStringLiteral("optReadingB"));
    optReadingA_->setChecked(true);
    // The group makes the two readings exclusive. Its parent is the window, so it lives as long as
    // the window does.
    auto* readings = new QButtonGroup(this);
    readings->addButton(optReadingA_);
    readings->addButton(optReadingB_);
    course->addWidget(optReadingA_);
    course->addWidget(optReadingB_);
    course->addStretch(1);
    page->addLayout(course);
    // The reading buttons are hidden when the regimen has only one reading. Reading A stays
    // checked, so remake() passes reading 0.
    const bool twoReadings = plan::readings(*regimen_) > 1;
    optReadingA_->setVisible(twoReadings);
    optReadingB_->setVisible(twoReadings);
    // The dime option on the hith screen gets its own wording for the two buttons.
    if (regimen_->screen == "hith" && regimen_->option == "dime") {
        // Its two readings are its two doses, one or the other.
        optReadingA_->setText(text("optReadingA_dime"));
        optReadingB_->setText(text("optReadingB_dime"));
    }

    tblSteps_ = new QTableView(c);
    tblSteps_->setObjectName(QStringLiteral("tblSteps"));
    tblSteps_->setAccessibleName(text("tblSteps"));
    // Column 3 holds the step sentence. The header stretches it, and fitRows() watches its width.
    steps_ =
        new StepsModel({text("col_done"), text("col_date"), text("col_time"), text("col_step")}, tblSteps_);
    tblSteps_->setModel(steps_);
    tblSteps_->horizontalHeader()->setSectionResizeMode(3, QHeaderView::Stretch);
    tblSteps_->verticalHeader()->setVisible(false);
    tblSteps_->setWordWrap(true);
    tblSteps_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tblSteps_->setSelectionBehavior(QAbstractItemView::SelectRows);
    // With Tab navigation off, Tab leaves the table and follows the order set below, instead of
    // moving between cells.
    tblSteps_->setTabKeyNavigation(false);
    tblSteps_->setTextElideMode(Qt::ElideNone);
    // The delegate keeps each cell's shaped text, so resizing rows and painting do not shape the
    // Thai again.
    tblSteps_->setItemDelegate(new LaidOutTextDelegate(tblSteps_));
    // Each step's sentence wraps within its column, however wide it becomes.
    connect(tblSteps_->horizontalHeader(), &QHeaderView::sectionResized, tblSteps_, [this](int column) {
        if (column == 3)
            fitRows();
    });
    page->addWidget(tblSteps_, 1);

    // Which tank the course is for, and starting it there.
    auto* bottom = new QHBoxLayout;
    bottom->setSpacing(gap);
    // Item 0 is the "choose" entry with id 0. chosenTank() never returns a tank for id 0, so
    // leaving item 0 selected means no tank.
    cboTank_ = new TankChoice(c, [this] { readTanks(); });
    cboTank_->setObjectName(QStringLiteral("cboTank"));
    cboTank_->addItem(text("chooseTank"), qint64(0));
    bottom->addWidget(captionFor(cboTank_, text("lblTank"), c));
    bottom->addWidget(cboTank_);
    cmdStart_ = new QPushButton(text("cmdStart"), c);
    cmdStart_->setObjectName(QStringLiteral("cmdStart"));
    bottom->addWidget(cmdStart_);
    bottom->addStretch(1);
    cmdExportIcs_ = new QPushButton(text("cmdExportIcs"), c);
    cmdExportIcs_->setObjectName(QStringLiteral("cmdExportIcs"));
    bottom->addWidget(cmdExportIcs_);
    page->addLayout(bottom);

    // Remembered between runs: the product per drug, the scale and syringe for all.
    ProgramSettings settings;
    // The forms are filled before the saved index is restored, so the clamp uses the real count.
    // If formsFor changes its order, a saved index points at a different form.
    fillForms();
    const int form = settings.value(settingsKey(substance_, "form"), 0).toInt();
    cboProduct_->setCurrentIndex(qBound(0, form, cboProduct_->count() - 1));
    txtStrength_->setText(settings.value(settingsKey(substance_, "strength")).toString());
    // With nothing saved, the scale starts at index 1 (0.1) and the syringe at index 0 (1).
    cboScale_->setCurrentIndex(qBound(0, settings.value(QStringLiteral("plan/scale"), 1).toInt(), 3));
    cboSyringe_->setCurrentIndex(qBound(0, settings.value(QStringLiteral("plan/syringe"), 0).toInt(), 1));

    // The product, strength, scale and syringe are saved before the plan is remade. Bath volume,
    // start, count and reading are not saved.
    auto changed = [this] {
        remember();
        remake();
    };
    // These are connected after the saved values are set, so restoring them neither saves them
    // back nor remakes the plan. The single remake() below does that.
    connect(cboProduct_, &QComboBox::currentIndexChanged, this, changed);
    connect(cboScale_, &QComboBox::currentIndexChanged, this, changed);
    connect(cboSyringe_, &QComboBox::currentIndexChanged, this, changed);
    connect(txtStrength_, &QLineEdit::textChanged, this, changed);
    connect(txtBathVolume_, &QLineEdit::textChanged, this, [this] { remake(); });
    connect(dtStart_, &QDateTimeEdit::dateTimeChanged, this, [this] { remake(); });
    connect(spnCount_, &QSpinBox::valueChanged, this, [this] { remake(); });
    // Only A is watched. In an exclusive group, checking B unchecks A, which still fires A's
    // toggled signal.
    connect(optReadingA_, &QRadioButton::toggled, this, [this] { remake(); });
    connect(cmdExportIcs_, &QPushButton::clicked, this, &PlanWindow::exportCalendarAsked);
    connect(cmdPrintLabel_, &QPushButton::clicked, this, &PlanWindow::printStockLabel);
    connect(cboTank_, &QComboBox::currentIndexChanged, this, &PlanWindow::tankChosen);
    connect(cmdStart_, &QPushButton::clicked, this, &PlanWindow::startTreatment);

    // The tab order runs through the controls in reading order, skipping the labels outside it.
    setTabOrder(cboProduct_, txtStrength_);
    setTabOrder(txtStrength_, cboScale_);
    setTabOrder(cboScale_, cboSyringe_);
    setTabOrder(cboSyringe_, txtBathVolume_);
    setTabOrder(txtBathVolume_, dtStart_);
    setTabOrder(dtStart_, spnCount_);
    setTabOrder(spnCount_, optReadingA_);
    setTabOrder(optReadingA_, optReadingB_);
    setTabOrder(optReadingB_, tblSteps_);
    setTabOrder(tblSteps_, cboTank_);
    setTabOrder(cboTank_, cmdStart_);
    setTabOrder(cmdStart_, cmdExportIcs_);
    // Builds the first plan with the restored settings before the title and the menus are set.
    remake();
    setWindowTitle(windowTitle() + QStringLiteral(" - ") + sourceTitle_);
    // Print and Save as PDF keep the page for the tank, not the window.
    if (auto* print = findChild<QAction*>(QString::fromLatin1(planSpec.menu.print))) {
        disconnect(print, &QAction::triggered, this, nullptr);
        connect(print, &QAction::triggered, this, &PlanWindow::printPage);
    }
    if (auto* save = findChild<QAction*>(QStringLiteral("mnuSavePdf"))) {
        disconnect(save, &QAction::triggered, this, nullptr);
        connect(save, &QAction::triggered, this, &PlanWindow::savePagePdf);
    }
    // Focus starts on the product, the first thing the keeper has to say.
    cboProduct_->setFocus();
}

// The static is filled once, from the texts of the first window that asks. Every later plan shares
// it.
const product::Phrases& PlanWindow::phrases() const {
    // The texts as written, without the joiners set for the screen: the
    // same for every plan, so read once.
    static const product::Phrases all = [this] {
        product::Phrases p;
        // Each line of plan.txt written as "[key]" adds that key. For example, "[plan_title]"
        // looks up "plan_title". If the resource cannot be opened, the phrases stay empty.
        QFile f(QStringLiteral(":/texts/plan.txt"));
        if (f.open(QIODevice::ReadOnly))
            for (const QString& line : QString::fromUtf8(f.readAll()).split('\n'))
                if (line.startsWith('[') && line.endsWith(']')) {
                    const QString key = line.mid(1, line.size() - 2);
                    p[key.toStdString()] = withoutJoiners(texts().value(key)).toStdString();
                }
        return p;
    }();
    return all;
}

QString PlanWindow::text(const char* key) const {
    return withoutJoiners(texts().value(QString::fromLatin1(key)));
}

// Fills the named phrase from phrases_ with the given pairs, such as {"drug", name}, and returns
// it as a QString.
QString PlanWindow::fill(const char* key,
                         const std::vector<std::pair<std::string_view, std::string>>& values) const {
    return q(product::fill(phrases_, key, values));
}

// Each entry keeps its Form as an int, which remake() reads back. The as-figure entry is named
// after what that substance is sold as.
void PlanWindow::fillForms() {
    cboProduct_->clear();
    for (Form f : product::formsFor(substance_)) {
        QString name = text(formKey(f));
        if (f == Form::AsFigure)
            name = text(substance_ == Substance::Formalin                ? "form_formalin"
                        : substance_ == Substance::Trichlorfon           ? "form_dipterex"
                        : substance_ == Substance::Salt                  ? "form_salt"
                        : substance_ == Substance::PotassiumPermanganate ? "form_crystals"
                                                                         : "form_as_figure");
        cboProduct_->addItem(name, int(f));
    }
}

// The strength is saved as typed, even when remake() rejects it. The scale and syringe keys are
// shared by all drugs.
void PlanWindow::remember() const {
    ProgramSettings settings;
    settings.setValue(settingsKey(substance_, "form"), cboProduct_->currentIndex());
    settings.setValue(settingsKey(substance_, "strength"), txtStrength_->text());
    settings.setValue(QStringLiteral("plan/scale"), cboScale_->currentIndex());
    settings.setValue(QStringLiteral("plan/syringe"), cboSyringe_->currentIndex());
}

// Rebuilds everything that depends on the inputs. It runs on every edit, so it reads all controls
// afresh instead of tracking what changed.
void PlanWindow::remake() {
    const Form form = Form(cboProduct_->currentData().toInt());
    const bool strength = product::needsStrength(substance_, form);
    txtStrength_->setEnabled(strength);
    // With no strength needed, the field is disabled and its unit is cleared. The product line in
    // page(), summary() and startTreatment() then leaves the strength out.
    lblStrengthUnit_->setText(strength ? text(strengthUnitKey(substance_, form)) : QString());

    plan::Input in;
    in.regimen = regimen_;
    in.figures = figures_;
    in.litres = litres_;
    in.pond = pond_;
    in.bathLitres = readTyped(txtBathVolume_->text());
    double typed = strength ? readTyped(txtStrength_->text()) : 0;
    // A percentage above 100, or what is not a number, is no strength: said
    // beside the field, and the amounts wait for a strength.
    const bool wrong = strength && !txtStrength_->text().trimmed().isEmpty() &&
                       (!(typed > 0) || (percentForm(substance_, form) && typed > 100));
    if (wrong)
        typed = 0;
    if (wrong)
        lblStrengthUnit_->setText(lblStrengthUnit_->text() + QStringLiteral(" — ") + text("strength_wrong"));
    in.product = {form, typed};
    // The scale index 3, "none", maps to 0.
    static constexpr double scales[] = {1, 0.1, 0.01, 0};
    static constexpr double marks[] = {1, 0.1};
    // The indices are clamped, so an out-of-range index from the boxes still reads a valid array
    // entry.
    in.tools = {scales[qBound(0, cboScale_->currentIndex(), 3)],
                marks[qBound(0, cboSyringe_->currentIndex(), 1)]};
    const QDateTime start = dtStart_->dateTime();
    in.start = {start.date().year(), start.date().month(), start.date().day(), start.time().hour(),
                start.time().minute()};
    in.choices.reading = optReadingB_->isChecked() ? 1 : 0;
    in.choices.count = spnCount_->value();
    // plan_ holds the whole result. The labels, the table, the warnings, the calendar and the
    // stored course are all read from it.
    plan_ = plan::make(in, phrases_);

    // The count where the text gives a range, within it and nowhere else.
    const Range r = plan_.countRange;
    // A range of 2 to 4 shows the spin box limited to 2 to 4. A range of 3 to 3 hides it and sets
    // it to 3. With no range, it is set to 1 to 1 and hidden.
    const bool choice = r.given() && r.low != r.high;
    {
        // setRange and setValue can emit valueChanged, which would call remake() again from inside
        // itself.
        const QSignalBlocker block(spnCount_);
        spnCount_->setRange(r.given() ? r.low : 1, r.given() ? r.high : 1);
        if (!choice)
            spnCount_->setValue(spnCount_->minimum());
    }
    spnCount_->setVisible(choice);
    lblCount_->setVisible(choice);
    lblCount_->setText(text(plan_.countIsRepeats ? "lbl_repeats" : "lbl_count"));
    // The spin box's accessible name follows the caption, which switches between a count and a
    // number of repeats.
    spnCount_->setAccessibleName(lblCount_->text());
    bathRow_->setVisible(plan_.separateBath);

    for (int i = 0; i < lblAmount_.size(); ++i) {
        QLabel* l = lblAmount_[i];
        const bool shown = i < int(plan_.rows.size());
        l->setVisible(shown);
        if (!shown)
            continue;
        const auto& row = plan_.rows[i];
        const std::string drug = plan::drugName(row.substance, phrases_);
        // Only the row for the plan's own drug uses the chosen product. Other rows get a default
        // Product.
        const product::Product p = row.substance == substance_ ? in.product : product::Product{};
        // When a separate bath has no volume yet, the label asks for it instead of showing an
        // amount.
        QString amount = plan_.separateBath && in.bathLitres <= 0
                             ? text("amount_need_bath_volume")
                             : q(product::amountText(plan_.amounts[i], row, p, drug, phrases_));
        if (plan_.separateBath && in.bathLitres > 0)
            amount +=
                QLatin1Char(' ') + fill("amount_in_bath", {{"litres", product::threeFigures(in.bathLitres)}});
        l->setText(amount);
    }
    // Only amounts with a stock recipe are listed. When there are none, the stock text and its
    // print button are hidden.
    QStringList stocks;
    for (std::size_t i = 0; i < plan_.amounts.size(); ++i)
        if (plan_.amounts[i].stock)
            stocks << q(product::stockText(plan_.amounts[i],
                                           plan::drugName(plan_.rows[i].substance, phrases_), phrases_));
    lblStock_->setText(stocks.join('\n'));
    lblStock_->setVisible(!stocks.isEmpty());
    cmdPrintLabel_->setVisible(!stocks.isEmpty());

    // Dates are written in Thai, such as the weekday and the month name. Check steps show "all
    // day" instead of a time.
    const QLocale thai(QLocale::Thai, QLocale::Thailand);
    std::vector<StepsModel::Row> rows;
    rows.reserve(plan_.steps.size());
    for (const plan::Step& s : plan_.steps)
        rows.push_back(
            {thai.toString(QDate(s.start.year, s.start.month, s.start.day), QStringLiteral("ddd d MMM yyyy")),
             s.kind == plan::StepKind::Check ? text("all_day")
                                             : QTime(s.start.hour, s.start.minute).toString("HH:mm"),
             q(s.text)});
    steps_->setRows(std::move(rows));
    // The date, time and tick columns as wide as their longest entry; the
    // sentence column takes the rest, and its rows follow its width.
    for (int column = 0; column < 3; ++column)
        tblSteps_->resizeColumnToContents(column);
    // Clearing the fitted width makes fitRows() fit the new rows even when the column width has
    // not changed.
    fittedWidth_ = 0;
    fitRows();
    showWarnings();
}

// Until the window is shown, fitRows() returns at once, so the rows are first fitted here.
void PlanWindow::showEvent(QShowEvent* event) {
    Screen::showEvent(event);
    // The sentence column has its width now; a later change refits the rows.
    fitRows();
    // The screen's tank chosen for the plan too, once the window is painted.
    if (sourceTank_ && cboTank_->currentIndex() == 0)
        QTimer::singleShot(0, cboTank_, [this] { readTanks(); });
}

// Called from remake(), from showEvent() and whenever the sentence column is resized.
void PlanWindow::fitRows() {
    // Only once the sentence column fills the shown table, and each width
    // once: rows fitted to a passing width would bring a scroll bar and
    // fit again.
    const int width = tblSteps_->columnWidth(3);
    const QHeaderView* header = tblSteps_->horizontalHeader();
    // If the header's length differs from the viewport's width, the columns have not yet settled
    // into the table.
    if (!tblSteps_->isVisible() || width <= 0 || width == fittedWidth_ ||
        header->length() != tblSteps_->viewport()->width())
        return;
    fittedWidth_ = width;
    tblSteps_->resizeRowsToContents();
}

// Returns whether the storage call succeeded, after the installed reporter has shown it.
bool PlanWindow::report(const storage::Outcome& outcome) {
    if (storageReport)
        return storageReport(this, outcome);
    return outcome.ok();
}

// Searches tanks_ by id. The pointer points into tanks_, so it becomes stale when readTanks()
// replaces the list.
const storage::Tank* PlanWindow::chosenTank() const {
    const qint64 id = cboTank_->currentData().toLongLong();
    for (const storage::Tank& t : tanks_)
        if (t.id == id && id != 0)
            return &t;
    return nullptr;
}

// If the read fails, the box and tanks_ are left as they were.
void PlanWindow::readTanks() {
    std::vector<storage::Tank> tanks;
    if (!report(storage::Store::user().tanks(tanks)))
        return;
    // The current choice is kept when there is one. Otherwise the screen's tank is used, and only
    // once, because exchange clears sourceTank_.
    const qint64 keep =
        cboTank_->currentIndex() > 0 ? cboTank_->currentData().toLongLong() : std::exchange(sourceTank_, 0);
    tanks_ = std::move(tanks);
    {
        // Signals are blocked while the list is rebuilt, so tankChosen() runs once at the end and
        // not for each removal or addition.
        const QSignalBlocker quiet(cboTank_);
        while (cboTank_->count() > 1)
            cboTank_->removeItem(1);
        int current = 0;
        for (const storage::Tank& t : tanks_) {
            // A tank name with line breaks is shown on one line in the box.
            cboTank_->addItem(QString(t.name).replace(QLatin1Char('\n'), QLatin1Char(' ')), t.id);
            if (t.id == keep)
                current = cboTank_->count() - 1;
        }
        cboTank_->setCurrentIndex(current);
    }
    tankChosen();
}

// If the log cannot be read, it is cleared, so the warnings are worked out with no history.
void PlanWindow::tankChosen() {
    tankLog_.clear();
    if (const storage::Tank* tank = chosenTank())
        if (!report(storage::Store::user().treatments(tankLog_, tank->id)))
            tankLog_.clear();
    showWarnings();
}

// Shows the chosen tank's warnings and the pond caution as coloured rich text. The same lines go
// to the accessible description as plain text.
void PlanWindow::showWarnings() {
    QStringList shown, plain;
    if (const storage::Tank* tank = chosenTank()) {
        // The days this course doses, as the log keeps them.
        QList<QDate> days;
        // Only dose and feed steps count as days of the course. With none, the start date stands
        // in.
        for (const plan::Step& s : plan_.steps)
            if (s.kind == plan::StepKind::Dose || s.kind == plan::StepKind::Feed)
                days << QDate(s.start.year, s.start.month, s.start.day);
        if (days.isEmpty())
            days << dtStart_->date();
        // The warning texts are read once and shared by every window.
        static const TextTable words = TextTable::forScreen(QStringLiteral("warnings"));
        auto word = [](const QString& key) { return withoutJoiners(words.value(key)); };
        const QString option =
            QString::fromLatin1(regimen_->option.data(), qsizetype(regimen_->option.size()));
        const QString screen =
            QString::fromLatin1(regimen_->screen.data(), qsizetype(regimen_->screen.size()));
        for (const warnings::Warning& w : storage::warningsFor(screen, option, days, *tank, tankLog_)) {
            const bool red = w.level == warnings::Level::Red;
            // The reason in Thai on screen; its English line for the screen reader too.
            const QStringList reason = word(QStringLiteral("warning_") + q(w.key)).split('\n');
            const QString level = word(red ? QStringLiteral("warning_red") : QStringLiteral("warning_amber"));
            // An empty source or "—" adds nothing.
            const QString source = w.source.empty() || w.source == "—"
                                       ? QString()
                                       : QStringLiteral(" (") +
                                             word(QStringLiteral("warning_source")).arg(q(w.source)) +
                                             QStringLiteral(")");
            // Each part is HTML-escaped before it goes into the paragraph. Red warnings use a dark
            // red and amber ones a brown.
            shown << QStringLiteral("<p style=\"margin:0; color:%1\"><b>%2:</b> %3%4</p>")
                         .arg(red ? QStringLiteral("#b00000") : QStringLiteral("#8a4b00"),
                              level.toHtmlEscaped(), reason.value(0).toHtmlEscaped(), source.toHtmlEscaped());
            plain << level + QStringLiteral(": ") + reason.join(' ') + source;
        }
    }
    // The screen's pond caution asks for the figures again for a separate
    // container; the plan has worked them out for it, so it says its own.
    const QString pondCaution = plan_.separateBath ? text("caution_separate_bath") : pondCaution_;
    if (!pondCaution.isEmpty()) {
        shown
            << QStringLiteral("<p style=\"margin:0; color:#8a4b00\">%1</p>").arg(pondCaution.toHtmlEscaped());
        plain << pondCaution;
    }
    lblWarnings_->setTextFormat(Qt::RichText);
    lblWarnings_->setText(shown.join(QString()));
    lblWarnings_->setAccessibleDescription(plain.join('\n'));
    lblWarnings_->setVisible(!shown.isEmpty());
}

// Writes the course to the store for the chosen tank, then opens the log beside this window.
void PlanWindow::startTreatment() {
    const storage::Tank* tank = chosenTank();
    if (!tank) {
        QMessageBox box(QMessageBox::Information, text("start_title"), text("startNeedsTank"),
                        QMessageBox::Ok, this);
        box.setObjectName(QStringLiteral("startNeedsTank"));
        box.exec();
        // Reading the tanks again here lets a tank saved in another window be chosen without
        // reopening this one.
        readTanks(); // one may have been saved meanwhile
        cboTank_->setFocus(Qt::OtherFocusReason);
        return;
    }
    storage::Treatment t;
    t.tankId = tank->id;
    t.tankName = tank->name;
    t.started = dtStart_->dateTime();
    t.screen = QString::fromLatin1(regimen_->screen.data(), qsizetype(regimen_->screen.size()));
    t.disease = sourceTitle_;
    t.drug = QString::fromLatin1(regimen_->option.data(), qsizetype(regimen_->option.size()));
    t.drugName = q(plan::drugName(substance_, phrases_));
    // This is the same product line that page() and summary() build.
    t.product = cboProduct_->currentText() + (txtStrength_->isEnabled() && !txtStrength_->text().isEmpty()
                                                  ? QStringLiteral(" ") + txtStrength_->text() +
                                                        QStringLiteral(" ") + lblStrengthUnit_->text()
                                                  : QString());
    t.volume = volumeText_;
    // Each figure takes the unit of the dose at its index, or of the last dose when there are more
    // figures than doses. With 3 figures and 2 doses, the third figure uses doses[1].
    for (std::size_t i = 0; i < figures_.size(); ++i)
        t.figures << q(formatGeneral(figures_[i])) + QStringLiteral(" ") +
                         QLatin1String(
                             unitName(regimen_->doses[std::min(i, regimen_->doses.size() - 1)].unit));
    for (const plan::Step& s : plan_.steps) {
        storage::Step step;
        step.due =
            QDateTime(QDate(s.start.year, s.start.month, s.start.day), QTime(s.start.hour, s.start.minute));
        // Check steps have a date but no time.
        step.timed = s.kind != plan::StepKind::Check;
        step.action = q(s.text);
        step.amount = q(s.amount);
        step.dose = s.kind == plan::StepKind::Dose || s.kind == plan::StepKind::Feed;
        t.steps.push_back(std::move(step));
    }
    // A failure is told and changes nothing here.
    if (!report(storage::Store::user().startTreatment(t)))
        return;
    // Reloading the log brings the new course into this tank's warnings.
    tankChosen();
    // The log shows the new entry, where its steps are ticked.
    if (Screen* log = ScreenRegistry::instance().find(QStringLiteral("log")))
        QMetaObject::invokeMethod(log, "reload");
    navigation::openBeside(QStringLiteral("log"));
}

// The id is made from the screen, the option, the litres (up to 10 significant digits, or "-") and
// the start, written as yyyyMMddTHHmm. Exporting the same plan again gives the same id.
QString PlanWindow::planId() const {
    // The same plan exported again updates its events: the screen, drug,
    // volume and start name it.
    const QDateTime start = dtStart_->dateTime();
    return QStringLiteral("%1/%2/%3/%4")
        .arg(QLatin1String(regimen_->screen.data(), qsizetype(regimen_->screen.size())),
             QLatin1String(regimen_->option.data(), qsizetype(regimen_->option.size())),
             litres_ ? QString::number(*litres_, 'g', 10) : QStringLiteral("-"),
             start.toString(QStringLiteral("yyyyMMddTHHmm")));
}

// The time is passed to the calendar as UTC fields. The calendar's name is the file name without
// its ".ics".
std::string PlanWindow::calendarText(const QDateTime& stamp) const {
    const QDateTime utc = stamp.toUTC();
    const icalendar::UtcTime when{utc.date().year(), utc.date().month(),  utc.date().day(),
                                  utc.time().hour(), utc.time().minute(), utc.time().second()};
    const icalendar::Calendar cal =
        plan::calendar(plan_, planId().toStdString(), calendarFileName().chopped(4).toStdString(),
                       caution_.toStdString(), when, phrases_);
    return icalendar::write(cal);
}

// The PDF naming is reused, with its ".pdf" replaced by ".ics".
QString PlanWindow::calendarFileName() const {
    QString name =
        pdfFileName(fill("plan_file", {{"disease", sourceTitle_.toStdString()}}), dtStart_->date());
    if (name.endsWith(QStringLiteral(".pdf")))
        name.chop(4);
    return name + QStringLiteral(".ics");
}

// Returns false after telling the keeper why the calendar was not written, or when they decline to
// replace an existing file.
bool PlanWindow::exportCalendar(const QString& path) {
    const QString title = text("exportIcs_title");
    auto fail = [&](const char* key) {
        QMessageBox box(QMessageBox::Warning, title,
                        text("exportIcsFailed") + QStringLiteral("\n\n") + QDir::toNativeSeparators(path),
                        QMessageBox::Ok, this);
        box.setObjectName(QStringLiteral("saveFailed"));
        box.setInformativeText(text(key));
        box.exec();
        return false;
    };
    if (QFileInfo(path).isDir())
        return fail("exportIcsCannotCreate");
    if (QFileInfo::exists(path)) {
        QMessageBox box(
            QMessageBox::Question, title,
            withoutJoiners(
                TextTable::forScreen(QStringLiteral("messages")).value(QStringLiteral("replacePdf")))
                .arg(QDir::toNativeSeparators(path)),
            QMessageBox::Yes | QMessageBox::No, this);
        box.setObjectName(QStringLiteral("replacePdf"));
        // No is the default and Escape answers No, so replacing a file needs a deliberate Yes.
        box.setDefaultButton(QMessageBox::No);
        box.setEscapeButton(QMessageBox::No);
        if (box.exec() != QMessageBox::Yes)
            return false;
    }
    // The calendar is stamped with the time it is written.
    const std::string calendar = calendarText(QDateTime::currentDateTimeUtc());
    // QSaveFile writes to a temporary file and replaces the target only on commit, so a failed
    // write leaves any existing file as it was.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return fail("exportIcsCannotCreate");
    if (file.write(calendar.data(), qint64(calendar.size())) != qint64(calendar.size()) || !file.commit()) {
        file.cancelWriting();
        return fail("exportIcsCannotWrite");
    }
    return true;
}

void PlanWindow::exportCalendarAsked() {
    QFileDialog dialog(this, text("exportIcs_title"));
    dialog.setObjectName(QStringLiteral("exportIcsDialog"));
    // Qt's own prompt to overwrite is turned off, because exportCalendar() asks before replacing.
    dialog.setOptions(QFileDialog::DontUseNativeDialog | QFileDialog::DontConfirmOverwrite);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilter(QStringLiteral("iCalendar (*.ics)"));
    dialog.setDirectory(pdfStartFolder());
    dialog.selectFile(calendarFileName());
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    QString path = dialog.selectedFiles().constFirst();
    // The suffix check ignores case: "plan.ICS" is kept as it is and "plan" becomes "plan.ics".
    if (!path.endsWith(QStringLiteral(".ics"), Qt::CaseInsensitive))
        path += QStringLiteral(".ics");
    exportCalendar(path);
}

// The label is a local frame, laid out at a fixed width, printed and destroyed on return. Nothing
// is printed when there is no stock recipe.
void PlanWindow::printStockLabel() {
    if (lblStock_->text().isEmpty())
        return;
    // A bottle label: the drug, the recipe, the date it was made, how to keep it.
    QFrame label;
    label.setObjectName(QStringLiteral("stockLabel"));
    label.setFrameShape(QFrame::Box);
    label.setFont(font());
    auto* layout = new QVBoxLayout(&label);
    auto* title = new QLabel(fill("label_title", {{"drug", plan::drugName(substance_, phrases_)}}), &label);
    QFont bold = title->font();
    bold.setBold(true);
    title->setFont(bold);
    layout->addWidget(title);
    auto* body = new QLabel(lblStock_->text() + '\n' +
                                fill("label_made", {{"date", QLocale(QLocale::Thai, QLocale::Thailand)
                                                                 .toString(QDate::currentDate(), "d MMM yyyy")
                                                                 .toStdString()}}) +
                                '\n' + text("label_keep"),
                            &label);
    body->setWordWrap(true);
    layout->addWidget(body);
    label.setFixedWidth(px(6000));
    label.adjustSize();
    print(&label);
}

QWidget* PlanWindow::page() {
    // Each print or save builds a new page from the widgets as they are now, and deletes the one
    // before it.
    delete page_;
    page_ = new QWidget(this, Qt::Window); // goes with the window
    // It is a separate top-level window that is never shown on screen, so its layout can run
    // without anything appearing.
    page_->setAttribute(Qt::WA_DontShowOnScreen);
    page_->setFont(font());
    QPalette white = page_->palette();
    white.setColor(QPalette::Window, Qt::white);
    page_->setPalette(white);
    page_->setAutoFillBackground(true);
    auto* layout = new QVBoxLayout(page_);
    auto add = [&](const QString& text, bool bold = false) {
        if (text.isEmpty())
            return;
        auto* l = new QLabel(text, page_);
        l->setWordWrap(true);
        if (bold) {
            QFont f = l->font();
            f.setBold(true);
            l->setFont(f);
        }
        layout->addWidget(l);
    };
    // lblTitle is made in the constructor, so this lookup always finds it.
    add(findChild<QLabel*>(QStringLiteral("lblTitle"))->text(), true);
    add(caution_);
    add(lblWarnings_->text()); // in red and amber, as on screen
    add(text("lbl_product") + QStringLiteral(": ") + cboProduct_->currentText() +
        (txtStrength_->isEnabled() && !txtStrength_->text().isEmpty()
             ? QStringLiteral(" ") + txtStrength_->text() + QStringLiteral(" ") + lblStrengthUnit_->text()
             : QString()));
    // Visibility is checked against the client area, so labels that remake() hid are left out even
    // while the window itself is hidden.
    for (QLabel* l : lblAmount_)
        if (l->isVisibleTo(client()))
            add(l->text(), true);
    if (lblStock_->isVisibleTo(client()))
        add(lblStock_->text());
    auto* steps = new QGridLayout;
    steps->setHorizontalSpacing(px(120));
    // Each step gets a style-drawn tick box with its sentence as the accessible name, then its
    // date and time, and then the sentence wrapping in the stretching column.
    for (int i = 0; i < steps_->count(); ++i) {
        const StepsModel::Row& row = steps_->row(i);
        // A box drawn by the style: the fonts hold no ballot box character.
        auto* tick = new QCheckBox(page_);
        tick->setAccessibleName(row.step);
        steps->addWidget(tick, i, 0, Qt::AlignTop);
        steps->addWidget(new QLabel(row.date, page_), i, 1, Qt::AlignTop);
        steps->addWidget(new QLabel(row.time, page_), i, 2, Qt::AlignTop);
        auto* what = new QLabel(row.step, page_);
        what->setWordWrap(true);
        steps->addWidget(what, i, 3);
    }
    steps->setColumnStretch(3, 1);
    layout->addLayout(steps);
    layout->addStretch(1);
    page_->setFixedWidth(px(10200)); // about the width of an A4 page's text
    // The page is shown, off screen, and its layout activated before heightForWidth is asked. If
    // that gives no height, the size hint is used.
    page_->show();
    layout->activate();
    page_->setFixedHeight(layout->heightForWidth(page_->width()) > 0 ? layout->heightForWidth(page_->width())
                                                                     : page_->sizeHint().height());
    return page_;
}

void PlanWindow::printPage() {
    print(page());
}

// The dialog suggests today's date in the name, while the calendar file uses the plan's start
// date.
void PlanWindow::savePagePdf() {
    QFileDialog dialog(this, texts().value(QStringLiteral("savePdfTitle")));
    dialog.setObjectName(QStringLiteral("savePdfDialog"));
    dialog.setOptions(QFileDialog::DontUseNativeDialog | QFileDialog::DontConfirmOverwrite);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilter(QStringLiteral("PDF (*.pdf)"));
    dialog.setDirectory(pdfStartFolder());
    const QString name = fill("plan_file", {{"disease", sourceTitle_.toStdString()}});
    dialog.selectFile(pdfFileName(name, QDate::currentDate()));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    saveAsPdf(page(), withPdfSuffix(dialog.selectedFiles().constFirst()), name);
}

// The summary takes the same parts as the printed page, with each step written as an empty box
// followed by its date, time and sentence.
Summary PlanWindow::summary() const {
    Summary s;
    // With no amount labels, the summary's title is the screen's own title instead of the heading.
    s.title = lblAmount_.isEmpty() ? title() : findChild<QLabel*>(QStringLiteral("lblTitle"))->text();
    s.add(QString(), caution_);
    s.add(QString(), lblWarnings_->accessibleDescription());
    s.add(text("lbl_product"),
          cboProduct_->currentText() + (txtStrength_->isEnabled() && !txtStrength_->text().isEmpty()
                                            ? QStringLiteral(" ") + txtStrength_->text() +
                                                  QStringLiteral(" ") + lblStrengthUnit_->text()
                                            : QString()));
    for (QLabel* l : lblAmount_)
        if (l->isVisibleTo(client()))
            s.add(QString(), l->text());
    if (lblStock_->isVisibleTo(client()))
        s.add(QString(), lblStock_->text());
    for (int i = 0; i < steps_->count(); ++i) {
        const StepsModel::Row& row = steps_->row(i);
        s.addItem(QStringLiteral("☐ %1 %2 %3").arg(row.date, row.time, row.step));
    }
    return s;
}

} // namespace tarnovel
