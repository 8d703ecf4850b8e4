#include "core/measurement.h"

#include "core/number.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

namespace tarnovel {

namespace {

// Walks the text while skipping the characters the reading ignores.
class Cursor {
public:
    explicit Cursor(std::u16string_view text)
        : text_(text) {
        skip();
    }

    char16_t peek() const { return pos_ < text_.size() ? text_[pos_] : u'\0'; }
    bool atEnd() const { return pos_ >= text_.size(); }
    void next() {
        ++pos_;
        skip();
    }

private:
    void skip() {
        while (pos_ < text_.size() && (text_[pos_] == u' ' || text_[pos_] == u'\t' || text_[pos_] == u'\n'))
            ++pos_;
    }

    std::u16string_view text_;
    size_t pos_ = 0;
};

bool isDigit(char16_t c) {
    return c >= u'0' && c <= u'9';
}

int hexValue(char16_t c) {
    if (isDigit(c))
        return c - u'0';
    if (c >= u'a' && c <= u'f')
        return c - u'a' + 10;
    if (c >= u'A' && c <= u'F')
        return c - u'A' + 10;
    return -1;
}

// Whole numbers after &H or &O: unsigned, any width. The bits are gathered
// first and rounded once, so a number wider than a double's 53 bits reads as
// the nearest double, as a decimal one does (a huge one overflows to infinity
// and is then out of range).
double readRadix(Cursor& c, int radix) {
    const int bitsPerDigit = radix == 16 ? 4 : 3;
    std::uint64_t top = 0; // the first 64 significant bits
    int topBits = 0;
    long lowBits = 0;    // bits after those
    bool lowSet = false; // any of them set
    for (;;) {
        const int d =
            radix == 16 ? hexValue(c.peek()) : (c.peek() >= u'0' && c.peek() <= u'7' ? c.peek() - u'0' : -1);
        if (c.atEnd() || d < 0)
            break;
        for (int b = bitsPerDigit - 1; b >= 0; --b) {
            const unsigned bit = (static_cast<unsigned>(d) >> b) & 1u;
            if (topBits == 0 && bit == 0)
                continue;
            if (topBits < 64) {
                top = (top << 1) | bit;
                ++topBits;
            } else {
                ++lowBits;
                lowSet = lowSet || bit != 0;
            }
        }
        c.next();
    }
    // A set low bit breaks a tie the 64-bit conversion would otherwise see;
    // anything past 2^1100 is infinite whatever the exact count.
    const double high = static_cast<double>(lowSet ? top | 1u : top);
    return std::ldexp(high, static_cast<int>(std::min(lowBits, 1100L)));
}

// Exponents beyond this are far outside any floating range, so clamping them
// keeps the conversion exact while bounding the text we build.
constexpr long exponentLimit = 100000;

double readFrom(Cursor& c, bool& gotDigits) {
    if (c.peek() == u'&') {
        c.next();
        const char16_t kind = c.peek();
        if (kind == u'H' || kind == u'h') {
            c.next();
            gotDigits = hexValue(c.peek()) >= 0;
            return readRadix(c, 16);
        }
        if (kind == u'O' || kind == u'o') {
            c.next();
            gotDigits = c.peek() >= u'0' && c.peek() <= u'7';
            return readRadix(c, 8);
        }
        return 0;
    }

    bool negative = false;
    if (c.peek() == u'+' || c.peek() == u'-') {
        negative = c.peek() == u'-';
        c.next();
    }

    std::string digits;
    long pointShift = 0; // digits after the period
    bool seenPoint = false;
    bool anyDigit = false;
    while (!c.atEnd()) {
        const char16_t ch = c.peek();
        if (isDigit(ch)) {
            anyDigit = true;
            // Leading zeros carry no value; skipping them keeps the text short.
            if (!(digits.empty() && ch == u'0'))
                digits += static_cast<char>(ch);
            if (seenPoint)
                ++pointShift;
        } else if (ch == u'.' && !seenPoint) {
            seenPoint = true;
        } else {
            break;
        }
        c.next();
    }
    if (!anyDigit)
        return 0;
    gotDigits = true;

    long exponent = 0;
    const char16_t e = c.peek();
    if (e == u'E' || e == u'e' || e == u'D' || e == u'd') {
        c.next();
        bool expNegative = false;
        if (c.peek() == u'+' || c.peek() == u'-') {
            expNegative = c.peek() == u'-';
            c.next();
        }
        while (!c.atEnd() && isDigit(c.peek())) {
            if (exponent < exponentLimit)
                exponent = exponent * 10 + (c.peek() - u'0');
            c.next();
        }
        if (expNegative)
            exponent = -exponent;
    }
    if (digits.empty())
        return negative ? -0.0 : 0.0;

    // digits × 10^(exponent − pointShift), converted once, correctly rounded.
    const long scale = exponent - pointShift;
    const long magnitude = static_cast<long>(digits.size()) + scale; // value < 10^magnitude
    double value;
    if (magnitude > 400) {
        value = std::numeric_limits<double>::infinity();
    } else if (magnitude < -400) {
        value = 0;
    } else {
        const std::string literal = digits + "e" + std::to_string(scale);
        auto [ptr, ec] = std::from_chars(literal.data(), literal.data() + literal.size(), value);
        if (ec == std::errc::result_out_of_range)
            value = magnitude > 0 ? std::numeric_limits<double>::infinity() : 0.0;
        else if (ec != std::errc())
            value = 0;
    }
    return negative ? -value : value;
}

} // namespace

Reading readText(std::u16string_view text) {
    Cursor c(text);
    const bool blank = c.atEnd();
    bool gotDigits = false;
    const double value = readFrom(c, gotDigits);
    // "-" or "." alone run to the end without a digit: nothing was read.
    return {value, blank || (c.atEnd() && gotDigits)};
}

double readNumber(std::u16string_view text) {
    return readText(text).value;
}

float readMeasurement(std::u16string_view text) {
    return toSingle(readNumber(text));
}

} // namespace tarnovel
