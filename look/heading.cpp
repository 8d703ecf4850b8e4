#include "look/heading.h"

#include "look/styleimages.h"

#include <QApplication>
#include <QGroupBox>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleOptionGroupBox>

namespace tarnovel {

QFont headingFont(const QWidget* widget) {
    QFont f = widget ? widget->font() : QApplication::font();
    f.setPointSizeF(f.pointSizeF() * 1.5);
    f.setBold(true);
    return f;
}

namespace {

// Where the title line lies under the body font's title, plus a gap, in
// twips: a picture's top edge never touches the line.
constexpr int firstTopUnderLine = 420;

class HeadingStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;

    QRect subControlRect(ComplexControl cc, const QStyleOptionComplex* opt, SubControl sc,
                         const QWidget* widget) const override {
        const QRect r = QProxyStyle::subControlRect(cc, opt, sc, widget);
        const auto* box = qstyleoption_cast<const QStyleOptionGroupBox*>(opt);
        if (cc != CC_GroupBox || sc != SC_GroupBoxLabel || !box || box->text.isEmpty())
            return r;
        const QFontMetrics m(headingFont(widget));
        return {r.left(), 0, m.horizontalAdvance(box->text) + m.averageCharWidth(), m.height()};
    }

    // The frame as the program's style draws it, without Qt's image plugins
    // or its fill threads; see styleimages.h.
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override {
        if (element == PE_FrameGroupBox &&
            styleimages::drawGroupBoxFrame(baseStyle(), option, painter, widget))
            return;
        QProxyStyle::drawPrimitive(element, option, painter, widget);
    }

    void drawComplexControl(ComplexControl cc, const QStyleOptionComplex* opt, QPainter* p,
                            const QWidget* widget) const override {
        const auto* box = qstyleoption_cast<const QStyleOptionGroupBox*>(opt);
        if (cc != CC_GroupBox || !box || box->text.isEmpty()) {
            QProxyStyle::drawComplexControl(cc, opt, p, widget);
            return;
        }
        QStyleOptionGroupBox frame(*box);
        frame.subControls &= ~SC_GroupBoxLabel;
        QProxyStyle::drawComplexControl(cc, &frame, p, widget);
        // The heading breaks the line it stands on, as a frame's caption does.
        const QRect title = subControlRect(cc, opt, SC_GroupBoxLabel, widget);
        p->save();
        p->fillRect(title, box->palette.window());
        p->setFont(headingFont(widget));
        p->setPen(box->palette.color(QPalette::WindowText));
        p->drawText(title, Qt::AlignCenter | Qt::TextSingleLine, box->text);
        p->restore();
    }
};

} // namespace

void makeHeading(QGroupBox* frame) {
    // One style for every heading; setStyle does not take ownership.
    static HeadingStyle* style = [] {
        auto* s = new HeadingStyle(QApplication::style()->name());
        s->setParent(qApp);
        return s;
    }();
    frame->setStyle(style);
}

Twips belowTitleLine(Twips picture) {
    const int drop = firstTopUnderLine - picture.top;
    if (drop <= 0)
        return picture;
    const int height = picture.height - drop;
    const int width = picture.width * height / picture.height;
    return {picture.left + (picture.width - width) / 2, firstTopUnderLine, width, height};
}

} // namespace tarnovel
