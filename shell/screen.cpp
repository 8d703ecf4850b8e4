#include "screen.h"

#include "navigation.h"
#include "printing.h"

#include <QAbstractButton>
#include <QAction>
#include <QCloseEvent>
#include <QLayout>
#include <QMenuBar>

namespace tarnovel {

Screen::Screen(const ScreenSpec& spec, QWidget* parent)
    : QMainWindow(parent)
    , texts_(TextTable::forScreen(QString::fromLatin1(spec.form))) {
    setObjectName(QString::fromLatin1(spec.form));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(spec.title ? QStringLiteral("%1 - %2").arg(QLatin1String(captionPrefix), QString::fromUtf8(spec.title))
                              : QString::fromLatin1(captionPrefix));

    auto* client = new QWidget(this);
    client->setObjectName(QStringLiteral("client"));
    client->setFixedSize(toPixels(spec.clientWidth, spec.clientHeight));
    setCentralWidget(client);

    QMenu* file = menuBar()->addMenu(QStringLiteral("&File"));
    file->setObjectName(QString::fromLatin1(spec.menu.menu));
    if (spec.menu.print) {
        QAction* print = file->addAction(QString::fromLatin1(spec.menu.printCaption), this, &Screen::printScreen);
        print->setObjectName(QString::fromLatin1(spec.menu.print));
    }
    if (spec.menu.separator)
        file->addSeparator()->setObjectName(QString::fromLatin1(spec.menu.separator));
    QAction* exit = file->addAction(QString::fromLatin1(spec.menu.exitCaption), this, &QWidget::close);
    exit->setObjectName(QString::fromLatin1(spec.menu.exit));

    // Fixed client size; the window is as large as its menu bar and client.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
}

void Screen::connectBack(const QString& buttonName) {
    if (auto* button = control<QAbstractButton>(buttonName))
        connect(button, &QAbstractButton::clicked, this, &Screen::back);
}

void Screen::closeEvent(QCloseEvent* event) {
    QMainWindow::closeEvent(event);
    closed_ = event->isAccepted();
}

void Screen::back() { navigation::back(this); }

void Screen::printScreen() { printWidget(client(), this); }

} // namespace tarnovel
