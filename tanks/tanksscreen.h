#pragma once

#include "shell/screen.h"
#include "storage/store.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QTreeWidget;

namespace tarnovel {

// The keeper's tanks and ponds (form "tanks"): the list (tblTanks) and one
// tank's name, container kind, measurements as typed and optional
// conditions. Add, save changes (a rename too) and delete after a question.
class TanksScreen : public Screen {
    Q_OBJECT
public:
    TanksScreen();

    static const ScreenSpec& screenSpec();

public slots:
    void addTank();
    void saveTank();
    void deleteTank();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void reload(qint64 select);
    void showTank(int row);
    void showKind();
    // The tank as the fields say; false (and the user told) when it cannot be.
    bool readFields(storage::Tank& tank);
    qint64 chosenId() const;
    QString tankSize(const storage::Tank& t) const;
    QString tankConditions(const storage::Tank& t) const;

    QTreeWidget* table_ = nullptr;
    QComboBox* kind_ = nullptr;
    QCheckBox *scaleless_ = nullptr, *shrimp_ = nullptr, *plants_ = nullptr, *carbon_ = nullptr,
              *uv_ = nullptr;
    std::vector<storage::Tank> tanks_;
    bool loaded_ = false;
};

} // namespace tarnovel
