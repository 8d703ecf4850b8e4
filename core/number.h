#pragma once

#include <string>
#include <string_view>

namespace tarnovel {

// Every figure the program shows carries the precision it was computed in:
// it decides how many significant digits the general number format shows.
enum class Precision { Single, Double };

struct Number {
    double value = 0.0;
    Precision precision = Precision::Double;

    friend bool operator==(const Number&, const Number&) = default;
};

// The operand types the arithmetic distinguishes. A single-precision value
// combined with a 16-bit whole number or another single stays single; with a
// 32-bit whole number or a double it becomes double.
enum class OperandType { Int16, Int32, Single, Double };

struct Operand {
    double value;
    OperandType type;
};

constexpr Operand int16(int v) {
    return {static_cast<double>(v), OperandType::Int16};
}
constexpr Operand int32(long v) {
    return {static_cast<double>(v), OperandType::Int32};
}
constexpr Operand single(float v) {
    return {static_cast<double>(v), OperandType::Single};
}
constexpr Operand real(double v) {
    return {v, OperandType::Double};
}

// Rounds to the nearest single-precision value; values beyond the single range
// become infinite instead of invoking an undefined conversion.
float toSingle(double v);

Number singleNumber(double v);
Number doubleNumber(double v);

Number multiply(Number n, Operand factor);
Number divide(Number n, Operand divisor);

// True when the number can be shown: finite, and within the single range for
// a single-precision value.
bool inRange(Number n);

// The general number format: no grouping, no fixed decimals, up to 7 (single)
// or 15 (double) significant digits, exponent form for extreme magnitudes.
// Numbers that are not in range format as an empty text.
std::string formatGeneral(Number n, std::string_view decimalPoint = ".");

} // namespace tarnovel
