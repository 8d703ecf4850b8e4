/*
 * Adds two items to the window's treatment menu, each opening its form beside the window; a menu
 * that already holds mnuTanks gets nothing, so repeated calls add the items once.
 */
#include "tanks/treatmentmenu.h"

#include "shell/navigation.h"
#include "shell/treatmentmenu.h"
#include "tanks/storagemessages.h"
#include "text/texts.h"

#include <QAction>
#include <QMainWindow>
#include <QMenu>

namespace tarnovel {

void offerTanksAndLog(QMainWindow* window) {
    QMenu* menu = treatmentMenu(window);
    if (menu->findChild<QAction*>(QStringLiteral("mnuTanks")))
        return;
    auto text = [](const char* key) { return withoutJoiners(tankTexts().value(QString::fromLatin1(key))); };
    auto add = [&](const char* name, const char* form) {
        QAction* a = menu->addAction(text(name), window,
                                     [form] { navigation::openBeside(QString::fromLatin1(form)); });
        // This object name is what the check above finds on a later call.
        a->setObjectName(QString::fromLatin1(name));
    };
    add("mnuTanks", "tanks");
    add("mnuLog", "log");
}

} // namespace tarnovel
