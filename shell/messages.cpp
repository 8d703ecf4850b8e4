/*
 * Puts up the program's message boxes. Their texts come from the "messages" text table, which is
 * read on first use and kept for the program's life. Every box is modal (exec) and carries an
 * object name, which is the key for the shared boxes.
 */
#include "shell/messages.h"

#include "page/printing.h"
#include "text/texts.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QMessageBox>

namespace tarnovel {

namespace {

const TextTable& messages() {
    static const TextTable table = TextTable::forScreen(QStringLiteral("messages"));
    return table;
}

QString message(const char* key) {
    return messages().value(QString::fromLatin1(key));
}

void inform(QWidget* parent, QMessageBox::Icon icon, const char* name, const QString& title,
            const QString& text) {
    QMessageBox box(icon, title, text, QMessageBox::Ok, parent);
    box.setObjectName(QString::fromLatin1(name));
    box.exec();
}

// A box whose title and text are the entries "key_title" and "key".
void inform(QWidget* parent, QMessageBox::Icon icon, const char* key) {
    // For the key "outOfRange", the title is the entry "outOfRange_title", the text is the entry
    // "outOfRange", and the box's object name is "outOfRange".
    inform(parent, icon, key, messages().value(QString::fromLatin1(key) + QStringLiteral("_title")),
           message(key));
}

} // namespace

bool askRetryAfterInputError(QWidget* parent, const QList<QWidget*>& failed) {
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Your Information Error"),
                    QStringLiteral("Some information is incorrect, Please check it again"),
                    QMessageBox::Retry | QMessageBox::Cancel, parent);
    box.setObjectName(QStringLiteral("inputError"));
    box.setDefaultButton(QMessageBox::Retry);
    // The close box counts as the escape button too.
    box.setEscapeButton(QMessageBox::Retry);
    // Cancel does more than its caption says: a screen reader tells so.
    box.button(QMessageBox::Cancel)->setAccessibleDescription(message("cancelEnds"));
    QStringList names;
    for (const QWidget* w : failed)
        names << w->accessibleName();
    // Fields without an accessible name are dropped; if none is left, the box gets no description
    // at all.
    names.removeAll(QString());
    if (!names.isEmpty())
        box.setAccessibleDescription(message("inputErrorFields").arg(names.join(QStringLiteral(", "))));
    // Anything but Retry, which in practice is Cancel, returns false and leaves focus where it
    // was.
    if (box.exec() != QMessageBox::Retry)
        return false;
    if (!failed.isEmpty()) {
        // Selecting the whole field lets the next keystroke replace the wrong entry.
        failed.first()->setFocus(Qt::OtherFocusReason);
        if (auto* field = qobject_cast<QLineEdit*>(failed.first()))
            field->selectAll();
    }
    return true;
}

void reportOutOfRange(QWidget* parent) {
    inform(parent, QMessageBox::Warning, "outOfRange");
}

void reportNoDrugChosen(QWidget* parent) {
    inform(parent, QMessageBox::Information, "noDrug");
}

void reportPrintFailure(QWidget* parent, const char* detailKey, const char* moreKey,
                        const QStringList& args) {
    // Each entry is its Thai, a blank line, then its English.
    QStringList thai, english;
    // Entries come in this order. A null detail or more key is skipped, so a bare failure shows
    // only printFailed.
    for (const char* key : {"printFailed", detailKey, moreKey}) {
        if (!key)
            continue;
        QString text = message(key);
        // This is a pointer comparison: only the more entry gets the args, with arg 0 replacing
        // "%1", arg 1 replacing "%2" and so on.
        if (key == moreKey)
            for (qsizetype i = 0; i < args.size(); ++i)
                text.replace(QStringLiteral("%%1").arg(i + 1), args.at(i));
        // An entry without a blank line counts as all Thai and adds nothing to the English half.
        const qsizetype split = text.indexOf(QStringLiteral("\n\n"));
        thai << (split < 0 ? text : text.left(split));
        if (split >= 0)
            english << text.mid(split + 2).trimmed();
    }
    // With two entries, the text reads Thai1, Thai2, a blank line, English1, English2.
    inform(parent, QMessageBox::Warning, "printFailed", message("printFailed_title"),
           thai.join(QLatin1Char('\n')) + QStringLiteral("\n\n") + english.join(QLatin1Char('\n')));
}

void reportPrintHeld(QWidget* parent) {
    // A held job borrows the print failure title.
    inform(parent, QMessageBox::Information, "printHeld", message("printFailed_title"), message("printHeld"));
}

void reportPrinted(QWidget* parent, const PrintOutcome& outcome) {
    // A fault wins over held; an outcome with neither shows no box.
    if (outcome.fault)
        reportPrintFailure(parent, outcome.fault, outcome.more, outcome.args);
    else if (outcome.held)
        reportPrintHeld(parent);
}

} // namespace tarnovel
