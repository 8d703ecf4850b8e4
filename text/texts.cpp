#include "text/texts.h"

#include <QFile>
#include <algorithm>

namespace tarnovel {

namespace {

struct Setting {
    QStringList units;                            // words that follow a number
    QList<std::pair<QString, QString>> compounds; // as written, as shown
};

// unbreakable.txt: [Units] one word a line; [Compounds] one word a line with
// '|' where it must not break.
const Setting& setting() {
    static const Setting s = [] {
        Setting out;
        QFile file(QStringLiteral(":/texts/unbreakable.txt"));
        if (!file.open(QIODevice::ReadOnly))
            return out;
        const QHash<QString, QString> table = TextTable::parse(QString::fromUtf8(file.readAll()));
        const QString join = QString::fromUtf16(joiner);
        for (const QString& line : table.value(QStringLiteral("Units")).split(QLatin1Char('\n')))
            if (!line.trimmed().isEmpty())
                out.units << line.trimmed();
        for (const QString& line : table.value(QStringLiteral("Compounds")).split(QLatin1Char('\n'))) {
            const QString word = line.trimmed();
            if (word.contains(QLatin1Char('|')))
                out.compounds.append(
                    {QString(word).remove(QLatin1Char('|')), QString(word).replace(QLatin1Char('|'), join)});
        }
        // Longest first, so a compound inside a longer one does not split it.
        std::sort(out.units.begin(), out.units.end(),
                  [](const QString& a, const QString& b) { return a.size() > b.size(); });
        std::sort(out.compounds.begin(), out.compounds.end(),
                  [](const auto& a, const auto& b) { return a.first.size() > b.first.size(); });
        return out;
    }();
    return s;
}

constexpr char16_t noBreakSpace = u'\u00A0', repeatMark = u'\u0E46';

bool isDigit(QChar c) {
    return c >= u'0' && c <= u'9';
}

// The files are compiled in and never change, and screens reopen often:
// each file is parsed once.
QHash<QString, QString> load(const QString& path) {
    static QHash<QString, QHash<QString, QString>> parsed;
    if (auto it = parsed.constFind(path); it != parsed.constEnd())
        return *it;
    QFile file(path);
    QHash<QString, QString> table;
    if (file.open(QIODevice::ReadOnly))
        table = TextTable::parse(QString::fromUtf8(file.readAll()));
    for (QString& value : table)
        value = setForReading(value);
    parsed.insert(path, table);
    return table;
}

const QHash<QString, QString>& common() {
    static const QHash<QString, QString> table = load(QStringLiteral(":/texts/common.txt"));
    return table;
}

// The key of a line "[Key]", where Key is ASCII letters, digits and '_';
// empty for any other line. Checked by hand: a regular expression cost more
// than the rest of reading the home menu's texts at start.
QStringView headerKey(QStringView line) {
    if (line.size() < 3 || line.front() != u'[' || line.back() != u']')
        return {};
    const QStringView key = line.sliced(1, line.size() - 2);
    for (QChar c : key)
        if (c.unicode() > 127 || !(c.isLetterOrNumber() || c == u'_'))
            return {};
    return key;
}

} // namespace

QHash<QString, QString> TextTable::parse(const QString& content) {
    QHash<QString, QString> table;
    QString key;
    QStringList lines;
    auto flush = [&] {
        while (!lines.isEmpty() && lines.last().trimmed().isEmpty())
            lines.removeLast();
        if (!key.isEmpty())
            table.insert(key, lines.join(QLatin1Char('\n')));
        lines.clear();
    };
    QString text = content;
    text.remove(QLatin1Char('\r'));
    for (const QString& line : text.split(QLatin1Char('\n'))) {
        if (const QStringView header = headerKey(line); !header.isEmpty()) {
            flush();
            key = header.toString();
        } else if (!key.isEmpty()) {
            lines << line;
        }
    }
    flush();
    return table;
}

QString setForReading(const QString& text) {
    const Setting& s = setting();
    QString out;
    out.reserve(text.size() + 8);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == u' ' && !out.isEmpty()) {
            qsizetype end = i;
            while (end < text.size() && text[end] == u' ')
                ++end;
            const QStringView rest = QStringView(text).sliced(end);
            const bool unitFollows =
                isDigit(out.back()) && std::any_of(s.units.begin(), s.units.end(),
                                                   [&](const QString& u) { return rest.startsWith(u); });
            if (unitFollows || (end < text.size() && text[end] == repeatMark)) {
                out += QChar(noBreakSpace);
                i = end - 1;
                continue;
            }
        }
        // A repeat mark written against its word gets the one space every
        // other has.
        if (c == repeatMark && !out.isEmpty() && !out.back().isSpace())
            out += QChar(noBreakSpace);
        out += c;
    }
    for (const auto& [written, shown] : s.compounds)
        out.replace(written, shown);
    return out;
}

QString joinersRemoved(const QString& text) {
    QString out = text;
    for (char16_t c : std::u16string_view(joiner))
        out.remove(QChar(c));
    return out;
}

QString withoutJoiners(const QString& text) {
    return joinersRemoved(text).replace(QChar(noBreakSpace), QLatin1Char(' '));
}

TextTable TextTable::forScreen(const QString& form) {
    TextTable t;
    t.own_ = load(QStringLiteral(":/texts/%1.txt").arg(form));
    return t;
}

bool TextTable::contains(const QString& key) const {
    return own_.contains(key) || common().contains(key);
}

QString TextTable::value(const QString& key) const {
    if (auto it = own_.constFind(key); it != own_.constEnd())
        return *it;
    return common().value(key);
}

} // namespace tarnovel
