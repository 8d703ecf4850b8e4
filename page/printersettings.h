#pragma once

#include <QString>

namespace tarnovel {

// The default printer the user's own settings name, read the way CUPS reads
// them: LPDEST, then PRINTER (but not the placeholder "lp"), then the Default
// line of ~/.cups/lpoptions, then of the system's lpoptions.
struct NamedDefaultPrinter {
    QString name;     // printer, without the instance; empty when none is named
    QString instance; // after a slash in the setting, or empty
    QString source;   // where it is named: "LPDEST", "PRINTER" or the file's path
    bool fromVariable = false;
};

NamedDefaultPrinter namedDefaultPrinter();

} // namespace tarnovel
