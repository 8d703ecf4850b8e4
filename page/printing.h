#pragma once

#include <QPageSize>
#include <QStringList>

class QWidget;

namespace tarnovel {

// What became of a print. fault is the message key of what went wrong, or
// nullptr once the job was handed to the printing system; more, when given,
// says more about it with args in place of %1, %2, ...; held is set when the
// job waits in a stopped queue.
struct PrintOutcome {
    const char* fault = nullptr;
    const char* more = nullptr;
    QStringList args = {};
    bool held = false;
    QString printer = {}; // the queue the page was handed to
};

// Prints what (everything it shows, as it stands) on the default printer as
// one page, drawn for the printer and scaled to fit inside the margins. When
// printing is not possible nothing changes; the caller tells the user.
PrintOutcome printWidget(QWidget* what);

// The paper a print goes on: the default printer's own, as the user's
// printer options or the queue set it; the locale's when no printer says.
QPageSize printPaper();

} // namespace tarnovel
