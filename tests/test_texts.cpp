// Reading the screens' text files: which lines start an entry, and what an
// entry's value is.
#include "text/texts.h"

#include <QDir>
#include <QFile>
#include <QTest>

// Qt Test harness: each private slot runs as a test, and a slot ending in _data feeds rows to the
// slot of the same name without it, which fetches each row's columns by name.
class TestTexts : public QObject {
    Q_OBJECT
private slots:
    void entries_data();
    void entries();
    void everyFileRead();
    void saraAmIsOneCharacter();
    void setForReading_data();
    void setForReading();
};

// Each row gives a whole file's content, one key to look up, whether parse must report that key,
// and the value expected; a key that is absent is expected to read back as an empty string.
void TestTexts::entries_data() {
    QTest::addColumn<QString>("content");
    QTest::addColumn<QString>("key");
    QTest::addColumn<bool>("present");
    QTest::addColumn<QString>("value");

    const QString thai = QStringLiteral("\u0E42\u0E23\u0E04");
    QTest::newRow("one line") << "[Label1]\nhello"
                              << "Label1" << true << "hello";
    QTest::newRow("digits and underscore") << "[Opt_2]\nx"
                                           << "Opt_2" << true << "x";
    QTest::newRow("lines kept, blanks kept") << "[A]\n  one\ntwo"
                                             << "A" << true << "  one\ntwo";
    // The empty line and the blanks-only line before [B] are cut from A's value, so A reads "one"
    // rather than "one\n\n  ".
    QTest::newRow("trailing empty lines dropped") << "[A]\none\n\n  \n[B]\ntwo"
                                                  << "A" << true << "one";
    QTest::newRow("empty lines inside kept") << "[A]\none\n\ntwo\n"
                                             << "A" << true << "one\n\ntwo";
    // With CRLF endings each line's carriage return goes and the final line break leaves no
    // trailing empty line, giving "one\ntwo".
    QTest::newRow("carriage returns dropped") << "[A]\r\none\r\ntwo\r\n"
                                              << "A" << true << "one\ntwo";
    QTest::newRow("Thai value") << "[A]\n" + thai << "A" << true << thai;
    // A key followed straight by another key still makes an entry, present with an empty value,
    // unlike a key that is missing.
    QTest::newRow("empty value") << "[A]\n[B]\nb"
                                 << "A" << true << "";
    // Text before the first key belongs to no entry, so "stray" is not a key.
    QTest::newRow("text before the first key ignored") << "stray\n[A]\na"
                                                       << "stray" << false << "";
    // Lines that look like keys but are not start no entry: they are text.
    QTest::newRow("empty brackets") << "[A]\n[]\nb"
                                    << "A" << true << "[]\nb";
    QTest::newRow("space in key") << "[A]\n[B C]"
                                  << "A" << true << "[B C]";
    QTest::newRow("blank after key") << "[A]\n[B] "
                                     << "A" << true << "[B] ";
    QTest::newRow("blank before key") << "[A]\n [B]"
                                      << "A" << true << " [B]";
    QTest::newRow("doubled bracket") << "[A]\n[B]]"
                                     << "A" << true << "[B]]";
    QTest::newRow("inner bracket") << "[A]\n[[B]"
                                   << "A" << true << "[[B]";
    QTest::newRow("Thai key") << "[A]\n[" + thai + "]"
                              << "A" << true << "[" + thai + "]";
    QTest::newRow("punctuation in key") << "[A]\n[B-C]"
                                        << "A" << true << "[B-C]";
    // The rejected key line is also checked from the other side: "B-C" is not found as a key, even
    // with a line under it.
    QTest::newRow("not a key") << "[A]\n[B-C]\nx"
                               << "B-C" << false << "";
    // A repeated key keeps only one value: the later entry overwrites the earlier one.
    QTest::newRow("later entry wins") << "[A]\none\n[A]\ntwo"
                                      << "A" << true << "two";
}

// Parses the row's text from memory, with no file involved, and checks presence apart from value,
// since value() alone cannot tell a missing key from an empty entry.
void TestTexts::entries() {
    QFETCH(QString, content);
    QFETCH(QString, key);
    QFETCH(bool, present);
    QFETCH(QString, value);
    const QHash<QString, QString> table = tarnovel::TextTable::parse(content);
    QCOMPARE(table.contains(key), present);
    QCOMPARE(table.value(key), value);
}

namespace {

// Reads a resource file as UTF-8 and parses it; a file that cannot be opened gives an empty table,
// which the isEmpty checks in everyFileRead then report.
QHash<QString, QString> parseFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? tarnovel::TextTable::parse(QString::fromUtf8(file.readAll()))
                                          : QHash<QString, QString>();
}

} // namespace

// A screen shows its own entries first and the common entries for keys its
// file does not have; keys in neither give nothing.
void TestTexts::everyFileRead() {
    const QHash<QString, QString> own = parseFile(QStringLiteral(":/texts/home.txt"));
    const QHash<QString, QString> shared = parseFile(QStringLiteral(":/texts/common.txt"));
    QVERIFY(!own.isEmpty());
    QVERIFY(!shared.isEmpty());
    // The screen's table is compared with the raw parse results after setForReading, so forScreen
    // must hand out values already passed through that step.
    const tarnovel::TextTable home = tarnovel::TextTable::forScreen(QStringLiteral("home"));
    for (auto it = own.cbegin(); it != own.cend(); ++it)
        QCOMPARE(home.value(it.key()), tarnovel::setForReading(it.value()));
    // Each common key must be present, but its value is compared only when home.txt lacks the key,
    // since otherwise the screen's own value, checked above, takes its place.
    for (auto it = shared.cbegin(); it != shared.cend(); ++it) {
        QVERIFY(home.contains(it.key()));
        if (!own.contains(it.key()))
            QCOMPARE(home.value(it.key()), tarnovel::setForReading(it.value()));
    }
    // A key in neither file: contains reports false and value gives an empty string.
    QVERIFY(!home.contains(QStringLiteral("NoSuchKey")));
    QVERIFY(home.value(QStringLiteral("NoSuchKey")).isEmpty());
}

// Printing and Save as PDF draw a nikhahit before a sara aa as the one sara
// am the shaper split, so a text writes sara am as one character and has no
// nikhahit of its own.
void TestTexts::saraAmIsOneCharacter() {
    // Requiring common.txt keeps the loop from passing with nothing to check if the directory
    // lists no files.
    const QStringList files = QDir(QStringLiteral(":/texts")).entryList({QStringLiteral("*.txt")});
    QVERIFY(files.contains(QStringLiteral("common.txt")));
    for (const QString& name : files) {
        QFile file(QStringLiteral(":/texts/") + name);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(file.readAll());
        // The file name is the failure message, so a failure names the text that holds the
        // character.
        QVERIFY2(!text.contains(QChar(0x0E4D)), qPrintable(name));
    }
}

// The expected display form makes invisible characters readable, as setForReading below replaces
// them before comparing.
void TestTexts::setForReading_data() {
    QTest::addColumn<QString>("written");
    QTest::addColumn<QString>("shown");      // the joiner as '+', a no-break space as '_'
    QTest::addColumn<QString>("searchable"); // what withoutJoiners gives back

    // The space between a number and its unit becomes a no-break space so the two stay on one
    // line; withoutJoiners turns it back into a plain space.
    QTest::newRow("number and unit") << "นาน 24 ชั่วโมง"
                                     << "นาน 24_ชั่วโมง"
                                     << "นาน 24 ชั่วโมง";
    QTest::newRow("range and unit") << "3-5 วัน"
                                    << "3-5_วัน"
                                    << "3-5 วัน";
    QTest::newRow("unit run into the next word") << "1 กรัมต่อ"
                                                 << "1_กรัมต่อ"
                                                 << "1 กรัมต่อ";
    // Two blanks collapse into one no-break space, and the searchable form has one plain space, so
    // the round trip does not return the written text here.
    QTest::newRow("blanks before a unit") << "7  วัน"
                                          << "7_วัน"
                                          << "7 วัน";
    // A no-break space goes only between a number and a unit word: a digit ending a word before a
    // non-unit, as here, or a unit after an ordinary word, as in the next row, leaves the space
    // alone.
    QTest::newRow("word after a number is no unit") << "NO2 ซึ่ง"
                                                    << "NO2 ซึ่ง"
                                                    << "NO2 ซึ่ง";
    QTest::newRow("unit after a word") << "ทุก วัน"
                                       << "ทุก วัน"
                                       << "ทุก วัน";
    QTest::newRow("repeat mark") << "เรื่อย ๆ ตัว"
                                 << "เรื่อย_ๆ ตัว"
                                 << "เรื่อย ๆ ตัว";
    // The repeat mark gets a no-break space before it even when written against its word, so the
    // searchable form gains a plain space the written text lacked.
    QTest::newRow("repeat mark against its word") << "ต่างๆ"
                                                  << "ต่าง_ๆ"
                                                  << "ต่าง ๆ";
    // A repeat mark with no word before it is left as is.
    QTest::newRow("repeat mark opening a line stays") << "ๆ"
                                                      << "ๆ"
                                                      << "ๆ";
    // Joiners go between the parts of each compound, and withoutJoiners removes them all, giving
    // back the written text unchanged.
    QTest::newRow("compound") << "และเปลี่ยนน้ำทุกวัน"
                              << "และเปลี่ยน+น้ำทุก+วัน"
                              << "และเปลี่ยนน้ำทุกวัน";
    QTest::newRow("three-part compound") << "ทางเดินอาหาร"
                                         << "ทาง+เดิน+อาหาร"
                                         << "ทางเดินอาหาร";
    QTest::newRow("leading blanks kept") << "        ปลา"
                                         << "        ปลา"
                                         << "        ปลา";
    QTest::newRow("Latin untouched") << "Formalin 2 CC"
                                     << "Formalin 2_CC"
                                     << "Formalin 2 CC";
    QTest::newRow("empty") << ""
                           << ""
                           << "";
}

// Each row is checked twice: the shown form with joiners and no-break spaces made visible, and
// what withoutJoiners gives back from the joined text.
void TestTexts::setForReading() {
    QFETCH(QString, written);
    QFETCH(QString, shown);
    QFETCH(QString, searchable);
    const QString joined = tarnovel::setForReading(written);
    QString visible = joined;
    visible.replace(QString::fromUtf16(tarnovel::joiner), QStringLiteral("+"));
    visible.replace(QChar(0x00A0), QLatin1Char('_'));
    QCOMPARE(visible, shown);
    QCOMPARE(tarnovel::withoutJoiners(joined), searchable);
}

QTEST_MAIN(TestTexts)
#include "test_texts.moc"
