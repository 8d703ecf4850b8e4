/*
 * Writes calendars as iCalendar text. Every content line in write goes through add, which folds it
 * so no physical line passes 75 octets and each ends in CRLF. Text values are passed through
 * escaped before folding. later does the calendar arithmetic for timed end times and all-day end
 * dates. stableUid hashes a seed into an identifier that does not change between runs.
 */
#include "core/icalendar.h"

#include <chrono>
#include <cstdint>
#include <cstdio>

namespace tarnovel::icalendar {

namespace {

// The limit counts the line's octets, not its characters, and excludes the CRLF.
constexpr std::size_t lineOctets = 75;

// The octets of the UTF-8 character that starts with lead.
std::size_t characterLength(unsigned char lead) {
    // An ASCII octet is a whole character. A Thai letter such as U+0E01 is E0 B8 81, whose lead
    // matches the 3-octet pattern below.
    if (lead < 0x80)
        return 1;
    if ((lead & 0xE0) == 0xC0)
        return 2;
    if ((lead & 0xF0) == 0xE0)
        return 3;
    if ((lead & 0xF8) == 0xF0)
        return 4;
    // Invalid leads from 0xF8 upward also count as one octet.
    return 1; // a stray continuation octet stands alone
}

std::string twoDigits(int n) {
    char buffer[8];
    // Pads to two digits: 7 becomes "07".
    std::snprintf(buffer, sizeof buffer, "%02d", n);
    return buffer;
}

std::string date(int year, int month, int day) {
    char buffer[16];
    // Year 1970, month 1, day 1 gives "19700101", the basic form with no separators.
    std::snprintf(buffer, sizeof buffer, "%04d%02d%02d", year, month, day);
    return buffer;
}

std::string dateTime(const LocalTime& t) {
    // LocalTime has no seconds, so they are always "00". The caller prefixes the TZID that makes
    // this a Bangkok time.
    return date(t.year, t.month, t.day) + "T" + twoDigits(t.hour) + twoDigits(t.minute) + "00";
}

std::string utc(const UtcTime& t) {
    // The trailing Z marks UTC, which DTSTAMP requires.
    return date(t.year, t.month, t.day) + "T" + twoDigits(t.hour) + twoDigits(t.minute) +
           twoDigits(t.second) + "Z";
}

void add(std::string& out, std::string_view line) {
    out += folded(line);
}

} // namespace

// Goes through std::chrono civil dates, so month lengths and leap years come out right: 23:50 plus
// 20 minutes is 00:10 on the next day, and the last day of a month rolls into the next month.
LocalTime later(const LocalTime& t, int minutes) {
    using namespace std::chrono;
    const sys_days day = year_month_day{year{t.year}, month{static_cast<unsigned>(t.month)},
                                        std::chrono::day{static_cast<unsigned>(t.day)}};
    const sys_time<std::chrono::minutes> then =
        day + hours{t.hour} + std::chrono::minutes{t.minute} + std::chrono::minutes{minutes};
    // floor rather than a truncating cast keeps inDay between 0 and 1439 even for negative offsets
    // or times before 1970.
    const sys_days thenDay = floor<days>(then);
    const year_month_day ymd{thenDay};
    const auto inDay = duration_cast<std::chrono::minutes>(then - thenDay).count();
    return {static_cast<int>(ymd.year()), static_cast<int>(static_cast<unsigned>(ymd.month())),
            static_cast<int>(static_cast<unsigned>(ymd.day())), static_cast<int>(inDay / 60),
            static_cast<int>(inDay % 60)};
}

std::string escaped(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        switch (c) {
        case '\\':
            out += "\\\\";
            break;
        case ';':
            out += "\\;";
            break;
        case ',':
            out += "\\,";
            break;
        case '\r':
            // CR LF is one line break; a CR alone is one too.
            if (i + 1 < text.size() && text[i + 1] == '\n')
                break;
            out += "\\n";
            break;
        case '\n':
            out += "\\n";
            break;
        default:
            // Other control characters are not allowed in a TEXT value.
            if (static_cast<unsigned char>(c) < 0x20 && c != '\t')
                break;
            out += c;
        }
    }
    return out;
}

std::string folded(std::string_view line) {
    std::string out;
    std::size_t used = 0; // octets on the current physical line
    for (std::size_t i = 0; i < line.size();) {
        // A lead octet and the continuations that follow it, as many as it
        // asks for; broken UTF-8 is never joined to the character after it.
        const std::size_t want = characterLength(static_cast<unsigned char>(line[i]));
        std::size_t n = 1;
        // Stops at any octet that is not a continuation, so a truncated sequence is written short
        // rather than swallowing the next character.
        while (n < want && i + n < line.size() && (static_cast<unsigned char>(line[i + n]) & 0xC0) == 0x80)
            ++n;
        // With ASCII, 80 octets become 75, a fold, then 5. A continuation holds at most 74 octets
        // after its space. With 3-octet Thai letters, 25 fill a line and the 26th would reach 78,
        // so it starts the next line.
        if (used + n > lineOctets) {
            // The continuation's leading space counts towards its 75.
            out += "\r\n ";
            used = 1;
        }
        out.append(line.substr(i, n));
        used += n;
        i += n;
    }
    // Every call ends in CRLF, even for an empty line.
    out += "\r\n";
    return out;
}

std::string stableUid(std::string_view seed) {
    // FNV-1a, 64 bits: the same seed gives the same identifier on every run
    // and every machine.
    std::uint64_t h = 14695981039346656037ull;
    for (const char c : seed) {
        h ^= static_cast<unsigned char>(c);
        h *= 1099511628211ull;
    }
    char buffer[40];
    // Zero-pads to exactly 16 hex digits before the fixed domain suffix.
    std::snprintf(buffer, sizeof buffer, "%016llx", static_cast<unsigned long long>(h));
    return std::string(buffer) + "@tarnovel";
}

std::string write(const Calendar& calendar) {
    std::string out;
    add(out, "BEGIN:VCALENDAR");
    add(out, "VERSION:2.0");
    add(out, "PRODID:" + calendar.productId);
    add(out, "CALSCALE:GREGORIAN");
    add(out, "METHOD:PUBLISH");
    // The name line is left out when no name is given.
    if (!calendar.name.empty())
        add(out, "X-WR-CALNAME:" + escaped(calendar.name));
    // Thailand keeps UTC+7 all year.
    add(out, "BEGIN:VTIMEZONE");
    // Every timed event names this TZID, so the zone is defined in the file itself.
    add(out, "TZID:Asia/Bangkok");
    add(out, "BEGIN:STANDARD");
    add(out, "DTSTART:19700101T000000");
    add(out, "TZOFFSETFROM:+0700");
    add(out, "TZOFFSETTO:+0700");
    add(out, "TZNAME:+07");
    add(out, "END:STANDARD");
    add(out, "END:VTIMEZONE");
    for (const Event& e : calendar.events) {
        add(out, "BEGIN:VEVENT");
        add(out, "UID:" + e.uid);
        // Every event shares the calendar's one stamp.
        add(out, "DTSTAMP:" + utc(calendar.stamp));
        if (e.allDay) {
            // An all-day DTEND is exclusive, so it is the following day: day 31 of a 31-day month
            // ends on day 1 of the next month.
            const LocalTime next = later({e.start.year, e.start.month, e.start.day, 0, 0}, 24 * 60);
            add(out, "DTSTART;VALUE=DATE:" + date(e.start.year, e.start.month, e.start.day));
            add(out, "DTEND;VALUE=DATE:" + date(next.year, next.month, next.day));
            // All-day checks are marked as not taking up the keeper's time.
            add(out, "TRANSP:TRANSPARENT");
        } else {
            add(out, "DTSTART;TZID=Asia/Bangkok:" + dateTime(e.start));
            // With 0 minutes there is no DTEND, and the event is a single moment.
            if (e.minutes > 0)
                add(out, "DTEND;TZID=Asia/Bangkok:" + dateTime(later(e.start, e.minutes)));
        }
        add(out, "SUMMARY:" + escaped(e.summary));
        if (!e.description.empty())
            add(out, "DESCRIPTION:" + escaped(e.description));
        // All-day events never get an alarm, even when one is asked for.
        if (e.alarm && !e.allDay) {
            add(out, "BEGIN:VALARM");
            add(out, "ACTION:DISPLAY");
            add(out, "DESCRIPTION:" + escaped(e.summary));
            add(out, "TRIGGER:-PT15M");
            add(out, "END:VALARM");
        }
        add(out, "END:VEVENT");
    }
    add(out, "END:VCALENDAR");
    return out;
}

} // namespace tarnovel::icalendar
