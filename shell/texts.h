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

} // namespace tarnovel
