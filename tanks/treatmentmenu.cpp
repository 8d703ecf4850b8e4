#include "tanks/treatmentmenu.h"

#include "shell/navigation.h"
#include "shell/texts.h"
#include "tanks/storagemessages.h"

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

namespace tarnovel {

QMenu* treatmentMenu(QMainWindow* window) {
    QMenuBar* bar = window->menuBar();
    if (auto* menu = bar->findChild<QMenu*>(QStringLiteral("mnuTreatment")))
        return menu;
    auto text = [](const char* key) { return withoutJoiners(tankTexts().value(QString::fromLatin1(key))); };
    auto* menu = new QMenu(text("mnuTreatment"), bar);
    menu->setObjectName(QStringLiteral("mnuTreatment"));
    // After the File menu, before Help where there is one.
    const QList<QAction*> menus = bar->actions();
    bar->insertMenu(menus.value(1, nullptr), menu);
    auto add = [&](const char* name, const char* form) {
        QAction* a = menu->addAction(text(name), window,
                                     [form] { navigation::openBeside(QString::fromLatin1(form)); });
        a->setObjectName(QString::fromLatin1(name));
    };
    add("mnuTanks", "tanks");
    add("mnuLog", "log");
    return menu;
}

} // namespace tarnovel
