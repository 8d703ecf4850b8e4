#pragma once

#include "shell/form.h"
#include "shell/texts.h"

#include <QMainWindow>

class QAbstractButton;

namespace tarnovel {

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

inline constexpr const char* captionPrefix = "Tarnovel V1.2";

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

    // Back returns to a fresh home menu: shown first, then this screen closes.
    void connectBack(const QString& buttonName);

    bool isClosed() const { return closed_; }

    // Places the window with its frame's top left at topLeft, moved as
    // little as needed to stand fully inside its screen's available area. A
    // window larger than that area shows its client area in a scroll area.
    void placeOnScreen(QPoint topLeft);
    bool isScrolled() const;

public slots:
    void back();
    // Prints the client area as it stands, on the default printer.
    void printScreen();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    TextTable texts_;
    QWidget* client_ = nullptr;
    bool closed_ = false;
};

} // namespace tarnovel
