#pragma once

#include <QSettings>

namespace tarnovel {

// The program's own settings, in Tarnovel/Tarnovel.conf of the user's
// configuration folder. The program once named no organisation, so Qt kept
// them under "Unknown Organization"; what was kept there is carried over
// the first time, and the old file is left where it is.
class ProgramSettings : public QSettings {
public:
    ProgramSettings();
};

} // namespace tarnovel
