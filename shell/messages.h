#pragma once

#include <QStringList>

class QWidget;

namespace tarnovel {

// The input error box. After Retry the caller changes nothing; Cancel, Escape
// or the close box end the program at once.
void askRetryAfterInputError(QWidget* parent);

// A measurement or result beyond what the numbers can hold. Nothing changes.
void reportOutOfRange(QWidget* parent);

// A press that cannot go on until the user chooses a drug.
void reportNoDrugChosen(QWidget* parent);

// Printing was not possible; detail names the cause, and more, when given,
// says more about it with args in place of %1, %2, ... The box shows all its
// Thai first, then all its English.
void reportPrintFailure(QWidget* parent, const char* detailKey, const char* moreKey = nullptr,
                        const QStringList& args = {});

// The job was queued, but the printer is stopped and keeps it until started.
void reportPrintHeld(QWidget* parent);

} // namespace tarnovel
