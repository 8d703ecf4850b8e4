// Every stored fuzz input, seeds and past faults alike, through the fuzzers'
// own checks, so a fault once found stays fixed in every build.
#include "tests/fuzz/checks.h"

#include <QDir>
#include <QFile>
#include <QTest>

namespace {

// Each name is both a subfolder under corpus/ and regressions/ and the key that replay uses to
// choose which check runs.
const QStringList fuzzers{QStringLiteral("fuzz_reading"), QStringLiteral("fuzz_format"),
                          QStringLiteral("fuzz_calendar")};

// File names only, sorted by name, so the data rows come out in the same order on every run.
QStringList inputs(const QString& folder) {
    QDir dir(QStringLiteral(TARNOVEL_FUZZ_DIR "/") + folder);
    return dir.entryList(QDir::Files | QDir::NoDotAndDotDot, QDir::Name);
}

} // namespace

class TestFuzzReplay : public QObject {
    Q_OBJECT
private slots:
    void everyFuzzerHasSeeds();
    void replay_data();
    void replay();
};

// Only the corpus folders must hold files; a regressions folder may be empty.
void TestFuzzReplay::everyFuzzerHasSeeds() {
    for (const QString& f : fuzzers)
        QVERIFY2(!inputs(QStringLiteral("corpus/") + f).isEmpty(), qPrintable("no seeds for " + f));
}

void TestFuzzReplay::replay_data() {
    QTest::addColumn<QString>("fuzzer");
    QTest::addColumn<QString>("path");
    for (const QString& f : fuzzers) {
        for (const QString& kind : {QStringLiteral("corpus"), QStringLiteral("regressions")}) {
            const QString folder = kind + '/' + f;
            for (const QString& name : inputs(folder))
                QTest::newRow(qPrintable(folder + '/' + name))
                    << f << QStringLiteral(TARNOVEL_FUZZ_DIR "/") + folder + '/' + name;
        }
    }
}

void TestFuzzReplay::replay() {
    QFETCH(QString, fuzzer);
    QFETCH(QString, path);
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    const auto* data = reinterpret_cast<const std::uint8_t*>(bytes.constData());
    const auto size = static_cast<std::size_t>(bytes.size());
    // Any name other than fuzz_reading or fuzz_calendar runs checkFormat.
    const std::string fault =
        fuzzer == QLatin1String("fuzz_reading")    ? tarnovel::fuzz::checkReading(data, size)
        : fuzzer == QLatin1String("fuzz_calendar") ? tarnovel::fuzz::checkCalendar(data, size)
                                                   : tarnovel::fuzz::checkFormat(data, size);
    // The check's description of the first violation becomes the failure message.
    QVERIFY2(fault.empty(), fault.c_str());
}

// No application object is created; the checks only read bytes.
QTEST_APPLESS_MAIN(TestFuzzReplay)
#include "replay.moc"
