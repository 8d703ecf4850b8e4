/*
 * Gives a screen reader a text interface onto one QLineEdit by reading and changing the edit
 * directly, for its value, state, selection, caret, pieces of text, character boxes and edits. The
 * offsets and pieces a reader gets come from shownText, so a password field yields stars and a
 * no-echo field yields nothing. boundaries() splits that text into characters, words or sentences,
 * and piece() indexes the split to answer the before, at and after queries. lineEditFactory gives
 * each line edit, except a spin box's inner one, its own interface.
 */
#include "access/lineeditaccess.h"

#include <QLineEdit>
#include <QTextBoundaryFinder>
#include <QTextLayout>
#include <QValidator>
#include <algorithm>
#include <vector>

namespace tarnovel::access {

namespace {

// Where the pieces of one kind begin, from 0, with the text's length last.
// Each step must move forward, so this ends on any text.
std::vector<int> boundaries(const QString& text, QAccessible::TextBoundaryType type) {
    const int length = int(text.size());
    std::vector<int> at{0};
    // Qt's boundary kinds map onto the finder's; any other kind falls to the default.
    QTextBoundaryFinder::BoundaryType kind;
    switch (type) {
    case QAccessible::CharBoundary:
        kind = QTextBoundaryFinder::Grapheme;
        break;
    case QAccessible::WordBoundary:
        kind = QTextBoundaryFinder::Word;
        break;
    case QAccessible::SentenceBoundary:
        kind = QTextBoundaryFinder::Sentence;
        break;
    // A line or paragraph query gets the whole text as one piece, from 0 to its length.
    default: // a line edit is one line and one paragraph
        at.push_back(length);
        return at;
    }
    QTextBoundaryFinder finder(kind, text);
    qsizetype last = 0;
    // The loop ends when the finder stops moving forward, for example when it returns -1 past the
    // end, or when it reaches the length, which is pushed once after the loop.
    for (qsizetype p = finder.toNextBoundary(); p > last && p < length; p = finder.toNextBoundary()) {
        // With "ab cd" and words the finder stops at 2 (end of "ab") and 3 (start of "cd"), so at
        // becomes {0, 2, 3, 5}: the pieces are "ab", " " and "cd".
        last = p;
        // Words and the blanks between them are pieces of their own, as Qt
        // counts them for its other text widgets.
        if (finder.boundaryReasons() & (QTextBoundaryFinder::StartOfItem | QTextBoundaryFinder::EndOfItem))
            at.push_back(int(p));
    }
    // The closing length makes at.size() - 1 the number of pieces, so piece() can always read at[i
    // + 1].
    at.push_back(length);
    return at;
}

} // namespace

LineEditAccessible::LineEditAccessible(QLineEdit* edit)
    : QAccessibleWidget(edit, QAccessible::EditableText) {
    addControllingSignal(QStringLiteral("textChanged(const QString&)"));
    addControllingSignal(QStringLiteral("returnPressed()"));
}

QLineEdit* LineEditAccessible::lineEdit() const {
    return static_cast<QLineEdit*>(widget());
}

// Each mode but Normal and NoEcho gives one star per real character, so lengths and offsets still
// match the edit's text: "abc" in a password field is "***".
QString LineEditAccessible::shownText() const {
    const QLineEdit* e = lineEdit();
    switch (e->echoMode()) {
    case QLineEdit::Normal:
        return e->text();
    case QLineEdit::NoEcho:
        return QString();
    default:
        return QString(e->text().size(), QLatin1Char('*'));
    }
}

// The value is the shown text; an empty one falls back to the widget's own value, and an empty
// description falls back to the placeholder text.
QString LineEditAccessible::text(QAccessible::Text t) const {
    QString s;
    if (t == QAccessible::Value)
        s = shownText();
    if (s.isEmpty())
        s = QAccessibleWidget::text(t);
    if (s.isEmpty() && t == QAccessible::Description)
        s = lineEdit()->placeholderText();
    return s;
}

// Only the value goes to the edit; every other text kind is kept by the base class.
void LineEditAccessible::setText(QAccessible::Text t, const QString& text) {
    if (t != QAccessible::Value) {
        QAccessibleWidget::setText(t, text);
        return;
    }
    QString value = text;
    if (const QValidator* v = lineEdit()->validator()) {
        // validate() takes the text and a position by reference and may change the text; the copy
        // it leaves is what gets set. Intermediate and Invalid both leave the field untouched.
        int pos = 0;
        if (v->validate(value, pos) != QValidator::Acceptable)
            return;
    }
    lineEdit()->setText(value);
}

QAccessible::State LineEditAccessible::state() const {
    QAccessible::State s = QAccessibleWidget::state();
    const QLineEdit* e = lineEdit();
    // editable and readOnly come from the same flag, so exactly one is set; passwordEdit covers
    // every mode but Normal, NoEcho included.
    s.editable = !e->isReadOnly();
    s.readOnly = e->isReadOnly();
    s.passwordEdit = e->echoMode() != QLineEdit::Normal;
    s.selectableText = true;
    return s;
}

// This object serves as its own text and editable-text interfaces; other kinds are the base
// class's.
void* LineEditAccessible::interface_cast(QAccessible::InterfaceType t) {
    if (t == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface*>(this);
    if (t == QAccessible::EditableTextInterface)
        return static_cast<QAccessibleEditableTextInterface*>(this);
    return QAccessibleWidget::interface_cast(t);
}

// Both offsets are zeroed first, so any index but 0, or a field with nothing selected, reads as 0
// to 0.
void LineEditAccessible::selection(int selectionIndex, int* startOffset, int* endOffset) const {
    *startOffset = *endOffset = 0;
    if (selectionIndex != 0 || !lineEdit()->hasSelectedText())
        return;
    *startOffset = lineEdit()->selectionStart();
    *endOffset = lineEdit()->selectionEnd();
}

int LineEditAccessible::selectionCount() const {
    return lineEdit()->hasSelectedText() ? 1 : 0;
}

// A line edit holds one selection, so adding one replaces whatever was selected.
void LineEditAccessible::addSelection(int startOffset, int endOffset) {
    setSelection(0, startOffset, endOffset);
}

void LineEditAccessible::removeSelection(int selectionIndex) {
    if (selectionIndex == 0)
        lineEdit()->deselect();
}

void LineEditAccessible::setSelection(int selectionIndex, int startOffset, int endOffset) {
    // QLineEdit wants a start and a length: offsets 2 to 5 select three characters.
    if (selectionIndex == 0)
        lineEdit()->setSelection(startOffset, endOffset - startOffset);
}

int LineEditAccessible::cursorPosition() const {
    return lineEdit()->cursorPosition();
}

void LineEditAccessible::setCursorPosition(int position) {
    lineEdit()->setCursorPosition(position);
}

// start is clamped into the text; an end below 0 or past the length means the end. On "hello",
// text(3, -1) is "lo" and text(4, 2) is empty.
QString LineEditAccessible::text(int startOffset, int endOffset) const {
    const QString s = shownText();
    startOffset = std::clamp(startOffset, 0, int(s.size()));
    if (endOffset < 0 || endOffset > s.size())
        endOffset = int(s.size());
    if (startOffset >= endOffset)
        return QString();
    return s.mid(startOffset, endOffset - startOffset);
}

int LineEditAccessible::characterCount() const {
    return int(shownText().size());
}

QString LineEditAccessible::piece(Side side, int offset, QAccessible::TextBoundaryType type, int* start,
                                  int* end) const {
    const QString s = shownText();
    const int length = int(s.size());
    // -2 stands for the caret and -1 for the end of the text.
    if (offset == -2)
        offset = cursorPosition();
    else if (offset == -1)
        offset = length;
    // An empty answer with start and end both at the given place.
    auto none = [&](int at) {
        *start = *end = at;
        return QString();
    };
    // Offsets outside the text give an empty piece at the nearer end.
    if (offset < 0)
        return none(0);
    if (offset > length)
        return none(length);
    // With no boundary Before is the text up to the offset, After the rest and At the whole: on
    // "hello" at 2 they are "he", "llo" and "hello".
    if (type == QAccessible::NoBoundary) {
        *start = side == Side::After ? offset : 0;
        *end = side == Side::Before ? offset : length;
        return s.mid(*start, *end - *start);
    }
    // Empty text has no pieces; this check comes before i is worked out, which would otherwise go
    // below 0.
    if (length == 0)
        return none(0);

    const std::vector<int> at = boundaries(s, type);
    const int pieces = int(at.size()) - 1;
    // The piece holding the offset. At the end of the text a character is
    // the empty one after it; a word, sentence or line is the last one, as
    // the word just passed is what a reader says after Ctrl+Right.
    int i;
    if (offset == length)
        i = type == QAccessible::CharBoundary ? pieces : pieces - 1;
    else
        i = int(std::upper_bound(at.begin(), at.end(), offset) - at.begin()) - 1;
    // On "ab cd" with words, offset 3 gives i = 2, the At piece "cd"; Before is " " (i = 1), and
    // After runs past the last piece and comes back empty at 5.
    if (side == Side::Before)
        --i;
    else if (side == Side::After)
        ++i;
    if (i < 0)
        return none(0);
    if (i >= pieces)
        return none(length);
    *start = at[i];
    *end = at[i + 1];
    return s.mid(*start, *end - *start);
}

// The three queries differ only in the side piece() moves to.
QString LineEditAccessible::textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                             int* startOffset, int* endOffset) const {
    return piece(Side::Before, offset, boundaryType, startOffset, endOffset);
}

QString LineEditAccessible::textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                            int* startOffset, int* endOffset) const {
    return piece(Side::After, offset, boundaryType, startOffset, endOffset);
}

QString LineEditAccessible::textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                         int* startOffset, int* endOffset) const {
    return piece(Side::At, offset, boundaryType, startOffset, endOffset);
}

QRect LineEditAccessible::characterRect(int offset) const {
    const QLineEdit* e = lineEdit();
    // The text the edit paints, laid out on one line in the edit's font; offsets outside it get an
    // empty box.
    const QString shown = e->displayText();
    if (offset < 0 || offset >= shown.size())
        return QRect();
    QTextLayout layout(shown, e->font());
    layout.beginLayout();
    const QTextLine line = layout.createLine();
    layout.endLayout();
    if (!line.isValid())
        return QRect();
    // The caret's place on the widget ties the laid-out text to the field's
    // margins and to how far it has scrolled.
    const QRect caret = e->inputMethodQuery(Qt::ImCursorRectangle).toRect();
    // The caret's x on the widget less its x in the layout: caret at 40 on the widget and 30 in
    // the layout gives 10, so a character laid out from 12 to 19 is boxed from 22, 7 wide.
    const qreal shift = caret.left() - line.cursorToX(e->cursorPosition());
    qreal left = line.cursorToX(offset);
    qreal right = line.cursorToX(layout.nextCursorPosition(offset));
    // In right-to-left text the next cursor place can lie to the left; the swap keeps the width
    // positive.
    if (right < left)
        std::swap(left, right);
    // At least one pixel wide; the top and height are the caret's.
    QRect r(qRound(left + shift), caret.top(), qMax(1, qRound(right - left)), caret.height());
    // The box is moved into screen coordinates.
    r.moveTo(e->mapToGlobal(r.topLeft()));
    return r;
}

int LineEditAccessible::offsetAtPoint(const QPoint& point) const {
    // The screen point is mapped back onto the edit before asking it for the offset there.
    return lineEdit()->cursorPositionAt(lineEdit()->mapFromGlobal(point));
}

void LineEditAccessible::scrollToSubstring(int startIndex, int endIndex) {
    // The caret goes to the end and then to the start, so the edit scrolls toward the end first
    // and then back to the start, where the caret stays.
    lineEdit()->setCursorPosition(endIndex);
    lineEdit()->setCursorPosition(startIndex);
}

QString LineEditAccessible::attributes(int offset, int* startOffset, int* endOffset) const {
    // A field has one look throughout: one run covers the whole text, and
    // at its end the run that ends there.
    const int length = characterCount();
    if (offset == -2)
        offset = cursorPosition();
    else if (offset == -1)
        offset = length;
    // Out of range the run is empty at the nearer end: offset 9 on five characters gives 5 to 5.
    if (offset < 0 || offset > length) {
        *startOffset = *endOffset = std::clamp(offset, 0, length);
        return QString();
    }
    *startOffset = 0;
    *endOffset = length;
    return QString();
}

// Each edit takes the real text, not the masked one, changes it with QString and sets it whole:
// deleting 1 to 3 from "hello" leaves "hlo".
void LineEditAccessible::deleteText(int startOffset, int endOffset) {
    lineEdit()->setText(lineEdit()->text().remove(startOffset, endOffset - startOffset));
}

void LineEditAccessible::insertText(int offset, const QString& text) {
    lineEdit()->setText(lineEdit()->text().insert(offset, text));
}

void LineEditAccessible::replaceText(int startOffset, int endOffset, const QString& text) {
    lineEdit()->setText(lineEdit()->text().replace(startOffset, endOffset - startOffset, text));
}

QAccessibleInterface* lineEditFactory(const QString& className, QObject* object) {
    // Asked once per class from the object's own up to QObject, so this
    // also serves every subclass of QLineEdit. A spin box reads its own
    // line edit itself.
    if (className != QLatin1String("QLineEdit"))
        return nullptr;
    auto* edit = qobject_cast<QLineEdit*>(object);
    // qobject_cast makes sure the object really is a line edit before the interface is made.
    if (!edit || edit->objectName() == QLatin1String("qt_spinbox_lineedit"))
        return nullptr;
    return new LineEditAccessible(edit);
}

} // namespace tarnovel::access
