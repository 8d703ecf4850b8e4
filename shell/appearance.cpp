#include "shell/appearance.h"

#include "shell/access.h"
#include "shell/picturebox.h"

#include <QApplication>
#include <QFont>
#include <QStyleFactory>

namespace tarnovel {

void setUpAppearance() {
    QApplication::setStyle(access::withFocusRing(QStyleFactory::create(QStringLiteral("Fusion"))));
    access::setUp();
    QFont font;
    // Loma reads well at small sizes and carries Latin letters too.
    font.setFamilies({QStringLiteral("Loma"), QStringLiteral("Garuda"), QStringLiteral("Waree")});
    font.setPointSize(8);
    QApplication::setFont(font);
    // Through the picture cache and its build-time PNGs rather than Qt's SVG
    // icon engine, which loads a plugin and parses the file at start.
    QApplication::setWindowIcon(PictureBox::icon(QStringLiteral(":/icons/window.svg")));
    QApplication::setApplicationName(QStringLiteral("Tarnovel"));
    QApplication::setApplicationVersion(QStringLiteral("1.2"));
    QGuiApplication::setDesktopFileName(QStringLiteral("org.example.tarnovel"));
}

} // namespace tarnovel
