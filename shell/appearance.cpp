#include "shell/appearance.h"

#include "access/access.h"
#include "look/picturebox.h"
#include "look/twips.h"

#include <QApplication>
#include <QFont>
#include <QFontInfo>
#include <QStyleFactory>

#include <algorithm>
#include <cmath>

namespace tarnovel {

namespace {
// The screens were designed at 8 points beside a desktop of 10: the size
// most desktops ship (9 to 11 points) counts as no wish for larger text.
constexpr double designedDesktopPoints = 10.0;
constexpr double designedPoints = 8.0;
bool ownFacesInstalled = false;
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
    const QStringList families{QStringLiteral("Loma"), QStringLiteral("Garuda"), QStringLiteral("Waree")};
    font.setFamilies(families);
    font.setPointSizeF(designedPoints * textScale());
    QApplication::setFont(font);
    // Without a search through other fonts for characters its faces might
    // lack: that search asked fontconfig to sort every installed font at the
    // first text and loaded a second face, a tenth of the start and a quarter
    // of a megabyte. Without these faces the desktop's fonts stand in, merged.
    QFont own = font;
    own.setStyleStrategy(QFont::NoFontMerging);
    ownFacesInstalled = families.contains(QFontInfo(own).family());
}

QFont screenFont() {
    QFont font = QApplication::font();
    if (ownFacesInstalled)
        font.setStyleStrategy(QFont::NoFontMerging);
    return font;
}

QFont typedTextFont(const QFont& font) {
    QFont typed = font;
    typed.setStyleStrategy(QFont::PreferDefault);
    return typed;
}

void setUpAppearance() {
    // What the desktop set before ours replaces it; read once, as a second
    // call would only find our own font.
    static const QFont desktop = QApplication::font();
    QApplication::setStyle(access::withFocusRing(QStyleFactory::create(QStringLiteral("Fusion"))));
    applyTextScale(textScaleFor(desktop));
    // Through the picture cache and its build-time PNGs rather than Qt's SVG
    // icon engine, which loads a plugin and parses the file at start.
    QApplication::setWindowIcon(PictureBox::icon(QStringLiteral(":/icons/window.svg")));
    QApplication::setApplicationName(QStringLiteral("Tarnovel"));
    QApplication::setApplicationVersion(QStringLiteral(TARNOVEL_VERSION));
    QGuiApplication::setDesktopFileName(QStringLiteral("org.example.tarnovel"));
}

} // namespace tarnovel
