#pragma once

#include "storage/store.h"

class QWidget;

namespace tarnovel {

// Tells the user what an action on the database came to: a damaged file
// moved aside (where it is now), or why nothing was saved. Thai first, then
// English. True when the action succeeded.
bool reportStorage(QWidget* parent, const storage::Outcome& outcome);

// The texts of the tanks window, which the picker and the menu share.
const class TextTable& tankTexts();

} // namespace tarnovel
