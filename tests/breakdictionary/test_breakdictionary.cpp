#include "text/breakdictionary.h"
#include "text/texts.h"

#include <QDir>
#include <QTextBoundaryFinder>
#include <QtTest>
#include <cstdlib>
#include <memory>
#include <thai/thbrk.h>
#include <vector>

namespace {

struct BrkDeleter {
    void operator()(ThBrk* brk) const { th_brk_delete(brk); }
};
using Brk = std::unique_ptr<ThBrk, BrkDeleter>;

// The text as Qt hands it to libthai: TIS-620, anything without a TIS-620
// code as 0xFF, which libthai takes for a non-Thai character.
QByteArray toTis620(const QString& text) {
    QByteArray tis;
    for (QChar c : text) {
        const char16_t u = c.unicode();
        tis += u <= 0xa0 ? char(u) : (u >= 0x0e01 && u <= 0x0e5b) ? char(u - 0x0e00 + 0xa0) : char(0xff);
    }
    return tis;
}

std::vector<int> breaks(ThBrk* brk, const QString& text) {
    const QByteArray tis = toTis620(text);
    std::vector<int> at(size_t(tis.size()) + 1);
    const int n =
        th_brk_find_breaks(brk, reinterpret_cast<const thchar_t*>(tis.constData()), at.data(), at.size());
    at.resize(size_t(std::max(n, 0)));
    return at;
}

QString shown(const std::vector<int>& at, const QString& text) {
    QString s = text;
    // From the end, so earlier places stay where they were.
    for (size_t i = at.size(); i-- > 0;)
        s.insert(at[i], QLatin1Char('|'));
    return s;
}

// Thai that no screen shows: office and computer words.
const QString foreign = QStringLiteral("คอมพิวเตอร์โน้ตบุ๊กเครื่องนี้ราคาแพงมากสำหรับนักศึกษามหาวิทยาลัย");

} // namespace

class BreakDictionary : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        own_.reset(th_brk_new(OWN_DICTIONARY));
        system_.reset(th_brk_new(SYSTEM_DICTIONARY));
        QVERIFY2(own_, OWN_DICTIONARY);
        QVERIFY2(system_, SYSTEM_DICTIONARY);
    }

    // Every text file compiled into the program, whoever added it and
    // however it was generated: a text the dictionary was not rebuilt for
    // fails here.
    void sameBreaksForEveryText_data() {
        QTest::addColumn<QString>("form");
        const QStringList files = QDir(QStringLiteral(":/texts")).entryList({QStringLiteral("*.txt")});
        QVERIFY(files.size() > 40);
        for (const QString& file : files)
            QTest::newRow(qPrintable(file)) << file.chopped(4);
    }
    void sameBreaksForEveryText() {
        QFETCH(QString, form);
        QFile file(QStringLiteral(":/texts/%1.txt").arg(form));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const auto keys = tarnovel::TextTable::parse(QString::fromUtf8(file.readAll())).keys();
        // As the screens get them, with whatever is done to texts on loading.
        const tarnovel::TextTable texts = tarnovel::TextTable::forScreen(form);
        for (const QString& key : keys) {
            const QString text = texts.value(key);
            const std::vector<int> ours = breaks(own_.get(), text), full = breaks(system_.get(), text);
            if (ours != full)
                QFAIL(qPrintable(QStringLiteral("[%1]\nours: %2\nfull: %3")
                                     .arg(key, shown(ours, text), shown(full, text))));
        }
    }

    // Joiners and no-break spaces put into a text must not hide a word from
    // the generator, nor change where the remaining breaks fall.
    void toleratesInvisibleCharacters_data() {
        QTest::addColumn<QString>("text");
        QTest::newRow("word joiners") << QStringLiteral("โรคที่เกิด\u2060จากพยาธิ\u2060และปรสิตภายนอก");
        QTest::newRow("no-break spaces") << QStringLiteral("ครีบเปื่อย\u00a0หางเปื่อย ตกเลือดตามซอกเกล็ด");
    }
    void toleratesInvisibleCharacters() {
        QFETCH(QString, text);
        QCOMPARE(breaks(own_.get(), text), breaks(system_.get(), text));
    }

    // The comparison has teeth: Thai that no screen shows breaks otherwise.
    void foreignWordsBreakOtherwise() {
        QVERIFY(breaks(own_.get(), foreign) != breaks(system_.get(), foreign));
    }

    // Qt's own line breaking takes the dictionary the variable names; this
    // process has laid out no Thai yet, so the first use still reads it.
    void programUsesItsOwnDictionary() {
        qunsetenv("LIBTHAI_DICTDIR");
        const char* chosen = tarnovel::useOwnBreakDictionary();
        QVERIFY(chosen);
        QCOMPARE(QString::fromLocal8Bit(chosen) + QStringLiteral("/thbrk.tri"),
                 QString::fromLocal8Bit(OWN_DICTIONARY));
        QCOMPARE(qgetenv("LIBTHAI_DICTDIR"), QByteArray(chosen));
        std::vector<int> qtBreaks;
        QTextBoundaryFinder finder(QTextBoundaryFinder::Line, foreign);
        for (qsizetype at = finder.toNextBoundary(); at > 0 && at < foreign.size();
             at = finder.toNextBoundary())
            qtBreaks.push_back(int(at));
        QCOMPARE(qtBreaks, breaks(own_.get(), foreign));
    }

    void keepsAVariableAlreadySet() {
        qputenv("LIBTHAI_DICTDIR", "/somewhere/else");
        QCOMPARE(tarnovel::useOwnBreakDictionary(), nullptr);
        QCOMPARE(qgetenv("LIBTHAI_DICTDIR"), QByteArray("/somewhere/else"));
    }

private:
    Brk own_, system_;
};

QTEST_MAIN(BreakDictionary)
#include "test_breakdictionary.moc"
