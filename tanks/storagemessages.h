#pragma once

#include "storage/store.h"

class QWidget;

namespace tarnovel {

// Tells the user what an action on the database came to: a damaged file
// moved aside (where it is now), or why nothing was saved. Thai first, then
// English. True when the action succeeded.
bool reportStorage(QWidget* parent, const storage::Outcome& outcome);

// Before a tank takes a name another saved tank already has (blanks and case
// aside), asks whether to save it so, No being the default: two tanks of one
// name cannot be told apart in the tank box or the log. True to go on. self is
// the tank being renamed, 0 for a new one.
bool mayTakeName(QWidget* parent, const QString& name, qint64 self = 0);

// The texts of the tanks window, which the picker and the menu share.
const class TextTable& tankTexts();

} // namespace tarnovel
