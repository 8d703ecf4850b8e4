#pragma once

#include "core/plan.h"
#include "shell/screen.h"
#include "storage/store.h"

class QComboBox;
class QDateTimeEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QTableView;

namespace tarnovel {

class StepsModel;
class TreatmentScreen;

// The treatment plan (form "plan") for the drug of a treatment screen's last
// press: the amount of the keeper's own product, a stock solution where that
// amount cannot be measured well, the course as dated steps, and the steps
// as a calendar file. It changes no figure of the screen it came from.
class PlanWindow : public Screen {
    Q_OBJECT
public:
    // Nothing to plan without a press that wrote a drug's figures.
    static bool canPlan(const TreatmentScreen* from);
    explicit PlanWindow(const TreatmentScreen* from);

    const plan::Plan& currentPlan() const { return plan_; }
    Summary summary() const override;

    // The calendar text of the plan as it stands, stamped with the time given.
    std::string calendarText(const QDateTime& stamp) const;
    // The file name offered: "<Thai title> <date>.ics".
    QString calendarFileName() const;
    // Writes the calendar to path, asking before replacing a file; the file
    // appears whole or not at all. True when written.
    bool exportCalendar(const QString& path);

    // The page to stick on the tank, which Print and Save as PDF keep: the
    // title, the caution, product, amounts, stock and every step with a box
    // to tick. Rebuilt from the plan as it stands; owned by the window.
    QWidget* page();

    // How the outcome of a change to the keeper's file is told (the tanks'
    // messages, Thai then English); true when it succeeded. Set by the program.
    using StorageReport = bool (*)(QWidget* parent, const storage::Outcome& outcome);
    static void setStorageReport(StorageReport report);

    // The tank chosen in cboTank, if any.
    const storage::Tank* chosenTank() const;

public slots:
    // Stores the plan with its tank in the log, in one transaction.
    void startTreatment();
    void exportCalendarAsked();
    void printStockLabel();
    void printPage();
    void savePagePdf();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void remake();
    void fillForms();
    void remember() const;
    const product::Phrases& phrases() const;
    QString text(const char* key) const;
    QString fill(const char* key, const std::vector<std::pair<std::string_view, std::string>>& values) const;
    QString planId() const;
    void fitRows();
    void readTanks();
    void tankChosen();
    void showWarnings();
    bool report(const storage::Outcome& outcome);

    QString sourceTitle_;
    QString volumeText_;
    qint64 sourceTank_ = 0;
    std::vector<storage::Tank> tanks_;
    std::vector<storage::Treatment> tankLog_;
    QString caution_, pondCaution_;
    const Regimen* regimen_;
    std::vector<Number> figures_;
    std::optional<double> litres_;
    bool pond_;
    Substance substance_;
    const product::Phrases& phrases_ = phrases();
    plan::Plan plan_;

    QLabel* lblCaution_;
    QComboBox* cboProduct_;
    QLineEdit* txtStrength_;
    QLabel* lblStrengthUnit_;
    QComboBox* cboScale_;
    QComboBox* cboSyringe_;
    QList<QLabel*> lblAmount_;
    QLabel* lblStock_;
    QPushButton* cmdPrintLabel_;
    QLineEdit* txtBathVolume_;
    QWidget* bathRow_;
    QDateTimeEdit* dtStart_;
    QSpinBox* spnCount_;
    QLabel* lblCount_;
    QRadioButton* optReadingA_;
    QRadioButton* optReadingB_;
    QTableView* tblSteps_;
    StepsModel* steps_;
    QLabel* lblWarnings_;
    QPushButton* cmdExportIcs_;
    QComboBox* cboTank_;
    QPushButton* cmdStart_;
    QWidget* page_ = nullptr;
    int fittedWidth_ = 0; // the sentence column's width the rows were fitted to
};

} // namespace tarnovel
