#pragma once

#include "core/regimen.h"
#include "shell/form.h"
#include "shell/screen.h"

#include <initializer_list>
#include <vector>

namespace tarnovel {

// A drug option in the drug frame. Caption: as Control::text (nullptr takes
// the screen's text entry named like the option).
struct DrugOption {
    const char* name;
    const char* caption = nullptr;
    Twips place{}; // within the drug frame; width and height default to 1815 x 375
    bool selected = false;
};

// The field that shows one figure of a regimen.
struct DoseRow {
    const char* field;
};

// A drug option and the regimen a press on it doses, with the fields its
// figures go to, one per dose of the regimen and in its order. Drugs are
// listed in the order the press tests the options.
struct Drug {
    Drug(const char* optionName, const Regimen& dosed, std::initializer_list<const char*> fields);

    const char* option;
    const Regimen* regimen;
    std::vector<DoseRow> doses;
    DoseBasis basis; // the regimen's
};

// One advice sentence on a line: bullet, lead-in, first field, then
// optionally a joining label ("ถึง" for a range) and a second field, and the
// unit label that goes on with the instructions. Places in the advice frame.
struct AdviceRow {
    int top;
    const char* bullet;
    const char* leadIn;
    const char* first;
    int firstLeft;
    const char* unit;
    Twips unitPlace{}; // left; top 0 takes the row's top; width 0 runs to the frame's edge; height 0 is one
                       // line
    const char* join = nullptr;
    int joinLeft = 0;
    const char* joinText = "@to";
    const char* second = nullptr;
    int secondLeft = 0;
};

// The advice frame ("Frame6") of every treatment screen, within the outer frame.
inline constexpr Twips adviceFrame{600, 6240, 9255, 3375};

// Where the selected drug's caution stands: free room of a frame, the warning
// mark at its top left and the text wrapping to the right of the mark. Each
// screen has room in a different place.
struct CautionPlace {
    const char* holder = "Frame6";
    Twips place{};
};

// Everything one treatment screen has of its own; the framework lays out the
// rest and runs the one Analyze procedure.
struct TreatmentDefinition {
    ScreenSpec screen;
    Twips picture;  // within the outer frame
    int buttonsTop; // "Analyze!" and "Back!"
    std::vector<DrugOption> options;
    std::vector<Drug> drugs; // in the order the press tests them; empty: volume only
    std::vector<AdviceRow> advice;
    std::vector<Control> extras;       // fixed texts and other controls of the screen's own
    const char* weightField = nullptr; // the field a FishWeight drug reads
    CautionPlace caution{};            // unused on a screen with no drug
    // The plan button "cmdPlan": under the advice frame, in line with the
    // right column, unless the screen's caution stands there.
    CautionPlace plan{"Frame1", {6720, 9630, 3135, 330}};
};

} // namespace tarnovel
