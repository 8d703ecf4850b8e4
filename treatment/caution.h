#pragma once

#include "core/volume.h"
#include "treatment/treatmentdefinition.h"

#include <QFont>
#include <QObject>
#include <QPalette>

class QLabel;

namespace tarnovel {

// A drug option's caution is the text entry "caution_<option>" of its screen.
// A short bath that must not be given in a pond has a second entry,
// "caution_<option>_pond", shown after a dose for a pond has been computed.
QString cautionKey(const char* option);
QString pondCautionKey(const char* option);

// The warning mark "imgCaution" and the text "lblCaution" of a screen with
// drugs, in the place its definition gives; nothing on a screen without.
void addCautionControls(std::vector<Control>& controls, const TreatmentDefinition& def);

// Keeps the caution area on the selected drug's caution, and gives each drug
// option its caution as tooltip and accessible description.
class Cautions : public QObject {
    Q_OBJECT
public:
    Cautions(Screen* screen, const TreatmentDefinition& def);

    // A press has written the doses of option for a container of this kind.
    void computed(const char* option, ContainerKind kind);

    // The caution as a note gives it: the pond sentence, when shown, then the
    // drug's caution, whole even where the box shows the pond sentence alone.
    QString note() const;

private:
    void refresh();
    QString selectedCaution() const;
    QString withoutLeadIn(const QString& text) const;

    Screen* screen_;
    const TreatmentDefinition& def_;
    QLabel* label_;
    QFont font_; // as built, before any fitting
    QPalette palette_;
    const char* pondOption_ = nullptr;
};

} // namespace tarnovel
