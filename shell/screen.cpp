/*
 * Builds each top-level window from its ScreenSpec: a caption from a fixed prefix and the optional
 * title, a client area of fixed size, and a File menu holding an optional Print item, the keeping
 * items, an optional separator and Exit. A status line parented to the menu bar reports what Print
 * did. Close tracking lets the registry treat a closed window as gone while it waits for deletion.
 */
#include "shell/screen.h"

#include "page/printing.h"
#include "shell/appearance.h"
#include "shell/messages.h"
#include "shell/navigation.h"
#include "shell/statusline.h"

#include <QAbstractButton>
#include <QAction>
#include <QCloseEvent>
#include <QLayout>
#include <QMenuBar>
#include <QShortcut>

namespace tarnovel {

namespace {
constexpr const char* captionPrefix = "Tarnovel V1.2";
} // namespace

Screen::Screen(const ScreenSpec& screen, QWidget* parent)
    : QMainWindow(parent)
    , texts_(TextTable::forScreen(QString::fromLatin1(screen.form))) {
    setObjectName(QString::fromLatin1(screen.form));
    // Deleted once closed, so the registry's QPointer goes null and obtain() builds a fresh
    // screen.
    setAttribute(Qt::WA_DeleteOnClose);
    setFont(screenFont());
    // With title "Loans" the caption reads "Tarnovel V1.2 - Loans"; a screen with no title, the
    // home menu, shows the prefix alone.
    setWindowTitle(screen.title ? QStringLiteral("%1 - %2").arg(QLatin1String(captionPrefix),
                                                                QString::fromUtf8(screen.title))
                                : QString::fromLatin1(captionPrefix));

    auto* client = new QWidget(this);
    client->setObjectName(QStringLiteral("client"));
    // The spec gives twips; toPixels turns both into the pixel size the client keeps.
    client->setFixedSize(toPixels(screen.clientWidth, screen.clientHeight));
    setCentralWidget(client);
    client_ = client;

    QMenu* file = menuBar()->addMenu(QStringLiteral("&File"));
    file->setObjectName(QString::fromLatin1(screen.menu.menu));
    // A null print name leaves the screen with no Print item.
    if (screen.menu.print) {
        QAction* print =
            file->addAction(QString::fromLatin1(screen.menu.printCaption), this, &Screen::printScreen);
        print->setObjectName(QString::fromLatin1(screen.menu.print));
    }
    // Save as PDF and Copy result come right after Print, or first in the menu where there is no
    // Print.
    addKeepingItems(file);
    if (screen.menu.separator)
        file->addSeparator()->setObjectName(QString::fromLatin1(screen.menu.separator));
    QAction* exit = file->addAction(QString::fromLatin1(screen.menu.exitCaption), this, &QWidget::close);
    exit->setObjectName(QString::fromLatin1(screen.menu.exit));
    status_ = new StatusLine(menuBar());

    // Fixed client size; the window is as large as its menu bar and client,
    // so it offers no maximise button.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    // Leaving out the maximise hint is what removes that button; setting flags hides a shown
    // widget, so this belongs in the constructor, before any show.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
}

void Screen::connectBack(const QString& buttonName) {
    auto* button = control<QAbstractButton>(buttonName);
    // A screen without that button gets no Back handling and no shortcuts.
    if (!button)
        return;
    connect(button, &QAbstractButton::clicked, this, &Screen::backPressed);
    // Escape and Alt+Left, as a browser goes back, press it.
    for (const QKeySequence& keys : {QKeySequence(Qt::Key_Escape), QKeySequence(Qt::ALT | Qt::Key_Left)}) {
        // The shortcut's default context is the window, and click() emits clicked, so each key
        // ends in backPressed as a mouse press would.
        auto* shortcut = new QShortcut(keys, this);
        connect(shortcut, &QShortcut::activated, button, &QAbstractButton::click);
    }
}

void Screen::closeEvent(QCloseEvent* event) {
    QMainWindow::closeEvent(event);
    // Only an accepted close counts, so find() keeps returning a screen whose close was refused.
    closed_ = event->isAccepted();
}

void Screen::printScreen() {
    print(client());
}

bool Screen::print(QWidget* what) {
    // Cleared first, so an earlier message never stands beside this outcome.
    status_->clear();
    const PrintOutcome printed = printWidget(what);
    // Every outcome is reported; only a success also names the printer in the status line.
    reportPrinted(this, printed);
    if (printed.fault)
        return false;
    status_->tell(texts_.value(QStringLiteral("keptPrinted")).arg(printed.printer));
    return true;
}

} // namespace tarnovel
