#pragma once

#include <string_view>

namespace tarnovel {

// The numeric-prefix reading of a typed measurement: blanks, tabs and line
// feeds are ignored anywhere, an optional sign, digits with one period, an
// optional E/D exponent; reading stops at the first character that does not
// fit. "&H" and "&O" introduce hexadecimal and octal whole numbers. A text
// with no leading number reads as 0. Never fails.
double readNumber(std::u16string_view text);

// A reading and whether it took the whole text: "1,5" reads as 1 and "12abc"
// as 12, and neither is taken whole; blanks never count against it. A text
// with something in it but no number ("-", "abc") is not taken whole either.
struct Reading {
    double value = 0;
    bool whole = true;
};
Reading readText(std::u16string_view text);

// readNumber rounded to single precision; beyond the single range it is
// infinite, which the volume check reports as out of range.
float readMeasurement(std::u16string_view text);

} // namespace tarnovel
