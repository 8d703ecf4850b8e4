#pragma once

#include "shell/form.h"
#include "text/summary.h"
#include "text/texts.h"

#include <QMainWindow>

class QAbstractButton;
class QScreen;
class QMenu;

namespace tarnovel {

class StatusLine;

// The File menu's names differ from screen to screen; captions follow one rule.
struct FileMenu {
    const char* menu = "mfile";
    const char* print = "mprt"; // nullptr: the screen has no Print item
    const char* exit = "mexit";
    const char* printCaption = "&Print";
    const char* exitCaption = "E&xit";
    const char* separator = nullptr; // name of a separator between Print and Exit
};

struct ScreenSpec {
    const char* form;
    const char* title; // English title; nullptr for the home menu
    int clientWidth;   // twips
    int clientHeight;  // twips
    FileMenu menu;
};

// One top-level window, known by its form name. It owns its controls and is
// destroyed when closed; the registry builds a fresh one from its design.
class Screen : public QMainWindow {
    Q_OBJECT
public:
    explicit Screen(const ScreenSpec& screen, QWidget* parent = nullptr);

    QString form() const { return objectName(); }
    QWidget* client() const { return client_; }
    const TextTable& texts() const { return texts_; }

    template <class T = QWidget> T* control(const QString& name) const {
        return client()->findChild<T*>(name);
    }

    // Pictures with no image of their own show the screen's topic picture,
    // named after its form so new artwork is data.
    void build(std::span<const Control> controls) {
        buildControls(client(), controls, texts_, QStringLiteral(":/pictures/%1.svg").arg(form()));
    }

    // The button signals backPressed(), which returns to a fresh home menu:
    // shown first, then this screen closes. Escape and Alt+Left press it too.
    void connectBack(const QString& buttonName);

    bool isClosed() const { return closed_; }

    // The line in the menu bar telling what Copy result, Save as PDF and
    // Print did; cleared at the start of each and by the next click or key.
    StatusLine* statusLine() const { return status_; }
    // Saves what as a PDF (savepdf.h) and prints it (printing.h), telling
    // the status line where it went when it did.
    bool saveAsPdf(QWidget* what, const QString& path, const QString& title, bool* declined = nullptr);
    bool print(QWidget* what);

    // The screen's Thai title: its outer frame's text, else its window title.
    QString title() const;
    // What the screen shows, as a note to paste: each kind of screen tells
    // its own from its definition; this one lists the visible texts.
    virtual Summary summary() const;
    // Places the window with its frame's top left at topLeft, moved as
    // little as needed to stand fully inside its screen's available area. A
    // window larger than that area shows its client area in a scroll area.
    void placeOnScreen(QPoint topLeft);
    // Centres the window on screen: its client area where the frame fits
    // around it, else the whole frame, kept inside the available area.
    void centreOnScreen(const QScreen* screen);
    // Centres the window over another, client area over client area, kept
    // inside the available area.
    void centreOver(const QWidget* other);
    // Whether the whole window, frame included, fits screen's available area.
    bool fitsOn(const QScreen* screen);
    bool isScrolled() const;
    // After a press: where the client scrolls, the results come into view,
    // with what belongs beside them (a caution) where the view holds both;
    // then focus goes to heard, so a screen reader speaks it.
    void showResults(QWidget* heard, const QList<QWidget*>& results, const QList<QWidget*>& beside = {});

signals:
    // Back was pressed; navigation answers it (navigation::followBack()).
    void backPressed();

public slots:
    // Prints the client area as it stands, on the default printer.
    void printScreen();
    // Asks where, then saves the client area as one A4 PDF page.
    void savePdf();
    // Puts the summary on the clipboard, as plain text and as HTML.
    void copyResult();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    // Save as PDF and Copy result, after Print (before Exit without Print).
    void addKeepingItems(QMenu* file);

    TextTable texts_;
    QWidget* client_ = nullptr;
    StatusLine* status_ = nullptr;
    bool closed_ = false;
};

} // namespace tarnovel
