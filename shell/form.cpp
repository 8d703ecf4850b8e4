#include "shell/form.h"

#include "access/access.h"
#include "look/picturebox.h"
#include "shell/appearance.h"

#include <QFontMetrics>
#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QToolButton>
#include <algorithm>
#include <utility>

namespace tarnovel {

namespace {

QWidget* makeWidget(const Control& c, const QString& text, QWidget* holder, const QString& topicPicture) {
    switch (c.kind) {
    case Kind::Frame:
        return new QGroupBox(text, holder);
    case Kind::Label: {
        auto* label =
            (c.flags & Readable) ? new access::ReadableText(text, holder) : new QLabel(text, holder);
        label->setTextFormat(Qt::PlainText);
        label->setAlignment(((c.flags & RightAlign) ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignTop);
        label->setWordWrap(!(c.flags & NoWrap));
        if (c.flags & Banner) {
            // The banner is Latin text; a Latin face keeps its 18 points
            // within the designed height, with the Thai face behind it.
            QFont f = label->font();
            f.setFamilies(QStringList{QStringLiteral("DejaVu Sans")} + f.families());
            f.setPointSizeF(18 * textScale());
            label->setFont(f);
        }
        return label;
    }
    case Kind::Field: {
        auto* field = new QLineEdit(text, holder);
        field->setFont(typedTextFont(field->font()));
        field->setTextMargins(1, 0, 1, 0);
        // Without a cursor move of its own before focus arrives, the first
        // Tab into an empty field is not announced by screen readers.
        field->setCursorPosition(0);
        // A figure the program writes is what prints, saves and copies: it can
        // be selected and copied, never typed over.
        if (c.flags & Result) {
            field->setReadOnly(true);
            field->setProperty("result", true);
        }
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
            button->setIcon(PictureBox::icon(QString::fromLatin1(c.image)));
        access::pressOnEnter(button);
        return button;
    }
    case Kind::Picture:
    case Kind::Icon:
        return new PictureBox(c.image                   ? QString::fromLatin1(c.image)
                              : c.kind == Kind::Picture ? topicPicture
                                                        : QString(),
                              c.kind == Kind::Picture, holder);
    }
    return nullptr;
}

// What a label's height depends on. Fonts are kept as the few properties
// the screens vary, not as QFont: a QFont outliving the application would
// release its font engines after Qt has torn them down.
struct LabelKey {
    QString text;
    QStringList families;
    qreal points;
    int weight;
    int width;
    bool operator==(const LabelKey&) const = default;
};

size_t qHash(const LabelKey& k, size_t seed = 0) {
    return qHashMulti(seed, k.text, k.families, k.points, k.weight, k.width);
}

// A picture button shows its icon large when the caption leaves room for it,
// else small; Back! is small everywhere so it looks the same on every screen.
void sizeButtonIcon(QToolButton* button, bool small) {
    const int room = button->height() - button->fontMetrics().height() - 6;
    const int side = !small && room >= scaledPixels(largeIconSide) ? largeIconSide : smallIconSide;
    button->setIconSize(QSize(scaledPixels(side), scaledPixels(side)));
}

// Siblings in reading order: rows from the top, each row left to right. A
// sibling starts a new row when it begins below the middle of the row's first.
QList<QWidget*> inReadingOrder(QList<QWidget*> widgets) {
    std::stable_sort(widgets.begin(), widgets.end(), [](QWidget* a, QWidget* b) {
        return std::pair(a->y(), a->x()) < std::pair(b->y(), b->x());
    });
    QList<QWidget*> ordered;
    for (qsizetype start = 0; start < widgets.size();) {
        const QRect first = widgets[start]->geometry();
        qsizetype end = start + 1;
        while (end < widgets.size() && widgets[end]->y() < first.top() + first.height() / 2)
            ++end;
        QList<QWidget*> row = widgets.mid(start, end - start);
        std::stable_sort(row.begin(), row.end(), [](QWidget* a, QWidget* b) { return a->x() < b->x(); });
        ordered += row;
        start = end;
    }
    return ordered;
}

void collectFocusChain(QWidget* holder, QList<QWidget*>& chain) {
    QList<QWidget*> children;
    for (QObject* o : holder->children())
        if (auto* w = qobject_cast<QWidget*>(o); w && !w->isWindow())
            children << w;
    for (QWidget* w : inReadingOrder(children)) {
        if (w->focusPolicy() & Qt::TabFocus)
            chain << w;
        collectFocusChain(w, chain);
    }
}

// Tab follows what the eye reads, block by block, whatever order the
// definitions list the controls in. Screens may still set their own order.
void orderFocus(QWidget* root) {
    QList<QWidget*> chain;
    collectFocusChain(root, chain);
    for (qsizetype i = 1; i < chain.size(); ++i)
        QWidget::setTabOrder(chain[i - 1], chain[i]);
}

QString groupTitle(const QWidget* w) {
    const auto* box = qobject_cast<const QGroupBox*>(w);
    return box ? withoutJoiners(box->title()).simplified() : QString();
}

QString labelText(const QWidget* w) {
    return withoutJoiners(static_cast<const QLabel*>(w)->text()).simplified();
}

// The siblings of w whose height spans w's middle, left to right.
QList<QWidget*> rowOf(const QWidget* w) {
    const int middle = w->geometry().center().y();
    QList<QWidget*> row;
    for (QObject* o : w->parentWidget()->children())
        if (auto* s = qobject_cast<QWidget*>(o);
            s && !s->isWindow() && s->y() <= middle && middle <= s->geometry().bottom())
            row << s;
    std::stable_sort(row.begin(), row.end(), [](QWidget* a, QWidget* b) { return a->x() < b->x(); });
    return row;
}

// The piece of a row that holds w: from just after the option button or
// bullet before it to just before the next one ([begin, end) in row).
std::pair<qsizetype, qsizetype> pieceAround(const QList<QWidget*>& row, QWidget* w) {
    auto isMarker = [](const QWidget* m) {
        return qobject_cast<const QRadioButton*>(m) || qobject_cast<const PictureBox*>(m);
    };
    const qsizetype at = row.indexOf(w);
    qsizetype begin = at, end = at + 1;
    while (begin > 0 && !isMarker(row[begin - 1]))
        --begin;
    while (end < row.size() && !isMarker(row[end]))
        ++end;
    return {begin, end};
}

// A field has no caption of its own; it is named by the words around it. A
// row is cut into pieces by its option buttons and bullets. In a piece that
// reads as a sentence (ends in a label: "soak Formalin at [ ] to [ ] CC for
// an hour") the name is the text before the field and the unit, the first
// word after it; "to" between two fields is not a unit. In a piece that ends
// in a field (the container rows: width [ ] length [ ] height [ ]) the name
// is the field's own label, or else the row's option, and the unit in the
// option's brackets.
QString fieldName(QWidget* field) {
    const QList<QWidget*> row = rowOf(field);
    const auto [begin, end] = pieceAround(row, field);
    const auto* option = begin > 0 ? qobject_cast<const QRadioButton*>(row[begin - 1]) : nullptr;
    QList<QWidget*> piece;
    for (qsizetype i = begin; i < end; ++i)
        if (qobject_cast<QLabel*>(row[i]) || qobject_cast<QLineEdit*>(row[i]))
            piece << row[i];
    const qsizetype self = piece.indexOf(field);
    auto isLabel = [&](qsizetype i) { return qobject_cast<QLabel*>(piece[i]) != nullptr; };

    QStringList words;
    QString unit;
    if (isLabel(piece.size() - 1)) {
        for (qsizetype i = 0; i < self; ++i)
            if (isLabel(i))
                words << labelText(piece[i]);
        for (qsizetype i = self + 1; i < piece.size() && unit.isEmpty(); ++i) {
            if (!isLabel(i))
                continue;
            const QStringList parts = labelText(piece[i]).split(QLatin1Char(' '), Qt::SkipEmptyParts);
            const bool joiner = parts.size() == 1 && i + 1 < piece.size() && !isLabel(i + 1);
            if (!joiner && !parts.isEmpty())
                unit = parts.first();
        }
    } else {
        QString caption = option ? option->text() : QString();
        const qsizetype open = caption.lastIndexOf(QLatin1Char('(')),
                        close = caption.lastIndexOf(QLatin1Char(')'));
        if (open >= 0 && close > open) {
            unit = caption.mid(open + 1, close - open - 1);
            caption.truncate(open);
        }
        // The option names the container ("square pond depth"), the field's
        // own label the measurement; a field with no label belongs to the option.
        if (!caption.trimmed().isEmpty())
            words << caption;
        if (self > 0 && isLabel(self - 1))
            words << labelText(piece[self - 1]);
    }
    if (words.isEmpty())
        words << groupTitle(field->parentWidget());
    words << unit;
    return words.join(QLatin1Char(' ')).simplified();
}

// What a result field says beside its figure: the whole sentence of its row,
// every figure standing as "…", led by the frame's title when the row has
// no words before its figures.
QString resultSentence(QWidget* field) {
    const QList<QWidget*> row = rowOf(field);
    const auto [begin, end] = pieceAround(row, field);
    QStringList words;
    for (qsizetype i = begin; i < end; ++i) {
        if (qobject_cast<QLabel*>(row[i]))
            words << labelText(row[i]);
        else if (qobject_cast<QLineEdit*>(row[i]))
            words << QStringLiteral("…");
    }
    if (words.isEmpty() || words.first() == QStringLiteral("…"))
        words.prepend(groupTitle(field->parentWidget()));
    return words.join(QLatin1Char(' ')).simplified();
}

// Screen readers need a name for every control; buttons, options and frames
// have their captions, the rest get one here.
void nameForAccessibility(QWidget* root, std::span<const Control> controls,
                          const QHash<QString, QWidget*>& byName, const TextTable& texts) {
    // Names are read aloud and searched: without the invisible joiners.
    QString title = withoutJoiners(texts.value(QStringLiteral("Frame1"))).simplified();
    if (title.isEmpty())
        title = root->window()->windowTitle();
    for (const Control& c : controls) {
        QWidget* w = byName.value(QString::fromLatin1(c.name));
        if (!w || !w->accessibleName().isEmpty())
            continue;
        // Bullets and frame icons only decorate the words beside them: with
        // no name a screen reader passes over them.
        QString name;
        if (c.kind == Kind::Frame)
            name = groupTitle(w);
        else if (c.kind == Kind::Field)
            name = fieldName(w);
        else if (c.kind == Kind::Picture)
            name = texts.contains(w->objectName()) ? withoutJoiners(texts.value(w->objectName())).simplified()
                                                   : title;
        if (name.isEmpty() && c.kind == Kind::Picture)
            name = title;
        if (!name.isEmpty())
            w->setAccessibleName(name);
        if (c.kind == Kind::Field && (c.flags & Result)) {
            const QString described = texts.value(QStringLiteral("resultField")).arg(resultSentence(w));
            w->setAccessibleDescription(described);
            // A figure too wide for its field puts itself in front of this.
            w->setProperty("resultDescription", described);
        }
        if (c.kind == Kind::Picture) {
            const QString own =
                withoutJoiners(texts.value(w->objectName() + QStringLiteral("_description"))).simplified();
            w->setAccessibleDescription(own.isEmpty() ? texts.value(QStringLiteral("pictureOf")).arg(title)
                                                      : own);
        }
    }
}

} // namespace

QString controlText(const Control& c, const TextTable& texts) {
    // Fields start empty and pictures show no text: looking their names up
    // would only read common.txt at start for nothing.
    if (c.text == nullptr && (c.kind == Kind::Field || c.kind == Kind::Picture || c.kind == Kind::Icon))
        return QString();
    if (c.text == nullptr)
        return texts.value(QString::fromLatin1(c.name));
    if (c.text[0] == '@')
        return texts.value(QString::fromLatin1(c.text + 1));
    return QString::fromUtf8(c.text);
}

int textHeight(const QLabel* label, int width) {
    // Laying out Thai text is the dearest part of building a screen, and the
    // answer depends only on text, font and width.
    static QHash<LabelKey, int> known;
    const QFont& font = label->font();
    const LabelKey key{label->text(), font.families(), font.pointSizeF(), font.weight(),
                       label->wordWrap() ? width : -1};
    auto it = known.constFind(key);
    if (it == known.constEnd())
        it = known.insert(key, label->wordWrap() ? label->heightForWidth(width) : label->sizeHint().height());
    return *it;
}

void buildControls(QWidget* root, std::span<const Control> controls, const TextTable& texts,
                   const QString& topicPicture) {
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
        QWidget* w = makeWidget(c, controlText(c, texts), holder, topicPicture);
        w->setObjectName(QString::fromLatin1(c.name));
        w->setGeometry(rect);
        if (auto* label = qobject_cast<QLabel*>(w)) {
            const int needed = textHeight(label, rect.width());
            if (!label->wordWrap())
                label->resize(rect.width(), std::max(rect.height(), needed));
            else if (needed > rect.height())
                label->resize(rect.width(), needed);
        }
        if (auto* button = qobject_cast<QToolButton*>(w))
            sizeButtonIcon(button, c.flags & SmallIcon);
        if (c.kind == Kind::Icon)
            w->raise();
        byName.insert(w->objectName(), w);
    }
    orderFocus(root);
    nameForAccessibility(root, controls, byName, texts);
}

} // namespace tarnovel
