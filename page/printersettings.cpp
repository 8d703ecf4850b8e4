/*
 * Finds which printer the user's settings name as default, without asking a print server:
 * environment variables first, then lpoptions files in order, stopping at the first that names
 * one. Each setting is split at its first slash into printer and instance.
 */
#include "page/printersettings.h"

#include <QDir>
#include <QFile>

namespace tarnovel {

namespace {

// A setting without a slash has no instance; "office/draft" gives name "office" and instance
// "draft".
void splitInstance(const QString& setting, NamedDefaultPrinter* named) {
    const qsizetype slash = setting.indexOf(QLatin1Char('/'));
    named->name = slash < 0 ? setting : setting.left(slash);
    named->instance = slash < 0 ? QString() : setting.mid(slash + 1);
}

// The last "Default name[/instance] options" line wins, as in CUPS.
QString defaultIn(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QString found;
    while (!file.atEnd()) {
        const QString line = QString::fromLocal8Bit(file.readLine()).trimmed();
        const QStringList words = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        // The keyword matches in any case; a line holding only "Default" and no name is skipped.
        if (words.size() >= 2 && words.first().compare(QLatin1String("Default"), Qt::CaseInsensitive) == 0)
            found = words.at(1);
    }
    return found;
}

} // namespace

NamedDefaultPrinter namedDefaultPrinter() {
    NamedDefaultPrinter named;
    for (const char* variable : {"LPDEST", "PRINTER"}) {
        const QString value = qEnvironmentVariable(variable);
        if (value.isEmpty() || (qstrcmp(variable, "PRINTER") == 0 && value == QLatin1String("lp")))
            continue;
        splitInstance(value, &named);
        named.source = QString::fromLatin1(variable);
        named.fromVariable = true;
        return named;
    }
    // CUPS_SERVERROOT moves the system file; /etc/cups is used only when it is unset.
    const QString serverRoot = qEnvironmentVariable("CUPS_SERVERROOT", QStringLiteral("/etc/cups"));
    const QString files[] = {QDir::homePath() + QStringLiteral("/.cups/lpoptions"),
                             serverRoot + QStringLiteral("/lpoptions")};
    for (const QString& path : files) {
        if (const QString setting = defaultIn(path); !setting.isEmpty()) {
            splitInstance(setting, &named);
            named.source = path;
            return named;
        }
    }
    // When no source names a printer, every field stays empty and fromVariable stays false.
    return named;
}

} // namespace tarnovel
