#include "access/access.h"

#include "access/lineeditaccess.h"
#include "look/picturebox.h"
#include "look/styleimages.h"

#include <QAbstractButton>
#include <QAccessibleWidget>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleOption>

namespace tarnovel::access {

namespace {

// Dark blue: 8:1 against the window's grey and 9:1 against a white field.
const QColor ringColor(0x0b, 0x3d, 0x91);
constexpr int ringWidth = 2;

class EnterPresses : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress)
            return false;
        auto* key = static_cast<QKeyEvent*>(event);
        if ((key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter) || key->isAutoRepeat() ||
            key->modifiers() & ~Qt::KeypadModifier)
            return false;
        auto* button = qobject_cast<QAbstractButton*>(watched);
        if (!button || !button->isEnabled())
            return false;
        button->click();
        return true;
    }
};

bool keyboardLast = false;

class InputWatch : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject*, QEvent* event) override {
        switch (event->type()) {
        case QEvent::KeyPress:
        case QEvent::ShortcutOverride:
            keyboardLast = true;
            break;
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::TouchBegin:
            keyboardLast = false;
            break;
        default:
            break;
        }
        return false;
    }
};

void drawRing(QPainter* p, QRect r) {
    p->save();
    p->setRenderHint(QPainter::Antialiasing, false);
    p->setPen(Qt::NoPen);
    p->setBrush(ringColor);
    const QRegion outer(r);
    const QRegion inner(r.adjusted(ringWidth, ringWidth, -ringWidth, -ringWidth));
    p->setClipRegion(outer.subtracted(inner));
    p->drawRect(r);
    p->restore();
}

class FocusRingStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override {
        const bool keyboardFocus =
            (option->state & State_HasFocus) && (option->state & State_KeyboardFocusChange);
        if (element == PE_FrameFocusRect) {
            // Drawn only after the keyboard moved focus, as the base style does.
            if (option->state & State_KeyboardFocusChange)
                drawRing(painter, option->rect);
            return;
        }
        if (element == PE_FrameGroupBox &&
            styleimages::drawGroupBoxFrame(baseStyle(), option, painter, widget))
            return;
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        if (element == PE_FrameLineEdit && keyboardFocus)
            drawRing(painter, option->rect);
    }
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                            const QWidget* widget) const override {
        QProxyStyle::drawComplexControl(control, option, painter, widget);
        // The base style draws no focus on a tool button.
        if (control == CC_ToolButton && (option->state & State_HasFocus) &&
            (option->state & State_KeyboardFocusChange))
            drawRing(painter, option->rect);
    }
    // Read without Qt's image plugins; see styleimages.h.
    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option,
                       const QWidget* widget) const override {
        if (icon != SP_ToolBarHorizontalExtensionButton && icon != SP_ToolBarVerticalExtensionButton)
            return QProxyStyle::standardIcon(icon, option, widget);
        const Qt::LayoutDirection direction = option ? option->direction : QGuiApplication::layoutDirection();
        return styleimages::toolBarExtensionIcon(icon == SP_ToolBarHorizontalExtensionButton,
                                                 direction == Qt::RightToLeft);
    }
};

// Pictures are graphics to an assistive tool, not empty panes; their names
// and descriptions are the widget's own.
class PictureAccessible : public QAccessibleWidget {
public:
    explicit PictureAccessible(QWidget* w)
        : QAccessibleWidget(w, QAccessible::Graphic) {}
    // Qt would lend an unnamed widget its frame's title, which a decorative
    // icon must not repeat.
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name)
            return widget()->accessibleName();
        return QAccessibleWidget::text(t);
    }
};

QAccessibleInterface* pictureFactory(const QString& className, QObject* object) {
    if (className == QLatin1String("tarnovel::PictureBox") && object && object->isWidgetType())
        return new PictureAccessible(static_cast<QWidget*>(object));
    return nullptr;
}

} // namespace

ReadableText::ReadableText(const QString& text, QWidget* parent)
    : QLabel(text, parent) {
    // Selectable by the mouse only: keyboard selection would draw a caret,
    // on screen and in every printout.
    setTextInteractionFlags(Qt::TextSelectableByMouse);
    setFocusPolicy(Qt::StrongFocus);
    // Room at the sides for the focus ring, so it does not run through letters.
    setContentsMargins(ringWidth + 1, 0, ringWidth + 1, 0);
}

void ReadableText::paintEvent(QPaintEvent* event) {
    QLabel::paintEvent(event);
    if (hasFocus() && window()->testAttribute(Qt::WA_KeyboardFocusChange)) {
        QPainter p(this);
        drawRing(&p, rect());
    }
}

ReadingText::ReadingText(const QString& text, QWidget* parent)
    : QTextBrowser(parent) {
    setPlainText(text);
    setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
    setOpenLinks(false);
    setFrameShape(QFrame::NoFrame);
    setTabChangesFocus(true);
    // The text sits on the window as any other text, with room around it
    // for the focus ring.
    viewport()->setAutoFillBackground(false);
    document()->setDocumentMargin(ringWidth + 1);
    setFocusPolicy(Qt::StrongFocus);
}

bool ReadingText::ringShown() const {
    return hasFocus() && window()->testAttribute(Qt::WA_KeyboardFocusChange);
}

void ReadingText::paintEvent(QPaintEvent* event) {
    QTextBrowser::paintEvent(event);
    QPainter p(viewport());
    // A line scrolled half into view would run under the ring: the band the
    // ring takes stays clear of text, focused or not.
    const QRect r = viewport()->rect();
    const int band = ringWidth + 1;
    const QBrush clear = palette().window();
    p.fillRect(QRect(r.left(), r.top(), r.width(), band), clear);
    p.fillRect(QRect(r.left(), r.bottom() - band + 1, r.width(), band), clear);
    p.fillRect(QRect(r.left(), r.top(), band, r.height()), clear);
    p.fillRect(QRect(r.right() - band + 1, r.top(), band, r.height()), clear);
    if (ringShown())
        drawRing(&p, r);
}

void ReadingText::focusInEvent(QFocusEvent* event) {
    QTextBrowser::focusInEvent(event);
    viewport()->update();
}

void ReadingText::focusOutEvent(QFocusEvent* event) {
    QTextBrowser::focusOutEvent(event);
    viewport()->update();
}

void ReadingText::scrollContentsBy(int dx, int dy) {
    QTextBrowser::scrollContentsBy(dx, dy);
    // Scrolling moves the pixels, the ring's with them: drawn again whole.
    if (ringShown())
        viewport()->update();
}

void pressOnEnter(QAbstractButton* button) {
    static EnterPresses* filter = new EnterPresses(qApp);
    button->installEventFilter(filter);
}

void tabWhileChosen(QAbstractButton* option, const QList<QWidget*>& fields) {
    auto follow = [option, fields] {
        for (QWidget* f : fields)
            f->setFocusPolicy(option->isChecked() ? Qt::StrongFocus : Qt::ClickFocus);
    };
    follow();
    QObject::connect(option, &QAbstractButton::toggled, option, follow);
}

void announce(QWidget* field) {
    if (field && field->isVisible())
        field->setFocus(Qt::OtherFocusReason);
}

void speakChoice(QComboBox* box) {
    box->setAccessibleDescription(box->currentText());
    QObject::connect(box, &QComboBox::currentTextChanged, box,
                     [box](const QString& text) { box->setAccessibleDescription(text); });
}

bool lastInputWasKeyboard() {
    return keyboardLast;
}

void showFocusRing(QWidget* window) {
    window->setAttribute(Qt::WA_KeyboardFocusChange);
    window->update();
}

QStyle* withFocusRing(QStyle* base) {
    return new FocusRingStyle(base);
}

void setUp() {
    static bool done = false;
    if (done)
        return;
    done = true;
    QAccessible::installFactory(pictureFactory);
    QAccessible::installFactory(lineEditFactory);
    qApp->installEventFilter(new InputWatch(qApp));
}

} // namespace tarnovel::access
