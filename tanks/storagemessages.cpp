/*
 * Turns store outcomes into message boxes for the tanks windows, and checks a new tank name
 * against the saved tanks. Every text comes from a single table for the "tanks" screen, which is
 * built on first use. reportStorage may show two boxes: one about a file moved aside, then one for
 * the problem. It returns true only for Problem::None.
 */
#include "tanks/storagemessages.h"

#include "text/texts.h"

#include <QDir>
#include <QMessageBox>

#include <algorithm>
#include <vector>

namespace tarnovel {

// A local static, so the table is built once on the first call and shared by every later caller.
const TextTable& tankTexts() {
    static const TextTable table = TextTable::forScreen(QStringLiteral("tanks"));
    return table;
}

namespace {

QString text(const char* key) {
    return tankTexts().value(QString::fromLatin1(key));
}

void show(QWidget* parent, QMessageBox::Icon icon, const char* name, const QString& message) {
    QMessageBox box(icon, text("tanks_title"), message, QMessageBox::Ok, parent);
    box.setObjectName(QString::fromLatin1(name));
    box.exec();
}

} // namespace

bool reportStorage(QWidget* parent, const storage::Outcome& o) {
    using storage::Problem;
    // This is checked before the problem, so a moved-aside file is reported even when the outcome
    // is None and the function returns true.
    if (!o.movedAside.isEmpty())
        show(parent, QMessageBox::Warning, "storageMovedAside",
             text("storageMovedAside").arg(QDir::toNativeSeparators(o.movedAside)));
    // The store path is read on each call and shown with the platform's separators.
    const QString path = QDir::toNativeSeparators(storage::Store::user().path());
    switch (o.problem) {
    case Problem::None:
        return true;
    case Problem::ReadOnly:
        show(parent, QMessageBox::Warning, "storageReadOnly", text("storageReadOnly").arg(path));
        break;
    case Problem::Full:
        show(parent, QMessageBox::Warning, "storageFull", text("storageFull").arg(path));
        break;
    case Problem::Busy:
        show(parent, QMessageBox::Warning, "storageBusy", text("storageBusy"));
        break;
    case Problem::Newer:
        show(parent, QMessageBox::Warning, "storageNewer", text("storageNewer").arg(path));
        break;
    case Problem::Missing:
        show(parent, QMessageBox::Information, "storageMissing", text("storageMissing"));
        break;
    case Problem::Other:
        // Adds the store's own detail after a blank line.
        show(parent, QMessageBox::Warning, "storageOther",
             text("storageOther") + QStringLiteral("\n\n") + o.detail);
        break;
    }
    return false;
}

bool mayTakeName(QWidget* parent, const QString& name, qint64 self) {
    std::vector<storage::Tank> tanks;
    // Unread, the save that follows meets the same fault and tells it.
    if (!storage::Store::user().tanks(tanks).ok())
        return true;
    // A name counts as taken when another tank's name matches it after trimming both, ignoring
    // case. For example, " Reef " and "reef" match. The tank whose id equals self is skipped.
    const bool taken = std::any_of(tanks.begin(), tanks.end(), [&](const storage::Tank& t) {
        return t.id != self && t.name.trimmed().compare(name.trimmed(), Qt::CaseInsensitive) == 0;
    });
    if (!taken)
        return true;
    QMessageBox ask(QMessageBox::Question, text("tanks_title"), text("sameName").arg(name.trimmed()),
                    QMessageBox::Yes | QMessageBox::No, parent);
    ask.setObjectName(QStringLiteral("sameName"));
    ask.setDefaultButton(QMessageBox::No);
    ask.setEscapeButton(QMessageBox::No);
    return ask.exec() == QMessageBox::Yes;
}

} // namespace tarnovel
