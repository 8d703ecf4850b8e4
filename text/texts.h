#pragma once

#include <QHash>
#include <QString>

namespace tarnovel {

// The texts of one screen, read from its UTF-8 file in the resources, with
// the texts common to many screens behind them. A file holds entries that
// start with a line "[Key]"; the value is every following line up to the next
// key, with trailing empty lines dropped and leading blanks kept.
class TextTable {
public:
    TextTable() = default;
    static TextTable forScreen(const QString& form);
    static QHash<QString, QString> parse(const QString& content);

    bool contains(const QString& key) const;
    // The value of key, or an empty string when no file holds it.
    QString value(const QString& key) const;

private:
    QHash<QString, QString> own_;
};

// A text as the screens show it: a number kept on the line of its unit and
// the repeat mark on the line of its word (a no-break space), and the words
// listed in unbreakable.txt kept whole (a joiner where the Thai breaker would
// cut them). Every value of a TextTable has been through this.
QString setForReading(const QString& text);

// The text without the joiners setForReading puts in and with plain spaces
// for its no-break spaces: what to search and compare.
QString withoutJoiners(const QString& text);
// The text without the joiners only: what to draw where the line breaks are
// already made.
QString joinersRemoved(const QString& text);

// What setForReading puts inside a listed word. Qt hands each Thai run to
// libthai, which overrides the word joiner's rule; the Mongolian vowel
// separator after it starts a run of another script, and Qt never breaks at
// the start of a Thai run. Both draw nothing.
inline constexpr char16_t joiner[] = u"\u2060\u180E";

} // namespace tarnovel
