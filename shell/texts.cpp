#include "shell/texts.h"

#include <QFile>

namespace tarnovel {

namespace {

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
