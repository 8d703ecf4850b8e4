/*
 * Builds the Help screens from fixed definitions. A HelpScreen places an icon and a column of
 * labels, and a ReadingScreen places an icon, a heading and one scrolling text. Both close on
 * Escape. Each definition function builds its static on the first call and returns the same object
 * after that.
 */
#include "pages/helpscreens.h"

#include "access/access.h"
#include "look/heading.h"

#include <QShortcut>
#include <array>

namespace tarnovel {

namespace {

// A Help window closes with Escape, as a dialog would.
void closeOnEscape(Screen* s) {
    // The shortcut is a child of the screen, so it is deleted with it.
    QObject::connect(new QShortcut(QKeySequence(Qt::Key_Escape), s), &QShortcut::activated, s,
                     &QWidget::close);
}

} // namespace

HelpScreen::HelpScreen(const HelpDefinition& def)
    : Screen(def.screen) {
    // Only four names, so def.labels may be at most 4.
    static const char* const names[] = {"Label1", "Label2", "Label3", "Label4"};
    std::vector<Control> c;
    c.push_back({Kind::Icon, "Image1", nullptr, {600, 600, 480, 480}, nullptr, 0, def.icon});
    // Each label stands 480 twips below the one before (label 3 at 720 + 960 = 1680). Only the
    // label whose 1-based number equals tallLabel is 383 high, so tallLabel 0 leaves every label
    // at 255.
    for (int i = 0; i < def.labels; ++i)
        c.push_back({Kind::Label,
                     names[i],
                     nullptr,
                     {1560, 720 + 480 * i, 4275, i + 1 == def.tallLabel ? 383 : 255},
                     nullptr,
                     Readable});
    build(c);
    closeOnEscape(this);
}

ReadingScreen::ReadingScreen(const ReadingDefinition& def)
    : Screen(def.screen) {
    const std::array<Control, 2> heading = {{
        {Kind::Icon, "Image1", nullptr, {600, 600, 480, 480}, nullptr, 0, def.icon},
        {Kind::Label,
         "Label1",
         nullptr,
         // A heading, as the title of every other screen is.
         {1560, 645, def.text.left + def.text.width - 1560, 405},
         nullptr,
         NoWrap},
    }};
    build(heading);
    auto* title = control<QLabel>(QStringLiteral("Label1"));
    // Done after build, since the label exists only once built.
    title->setFont(headingFont(title));

    // It scrolls within its place and offers its text to a screen reader
    // line by line.
    auto* text = new access::ReadingText(texts().value(QStringLiteral("Label2")), client());
    text->setObjectName(QStringLiteral("Label2"));
    text->setGeometry(toPixels(def.text));
    text->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The title's text with the joiners removed and its whitespace collapsed.
    text->setAccessibleName(withoutJoiners(texts().value(QStringLiteral("Label1"))).simplified());
    text->setFocus();
    closeOnEscape(this);
}

const HelpDefinition& about() {
    static const HelpDefinition d{
        {"about", "About Tarnovel", 5955, 3090, {"Menufile", nullptr, "menuexit", "", "E&xit"}},
        ":/icons/about.svg",
        4,
        0};
    return d;
}

const HelpDefinition& contact() {
    static const HelpDefinition d{
        {"contact", "Contact", 5955, 3090, {"Menufile", nullptr, "menuexit"}}, ":/icons/contact.svg", 4, 2};
    return d;
}

// Three labels, the second one tall.
const HelpDefinition& update() {
    static const HelpDefinition d{
        {"update", "Update", 5955, 3090, {"mfile", nullptr, "mexit"}}, ":/icons/update.svg", 3, 2};
    return d;
}

const ReadingDefinition& references() {
    static const ReadingDefinition d{
        {"references", "Dose References", 10545, 10110, {"mfile", nullptr, "mexit"}},
        ":/icons/frames/frame5.svg",
        {600, 1320, 9345, 8550}};
    return d;
}

} // namespace tarnovel
