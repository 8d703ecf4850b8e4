/*
 * Runs three fuzz checks on raw input bytes, each returning an empty string on success or a
 * description of the first fault it finds. checkReading reads the bytes as number text three ways:
 * UTF-16 units, decoded UTF-8, and a stretched copy. Each reading is compared with an independent
 * reading built on strtod_l, and the measurement must be the nearest single to it. checkFormat
 * reinterprets each 8-byte chunk as one double and two floats, then checks the general format's
 * shape, digit count and round trip with both decimal separators. checkCalendar escapes, folds and
 * writes a two-event calendar built from the bytes, then checks line breaks and line lengths.
 */
#include "tests/fuzz/checks.h"

#include "core/icalendar.h"

#include "core/measurement.h"
#include "core/number.h"

#include <cfloat>
#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string_view>
#include <vector>

namespace tarnovel::fuzz {

namespace {

// ---- turning bytes into text -------------------------------------------

std::u16string utf16Units(const std::uint8_t* p, std::size_t n) {
    std::u16string out;
    out.reserve(n / 2 + 1);
    // Pairs the bytes little-endian, so 0x41 0x00 gives u'A'; an odd trailing byte becomes a unit
    // of its own with a zero high byte.
    for (std::size_t i = 0; i < n; i += 2)
        out += static_cast<char16_t>(p[i] | (i + 1 < n ? p[i + 1] << 8 : 0));
    return out;
}

// What a paste of these bytes into a field would hold.
std::u16string decodeUtf8(const std::uint8_t* p, std::size_t n) {
    std::u16string out;
    out.reserve(n);
    std::size_t i = 0;
    while (i < n) {
        const std::uint8_t b = p[i];
        if (b < 0x80) {
            out += static_cast<char16_t>(b);
            ++i;
            continue;
        }
        // Picks the sequence length, the lead's payload bits and the smallest code point that
        // length may encode; a stray continuation byte or a byte of 0xF8 or above becomes one
        // U+FFFD and advances a single byte.
        std::size_t len = 0;
        std::uint32_t cp = 0;
        std::uint32_t least = 0;
        if ((b & 0xE0) == 0xC0) {
            len = 2, cp = b & 0x1Fu, least = 0x80;
        } else if ((b & 0xF0) == 0xE0) {
            len = 3, cp = b & 0x0Fu, least = 0x800;
        } else if ((b & 0xF8) == 0xF0) {
            len = 4, cp = b & 0x07u, least = 0x10000;
        } else {
            out += u'\uFFFD';
            ++i;
            continue;
        }
        // Takes continuation bytes only while they really are continuations and the input lasts,
        // so a truncated sequence stops early and j counts only the bytes it consumed.
        std::size_t j = 1;
        for (; j < len && i + j < n && (p[i + j] & 0xC0) == 0x80; ++j)
            cp = (cp << 6) | (p[i + j] & 0x3Fu);
        // Advances past the lead and the consumed continuations only, so the byte that broke a
        // sequence is decoded afresh on the next turn.
        i += j;
        // Truncated, overlong, out-of-range and surrogate sequences each give one U+FFFD; for
        // example C0 80 decodes to 0, below 0x80, so it is rejected as overlong.
        if (j < len || cp < least || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
            out += u'\uFFFD';
        } else if (cp >= 0x10000) {
            cp -= 0x10000;
            out += static_cast<char16_t>(0xD800 + (cp >> 10));
            out += static_cast<char16_t>(0xDC00 + (cp & 0x3FF));
        } else {
            out += static_cast<char16_t>(cp);
        }
    }
    return out;
}

constexpr std::size_t stretchedLength = 100000;

// Lets a short input stand for a very long field: "a~b~c" becomes a, then b
// repeated, then c, at least stretchedLength characters in all.
bool stretch(const std::u16string& text, std::u16string& out) {
    const auto first = text.find(u'~');
    if (first == std::u16string::npos)
        return false;
    // Only the first two tildes matter; any later tilde stays in the tail, and without a second
    // tilde the middle runs to the end and the tail is empty.
    auto second = text.find(u'~', first + 1);
    const std::u16string_view head(text.data(), first);
    const std::u16string_view middle(text.data() + first + 1,
                                     (second == std::u16string::npos ? text.size() : second) - first - 1);
    const std::u16string_view tail =
        second == std::u16string::npos ? std::u16string_view() : std::u16string_view(text).substr(second + 1);
    // An empty middle would never grow the text, so the loop below could not end.
    if (middle.empty())
        return false;
    out.assign(head);
    // For "a~bc~d" the text starts as "a" and gains "bc" until adding "d" reaches the length.
    while (out.size() + tail.size() < stretchedLength)
        out += middle;
    out += tail;
    return true;
}

// ---- an independent reading ----------------------------------------------

locale_t cLocale() {
    // Made once and kept, so conversions use '.' as the decimal point whatever locale the process
    // has set.
    static const locale_t c = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    return c;
}

// The C library converts at any length, correctly rounded, in every locale.
double convert(const std::string& literal) {
    return strtod_l(literal.c_str(), nullptr, cLocale());
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}
bool isHexDigit(char c) {
    return isDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

// Collects digits up to the first one outside the radix and drops leading zeros; no sign is
// accepted after the prefix.
double referenceRadix(std::string_view s, bool hex) {
    std::string digits;
    for (char c : s) {
        if (!(hex ? isHexDigit(c) : (c >= '0' && c <= '7')))
            break;
        if (!(digits.empty() && c == '0'))
            digits += c;
    }
    if (digits.empty())
        return 0;
    // strtod_l reads hexadecimal literals but not octal ones, so octal digits are rewritten as
    // hexadecimal first.
    if (!hex) {
        // Three bits an octal digit, regrouped four to a hexadecimal digit.
        std::string bits;
        for (char c : digits)
            for (int b = 2; b >= 0; --b)
                bits += ((c - '0') >> b) & 1 ? '1' : '0';
        // Pads at the front to whole nibbles: "17" gives 001111, then 00001111, then "0f", which
        // reads as 15.
        bits.insert(0, (4 - bits.size() % 4) % 4, '0');
        digits.clear();
        for (std::size_t i = 0; i < bits.size(); i += 4)
            digits += "0123456789abcdef"[std::stoi(bits.substr(i, 4), nullptr, 2)];
    }
    return convert("0x" + digits);
}

// Drops the ignored characters, takes the longest prefix that fits the
// pattern, and converts it. Anything outside ASCII is a plain stop.
double referenceReading(std::u16string_view text) {
    std::string s;
    s.reserve(text.size());
    // Spaces, tabs and LF are dropped anywhere, so "1 2" reads as 12; a non-ASCII unit becomes
    // DEL, which no rule below accepts.
    for (char16_t c : text) {
        if (c == u' ' || c == u'\t' || c == u'\n')
            continue;
        s += c < 0x80 ? static_cast<char>(c) : '\x7f';
    }
    std::size_t i = 0;
    // After '&' only H or O starts a radix number; anything else reads as 0.
    if (!s.empty() && s[0] == '&') {
        if (s.size() > 1 && (s[1] == 'H' || s[1] == 'h'))
            return referenceRadix(std::string_view(s).substr(2), true);
        if (s.size() > 1 && (s[1] == 'O' || s[1] == 'o'))
            return referenceRadix(std::string_view(s).substr(2), false);
        return 0;
    }
    std::string literal;
    if (i < s.size() && (s[i] == '+' || s[i] == '-'))
        literal += s[i++];
    bool anyDigit = false;
    bool seenPoint = false;
    // Takes digits and at most one point; a second point ends the number.
    for (; i < s.size(); ++i) {
        if (isDigit(s[i]))
            anyDigit = true;
        else if (s[i] == '.' && !seenPoint)
            seenPoint = true;
        else
            break;
        literal += s[i];
    }
    // A sign or point without any digit reads as 0.
    if (!anyDigit)
        return 0;
    // D is accepted as an exponent letter as well as E and is rewritten as 'e' for strtod_l; "1e"
    // and "1e+" both read as 1.
    if (i < s.size() && (s[i] == 'E' || s[i] == 'e' || s[i] == 'D' || s[i] == 'd')) {
        std::string exponent = "e";
        std::size_t j = i + 1;
        if (j < s.size() && (s[j] == '+' || s[j] == '-'))
            exponent += s[j++];
        const std::size_t firstDigit = j;
        while (j < s.size() && isDigit(s[j]))
            exponent += s[j++];
        // An exponent letter without digits adds nothing.
        if (j > firstDigit)
            literal += exponent;
    }
    return convert(literal);
}

// ---- the measurement is the nearest single -------------------------------

bool isNearestSingle(double d, float m) {
    // The step beyond FLT_MAX would be 2^104; FLT_MAX is odd, so a tie there
    // goes to infinity.
    constexpr long double step = 0x1p104L;
    // An infinite measurement is right only if d has the same sign and lies at least halfway to
    // the step beyond FLT_MAX.
    if (std::isinf(m))
        return std::signbit(m) == std::signbit(d) &&
               std::fabs(static_cast<long double>(d)) >= static_cast<long double>(FLT_MAX) + step / 2;
    const long double ld = d;
    const long double lm = m;
    const long double distance = std::fabs(ld - lm);
    std::uint32_t bits = 0;
    std::memcpy(&bits, &m, sizeof bits);
    // m is wrong if either neighbour is strictly closer to d, or equally close while m's last
    // mantissa bit is odd.
    for (float towards : {-INFINITY, INFINITY}) {
        const float next = std::nextafter(m, towards);
        // Past FLT_MAX the neighbour is infinity, so the unrepresentable value FLT_MAX plus or
        // minus 2^104 stands in for it.
        const long double ln = std::isinf(next) ? lm + (towards > 0 ? step : -step) : next;
        const long double other = std::fabs(ld - ln);
        if (other < distance || (other == distance && (bits & 1u) != 0))
            return false;
    }
    return true;
}

std::string show(double v) {
    char buf[64];
    // %.17g is enough digits to tell any two doubles apart, and %a shows the exact bits.
    std::snprintf(buf, sizeof buf, "%.17g (%a)", v, v);
    return buf;
}

std::string preview(std::u16string_view text) {
    std::string s;
    // Shows at most 80 units, each non-printable one as '?', and gives the full length when text
    // is cut off.
    for (char16_t c : text.substr(0, 80))
        s += c >= 0x20 && c < 0x7f ? static_cast<char>(c) : '?';
    if (text.size() > 80)
        s += "... (" + std::to_string(text.size()) + " units)";
    return s;
}

std::string checkText(const char* how, std::u16string_view text) {
    const double d = readNumber(text);
    const std::string where = std::string(how) + " text \"" + preview(text) + "\": ";
    // NaN is caught first, because NaN compares unequal to everything and would otherwise be
    // reported as a mismatch.
    if (std::isnan(d))
        return where + "reading gave NaN";
    const double expected = referenceReading(text);
    // The reading must match the reference exactly, not just closely.
    if (!(d == expected))
        return where + "read " + show(d) + ", expected " + show(expected);
    const float m = readMeasurement(text);
    if (!isNearestSingle(d, m))
        return where + "measurement " + show(m) + " is not the nearest single to " + show(d);
    return {};
}

// ---- the general number format -------------------------------------------

struct Shape {
    bool ok = false;
    bool negative = false;
    std::string whole, fraction;
    bool hasExponent = false;
    int exponent = 0;
};

// -?digits(point digits)?(E[+-]dd+)?
Shape parseShape(const std::string& s, char point) {
    Shape r;
    std::size_t i = 0;
    if (i < s.size() && s[i] == '-')
        r.negative = true, ++i;
    while (i < s.size() && isDigit(s[i]))
        r.whole += s[i++];
    if (r.whole.empty())
        return r;
    if (i < s.size() && s[i] == point) {
        ++i;
        while (i < s.size() && isDigit(s[i]))
            r.fraction += s[i++];
        if (r.fraction.empty())
            return r;
    }
    // The exponent needs an explicit sign and two to four digits: "1E+05" passes, while "1E5" and
    // "1E+5" leave ok false.
    if (i < s.size() && s[i] == 'E') {
        r.hasExponent = true;
        if (++i >= s.size() || (s[i] != '+' && s[i] != '-'))
            return r;
        const bool negativeExponent = s[i++] == '-';
        std::string digits;
        while (i < s.size() && isDigit(s[i]))
            digits += s[i++];
        if (digits.size() < 2 || digits.size() > 4)
            return r;
        r.exponent = std::stoi(digits) * (negativeExponent ? -1 : 1);
    }
    // ok is set only when the whole text was consumed, so anything trailing fails.
    r.ok = i == s.size();
    return r;
}

std::string checkNumber(Number n, char point) {
    const bool single = n.precision == Precision::Single;
    // 7 significant digits for single precision and 15 for double.
    const int digits = single ? 7 : 15;
    const std::string text = formatGeneral(n, std::string_view(&point, 1));
    const std::string where = std::string(single ? "single " : "double ") + show(n.value) + " with '" +
                              point + "' gave \"" + text + "\": ";

    // Infinities, NaNs, and singles beyond FLT_MAX must format as an empty string.
    const bool shown =
        std::isfinite(n.value) && (!single || std::fabs(n.value) <= static_cast<double>(FLT_MAX));
    if (!shown)
        return text.empty() ? std::string() : where + "a number out of range must show nothing";
    if (text.empty())
        return where + "a number in range must show";

    const Shape s = parseShape(text, point);
    if (!s.ok)
        return where + "not of the form -digits.digitsE+dd";
    if (s.negative != (n.value < 0))
        return where + "sign differs";
    if (s.whole.size() > 1 && s.whole[0] == '0')
        return where + "leading zero";
    if (!s.fraction.empty() && s.fraction.back() == '0')
        return where + "trailing zero after the decimal point";
    if (s.hasExponent && (s.whole.size() != 1 || s.whole[0] == '0'))
        return where + "exponent form needs one leading digit";
    // Only small exponents are refused; for a double 1E+14 must be written as 100000000000000,
    // while negative exponents may appear at any size.
    if (s.hasExponent && s.exponent >= 0 && s.exponent < digits)
        return where + "exponent form for a number that fits without it";
    if (!s.hasExponent && s.whole.size() > static_cast<std::size_t>(digits))
        return where + "more whole digits than the precision shows";
    const std::string all = s.whole + s.fraction;
    const auto first = all.find_first_not_of('0');
    const auto last = all.find_last_not_of('0');
    // Leading and trailing zeros do not count as significant digits.
    if (first != std::string::npos && last - first + 1 > static_cast<std::size_t>(digits))
        return where + "more significant digits than the precision";

    // The text must stand for the value rounded to that many digits.
    std::string plain = text;
    for (char& c : plain)
        if (c == point)
            c = '.';
    char rounded[64];
    // %.*e with digits-1 prints exactly digits significant figures, rounded; the text and this
    // rounding must convert to the same double.
    std::snprintf(rounded, sizeof rounded, "%.*e", digits - 1, n.value);
    const double back = convert(plain);
    const double expected = convert(rounded);
    if (!(back == expected))
        return where + "reads back as " + show(back) + ", expected " + show(expected);
    return {};
}

std::string checkBoth(Number n) {
    std::string fault = checkNumber(n, '.');
    if (fault.empty())
        fault = checkNumber(n, ',');
    if (fault.empty()) {
        std::string dot = formatGeneral(n, ".");
        for (char& c : dot)
            if (c == '.')
                c = ',';
        // The comma form must equal the dot form with only its point swapped.
        if (dot != formatGeneral(n, ","))
            fault = "the decimal point changes more than the separator for " + show(n.value);
    }
    return fault;
}

} // namespace

std::string checkReading(const std::uint8_t* data, std::size_t size) {
    std::string fault = checkText("UTF-16", utf16Units(data, size));
    if (!fault.empty())
        return fault;
    const std::u16string decoded = decodeUtf8(data, size);
    fault = checkText("UTF-8", decoded);
    if (!fault.empty())
        return fault;
    std::u16string stretched;
    if (stretch(decoded, stretched))
        fault = checkText("stretched", stretched);
    return fault;
}

std::string checkFormat(const std::uint8_t* data, std::size_t size) {
    for (std::size_t i = 0; i < size; i += 8) {
        std::uint8_t chunk[8] = {};
        // The last chunk is zero-padded when size is not a multiple of 8.
        std::memcpy(chunk, data + i, size - i < 8 ? size - i : 8);
        double d = 0;
        std::memcpy(&d, chunk, sizeof d);
        float f[2] = {};
        std::memcpy(f, chunk, sizeof f);
        // Tries the double at both precisions, each float at single precision, and the first float
        // at double precision.
        for (const Number n : {Number{d, Precision::Double}, Number{d, Precision::Single},
                               Number{static_cast<double>(f[0]), Precision::Single},
                               Number{static_cast<double>(f[1]), Precision::Single},
                               Number{static_cast<double>(f[0]), Precision::Double}}) {
            std::string fault = checkBoth(n);
            if (!fault.empty())
                return fault;
        }
    }
    return {};
}

// ---- the calendar file ----------------------------------------------------

namespace {

// Where the characters of a UTF-8 text start: at every octet that is not a
// continuation, and at a continuation that follows no lead or one too many.
std::vector<bool> characterStarts(const std::string& text) {
    // One entry longer than the text, with the end marked as a start, so a fold after the last
    // octet is allowed.
    std::vector<bool> starts(text.size() + 1, false);
    starts[text.size()] = true;
    int owed = 0; // continuations the last lead still expects
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        const bool isContinuation = (c & 0xC0) == 0x80;
        if (isContinuation && owed > 0) {
            --owed;
            continue;
        }
        starts[i] = true;
        // F0–F7 expects three continuations, E0–EF two and C0–DF one; for C3 A9 the A9 is absorbed
        // and is not a start.
        owed = c >= 0xF0 && c < 0xF8 ? 3 : c >= 0xE0 && c < 0xF0 ? 2 : c >= 0xC0 && c < 0xE0 ? 1 : 0;
    }
    return starts;
}

// The first fault of line folded: a physical line over 75 octets, a line
// break that is not CRLF, a fold inside a character, or a text that does not
// unfold to line.
std::string foldFault(const std::string& line, const std::string& text) {
    // A text without its final CRLF is refused here, before the loop relies on finding one.
    if (text.size() < 2 || text.compare(text.size() - 2, 2, "\r\n") != 0)
        return "no CRLF at the end";
    const std::vector<bool> starts = characterStarts(line);
    std::string unfolded;
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t end = text.find("\r\n", at);
        const std::string physical = text.substr(at, end - at);
        if (physical.find_first_of("\r\n") != std::string::npos)
            return "a bare CR or LF inside a line";
        // The limit of 75 octets excludes the CRLF.
        if (physical.size() > 75)
            return "a line of " + std::to_string(physical.size()) + " octets";
        // Each continuation line must start with a space, which unfolding drops; the fold falls at
        // the current unfolded length, which must be a character start in line.
        if (at > 0) {
            if (physical.empty() || physical[0] != ' ')
                return "a continuation without its leading space";
            // The length test keeps the index inside starts, which has line.size()+1 entries.
            if (unfolded.size() > line.size() || !starts[unfolded.size()])
                return "a fold inside a character at octet " + std::to_string(unfolded.size());
        }
        unfolded += at == 0 ? physical : physical.substr(1);
        at = end + 2;
    }
    return unfolded == line ? std::string() : "unfolding does not give the line back";
}

} // namespace

std::string checkCalendar(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const std::string value = icalendar::escaped(text);
    if (value.find_first_of("\r\n") != std::string::npos)
        return "a line break survived escaping";
    // The property name is prepended, so the fold positions count it as part of the line.
    const std::string line = "DESCRIPTION:" + value;
    const std::string fault = foldFault(line, icalendar::folded(line));
    if (!fault.empty())
        return "folded text: " + fault;

    icalendar::Calendar calendar;
    calendar.productId = "-//Tarnovel//Fuzz//TH";
    calendar.name = text;
    icalendar::Event event;
    event.uid = icalendar::stableUid(text);
    event.summary = text;
    event.description = text;
    // Duration and all-day flag come from the input size, so both vary between inputs: a size of
    // 3001 gives 1 minute and a timed event.
    event.minutes = static_cast<int>(size % 1500);
    event.alarm = true;
    event.allDay = size % 2 == 0;
    calendar.events = {event, event};
    const std::string file = icalendar::write(calendar);
    std::size_t start = 0;
    // Every line of the written file must end with CRLF, be at most 75 octets and hold no bare CR
    // or LF.
    while (start < file.size()) {
        const std::size_t end = file.find("\r\n", start);
        if (end == std::string::npos)
            return "file: no CRLF at the end";
        if (end - start > 75)
            return "file: a line of " + std::to_string(end - start) + " octets";
        if (file.substr(start, end - start).find_first_of("\r\n") != std::string::npos)
            return "file: a bare CR or LF inside a line";
        start = end + 2;
    }
    return {};
}

} // namespace tarnovel::fuzz
