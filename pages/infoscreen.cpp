#include "pages/infoscreen.h"

#include "look/heading.h"
#include "look/picturebox.h"

#include <QGroupBox>
#include <QLabel>
#include <QScrollArea>

namespace tarnovel {

namespace {

// The outer frame leaves the same margin below it on every page, so a shorter
// window (the gas-bubble page) keeps its frame's bottom edge in view.
constexpr int outerLeft = 120, outerWidth = 10335, outerBottomMargin = 135;

// A plain text whose first line is a heading, as rich text with the heading
// centred; blanks and line breaks of the body stay as they are.
QString withCentredHeading(const QString& plain) {
    const qsizetype end = plain.indexOf(QLatin1Char('\n'));
    const QString heading = plain.left(end).trimmed();
    const QString body = end < 0 ? QString() : plain.mid(end + 1);
    return QStringLiteral("<p align=\"center\" style=\"margin:0\">%1</p>"
                          "<p style=\"margin:0; white-space:pre-wrap\">%2</p>")
        .arg(heading.toHtmlEscaped(), body.toHtmlEscaped());
}

// A text that needs more height than its place (a larger font than designed
// for) shows in a scroll area of that place rather than being cut or spilling
// out of its frame.
void fitOrScroll(QLabel* label, Twips place) {
    const QRect rect = toPixels(place);
    if (label->heightForWidth(rect.width()) <= rect.height()) {
        label->setGeometry(rect);
        return;
    }
    auto* scroll = new QScrollArea(label->parentWidget());
    scroll->setObjectName(label->objectName() + QStringLiteral("Scroll"));
    scroll->setFrameShape(QFrame::NoFrame);
    // The text inside takes focus and is scrolled into view; the area is no stop of its own.
    scroll->setFocusPolicy(Qt::NoFocus);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setWidgetResizable(true);
    scroll->setGeometry(rect);
    scroll->viewport()->setAutoFillBackground(false);
    scroll->setWidget(label);
    label->setAutoFillBackground(false);
    scroll->show();
}

} // namespace

InfoScreen::InfoScreen(const PageDefinition& def)
    : Screen(def.screen)
    , def_(def) {
    const Twips outer{outerLeft, 0, outerWidth, def.screen.clientHeight - outerBottomMargin};
    std::vector<Control> controls{
        {Kind::Frame, "Frame1", nullptr, outer},
        {Kind::Picture, "Picture1", "Frame1", belowTitleLine(def.picture)},
    };
    for (const TextBlock& b : def.blocks) {
        controls.push_back({Kind::Frame, b.frame, "Frame1", b.place, b.caption});
        controls.push_back({Kind::Label, b.label, b.frame, textPlace(b.place), nullptr, Readable});
    }
    controls.push_back(
        {Kind::Button, "Command1", "Frame1", def.back, "Back!", SmallIcon, ":/icons/back.svg"});
    build(controls);
    makeHeading(control<QGroupBox>(QStringLiteral("Frame1")));

    for (const TextBlock& b : def.blocks) {
        auto* label = control<QLabel>(QString::fromLatin1(b.label));
        if (def.centredHeading && &b == &def.blocks.front()) {
            label->setTextFormat(Qt::RichText);
            label->setText(withCentredHeading(label->text()));
        }
        fitOrScroll(label, textPlace(b.place));
    }
    // Tab reads the texts in order, then reaches Back!.
    QWidget* previous = nullptr;
    for (const TextBlock& b : def.blocks) {
        QWidget* label = control(QString::fromLatin1(b.label));
        if (previous)
            setTabOrder(previous, label);
        previous = label;
    }
    if (previous)
        setTabOrder(previous, control(QStringLiteral("Command1")));
    connectBack(QStringLiteral("Command1"));
}

Summary InfoScreen::summary() const {
    Summary s;
    s.title = title();
    // The texts as written, without the markup a centred heading adds on screen.
    for (const TextBlock& b : def_.blocks) {
        s.add(QString(),
              plainFromShown(controlText({Kind::Frame, b.frame, nullptr, {}, b.caption}, texts())));
        s.add(QString(), plainFromShown(texts().value(QString::fromLatin1(b.label)), true));
    }
    return s;
}

} // namespace tarnovel
