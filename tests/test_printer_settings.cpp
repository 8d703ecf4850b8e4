// The default printer the user's settings name, found in the order CUPS
// looks: LPDEST, PRINTER, ~/.cups/lpoptions, the system's lpoptions.
#include "page/printersettings.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

// A data-driven QtTest case: namedDefault_data builds a table of rows, and QtTest runs
// namedDefault once for each row.
class TestPrinterSettings : public QObject {
    Q_OBJECT
private slots:
    void namedDefault_data();
    void namedDefault();
};

void TestPrinterSettings::namedDefault_data() {
    QTest::addColumn<QString>("lpdest");
    QTest::addColumn<QString>("printer");
    QTest::addColumn<QByteArray>("userFile");
    QTest::addColumn<QByteArray>("systemFile");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("instance");
    QTest::addColumn<QString>("source"); // "user" and "system" stand for the two files

    // A null QByteArray means that file is never written, because write skips null content. An
    // empty source means no setting named a printer.
    QTest::newRow("nothing named") << ""
                                   << "" << QByteArray() << QByteArray() << ""
                                   << ""
                                   << "";
    QTest::newRow("user file") << ""
                               << "" << QByteArray("Default office media=A4\n") << QByteArray() << "office"
                               << ""
                               << "user";
    // A Dest line never counts, and a lowercase, indented default line still does. The last
    // Default line wins, and its "shed/draft" splits at the slash into name shed and instance
    // draft.
    QTest::newRow("last default wins, dests ignored")
        << ""
        << "" << QByteArray("Dest kitchen sides=one-sided\nDefault office\n  default   shed/draft media=A4\n")
        << QByteArray() << "shed"
        << "draft"
        << "user";
    QTest::newRow("user file before system file")
        << ""
        << "" << QByteArray("Default office\n") << QByteArray("Default lab\n") << "office"
        << ""
        << "user";
    QTest::newRow("system file when the user names none")
        << ""
        << "" << QByteArray("Dest office media=A4\n") << QByteArray("Default lab\n") << "lab"
        << ""
        << "system";
    // LPDEST wins even though PRINTER and the user file are set too, and its "tank/two" splits
    // into name and instance.
    QTest::newRow("LPDEST first") << "tank/two"
                                  << "pond" << QByteArray("Default office\n") << QByteArray() << "tank"
                                  << "two"
                                  << "LPDEST";
    QTest::newRow("PRINTER") << ""
                             << "pond" << QByteArray("Default office\n") << QByteArray() << "pond"
                             << ""
                             << "PRINTER";
    // PRINTER set to lp is passed over, so the lookup falls through to the user file's office.
    QTest::newRow("PRINTER=lp is no choice")
        << ""
        << "lp" << QByteArray("Default office\n") << QByteArray() << "office"
        << ""
        << "user";
    // A Default keyword with no name after it gives no printer and no source, not an empty name
    // from the user file.
    QTest::newRow("a Default line without a name") << ""
                                                   << "" << QByteArray("Default\n") << QByteArray() << ""
                                                   << ""
                                                   << "";
}

void TestPrinterSettings::namedDefault() {
    QFETCH(QString, lpdest);
    QFETCH(QString, printer);
    QFETCH(QByteArray, userFile);
    QFETCH(QByteArray, systemFile);
    QFETCH(QString, name);
    QFETCH(QString, instance);
    QFETCH(QString, source);

    // Fresh directories for each row keep one row's files out of the next. HOME and
    // CUPS_SERVERROOT are pointed at them, so the machine's real settings are never read.
    QTemporaryDir home, serverRoot;
    const QString user = home.filePath(QStringLiteral(".cups/lpoptions"));
    const QString system = serverRoot.filePath(QStringLiteral("lpoptions"));
    const auto write = [](const QString& path, const QByteArray& content) {
        // Null, unlike empty, stands for a file that is not there at all.
        if (content.isNull())
            return;
        // The temporary home starts empty, so .cups has to be made before lpoptions can be written
        // into it.
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
    };
    write(user, userFile);
    write(system, systemFile);
    qputenv("HOME", QFile::encodeName(home.path()));
    qputenv("CUPS_SERVERROOT", QFile::encodeName(serverRoot.path()));
    // The variable is unset rather than set to empty, so a value left by an earlier row or the
    // shell cannot count.
    lpdest.isEmpty() ? qunsetenv("LPDEST") : qputenv("LPDEST", lpdest.toLocal8Bit());
    printer.isEmpty() ? qunsetenv("PRINTER") : qputenv("PRINTER", printer.toLocal8Bit());

    const tarnovel::NamedDefaultPrinter named = tarnovel::namedDefaultPrinter();
    QCOMPARE(named.name, name);
    QCOMPARE(named.instance, instance);
    // The row's "user" and "system" tags become the two file paths. LPDEST and PRINTER are
    // compared as written.
    const QString expectedSource = source == QLatin1String("user")     ? user
                                   : source == QLatin1String("system") ? system
                                                                       : source;
    QCOMPARE(named.source, expectedSource);
    // fromVariable must be true for exactly the two environment sources.
    QCOMPARE(named.fromVariable, source == QLatin1String("LPDEST") || source == QLatin1String("PRINTER"));
}

QTEST_GUILESS_MAIN(TestPrinterSettings)
#include "test_printer_settings.moc"
