#pragma once

// The properties the fuzzers hold the numeric core to. Each check takes one
// raw input, runs every property on every reading of it, and returns a
// description of the first violation, or an empty text. The same checks run
// under libFuzzer and, with the normal compiler, over the stored corpus and
// regressions in a plain test.
#include <cstddef>
#include <cstdint>
#include <string>

namespace tarnovel::fuzz {

// The bytes reach the measurement reading three ways: as UTF-16 code units
// (little-endian pairs), decoded as UTF-8 (invalid sequences become U+FFFD),
// and decoded then stretched: a text with "~" repeats the part between its
// first two "~" until the text holds 100 000 characters. Each reading must
// give a number (never NaN), equal to an independent reading of the same
// text, and the measurement must be the nearest single to it (infinite only
// at least half a step beyond the single range).
std::string checkReading(const std::uint8_t* data, std::size_t size);

// The bytes are read as double and float bit patterns; each is formatted as a
// double- and a single-precision number with "." and "," as the decimal point.
std::string checkFormat(const std::uint8_t* data, std::size_t size);

// The bytes are a step's text, valid UTF-8 or not: escaped and folded as the
// calendar file writes it, every physical line ends in CRLF, holds at most 75
// octets and splits no UTF-8 character, and unfolding gives the escaped text
// back with no line break left inside it. A whole file with the text as a
// summary and description keeps the same rules.
std::string checkCalendar(const std::uint8_t* data, std::size_t size);

} // namespace tarnovel::fuzz
