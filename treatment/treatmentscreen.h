#pragma once

#include "treatment/treatmentdefinition.h"

#include <optional>

class QLineEdit;
class QRadioButton;

namespace tarnovel {

class Cautions;

// The screen every disease shares: its layout built from a definition, and
// the Analyze procedure: read every field, find the drug, find the container,
// check, then write the volume and the chosen drug's doses.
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

public slots:
    void analyze();

private:
    const Drug* chosenDrug() const;
    QLineEdit* field(const char* name) const;
    bool isSelected(const char* option) const;

    const TreatmentDefinition& def_;
    Cautions* cautions_ = nullptr;
    // Set by a press that wrote figures: the drug they are for (none on a
    // screen without drugs). Copy result tells figures from initial zeros.
    std::optional<const Drug*> computedFor_;
};

} // namespace tarnovel
