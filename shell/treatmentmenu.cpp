/*
 * Finds or creates the window's single treatment menu by object name, so every screen's calls
 * share one menu. A new menu takes its title from the common texts and goes second in the bar.
 */
#include "shell/treatmentmenu.h"

#include "text/texts.h"

#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

namespace tarnovel {

QMenu* treatmentMenu(QMainWindow* window) {
    const QString name = QStringLiteral("mnuTreatment");
    if (auto* existing = window->menuBar()->findChild<QMenu*>(name))
        return existing;
    // Static, so the common texts are looked up once per process.
    static const TextTable common = TextTable::forScreen(QStringLiteral("common"));
    auto* menu = new QMenu(withoutJoiners(common.value(name)), window->menuBar());
    menu->setObjectName(name);
    // After File, before Help where a screen has one.
    const QList<QAction*> actions = window->menuBar()->actions();
    // With one action or none, the null pointer appends the menu at the end.
    window->menuBar()->insertMenu(actions.size() > 1 ? actions.at(1) : nullptr, menu);
    return menu;
}

} // namespace tarnovel
