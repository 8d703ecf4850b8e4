#pragma once

class QWidget;

namespace tarnovel {

// The input error box. After Retry the caller changes nothing; Cancel, Escape
// or the close box end the program at once.
void askRetryAfterInputError(QWidget* parent);

// A measurement or result beyond what the numbers can hold. Nothing changes.
void reportOutOfRange(QWidget* parent);

// A press that cannot go on until the user chooses a drug.
void reportNoDrugChosen(QWidget* parent);

// Printing was not possible; detail names the cause.
void reportPrintFailure(QWidget* parent, const char* detailKey);

// The job was queued, but the printer is stopped and keeps it until started.
void reportPrintHeld(QWidget* parent);

} // namespace tarnovel
