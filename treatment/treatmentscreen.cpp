#include "treatment/treatmentscreen.h"

#include "access/access.h"
#include "core/regimen.h"
#include "core/volume.h"
#include "look/heading.h"
#include "look/picturebox.h"
#include "shell/fields.h"
#include "shell/messages.h"
#include "shell/navigation.h"
#include "shell/treatmentmenu.h"
#include "treatment/caution.h"
#include "treatment/planwindow.h"

#include <QAbstractButton>
#include <QAction>
#include <QButtonGroup>
#include <QGroupBox>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <array>

namespace tarnovel {

namespace {

// Measurement fields in the order every press reads them.
constexpr std::array<const char*, 8> measurementFields = {
    "wide_ich", "longg_ich", "high_ich", "wide1_ich", "longg1_ich", "high1_ich", "radius_ich", "deep_ich"};

struct ContainerRow {
    const char* option;
    const char* caption;
    ContainerKind kind;
    int top;
    std::array<const char*, 3> labels;
    std::array<const char*, 3> labelTexts;
    int firstField; // index into measurementFields
    int count;
};

constexpr std::array<ContainerRow, 3> containers = {{
    {"aquarium",
     "@aquarium",
     ContainerKind::Aquarium,
     480,
     {"Label1", "Label2", "Label3"},
     {"@width", "@length", "@height"},
     0,
     3},
    {"qpond",
     "@qpond",
     ContainerKind::SquarePond,
     1320,
     {"Label4", "Label5", "Label6"},
     {"@width", "@length", "@depth"},
     3,
     3},
    {"cpond",
     "@cpond",
     ContainerKind::RoundPond,
     2160,
     {"Label7", "Label8", nullptr},
     {"@radius", "@depth", nullptr},
     6,
     2},
}};

constexpr int oneLine = 255;
constexpr int doseWidth = 735, doseHeight = 285;
constexpr Twips volumeFrame{6720, 4920, 3135, 1095};
constexpr int columnRight = volumeFrame.left + volumeFrame.width, buttonSide = 1335;

// The lead-in is read at the size of the rest of its sentence. The longest
// ("แช่ Formalin ในอัตราส่วน") needs 7 pixels more than the designed place
// left it, so the bullet and the lead-in's start move 120 twips left into the
// frame's margin.
constexpr int bulletLeft = 120, leadInLeft = 480;

void addAdviceRow(std::vector<Control>& c, const AdviceRow& r) {
    c.push_back(
        {Kind::Icon, r.bullet, "Frame6", {bulletLeft, r.top, 315, 225}, nullptr, 0, ":/icons/bullet.svg"});
    c.push_back(
        {Kind::Label, r.leadIn, "Frame6", {leadInLeft, r.top, r.firstLeft - leadInLeft - 30, oneLine}});
    c.push_back({Kind::Field, r.first, "Frame6", {r.firstLeft, r.top, doseWidth, doseHeight}, "0", Result});
    if (r.join) {
        const int end = r.second ? r.secondLeft : r.unitPlace.left;
        c.push_back(
            {Kind::Label, r.join, "Frame6", {r.joinLeft, r.top, end - r.joinLeft - 30, oneLine}, r.joinText});
    }
    if (r.second)
        c.push_back(
            {Kind::Field, r.second, "Frame6", {r.secondLeft, r.top, doseWidth, doseHeight}, "0", Result});
    Twips unit = r.unitPlace;
    if (unit.top == 0)
        unit.top = r.top;
    if (unit.width == 0)
        unit.width = adviceFrame.width - 120 - unit.left;
    if (unit.height == 0)
        unit.height = oneLine;
    c.push_back({Kind::Label, r.unit, "Frame6", unit});
}

} // namespace

// The common layout for a definition: the controls the framework builds.
std::vector<Control> treatmentLayout(const TreatmentDefinition& d) {
    std::vector<Control> c;
    c.push_back({Kind::Frame, "Frame1", nullptr, {120, 0, 10335, 9975}});
    c.push_back({Kind::Frame, "Frame2", "Frame1", {600, 600, 5775, 2055}, "@drugFrame"});
    // The right column (picture, Back!, volume frame) keeps one right edge,
    // that of the volume frame; Analyze! starts at its left edge.
    Twips picture = belowTitleLine(d.picture);
    picture.left = columnRight - picture.width;
    c.push_back({Kind::Picture, "Picture1", "Frame1", picture, nullptr, 0, nullptr});
    c.push_back({Kind::Frame, "Frame4", "Frame1", {600, 2880, 5775, 3135}, "@containerFrame"});
    for (const ContainerRow& row : containers) {
        c.push_back({Kind::Option,
                     row.option,
                     "Frame4",
                     {240, row.top - 45, 1740, 375},
                     row.caption,
                     row.kind == ContainerKind::Aquarium ? Selected : 0u});
        static constexpr int labelLefts[] = {2040, 3360, 4560};
        static constexpr int fieldLefts[] = {2520, 3720, 4920};
        Q_ASSERT(row.count <= int(std::size(labelLefts)));
        for (int i = 0; i < row.count; ++i) {
            c.push_back({Kind::Label,
                         row.labels[i],
                         "Frame4",
                         {labelLefts[i], row.top, fieldLefts[i] - labelLefts[i] - 30, oneLine},
                         row.labelTexts[i]});
            c.push_back({Kind::Field,
                         measurementFields[row.firstField + i],
                         "Frame4",
                         {fieldLefts[i], row.top, 615, 285}});
        }
    }
    c.push_back({Kind::Button,
                 "GoButton",
                 "Frame1",
                 {volumeFrame.left, d.buttonsTop, buttonSide, buttonSide},
                 "&Analyze!",
                 0,
                 ":/icons/analyze.svg"});
    c.push_back({Kind::Button,
                 "Command2",
                 "Frame1",
                 {columnRight - buttonSide, d.buttonsTop, buttonSide, buttonSide},
                 "Back!",
                 SmallIcon,
                 ":/icons/back.svg"});
    c.push_back({Kind::Frame, "Frame5", "Frame1", volumeFrame, "@volumeFrame"});
    c.push_back({Kind::Label, "Label9", "Frame5", {480, 480, 700, oneLine}, "@volume"});
    c.push_back({Kind::Field, "lit_ich", "Frame5", {1200, 480, 855, 285}, "0", Result});
    c.push_back({Kind::Label, "Label10", "Frame5", {2160, 480, 800, oneLine}, "@litres"});
    c.push_back({Kind::Frame, "Frame6", "Frame1", adviceFrame, "@adviceFrame"});
    for (const DrugOption& o : d.options) {
        Twips place = o.place;
        if (place.width == 0)
            place.width = 1815;
        if (place.height == 0)
            place.height = 375;
        c.push_back({Kind::Option, o.name, "Frame2", place, o.caption, o.selected ? Selected : 0u});
    }
    for (const AdviceRow& r : d.advice)
        addAdviceRow(c, r);
    c.insert(c.end(), d.extras.begin(), d.extras.end());
    addCautionControls(c, d);
    return c;
}

Drug::Drug(const char* optionName, const Regimen& dosed, std::initializer_list<const char*> fields)
    : option(optionName)
    , regimen(&dosed)
    , basis(dosed.basis) {
    for (const char* f : fields)
        doses.push_back({f});
    Q_ASSERT(doses.size() == dosed.doses.size());
}

TreatmentScreen::TreatmentScreen(const TreatmentDefinition& def)
    : Screen(def.screen)
    , def_(def) {
    build(treatmentLayout(def));
    makeHeading(control<QGroupBox>(QStringLiteral("Frame1")));
    keepFiguresReadable(client());
    // A lone option button could be cleared by clicking it again, leaving a
    // one-drug screen deaf to "Analyze!"; in a group it stays chosen.
    auto* drugGroup = new QButtonGroup(this);
    for (const DrugOption& o : def.options)
        drugGroup->addButton(control<QRadioButton>(QString::fromLatin1(o.name)));
    connectBack(QStringLiteral("Command2"));
    // From the chosen container Tab goes through its own fields, then on.
    for (const ContainerRow& row : containers) {
        QList<QWidget*> own;
        for (int i = 0; i < row.count; ++i)
            own << field(measurementFields[row.firstField + i]);
        access::tabWhileChosen(control<QRadioButton>(QString::fromLatin1(row.option)), own);
    }
    auto* go = control<QAbstractButton>(QStringLiteral("GoButton"));
    connect(go, &QAbstractButton::clicked, this, &TreatmentScreen::analyze);
    // Enter in a measurement field presses "Analyze!".
    for (const char* name : measurementFields)
        connect(field(name), &QLineEdit::returnPressed, go, &QAbstractButton::click);
    if (def.weightField)
        connect(field(def.weightField), &QLineEdit::returnPressed, go, &QAbstractButton::click);
    cautions_ = new Cautions(this, def);

    if (!def.drugs.empty()) {
        // Enabled once a press has written a drug's figures.
        const TextTable planTexts = TextTable::forScreen(QStringLiteral("plan"));
        auto* button = new QPushButton(withoutJoiners(planTexts.value(QStringLiteral("cmdPlan"))),
                                       control(QString::fromLatin1(def.plan.holder)));
        button->setObjectName(QStringLiteral("cmdPlan"));
        button->setGeometry(toPixels(def.plan.place));
        button->setEnabled(false);
        connect(button, &QPushButton::clicked, this, &TreatmentScreen::openPlan);
        planButton_ = button;
        planAction_ = treatmentMenu(this)->addAction(
            withoutJoiners(planTexts.value(QStringLiteral("mnuPlan"))), this, &TreatmentScreen::openPlan);
        planAction_->setObjectName(QStringLiteral("mnuPlan"));
        planAction_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_T));
        planAction_->setEnabled(false);
    }
}

void TreatmentScreen::openPlan() {
    if (!PlanWindow::canPlan(this))
        return;
    if (plan_)
        plan_->close();
    auto* window = new PlanWindow(this);
    plan_ = window;
    window->show();
    window->centreOnScreen(screen());
    window->activateWindow();
}

QLineEdit* TreatmentScreen::field(const char* name) const {
    return control<QLineEdit>(QString::fromLatin1(name));
}

bool TreatmentScreen::isSelected(const char* option) const {
    const auto* o = control<QRadioButton>(QString::fromLatin1(option));
    return o && o->isChecked();
}

const Drug* TreatmentScreen::chosenDrug() const {
    const auto& drugs = def_.drugs;
    // Every option but the last is tested; the last is taken when none of the
    // others is selected, provided it is selected itself.
    for (size_t i = 0; i + 1 < drugs.size(); ++i)
        if (isSelected(drugs[i].option))
            return &drugs[i];
    return !drugs.empty() && isSelected(drugs.back().option) ? &drugs.back() : nullptr;
}

std::optional<Number> TreatmentScreen::pressedFigure(const char* field) const {
    if (!lastPress_)
        return std::nullopt;
    if (qstrcmp(field, "lit_ich") == 0)
        return lastPress_->volume;
    for (const Drug& drug : def_.drugs) {
        if (drug.regimen != lastPress_->regimen)
            continue;
        for (size_t i = 0; i < drug.doses.size(); ++i)
            if (qstrcmp(drug.doses[i].field, field) == 0)
                return lastPress_->figures[i];
    }
    return std::nullopt;
}

void TreatmentScreen::analyze() {
    std::array<float, measurementFields.size()> measurements{};
    for (size_t i = 0; i < measurementFields.size(); ++i)
        measurements[i] = readField(field(measurementFields[i]));
    const float fishWeight = def_.weightField ? readField(field(def_.weightField)) : 0.0f;

    const Drug* drug = chosenDrug();
    if (!def_.drugs.empty() && !drug) {
        // A one-drug screen ignores the press until its drug is chosen; with
        // several drugs and none chosen the user is told what is missing.
        if (def_.drugs.size() > 1)
            reportNoDrugChosen(this);
        return;
    }

    const ContainerRow* container = nullptr;
    for (const ContainerRow& row : containers) {
        if (isSelected(row.option)) {
            container = &row;
            break;
        }
    }
    if (!container)
        return;

    Measurements m{container->kind, {}};
    for (int i = 0; i < container->count; ++i)
        m.values[i] = measurements[container->firstField + i];
    TreatmentOutcome outcome = treat(drug ? drug->regimen : nullptr, m, fishWeight);
    switch (outcome.refusal) {
    case Refusal::InputError: {
        // The box names what failed the check, and the cursor goes back there.
        QList<QWidget*> failed;
        if (drug && drug->regimen && drug->regimen->basis == DoseBasis::FishWeight)
            failed << field(def_.weightField);
        else
            for (int i = 0; i < container->count; ++i)
                if (!usable(std::span<const float>(&m.values[i], 1)))
                    failed << field(measurementFields[container->firstField + i]);
        if (!askRetryAfterInputError(this, failed))
            navigation::endProgram();
        return;
    }
    case Refusal::OutOfRange:
        reportOutOfRange(this);
        return;
    case Refusal::None:
        break;
    }

    lastPress_ = std::move(outcome);
    if (lastPress_->volume)
        showFigure(field("lit_ich"), *lastPress_->volume);
    QList<QWidget*> shown;
    if (lastPress_->volume)
        shown << control(QStringLiteral("Label9")) << field("lit_ich") << control(QStringLiteral("Label10"));
    if (!drug) {
        showResults(field("lit_ich"), shown);
        return;
    }
    for (size_t i = 0; i < drug->doses.size(); ++i)
        showFigure(field(drug->doses[i].field), lastPress_->figures[i]);
    cautions_->computed(drug->option, container->kind);
    if (planButton_) {
        planButton_->setEnabled(true);
        planAction_->setEnabled(true);
    }
    // A dose left from an earlier press would stand beside a volume it does
    // not belong to; the other drugs' fields go back to their initial "0".
    for (const Drug& other : def_.drugs)
        if (&other != drug)
            for (const DoseRow& row : other.doses)
                field(row.field)->setText(QStringLiteral("0"));
    // The volume and the drug's dose rows are seen together, the caution too where there is room.
    for (const AdviceRow& r : def_.advice)
        for (const DoseRow& row : drug->doses)
            if (qstrcmp(row.field, r.first) == 0 || qstrcmp(row.field, r.second) == 0)
                for (const char* name : {r.leadIn, r.first, r.unit, r.second})
                    if (name)
                        shown << control(QString::fromLatin1(name));
    // By weight there is no volume: the first dose is the figure to hear.
    const bool byWeight = drug->basis == DoseBasis::FishWeight;
    showResults(field(byWeight && !drug->doses.empty() ? drug->doses.front().field : "lit_ich"), shown,
                {control(QStringLiteral("imgCaution")), control(QStringLiteral("lblCaution"))});
}

} // namespace tarnovel
