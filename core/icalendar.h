#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tarnovel::icalendar {

// A wall-clock time in Thailand (UTC+7 all year).
struct LocalTime {
    int year = 1970, month = 1, day = 1, hour = 0, minute = 0;
};

// The local time so many minutes later, across days, months and years.
LocalTime later(const LocalTime& t, int minutes);

// A moment in UTC, to the second: when the file was written.
struct UtcTime {
    int year = 1970, month = 1, day = 1, hour = 0, minute = 0, second = 0;
};

struct Event {
    std::string uid;         // stable for the same plan and step
    std::string summary;     // the action and the amount, UTF-8
    std::string description; // the whole step and its caution, UTF-8
    LocalTime start;
    // A timed step lasts this long (0: a moment); a check is a whole day.
    int minutes = 0;
    bool allDay = false;
    bool alarm = false; // a reminder 15 minutes before a timed step
};

struct Calendar {
    std::string productId; // e.g. "-//Tarnovel//Tarnovel 1.2//TH"
    std::string name;      // shown by some calendars as the file's title
    UtcTime stamp;
    std::vector<Event> events;
};

// The iCalendar text (RFC 5545): CRLF line ends, lines folded at 75 octets
// without splitting a UTF-8 character, text values escaped, times in
// Asia/Bangkok with its zone defined in the file.
std::string write(const Calendar& calendar);

// A TEXT value: backslash, semicolon, comma and line breaks escaped.
std::string escaped(std::string_view text);

// One content line folded for the file, CRLF after every piece.
std::string folded(std::string_view line);

// An identifier that stays the same for the same seed: a second import of
// the same plan updates its events instead of adding them again.
std::string stableUid(std::string_view seed);

} // namespace tarnovel::icalendar
