#include "messages.h"

#include "navigation.h"
#include "texts.h"

#include <QMessageBox>

namespace tarnovel {

namespace {

const TextTable& messages() {
    static const TextTable table = TextTable::forScreen(QStringLiteral("messages"));
    return table;
}

void inform(QWidget* parent, QMessageBox::Icon icon, const char* key) {
    const QString k = QString::fromLatin1(key);
    QMessageBox box(icon, messages().value(k + QStringLiteral("_title")), messages().value(k),
                    QMessageBox::Ok, parent);
    box.setObjectName(k);
    box.exec();
}

} // namespace

bool askRetryAfterInputError(QWidget* parent) {
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Your Information Error"),
                    QStringLiteral("Some information is incorrect, Please check it again"),
                    QMessageBox::Retry | QMessageBox::Cancel, parent);
    box.setObjectName(QStringLiteral("inputError"));
    box.setDefaultButton(QMessageBox::Retry);
    box.setEscapeButton(QMessageBox::Cancel);
    if (box.exec() == QMessageBox::Retry)
        return true;
    navigation::endProgram();
    return false;
}

void reportOutOfRange(QWidget* parent) {
    inform(parent, QMessageBox::Warning, "outOfRange");
}

void reportNoDrugChosen(QWidget* parent) {
    inform(parent, QMessageBox::Information, "noDrug");
}

void reportPrintFailure(QWidget* parent, const char* detailKey) {
    const QString k = QString::fromLatin1(detailKey);
    QMessageBox box(QMessageBox::Warning, messages().value(QStringLiteral("printFailed_title")),
                    messages().value(QStringLiteral("printFailed")) + QStringLiteral("\n\n") +
                        messages().value(k),
                    QMessageBox::Ok, parent);
    box.setObjectName(QStringLiteral("printFailed"));
    box.exec();
}

void reportPrintHeld(QWidget* parent) {
    QMessageBox box(QMessageBox::Information, messages().value(QStringLiteral("printFailed_title")),
                    messages().value(QStringLiteral("printHeld")), QMessageBox::Ok, parent);
    box.setObjectName(QStringLiteral("printHeld"));
    box.exec();
}

} // namespace tarnovel
