/*
 * Carries each figure with the precision it was computed in and formats it accordingly. toSingle
 * rounds a double into the single range, with overflow going to infinity. multiply and divide work
 * in double and round back to single only when both sides stay single. inRange decides whether a
 * figure can be shown, and formatGeneral writes up to 7 or 15 significant digits in plain or
 * exponent form.
 */
#include "core/number.h"

#include <cfloat>
#include <cmath>
#include <cstdio>
#include <limits>

namespace tarnovel {

float toSingle(double v) {
    if (std::isnan(v))
        return std::numeric_limits<float>::quiet_NaN();
    // Halfway between FLT_MAX and the next power of two rounds to infinity.
    constexpr double overflow = static_cast<double>(FLT_MAX) + 0x1p103;
    if (v >= overflow)
        return std::numeric_limits<float>::infinity();
    if (v <= -overflow)
        return -std::numeric_limits<float>::infinity();
    // Only values the single range can hold reach this conversion.
    return static_cast<float>(v);
}

Number singleNumber(double v) {
    return {static_cast<double>(toSingle(v)), Precision::Single};
}
Number doubleNumber(double v) {
    return {v, Precision::Double};
}

namespace {

bool staysSingle(Number n, Operand op) {
    // A double number, an Int32 operand or a double operand makes the result double.
    return n.precision == Precision::Single &&
           (op.type == OperandType::Int16 || op.type == OperandType::Single);
}

// A product or quotient of two singles is exact enough in double that rounding
// it once to single gives the correctly rounded single result.
Number result(double v, bool single) {
    return single ? singleNumber(v) : doubleNumber(v);
}

} // namespace

Number multiply(Number n, Operand factor) {
    return result(n.value * factor.value, staysSingle(n, factor));
}

Number divide(Number n, Operand divisor) {
    return result(n.value / divisor.value, staysSingle(n, divisor));
}

bool inRange(Number n) {
    if (!std::isfinite(n.value))
        return false;
    return n.precision == Precision::Double || std::fabs(n.value) <= static_cast<double>(FLT_MAX);
}

std::string formatGeneral(Number n, std::string_view decimalPoint) {
    if (!inRange(n))
        return {};
    if (n.value == 0.0)
        return "0";
    const int digits = n.precision == Precision::Single ? 7 : 15;

    // %e rounds to the wanted number of significant digits and tells the
    // decimal exponent after rounding (9.9999999 becomes 1.000000e+01).
    char buf[64];
    // Single 123456.78 prints as "1.234568e+05": exponent 5, mantissa "1234568". Below, that gives
    // 6 integer digits and "123456.8".
    std::snprintf(buf, sizeof buf, "%.*e", digits - 1, std::fabs(n.value));
    std::string text(buf);
    const auto ePos = text.find('e');
    const int exponent = std::stoi(text.substr(ePos + 1));
    std::string mantissa;
    for (char c : text.substr(0, ePos))
        if (c != '.')
            mantissa += c;
    while (mantissa.size() > 1 && mantissa.back() == '0')
        mantissa.pop_back();

    std::string out = n.value < 0 ? "-" : "";
    // Exponent form applies at exponent ≥ digits or below −4. Single 15000000 gives "1.5E+07" and
    // 0.00001 gives "1E-05".
    if (exponent >= digits || exponent < -4) {
        out += mantissa.substr(0, 1);
        if (mantissa.size() > 1) {
            out += decimalPoint;
            out += mantissa.substr(1);
        }
        char exp[16];
        std::snprintf(exp, sizeof exp, "E%c%02d", exponent < 0 ? '-' : '+', std::abs(exponent));
        out += exp;
    } else if (exponent < 0) {
        out += "0";
        out += decimalPoint;
        out += std::string(static_cast<size_t>(-exponent - 1), '0');
        out += mantissa;
    } else {
        const auto intDigits = static_cast<size_t>(exponent) + 1;
        if (mantissa.size() <= intDigits) {
            // 1200 leaves mantissa "12" after trimming, so two zeros restore the 4 integer digits.
            out += mantissa + std::string(intDigits - mantissa.size(), '0');
        } else {
            out += mantissa.substr(0, intDigits);
            out += decimalPoint;
            out += mantissa.substr(intDigits);
        }
    }
    return out;
}

} // namespace tarnovel
