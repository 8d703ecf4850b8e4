// Builds the program's own Thai line-break dictionary: the words of libthai's
// dictionary that occur somewhere in a text the program shows. libthai's
// maximal matching only ever looks up stretches of the text being broken, so
// for our texts this small dictionary breaks exactly as the full one does,
// and it loads in a fraction of the time.
//
//   tarnovel-breakdict --trietool PATH --system DIR --out DIR [--scan FILE]...
//
// The texts are read as the screens get them (through TextTable); --scan adds
// the Thai of other files, such as sources holding message texts. The result
// is DIR/thbrk.tri, replaced only once it is complete.
#include "text/texts.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>
#include <set>
#include <string_view>
#include <unordered_set>
#include <vector>

namespace {

[[noreturn]] void fail(const QString& why) {
    std::fprintf(stderr, "tarnovel-breakdict: %s\n", qPrintable(why));
    std::exit(1);
}

QString quoted(const QString& s) {
    QString q = s;
    q.replace(QLatin1Char('\''), QLatin1String("'\\''"));
    return QLatin1Char('\'') + q + QLatin1Char('\'');
}

QByteArray run(const QString& command) {
    std::FILE* pipe = popen(command.toLocal8Bit().constData(), "r");
    if (!pipe)
        fail(QStringLiteral("cannot run %1").arg(command));
    QByteArray out;
    char buf[65536];
    for (size_t n; (n = std::fread(buf, 1, sizeof buf, pipe)) > 0;)
        out.append(buf, qsizetype(n));
    if (pclose(pipe) != 0)
        fail(QStringLiteral("failed: %1").arg(command));
    return out;
}

// Every text of every screen, as the screens show it.
QStringList shownTexts() {
    QStringList texts;
    const QStringList files = QDir(QStringLiteral(":/texts")).entryList({QStringLiteral("*.txt")});
    if (files.isEmpty())
        fail(QStringLiteral("no texts compiled in"));
    for (const QString& name : files) {
        QFile file(QStringLiteral(":/texts/") + name);
        if (!file.open(QIODevice::ReadOnly))
            fail(QStringLiteral("cannot read %1").arg(file.fileName()));
        const auto keys = tarnovel::TextTable::parse(QString::fromUtf8(file.readAll())).keys();
        const tarnovel::TextTable table = tarnovel::TextTable::forScreen(name.chopped(4));
        for (const QString& key : keys)
            texts << table.value(key);
    }
    return texts;
}

// Invisible joiners and no-break spaces may be put into a text when it is
// loaded; a word is also looked for as if they were not there.
QStringList variants(const QString& text) {
    QString bare;
    for (QChar c : text)
        if (c.category() != QChar::Other_Format && c != QChar::Nbsp)
            bare += c;
    QString spaced = text;
    spaced.replace(QChar::Nbsp, QLatin1Char(' '));
    return bare == text ? QStringList{text} : QStringList{text, bare, spaced};
}

} // namespace

int main(int argc, char** argv) {
    QString trietool, systemDir, outDir;
    QStringList scanned;
    for (int i = 1; i + 1 < argc; i += 2) {
        const QByteArray option = argv[i];
        const QString value = QString::fromLocal8Bit(argv[i + 1]);
        if (option == "--trietool")
            trietool = value;
        else if (option == "--system")
            systemDir = value;
        else if (option == "--out")
            outDir = value;
        else if (option == "--scan")
            scanned << value;
        else
            fail(QStringLiteral("unknown option %1").arg(QString::fromLocal8Bit(option)));
    }
    if (trietool.isEmpty() || systemDir.isEmpty() || outDir.isEmpty())
        fail(QStringLiteral("usage: --trietool PATH --system DIR --out DIR [--scan FILE]..."));

    // "word<TAB>data" per line.
    const QByteArray listing =
        run(QStringLiteral("%1 -p %2 thbrk list").arg(quoted(trietool), quoted(systemDir)));
    std::vector<std::u16string> words;
    size_t longest = 0;
    for (const QByteArray& line : listing.split('\n')) {
        const QString word = QString::fromUtf8(line.left(line.indexOf('\t'))).trimmed();
        if (word.isEmpty())
            continue;
        words.emplace_back(reinterpret_cast<const char16_t*>(word.utf16()), size_t(word.size()));
        longest = std::max(longest, words.back().size());
    }
    if (words.size() < 1000)
        fail(QStringLiteral("the system dictionary lists only %1 words").arg(words.size()));
    const std::unordered_set<std::u16string_view> known(words.begin(), words.end());

    QStringList texts = shownTexts();
    for (const QString& path : scanned) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            fail(QStringLiteral("cannot read %1").arg(path));
        texts << QString::fromUtf8(file.readAll());
    }

    std::set<std::u16string_view> found;
    for (const QString& text : texts)
        for (const QString& v : variants(text)) {
            const std::u16string_view s(reinterpret_cast<const char16_t*>(v.utf16()), size_t(v.size()));
            for (size_t at = 0; at < s.size(); ++at)
                for (size_t n = 1; n <= longest && at + n <= s.size(); ++n)
                    if (const auto it = known.find(s.substr(at, n)); it != known.end())
                        found.insert(*it);
        }

    QTemporaryDir work(outDir + QStringLiteral("/.thbrk-XXXXXX"));
    if (!work.isValid())
        fail(QStringLiteral("cannot make a folder in %1").arg(outDir));
    // The alphabet: every character of the chosen words, in runs.
    std::set<char16_t> letters;
    QByteArray list;
    for (const std::u16string_view w : found) {
        letters.insert(w.begin(), w.end());
        list += QString::fromUtf16(w.data(), qsizetype(w.size())).toUtf8() + '\n';
    }
    QByteArray alphabet;
    for (auto it = letters.begin(); it != letters.end();) {
        const char16_t first = *it;
        char16_t last = first;
        while (++it != letters.end() && *it == last + 1)
            last = *it;
        alphabet += QByteArray("[0x%1,0x%2]\n")
                        .replace("%1", QByteArray::number(first, 16).rightJustified(4, '0'))
                        .replace("%2", QByteArray::number(last, 16).rightJustified(4, '0'));
    }
    auto write = [](const QString& path, const QByteArray& bytes) {
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size() || !f.flush())
            fail(QStringLiteral("cannot write %1").arg(path));
    };
    write(work.filePath(QStringLiteral("thbrk.abm")), alphabet);
    write(work.filePath(QStringLiteral("words.txt")), list);
    run(QStringLiteral("%1 -p %2 thbrk add-list -e UTF-8 %3")
            .arg(quoted(trietool), quoted(work.path()), quoted(work.filePath(QStringLiteral("words.txt")))));

    // The word list stays beside the dictionary for anyone who wants to see it.
    const QString tri = outDir + QStringLiteral("/thbrk.tri");
    QFile::remove(outDir + QStringLiteral("/thbrk-words.txt"));
    QFile::copy(work.filePath(QStringLiteral("words.txt")), outDir + QStringLiteral("/thbrk-words.txt"));
    if (std::rename(QFile::encodeName(work.filePath(QStringLiteral("thbrk.tri"))).constData(),
                    QFile::encodeName(tri).constData()) != 0)
        fail(QStringLiteral("cannot write %1").arg(tri));
    std::printf("%zu of %zu words\n", found.size(), words.size());
    return 0;
}
