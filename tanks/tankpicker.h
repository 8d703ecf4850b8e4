#pragma once

#include "core/volume.h"
#include "look/twips.h"

#include <array>
#include <vector>

namespace tarnovel {

class Screen;

// A container kind a screen measures: the option that chooses it (nullptr
// on a calculator, which has one kind) and its fields in the order of
// Measurements::values.
struct TankContainer {
    ContainerKind kind;
    const char* option;
    std::array<const char*, 3> fields;
};

// Where the picker goes: a holder on the screen and three places in it, in
// free room of the screen's design.
struct TankPickerPlace {
    const char* holder;
    Twips label, combo, button;
    const char* after; // the control Tab reaches them from
};

// Gives a screen "cboTank", which fills the fields of a saved tank's kind
// (choosing the kind) as soon as a tank is chosen, without pressing
// anything, and "cmdSaveTank", which saves the chosen kind's fields as typed
// as a new tank. The list is read when the box takes focus, so the database
// is opened only when the user goes there.
void addTankPicker(Screen* screen, const std::vector<TankContainer>& containers,
                   const TankPickerPlace& place);

} // namespace tarnovel
