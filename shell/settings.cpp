/*
 * Opens the program's native per-user settings under its own organisation and application name.
 * When that store is still empty, every key is copied over from the store Qt used for an unnamed
 * organisation.
 */
#include "shell/settings.h"

namespace tarnovel {

namespace {
const QString organisation = QStringLiteral("Tarnovel");
const QString application = QStringLiteral("Tarnovel");
// What Qt puts in place of an organisation nobody named.
const QString unnamed = QStringLiteral("Unknown Organization");
} // namespace

ProgramSettings::ProgramSettings()
    : QSettings(QSettings::NativeFormat, QSettings::UserScope, organisation, application) {
    // Any key already present means the copy ran before or the user saved settings here, so
    // nothing is carried over twice.
    if (!allKeys().isEmpty())
        return;
    const QSettings before(QSettings::NativeFormat, QSettings::UserScope, unnamed, application);
    const QStringList keys = before.allKeys();
    for (const QString& key : keys)
        setValue(key, before.value(key));
    // Writes the copied keys at once; with nothing copied the new store stays unwritten.
    if (!keys.isEmpty())
        sync();
}

} // namespace tarnovel
