#pragma once

class QString;
class QWidget;

namespace tarnovel {

// Prints what (everything it shows, as it stands) on the default printer as
// one page, drawn for the printer and scaled to fit inside the margins. When printing is not
// possible the user is told and nothing else changes. Returns true when the
// job was handed to the printing system; printer then names where it went.
bool printWidget(QWidget* what, QWidget* messageParent, QString* printer = nullptr);

} // namespace tarnovel
