/*
 * Turns field text into floats and numbers into shown text with the locale's decimal point, and
 * gates input and results, making one report to the user, parented to the given widget, when a
 * check fails.
 */
#include "fields.h"

#include "measurement.h"
#include "messages.h"

#include <QLineEdit>
#include <QLocale>

namespace tarnovel {

float readText(const QString& text) {
    return readMeasurement(std::u16string_view(reinterpret_cast<const char16_t*>(text.utf16()), text.size()));
}

// A missing field reads as zero.
float readField(const QLineEdit* field) { return field ? readText(field->text()) : 0.0f; }

QString shown(Number n) {
    const std::string point = QLocale().decimalPoint().toStdString();
    return QString::fromStdString(formatGeneral(n, point));
}

bool passesCheck(std::span<const float> values, QWidget* parent) {
    if (usable(values))
        return true;
    askRetryAfterInputError(parent);
    return false;
}

// Stops at the first out-of-range result, so several failures still give one report; an empty span
// passes.
bool allInRange(std::span<const Number> results, QWidget* parent) {
    for (const Number& n : results) {
        if (!inRange(n)) {
            reportOutOfRange(parent);
            return false;
        }
    }
    return true;
}

} // namespace tarnovel
