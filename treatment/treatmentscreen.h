#pragma once

#include "treatment/treatmentdefinition.h"

#include <QPointer>
#include <optional>

class QAction;
class QLineEdit;
class QRadioButton;

namespace tarnovel {

class Cautions;

// The screen every disease shares: its layout built from a definition, and
// the Analyze procedure: read every field, find the drug and the container,
// treat (core/regimen.h), then show the box or write the volume and the
// chosen drug's figures.
// The common layout for a definition: the controls the framework builds.
std::vector<Control> treatmentLayout(const TreatmentDefinition& def);

class TreatmentScreen : public Screen {
    Q_OBJECT
public:
    explicit TreatmentScreen(const TreatmentDefinition& def);

    const TreatmentDefinition& definition() const { return def_; }

    // Title, container and measurements, volume, the chosen drug with its
    // dose sentences as they read on the screen, the advice and the caution.
    Summary summary() const override;

    // What the figures on the screen are: the last press that wrote them,
    // with its drug, container, measurements and every figure as computed.
    // None before the first such press; a refused or ignored press leaves
    // it as it was, as it leaves the fields.
    const std::optional<TreatmentOutcome>& lastPress() const { return lastPress_; }

    // The figure the last press wrote into a result field (the volume or a
    // dose); none when that press did not write the field.
    std::optional<Number> pressedFigure(const char* field) const;

public slots:
    void analyze();
    // Opens the treatment plan for the last press's drug (after a press only).
    void openPlan();

private:
    const Drug* chosenDrug() const;
    QLineEdit* field(const char* name) const;
    bool isSelected(const char* option) const;

    const TreatmentDefinition& def_;
    Cautions* cautions_ = nullptr;
    std::optional<TreatmentOutcome> lastPress_;
    QWidget* planButton_ = nullptr;
    QAction* planAction_ = nullptr;
    QPointer<Screen> plan_;
};

} // namespace tarnovel
