#include "form.h"

#include "picturebox.h"

#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QToolButton>

namespace tarnovel {

QString controlText(const Control& c, const TextTable& texts) {
    if (c.text == nullptr)
        return c.kind == Kind::Field ? QString() : texts.value(QString::fromLatin1(c.name));
    if (c.text[0] == '@')
        return texts.value(QString::fromLatin1(c.text + 1));
    return QString::fromUtf8(c.text);
}

namespace {

QWidget* makeWidget(const Control& c, const QString& text, QWidget* holder) {
    switch (c.kind) {
    case Kind::Frame:
        return new QGroupBox(text, holder);
    case Kind::Label: {
        auto* label = new QLabel(text, holder);
        label->setTextFormat(Qt::PlainText);
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        label->setWordWrap(!(c.flags & NoWrap));
        if (c.flags & Banner) {
            QFont f = label->font();
            f.setPointSize(18);
            label->setFont(f);
        }
        return label;
    }
    case Kind::Field: {
        auto* field = new QLineEdit(text, holder);
        field->setTextMargins(1, 0, 1, 0);
        return field;
    }
    case Kind::Option: {
        auto* option = new QRadioButton(text, holder);
        option->setChecked(c.flags & Selected);
        return option;
    }
    case Kind::Button: {
        auto* button = new QToolButton(holder);
        button->setText(text);
        button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        if (c.image)
            button->setIcon(QIcon(QString::fromLatin1(c.image)));
        return button;
    }
    case Kind::Picture:
    case Kind::Icon:
        return new PictureBox(c.image ? QString::fromLatin1(c.image) : QString(), c.kind == Kind::Picture, holder);
    }
    return nullptr;
}

// The icon of a picture button fills what the caption leaves of its height.
void sizeButtonIcon(QToolButton* button) {
    const int line = button->fontMetrics().height();
    const int side = std::clamp(button->height() - line - 14, 16, 48);
    button->setIconSize(QSize(side, side));
}

} // namespace

void buildControls(QWidget* root, std::span<const Control> controls, const TextTable& texts) {
    QHash<QString, QWidget*> byName;
    for (const Control& c : controls) {
        QWidget* holder = c.parent ? byName.value(QString::fromLatin1(c.parent), root) : root;
        QRect rect = toPixels(c.place);
        // Icons that overlap their frame's title line sit above the frame's
        // border, so they belong to the frame's holder.
        if ((rect.top() < 0 || rect.left() < 0) && holder != root) {
            rect.translate(holder->pos());
            holder = holder->parentWidget();
        }
        QWidget* w = makeWidget(c, controlText(c, texts), holder);
        w->setObjectName(QString::fromLatin1(c.name));
        w->setGeometry(rect);
        if (auto* label = qobject_cast<QLabel*>(w); label && label->wordWrap()) {
            const int needed = label->heightForWidth(rect.width());
            if (needed > rect.height())
                label->resize(rect.width(), needed);
        } else if (auto* label = qobject_cast<QLabel*>(w)) {
            label->resize(rect.width(), std::max(rect.height(), label->sizeHint().height()));
        }
        if (auto* button = qobject_cast<QToolButton*>(w))
            sizeButtonIcon(button);
        if (c.kind == Kind::Icon)
            w->raise();
        byName.insert(w->objectName(), w);
    }
}

} // namespace tarnovel
