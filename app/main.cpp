#include "app/forms.h"
#include "shell/appearance.h"
#include "shell/breakdictionary.h"
#include "shell/navigation.h"

#include <QApplication>

int main(int argc, char** argv) {
    tarnovel::useOwnBreakDictionary();
    QApplication app(argc, argv);
    tarnovel::setUpAppearance();
    tarnovel::registerForms();
    tarnovel::navigation::start();
    return app.exec();
}
