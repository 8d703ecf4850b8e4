#include "shell/appearance.h"

#include "shell/access.h"
#include "shell/picturebox.h"
#include "shell/twips.h"

#include <QApplication>
#include <QFont>
#include <QStyleFactory>

#include <algorithm>
#include <cmath>

namespace tarnovel {

namespace {
// The screens were designed at 8 points beside a desktop of 10: the size
// most desktops ship (9 to 11 points) counts as no wish for larger text.
constexpr double designedDesktopPoints = 10.0;
constexpr double designedPoints = 8.0;
} // namespace

double textScaleFor(const QFont& desktop) {
    double points = desktop.pointSizeF();
    if (points <= 0 && desktop.pixelSize() > 0)
        points = desktop.pixelSize() * 72.0 / 96.0;
    if (!(points > 0))
        return 1.0;
    // Eighths keep the text at sizes the Thai faces are hinted for.
    const double eighths = std::floor(points / designedDesktopPoints * 8.0 + 1e-9) / 8.0;
    return std::clamp(eighths, 1.0, 3.0);
}

void applyTextScale(double scale) {
    setTextScale(scale);
    QFont font;
    // Loma reads well at small sizes and carries Latin letters too.
    font.setFamilies({QStringLiteral("Loma"), QStringLiteral("Garuda"), QStringLiteral("Waree")});
    font.setPointSizeF(designedPoints * textScale());
    QApplication::setFont(font);
}

void setUpAppearance() {
    // What the desktop set before ours replaces it; read once, as a second
    // call would only find our own font.
    static const QFont desktop = QApplication::font();
    QApplication::setStyle(access::withFocusRing(QStyleFactory::create(QStringLiteral("Fusion"))));
    access::setUp();
    applyTextScale(textScaleFor(desktop));
    // Through the picture cache and its build-time PNGs rather than Qt's SVG
    // icon engine, which loads a plugin and parses the file at start.
    QApplication::setWindowIcon(PictureBox::icon(QStringLiteral(":/icons/window.svg")));
    QApplication::setApplicationName(QStringLiteral("Tarnovel"));
    QApplication::setApplicationVersion(QStringLiteral("1.2"));
    QGuiApplication::setDesktopFileName(QStringLiteral("org.example.tarnovel"));
}

} // namespace tarnovel
