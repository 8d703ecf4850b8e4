#include "shell/navigation.h"

#include "shell/access.h"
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
        s->placeOnScreen(standIn->pos());
    s->show();
    s->raise();
    s->activateWindow();
    if (access::lastInputWasKeyboard())
        access::showFocusRing(s);
    return s;
}

} // namespace

Screen* start() {
    Screen* home = ScreenRegistry::instance().obtain(QString::fromLatin1(homeForm));
    if (!home)
        return nullptr;
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        home->placeOnScreen(screen->availableGeometry().topLeft());
        QRect frame = home->frameGeometry();
        frame.moveCenter(screen->availableGeometry().center());
        home->placeOnScreen(frame.topLeft());
    }
    home->show();
    return home;
}

Screen* openTopic(Screen* home, const QString& target) {
    Screen* s = showAt(target, home);
    if (s && home && s != home)
        home->close();
    return s;
}

Screen* back(Screen* from) {
    Screen* home = showAt(QString::fromLatin1(homeForm), from);
    if (home && from && from != home)
        from->close();
    return home;
}

Screen* openBeside(const QString& form) {
    return showAt(form, nullptr);
}

void endProgram() {
    QApplication::closeAllWindows();
    QCoreApplication::exit(0);
}

} // namespace tarnovel::navigation
