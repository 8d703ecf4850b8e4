#include "shell/navigation.h"

#include "shell/registry.h"
#include "shell/screen.h"

#include <QApplication>
#include <QScreen>

namespace tarnovel::navigation {

namespace {

Screen* showAt(const QString& form, const QWidget* standIn) {
    Screen* s = ScreenRegistry::instance().obtain(form);
    if (!s)
        return nullptr;
    if (standIn && !s->isVisible())
        s->move(standIn->pos());
    s->show();
    s->raise();
    s->activateWindow();
    return s;
}

} // namespace

Screen* start() {
    Screen* home = ScreenRegistry::instance().obtain(QString::fromLatin1(homeForm));
    if (!home)
        return nullptr;
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        home->adjustSize();
        QRect frame = home->frameGeometry();
        frame.moveCenter(screen->availableGeometry().center());
        home->move(frame.topLeft());
    }
    home->show();
    return home;
}

void openTopic(Screen* home, const QString& target) {
    Screen* s = showAt(target, home);
    if (s && home && s != home)
        home->close();
}

void back(Screen* from) {
    Screen* home = showAt(QString::fromLatin1(homeForm), from);
    if (home && from && from != home)
        from->close();
}

void openBeside(const QString& form) {
    showAt(form, nullptr);
}

void endProgram() {
    QApplication::closeAllWindows();
    QCoreApplication::exit(0);
}

} // namespace tarnovel::navigation
