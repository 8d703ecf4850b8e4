#pragma once

#include <QLabel>
#include <QTextBrowser>

class QAbstractButton;
class QComboBox;
class QStyle;

namespace tarnovel::access {

// A text a keyboard user can reach with Tab and a screen reader reads when it
// has focus; it shows the focus ring like any other control.
class ReadableText : public QLabel {
public:
    explicit ReadableText(const QString& text, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};

// A long text to be read, not changed: the arrow keys move a caret through
// it, so a screen reader reads the line, word or letter it stands on and can
// read it all from there. Reached with Tab, with the focus ring; Tab leaves.
class ReadingText : public QTextBrowser {
public:
    explicit ReadingText(const QString& text, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    bool ringShown() const;
};

// Enter and Return press a focused button, as Space does.
void pressOnEnter(QAbstractButton* button);

// Tab goes through the fields only while their option is chosen; a click
// still reaches them.
void tabWhileChosen(QAbstractButton* option, const QList<QWidget*>& fields);

// A figure a press has just written is read out: focus moves to it, so a
// screen reader speaks its name, value and description. Nothing is selected
// or changed in the field.
void announce(QWidget* field);

// A list box speaks its chosen entry. Qt names the box by its caption and
// offers a screen reader no selection to read the entry from, so the entry
// goes into its description, which follows every change.
void speakChoice(QComboBox* box);

// True when the last thing the user did was on the keyboard; a screen opened
// that way shows its focus ring at once.
bool lastInputWasKeyboard();
void showFocusRing(QWidget* window);

// The program's look with a focus ring that can be seen: 2 pixels, dark
// enough against the window and the fields. Takes the base style.
QStyle* withFocusRing(QStyle* base);

// Once per program: pictures are graphics for assistive tools, line edits
// answer for their text themselves (lineeditaccess.h), and the keyboard is
// watched for lastInputWasKeyboard().
void setUp();

} // namespace tarnovel::access
