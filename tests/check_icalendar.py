"""Reads a calendar file with two calendar libraries and prints what each
sees, one line per event: summary, start, end. Exit status 1 if either
refuses the file or they disagree."""
import sys

import icalendar
import vobject

data = open(sys.argv[1], "rb").read()


def when(value):
    return value.isoformat() if value is not None else "-"


seen = []
calendar = icalendar.Calendar.from_ical(data)
for event in calendar.walk("VEVENT"):
    end = event.decoded("DTEND") if "DTEND" in event else None
    alarms = len(event.walk("VALARM"))
    seen.append((str(event["SUMMARY"]), when(event.decoded("DTSTART")), when(end), alarms))

other = []
for event in vobject.readOne(data.decode("utf-8")).vevent_list:
    end = event.dtend.value if hasattr(event, "dtend") else None
    alarms = len(getattr(event, "valarm_list", []))
    other.append((event.summary.value, when(event.dtstart.value), when(end), alarms))

for summary, start, end, alarms in seen:
    print(f"{summary} | {start} | {end} | {alarms}")
if seen != other:
    print("the two libraries disagree:", other, file=sys.stderr)
    sys.exit(1)
