#pragma once

#include "shell/screen.h"
#include "tanks/logmodel.h"

class QTreeView;

namespace tarnovel {

// The treatment log (form "log"): per tank, each started treatment's date,
// disease, drug, product, amount and how many steps are done; under it its
// steps, each ticked done with its time. Exported as CSV; an entry is
// deleted only after a question.
class LogScreen : public Screen {
    Q_OBJECT
public:
    LogScreen();

    static const ScreenSpec& screenSpec();

    // Writes the log as CSV to path, whole or not at all; false (the user
    // told) when it could not be written.
    bool exportCsv(const QString& path);

public slots:
    void exportCsvAsked();
    void deleteEntry();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void reload();

    LogModel* model_ = nullptr;
    QTreeView* tree_ = nullptr;
    bool loaded_ = false;
};

} // namespace tarnovel
