// The About, Contact and Update screens: fixed text beside an icon, a File
// menu with Exit only, and nothing that reacts to a press. The dose
// references read line by line. Escape closes every Help screen.
#include "tests/screentest.h"

#include "look/picturebox.h"

#include <QAccessible>
#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QTextBrowser>

using namespace screentest;
using tarnovel::Screen;

class TestHelpScreens : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { setUp(); }
    void cleanup() { closeAll(); }
    void asDesigned_data();
    void asDesigned();
    void labelsArePlainText_data();
    void labelsArePlainText();
    void oneVersionEverywhere();
    void escapeCloses_data();
    void escapeCloses();
    void referencesReadLineByLine();
};

namespace {

// A pattern for each label, anchored; a fixed text is matched exactly.
QString exactly(const QString& s) {
    return QRegularExpression::anchoredPattern(QRegularExpression::escape(s));
}

const QString anyText = QStringLiteral("^\\S.*\\S$");
const QString mailAddress = QStringLiteral("^[A-Za-z0-9._%+-]+@[A-Za-z0-9.-]+\\.[A-Za-z]{2,}$");
const QString webAddress = QStringLiteral("^(https?://|www\\.)[A-Za-z0-9.-]+\\.[A-Za-z]{2,}(/\\S*)?$");

} // namespace

void TestHelpScreens::asDesigned_data() {
    QTest::addColumn<QString>("form");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QStringList>("labels"); // patterns, Label1 first
    QTest::addColumn<int>("tall");           // the address label, 1.5 times as tall; 0: none
    QTest::addColumn<QString>("menu");
    QTest::addColumn<QString>("exit");
    QTest::addColumn<QString>("exitCaption");
    QTest::newRow("about") << "about"
                           << "Tarnovel V1.2 - About Tarnovel"
                           << QStringList{exactly("Tarnovel  Program"), exactly("Version 1.2 Build 405"),
                                          anyText, exactly("Under Support By Morwick Project")}
                           << 0 << "Menufile"
                           << "menuexit"
                           << "E&xit";
    QTest::newRow("contact") << "contact"
                             << "Tarnovel V1.2 - Contact"
                             << QStringList{exactly("Contact Developer Or Report Bug Via Email"), mailAddress,
                                            exactly("Please Don't Hesitate To Contact"), exactly("Thank You")}
                             << 2 << "Menufile"
                             << "menuexit"
                             << "E&xit";
    QTest::newRow("update") << "update"
                            << "Tarnovel V1.2 - Update"
                            << QStringList{exactly("Please Visit "), webAddress, exactly("Thank You")} << 2
                            << "mfile"
                            << "mexit"
                            << "E&xit";
}

void TestHelpScreens::asDesigned() {
    QFETCH(QString, form);
    QFETCH(QString, caption);
    QFETCH(QStringList, labels);
    QFETCH(int, tall);
    QFETCH(QString, menu);
    QFETCH(QString, exit);
    QFETCH(QString, exitCaption);
    Screen* s = open(form);
    QCOMPARE(s->windowTitle(), caption);
    QCOMPARE(s->centralWidget()->size(), QSize(397, 206)); // 5955 x 3090 twips

    // The icon at 600, 600 twips, 32 by 32.
    const auto pictures = s->client()->findChildren<tarnovel::PictureBox*>();
    QCOMPARE(pictures.size(), 1);
    QCOMPARE(pictures.first()->geometry(), QRect(40, 40, 32, 32));
    QVERIFY(pictures.first()->hasPicture());

    // One-line labels at left 1560, tops 720, 1200, 1680, 2160 twips.
    QCOMPARE(s->client()->findChildren<QLabel*>().size(), labels.size());
    const int lineHeight = s->control<QLabel>("Label1")->height();
    for (int i = 0; i < labels.size(); ++i) {
        const QString name = QStringLiteral("Label%1").arg(i + 1);
        auto* label = s->control<QLabel>(name);
        QVERIFY2(label, qPrintable(name));
        QVERIFY2(QRegularExpression(labels[i]).match(label->text()).hasMatch(),
                 qPrintable(name + ": \"" + label->text() + "\""));
        QCOMPARE(label->pos(), QPoint(104, 48 + 32 * i));
        QVERIFY2(label->fontMetrics().horizontalAdvance(label->text()) <= label->width(),
                 qPrintable(name + " does not fit on one line"));
        if (i + 1 == tall) {
            const double ratio = double(label->height()) / lineHeight;
            QVERIFY2(ratio > 1.4 && ratio < 1.6, qPrintable(QString::number(ratio)));
        } else {
            QCOMPARE(label->height(), lineHeight);
        }
    }

    // A File menu with no Print: Save as PDF, Copy result, then Exit, which
    // closes the screen.
    const QList<QAction*> bar = s->menuBar()->actions();
    QCOMPARE(bar.size(), 1);
    QMenu* file = bar.first()->menu();
    QVERIFY(file);
    QCOMPARE(file->objectName(), menu);
    QCOMPARE(file->title(), QString("&File"));
    QCOMPARE(file->actions().size(), 3);
    QCOMPARE(file->actions().at(0)->objectName(), QString("mnuSavePdf"));
    QCOMPARE(file->actions().at(1)->objectName(), QString("mnuCopyResult"));
    QAction* item = file->actions().last();
    QCOMPARE(item->objectName(), exit);
    QCOMPARE(item->text(), exitCaption);
    QPointer<Screen> self = s;
    item->trigger();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(self.isNull());
}

void TestHelpScreens::labelsArePlainText_data() {
    QTest::addColumn<QString>("form");
    QTest::newRow("about") << "about";
    QTest::newRow("contact") << "contact";
    QTest::newRow("update") << "update";
}

void TestHelpScreens::labelsArePlainText() {
    QFETCH(QString, form);
    Screen* s = open(form);
    const qsizetype windows = QApplication::topLevelWidgets().size();
    for (QLabel* label : s->client()->findChildren<QLabel*>()) {
        QCOMPARE(label->textFormat(), Qt::PlainText);
        QVERIFY(!label->openExternalLinks());
        const QString shown = label->text();
        QTest::mouseClick(label, Qt::LeftButton);
        QApplication::processEvents();
        QCOMPARE(label->text(), shown);
    }
    QCOMPARE(QApplication::topLevelWidgets().size(), windows);
    QVERIFY(s->isVisible());
}

// The version is set once, in the build: About, every caption and the
// program's stamp on saved pages (its application version) say the same.
void TestHelpScreens::oneVersionEverywhere() {
    const QStringList parts = QStringLiteral(TARNOVEL_VERSION).split('.');
    QCOMPARE(parts.size(), 3);
    QCOMPARE(QApplication::applicationVersion(), QStringLiteral(TARNOVEL_VERSION));
    Screen* s = open("about");
    QCOMPARE(s->control<QLabel>("Label2")->text(),
             QStringLiteral("Version %1.%2 Build %3").arg(parts[0], parts[1], parts[2]));
    QVERIFY(s->windowTitle().startsWith(QStringLiteral("Tarnovel V%1.%2 - ").arg(parts[0], parts[1])));
}

void TestHelpScreens::escapeCloses_data() {
    QTest::addColumn<QString>("form");
    for (const char* form : {"about", "contact", "update", "references"})
        QTest::newRow(form) << form;
}

void TestHelpScreens::escapeCloses() {
    QFETCH(QString, form);
    QPointer<Screen> s = open(form);
    s->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(s));
    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : s.data(), Qt::Key_Escape);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(s.isNull());
}

// The references take focus when they open; a screen reader gets their
// text whole, line by line, and the arrow keys move the caret it follows.
// The text is read, not changed.
void TestHelpScreens::referencesReadLineByLine() {
    Screen* s = open("references");
    s->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(s));
    auto* body = s->control<QTextBrowser>("Label2");
    QVERIFY(body);
    QCOMPARE(QApplication::focusWidget(), body);
    QTest::keyClick(body, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), body); // the one thing to reach; no trap either

    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(body);
    QVERIFY(iface);
    QCOMPARE(iface->text(QAccessible::Name), QStringLiteral("แหล่งอ้างอิงขนาดยา"));
    QVERIFY(iface->state().readOnly);
    QAccessibleTextInterface* text = iface->textInterface();
    QVERIFY(text);
    const QString whole = text->text(0, text->characterCount());
    // Qt hands paragraphs over with its own separator and keeps the
    // no-break spaces that hold figures to their units.
    QCOMPARE(QString(whole).replace(QChar::ParagraphSeparator, '\n').replace(QChar::Nbsp, ' '),
             body->toPlainText());
    QVERIFY(tarnovel::withoutJoiners(whole).contains("Formalin"));
    int start = -1, end = -1;
    const QString firstLine = text->textAtOffset(0, QAccessible::LineBoundary, &start, &end);
    QCOMPARE(start, 0);
    QVERIFY(end > 0 && end < whole.size());
    QVERIFY(whole.startsWith(firstLine));

    const QString shown = body->toPlainText();
    const int before = text->cursorPosition();
    QTest::keyClick(body, Qt::Key_Down);
    QVERIFY(text->cursorPosition() > before);
    QTest::keyClicks(body, "x");
    QTest::keyClick(body, Qt::Key_Delete);
    QCOMPARE(body->toPlainText(), shown);
}

QTEST_MAIN(TestHelpScreens)
#include "test_help_screens.moc"
