#pragma once

#include "core/number.h"
#include "core/volume.h"

#include <QString>
#include <span>

class QLineEdit;
class QWidget;

namespace tarnovel {

// The measurement a field's text reads as. A text not taken whole ("1,5"
// reads as 1) marks the field and says in its tooltip and accessible
// description what was read, until the user types into it again.
float readField(QLineEdit* field);

// A number as the fields show it, with the user's decimal separator.
QString shown(Number n);

// Writes a result into its field, showing the leading digits of a figure
// wider than the field rather than its tail.
void showFigure(QLineEdit* field, Number n);

// Output fields draw a figure wider than the field in a smaller font, down to
// 7 points; a figure too wide even then shows its leading digits at the
// normal size with a faded edge and an ellipsis, and carries the whole figure
// in its tooltip and accessible description. The text stays the exact figure.
// Applies to the result fields under root: fields a user types into are left
// alone, so every key lands where the cursor is.
void keepFiguresReadable(QWidget* root);

// The check before any field changes: true when the measurements are usable.
// Otherwise the input error box is shown, naming the fields that failed
// (fields[i] holds values[i]); Retry, Escape or the close box leave
// everything as it was and put the cursor in the first of them, Cancel ends
// the program, and the caller stops.
bool passesCheck(std::span<const float> values, std::span<QLineEdit* const> fields, QWidget* parent);

// True when every result can be shown; otherwise the user is told and the
// caller stops without writing anything.
bool allInRange(std::span<const Number> results, QWidget* parent);

} // namespace tarnovel
