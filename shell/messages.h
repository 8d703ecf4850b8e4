#pragma once

#include <QStringList>

class QWidget;

namespace tarnovel {

struct PrintOutcome;

// The input error box, naming the fields that failed for a screen reader.
// After Retry, Escape or the close box the caller changes nothing and the
// cursor is in the first failed field. Returns false on Cancel, which ends
// the program: the caller does so at once (navigation::endProgram()).
// Escape keeps what was typed: one key must not throw away every screen.
[[nodiscard]] bool askRetryAfterInputError(QWidget* parent, const QList<QWidget*>& failed = {});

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

// Tells what became of a print (page/printing.h): its fault, or that it is held.
void reportPrinted(QWidget* parent, const PrintOutcome& outcome);

} // namespace tarnovel
