#pragma once

#include <QAccessibleWidget>

class QLineEdit;

namespace tarnovel::access {

// What a screen reader reads of a line edit: Qt's own interface with the
// text pieces and attribute runs answered here. Qt 6.4 loops for ever when
// asked for the word at the end of the text (Ctrl+Right at the end of a
// field), and it reports zero-length attribute runs, from which a reader
// builds the line without its last character.
class LineEditAccessible : public QAccessibleWidget,
                           public QAccessibleTextInterface,
                           public QAccessibleEditableTextInterface {
public:
    explicit LineEditAccessible(QLineEdit* edit);

    QString text(QAccessible::Text t) const override;
    void setText(QAccessible::Text t, const QString& text) override;
    QAccessible::State state() const override;
    void* interface_cast(QAccessible::InterfaceType t) override;

    // QAccessibleTextInterface
    void selection(int selectionIndex, int* startOffset, int* endOffset) const override;
    int selectionCount() const override;
    void addSelection(int startOffset, int endOffset) override;
    void removeSelection(int selectionIndex) override;
    void setSelection(int selectionIndex, int startOffset, int endOffset) override;
    int cursorPosition() const override;
    void setCursorPosition(int position) override;
    QString text(int startOffset, int endOffset) const override;
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                             int* endOffset) const override;
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                            int* endOffset) const override;
    QString textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                         int* endOffset) const override;
    int characterCount() const override;
    QRect characterRect(int offset) const override;
    int offsetAtPoint(const QPoint& point) const override;
    void scrollToSubstring(int startIndex, int endIndex) override;
    QString attributes(int offset, int* startOffset, int* endOffset) const override;

    // QAccessibleEditableTextInterface
    void deleteText(int startOffset, int endOffset) override;
    void insertText(int offset, const QString& text) override;
    void replaceText(int startOffset, int endOffset, const QString& text) override;

private:
    QLineEdit* lineEdit() const;
    // The text as a reader may hear it: masked in a password field.
    QString shownText() const;
    enum class Side { Before, At, After };
    QString piece(Side side, int offset, QAccessible::TextBoundaryType type, int* start, int* end) const;
};

// Every line edit, the program's and Qt's own dialogs', gets the interface
// above; installed once by setUp().
QAccessibleInterface* lineEditFactory(const QString& className, QObject* object);

} // namespace tarnovel::access
