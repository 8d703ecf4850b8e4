// The calendar file, checked against the rules calendar programs hold it to:
// CRLF after every line, no line over 75 octets, no UTF-8 character split by
// a fold, text escaped, times in Asia/Bangkok with the zone in the file.
#include "core/icalendar.h"

#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>

using namespace tarnovel::icalendar;

namespace {

// Copies by explicit size, so octets after any null byte are kept.
QByteArray bytes(const std::string& s) {
    return QByteArray(s.data(), static_cast<qsizetype>(s.size()));
}

// The physical lines, each without its CRLF; fails on a bare CR or LF.
QList<QByteArray> physicalLines(const std::string& text) {
    // Splitting on LF alone leaves a CR on each piece, which is then required; the empty piece
    // after the final CRLF is dropped, so empty text gives no lines.
    QList<QByteArray> lines = bytes(text).split('\n');
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    for (QByteArray& l : lines) {
        // A fault returns a single marker line starting with '<', which foldingFault hands back as
        // its message.
        if (!l.endsWith('\r'))
            return {"<bare LF>"};
        l.chop(1);
        if (l.contains('\r'))
            return {"<bare CR>"};
    }
    return lines;
}

// Undoes the folding: a line that starts with a space goes on the one before.
QStringList unfolded(const std::string& text) {
    QList<QByteArray> logical;
    // Octets are joined before UTF-8 decoding, so this checks content only; a character split by a
    // fold is caught by foldingFault instead.
    for (const QByteArray& l : physicalLines(text)) {
        if (l.startsWith(' ') && !logical.isEmpty())
            logical.last() += l.mid(1);
        else
            logical << l;
    }
    QStringList out;
    for (const QByteArray& l : logical)
        out << QString::fromUtf8(l);
    return out;
}

// Every physical line is at most 75 octets and whole UTF-8 on its own.
QString foldingFault(const std::string& text) {
    // The text must end in CRLF, which also catches a final CR with no LF after it; empty text
    // passes with no lines.
    if (!text.empty() && text.substr(text.size() - 2) != "\r\n")
        return QStringLiteral("no CRLF at the end");
    for (const QByteArray& l : physicalLines(text)) {
        if (l.startsWith('<'))
            return QString::fromLatin1(l);
        if (l.size() > 75)
            return QStringLiteral("%1 octets: %2").arg(l.size()).arg(QString::fromUtf8(l));
        // A line that begins or ends inside a UTF-8 sequence decodes with a replacement character
        // or fails to re-encode to its own octets, which is how a fold inside a character is
        // caught.
        if (!QString::fromUtf8(l).toUtf8().startsWith(l) ||
            QString::fromUtf8(l).contains(QChar::ReplacementCharacter))
            return QStringLiteral("a split character in: ") + QString::fromUtf8(l);
    }
    return {};
}

// One timed event with an alarm and one all-day event; the description holds a semicolon, a comma
// and a line feed, so escaping shows in the written file.
Calendar sample() {
    Calendar c;
    c.productId = "-//Tarnovel//Tarnovel 1.2//TH";
    c.name = "โรคจุดขาว ตู้กระจก";
    c.stamp = {2026, 12, 13, 2, 5, 9};
    Event bath;
    bath.uid = stableUid("plan-1/step-1");
    bath.summary = "แช่ Formalin 11.1 มล. นาน 1 ชั่วโมง";
    bath.description = "ย้ายปลาลงภาชนะแยก; เปิดออกซิเจนแรง ๆ, แล้วย้ายกลับ\nข้อควรระวัง: ห้ามใช้ร่วมกับด่างทับทิม";
    bath.start = {2026, 12, 31, 23, 30};
    bath.minutes = 60;
    bath.alarm = true;
    Event check;
    check.uid = stableUid("plan-1/step-2");
    check.summary = "ตรวจอาการ แล้วตัดสินใจว่าจะรักษาซ้ำหรือไม่";
    check.start = {2026, 12, 31, 0, 0};
    check.allDay = true;
    c.events = {bath, check};
    return c;
}

} // namespace

class TestCoreICalendar : public QObject {
    Q_OBJECT
private slots:
    void folding_data();
    void folding();
    void foldingRandomText();
    void escaping_data();
    void escaping();
    void wholeFile();
    void identifiersAreStable();
    void readByCalendarLibraries();
};

// Each continuation spends one octet on its leading space, so 75 octets fit on one line, 75 + 74 =
// 149 on two, and 150 need three. Forty Thai characters of three octets after the 8 of "SUMMARY:"
// make 128 octets, two lines; a character that would straddle octet 75 moves whole to the next
// line.
void TestCoreICalendar::folding_data() {
    QTest::addColumn<QString>("line");
    QTest::addColumn<int>("physical"); // lines after folding
    QTest::newRow("short") << "SUMMARY:abc" << 1;
    QTest::newRow("75 octets") << QString(75, 'a') << 1;
    QTest::newRow("76 octets") << QString(76, 'a') << 2;
    // 74 more octets fit on each continuation after its space.
    QTest::newRow("149 octets") << QString(149, 'a') << 2;
    QTest::newRow("150 octets") << QString(150, 'a') << 3;
    QTest::newRow("Thai, 3 octets a character") << "SUMMARY:" + QString(40, QChar(0x0E19)) << 2;
    QTest::newRow("Thai after 74 ASCII") << QString(74, 'a') + QString(QChar(0x0E19)) << 2;
    QTest::newRow("four-octet character at the edge") << QString(73, 'a') + QString::fromUtf8("🐟") << 2;
}

void TestCoreICalendar::folding() {
    QFETCH(QString, line);
    QFETCH(int, physical);
    const QByteArray utf8 = line.toUtf8();
    const std::string out = folded(std::string_view(utf8.constData(), static_cast<size_t>(utf8.size())));
    QCOMPARE(foldingFault(out), QString());
    QCOMPARE(physicalLines(out).size(), physical);
    QCOMPARE(unfolded(out), QStringList{line});
}

// Mixed Thai, ASCII and four-octet characters of every length.
void TestCoreICalendar::foldingRandomText() {
    // A fixed seed makes every run draw the same 500 lines, so a failure repeats.
    QRandomGenerator random(20261213);
    const QString alphabet = QStringLiteral("aZ09 ,;\\กขน้ำเ่ ") + QString::fromUtf8("🐟");
    for (int round = 0; round < 500; ++round) {
        QString line;
        const int length = static_cast<int>(random.bounded(400));
        while (line.size() < length) {
            const int i = static_cast<int>(random.bounded(alphabet.size()));
            // The fish is a surrogate pair: a high surrogate takes both halves and a low one adds
            // nothing, so the line never holds a lone surrogate and stays valid for the trip
            // through UTF-8.
            line += alphabet[i].isHighSurrogate()  ? alphabet.mid(i, 2)
                    : alphabet[i].isLowSurrogate() ? QString()
                                                   : QString(alphabet[i]);
        }
        const QByteArray utf8 = line.toUtf8();
        const std::string out = folded(std::string_view(utf8.constData(), static_cast<size_t>(utf8.size())));
        QVERIFY2(foldingFault(out).isEmpty(), qPrintable(foldingFault(out)));
        QCOMPARE(unfolded(out), QStringList{line});
    }
}

// CR LF and a lone CR both become the two characters \n, a colon needs no escape, and other
// control characters are removed.
void TestCoreICalendar::escaping_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("value");
    QTest::newRow("plain Thai") << "แช่ยา"
                                << "แช่ยา";
    QTest::newRow("comma and semicolon") << "a, b; c"
                                         << "a\\, b\\; c";
    QTest::newRow("backslash") << "C:\\x"
                               << "C:\\\\x";
    QTest::newRow("line feed") << "one\ntwo"
                               << "one\\ntwo";
    QTest::newRow("CR LF is one break") << "one\r\ntwo"
                                        << "one\\ntwo";
    QTest::newRow("CR alone") << "one\rtwo"
                              << "one\\ntwo";
    QTest::newRow("other control characters dropped") << QString("a") + QChar(7) + "b"
                                                      << "ab";
    QTest::newRow("colon stays") << "เวลา 9:00"
                                 << "เวลา 9:00";
}

void TestCoreICalendar::escaping() {
    QFETCH(QString, text);
    QFETCH(QString, value);
    const QByteArray utf8 = text.toUtf8();
    QCOMPARE(
        QString::fromStdString(escaped(std::string_view(utf8.constData(), static_cast<size_t>(utf8.size())))),
        value);
}

// Lines are compared after unfolding, so the expected list holds logical lines whatever their
// octet length; the VTIMEZONE block gives a fixed +0700 offset with no daylight rule.
void TestCoreICalendar::wholeFile() {
    const std::string text = write(sample());
    QCOMPARE(foldingFault(text), QString());
    const QStringList lines = unfolded(text);
    const QStringList expected{
        "BEGIN:VCALENDAR",
        "VERSION:2.0",
        "PRODID:-//Tarnovel//Tarnovel 1.2//TH",
        "CALSCALE:GREGORIAN",
        "METHOD:PUBLISH",
        "X-WR-CALNAME:โรคจุดขาว ตู้กระจก",
        "BEGIN:VTIMEZONE",
        "TZID:Asia/Bangkok",
        "BEGIN:STANDARD",
        "DTSTART:19700101T000000",
        "TZOFFSETFROM:+0700",
        "TZOFFSETTO:+0700",
        "TZNAME:+07",
        "END:STANDARD",
        "END:VTIMEZONE",
        "BEGIN:VEVENT",
        "UID:" + QString::fromStdString(stableUid("plan-1/step-1")),
        "DTSTAMP:20261213T020509Z",
        "DTSTART;TZID=Asia/Bangkok:20261231T233000",
        // An hour's bath at half past eleven on New Year's Eve ends next year.
        "DTEND;TZID=Asia/Bangkok:20270101T003000",
        "SUMMARY:แช่ Formalin 11.1 มล. นาน 1 ชั่วโมง",
        "DESCRIPTION:ย้ายปลาลงภาชนะแยก\\; เปิดออกซิเจนแรง ๆ\\, แล้วย้ายกลับ\\nข้อควรระวัง: ห้ามใช้ร่วมกับด่างทับทิม",
        "BEGIN:VALARM",
        "ACTION:DISPLAY",
        "DESCRIPTION:แช่ Formalin 11.1 มล. นาน 1 ชั่วโมง",
        "TRIGGER:-PT15M",
        "END:VALARM",
        "END:VEVENT",
        "BEGIN:VEVENT",
        "UID:" + QString::fromStdString(stableUid("plan-1/step-2")),
        "DTSTAMP:20261213T020509Z",
        "DTSTART;VALUE=DATE:20261231",
        "DTEND;VALUE=DATE:20270101",
        "TRANSP:TRANSPARENT",
        "SUMMARY:ตรวจอาการ แล้วตัดสินใจว่าจะรักษาซ้ำหรือไม่",
        "END:VEVENT",
        "END:VCALENDAR",
    };
    QCOMPARE(lines, expected);
}

// Equal input gives equal identifiers and different input different ones; the fixed value for
// empty input pins the result across runs and machines.
void TestCoreICalendar::identifiersAreStable() {
    QCOMPARE(stableUid("plan-1/step-1"), stableUid("plan-1/step-1"));
    QVERIFY(stableUid("plan-1/step-1") != stableUid("plan-1/step-2"));
    // Fixed across runs and machines: a second import updates the event.
    QCOMPARE(QString::fromStdString(stableUid("")), QString("cbf29ce484222325@tarnovel"));
}

// Two calendar libraries read the file alike: the bath at its Bangkok time
// with its end and alarm, the check as a whole day.
void TestCoreICalendar::readByCalendarLibraries() {
    // The file lives in a temporary directory removed when dir goes out of scope.
    QTemporaryDir dir;
    QFile file(dir.filePath("plan.ics"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes(write(sample())));
    file.close();
    // The system's Python, which has Debian's python3-icalendar and -vobject.
    const QString python = QFile::exists("/usr/bin/python3") ? "/usr/bin/python3" : "python3";
    QProcess p;
    p.start(python, {TARNOVEL_SOURCE_DIR "/tests/check_icalendar.py", file.fileName()});
    // waitForFinished returns false after 30 seconds, and also when the interpreter cannot start.
    QVERIFY(p.waitForFinished(30000));
    const QString errors = QString::fromUtf8(p.readAllStandardError());
    // Standard error becomes the failure message, so a missing library or a parse error in the
    // script shows in the test output.
    QVERIFY2(p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0, qPrintable(errors));
    // One output line per event, fields split by " | "; the timed event's start and end come back
    // with the +07:00 offset, the all-day event's as bare dates.
    QCOMPARE(QString::fromUtf8(p.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts),
             (QStringList{"แช่ Formalin 11.1 มล. นาน 1 ชั่วโมง | 2026-12-31T23:30:00+07:00 | "
                          "2027-01-01T00:30:00+07:00 | 1",
                          "ตรวจอาการ แล้วตัดสินใจว่าจะรักษาซ้ำหรือไม่ | 2026-12-31 | 2027-01-01 | 0"}));
}

QTEST_GUILESS_MAIN(TestCoreICalendar)
#include "test_core_icalendar.moc"
