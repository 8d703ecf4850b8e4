/*
 * Sets the look, registers every screen, shows the home menu, then runs the event loop.
 */
#include "appearance.h"
#include "forms.h"
#include "navigation.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    tarnovel::setUpAppearance();
    tarnovel::registerForms();
    tarnovel::navigation::start();
    return app.exec();
}
