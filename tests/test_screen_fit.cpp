// A window larger than its screen (a scale factor of 2 on a 1920 x 1080
// screen, 1.5 on a 1024 x 600 netbook) stands fully on the screen and
// scrolls its client area; nothing of it is cut or out of reach.
#include "shell/navigation.h"
#include "shell/registry.h"
#include "tests/screentest.h"

#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>

using namespace screentest;

class TestScreenFit : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup() { closeAll(); }
    void homeFitsAndScrolls();
    void nextScreenStaysOnScreen_data();
    void nextScreenStaysOnScreen();
    void focusScrollsIntoView();
    void keyboardStartsOnTheFirstControl();
    void smallWindowIsLeftAlone();
    void resultsScrollIntoView_data();
    void resultsScrollIntoView();

private:
    QRect area() const { return QGuiApplication::primaryScreen()->availableGeometry(); }
    static QScreen* netbook() {
        for (QScreen* s : QGuiApplication::screens())
            if (s->name() == QLatin1String("netbook"))
                return s;
        return nullptr;
    }
};

void TestScreenFit::initTestCase() {
    setUp();
    QCOMPARE(area().size(), QSize(960, 540)); // 1920 x 1080 at a scale of 2
    QVERIFY(netbook());
    QCOMPARE(netbook()->availableGeometry().size(), QSize(683, 400)); // 1024 x 600 at 1.5
}

void TestScreenFit::homeFitsAndScrolls() {
    tarnovel::Screen* home = tarnovel::navigation::start();
    QVERIFY(home);
    QVERIFY(area().contains(home->frameGeometry()));
    QVERIFY(home->isScrolled());
    auto* scroll = qobject_cast<QScrollArea*>(home->centralWidget());
    QVERIFY(scroll);
    // The client keeps its designed size inside the scroll area.
    QCOMPARE(scroll->widget(), home->client());
    QCOMPARE(home->client()->size(), tarnovel::toPixels(11190, 10110));
    QVERIFY(scroll->verticalScrollBar()->maximum() > 0);
}

void TestScreenFit::nextScreenStaysOnScreen_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("form");
    QTest::newRow("treatment") << "Command1"
                               << "ich";
    QTest::newRow("calculator") << "Command14"
                                << "aquarium_cal";
    QTest::newRow("reading page") << "Command33"
                                  << "water";
}

// Even from a home menu dragged half off the screen.
void TestScreenFit::nextScreenStaysOnScreen() {
    QFETCH(QString, button);
    QFETCH(QString, form);
    tarnovel::Screen* home = tarnovel::navigation::start();
    home->move(700, 400);
    press(home, button);
    tarnovel::Screen* topic = tarnovel::ScreenRegistry::instance().find(form);
    QVERIFY(topic && topic->isVisible());
    QVERIFY2(area().contains(topic->frameGeometry()), qPrintable(QStringLiteral("%1,%2 %3x%4")
                                                                     .arg(topic->x())
                                                                     .arg(topic->y())
                                                                     .arg(topic->width())
                                                                     .arg(topic->height())));
    QVERIFY(topic->isScrolled());
    // Every control is still there to be scrolled to and used.
    QVERIFY(topic->control(QStringLiteral("GoButton")) || form == "water");
    press(topic, form == "water" ? "Command1" : form == "ich" ? "Command2" : "BackButton");
    tarnovel::Screen* fresh = tarnovel::ScreenRegistry::instance().find("home");
    QVERIFY(fresh && area().contains(fresh->frameGeometry()));
}

// Tab into a control below the fold brings it into view.
void TestScreenFit::focusScrollsIntoView() {
    tarnovel::Screen* home = tarnovel::navigation::start();
    home->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(home));
    auto* scroll = qobject_cast<QScrollArea*>(home->centralWidget());
    QVERIFY(scroll);
    QWidget* last = home->control(QStringLiteral("Command38")); // in the bottom frame
    last->setFocus(Qt::TabFocusReason);
    QTest::keyClick(last, Qt::Key_Backtab);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), last);
    const QRect shown(scroll->widget()->mapFrom(scroll->viewport(), QPoint()), scroll->viewport()->size());
    const QRect place(last->mapTo(scroll->widget(), QPoint()), last->size());
    QVERIFY(shown.contains(place));
}

// A scrolled window takes the keyboard where an unscrolled one does: Return
// at start opens the first topic, and the next screen's first control has
// the focus, not the scroll area around it.
void TestScreenFit::keyboardStartsOnTheFirstControl() {
    tarnovel::Screen* home = tarnovel::navigation::start();
    home->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(home));
    QVERIFY(home->isScrolled());
    QWidget* first = QApplication::focusWidget();
    QVERIFY(first);
    QCOMPARE(first->objectName(), QStringLiteral("Command1"));
    QTest::keyClick(first, Qt::Key_Return);
    tarnovel::Screen* ich = tarnovel::ScreenRegistry::instance().find("ich");
    QVERIFY(ich && ich->isVisible());
    QVERIFY(ich->isScrolled());
    QTRY_VERIFY(QApplication::focusWidget() && QApplication::focusWidget()->window() == ich);
    QVERIFY2(ich->client()->isAncestorOf(QApplication::focusWidget()),
             qPrintable(QApplication::focusWidget()->metaObject()->className()));
}

// The Help screens are small enough for any screen: no scroll area.
void TestScreenFit::smallWindowIsLeftAlone() {
    tarnovel::navigation::openBeside("about");
    tarnovel::Screen* about = tarnovel::ScreenRegistry::instance().find("about");
    QVERIFY(about);
    about->placeOnScreen(QPoint(10, 10));
    QVERIFY(!about->isScrolled());
    QCOMPARE(about->pos(), QPoint(10, 10));
}

void TestScreenFit::resultsScrollIntoView_data() {
    QTest::addColumn<QString>("form");
    QTest::addColumn<QString>("option"); // a drug, or none
    QTest::addColumn<QStringList>("fields");
    QTest::addColumn<QStringList>("values");
    QTest::addColumn<QStringList>("shown"); // the results and the caution
    const QStringList tank{"wide_ich", "longg_ich", "high_ich"}, pond{"wide1_ich", "longg1_ich", "high1_ich"};
    QTest::newRow("hebpla permanganate") << "hebpla"
                                         << "kmno" << tank << QStringList{"40", "100", "50"}
                                         << QStringList{"lit_ich", "Text1", "Text3", "lblCaution"};
    QTest::newRow("hebpla dipterex, pond") << "hebpla"
                                           << "dipterex" << pond << QStringList{"2", "3", "1"}
                                           << QStringList{"lit_ich", "Text2", "Text4", "lblCaution"};
    // ich's caution stands beside the drug options, too far from the
    // figures to be seen with them here: the figures come first.
    QTest::newRow("ich formalin") << "ich"
                                  << "formalin" << tank << QStringList{"40", "100", "50"}
                                  << QStringList{"lit_ich", "Text1", "Text5"};
    QTest::newRow("hole in the head, by the fish's weight")
        << "hith"
        << "fura" << QStringList{"kg_fish"} << QStringList{"2"} << QStringList{"Text4", "lblCaution"};
    QTest::newRow("tuberculosis, a volume alone")
        << "tb" << QString() << tank << QStringList{"40", "100", "50"} << QStringList{"lit_ich"};
    QTest::newRow("calculator") << "aquarium_cal" << QString() << QStringList{"wide", "longg", "high"}
                                << QStringList{"24", "12", "16"}
                                << QStringList{"cc", "kg", "lit", "m3", "mg"};
}

// On a netbook the window scrolls; a press with Enter in the last field
// brings its figures and the caution into view, wherever the user was.
void TestScreenFit::resultsScrollIntoView() {
    QFETCH(QString, form);
    QFETCH(QString, option);
    QFETCH(QStringList, fields);
    QFETCH(QStringList, values);
    QFETCH(QStringList, shown);
    tarnovel::Screen* s = open(form);
    QVERIFY(s);
    s->placeOnScreen(netbook()->availableGeometry().topLeft());
    QVERIFY(netbook()->availableGeometry().contains(s->frameGeometry()));
    QVERIFY(s->isScrolled());
    auto* scroll = qobject_cast<QScrollArea*>(s->centralWidget());
    QVERIFY(scroll);
    s->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(s));
    if (!option.isEmpty())
        choose(s, option);
    if (fields.first() == "wide1_ich")
        choose(s, "qpond");
    for (int i = 0; i < fields.size(); ++i)
        type(s, fields[i], values[i]);
    QLineEdit* last = field(s, fields.last());
    scroll->ensureWidgetVisible(last);
    QTest::keyClick(last, Qt::Key_Return);
    QVERIFY(text(s, shown.first()) != "0");
    const QRect view(scroll->widget()->mapFrom(scroll->viewport(), QPoint()), scroll->viewport()->size());
    for (const QString& name : shown) {
        QWidget* w = s->control(name);
        QVERIFY2(w && w->isVisible(), qPrintable(name));
        const QRect place(w->mapTo(scroll->widget(), QPoint()), w->size());
        QVERIFY2(view.contains(place), qPrintable(QStringLiteral("%1 at %2,%3 %4x%5, shown %6,%7 %8x%9")
                                                      .arg(name)
                                                      .arg(place.x())
                                                      .arg(place.y())
                                                      .arg(place.width())
                                                      .arg(place.height())
                                                      .arg(view.x())
                                                      .arg(view.y())
                                                      .arg(view.width())
                                                      .arg(view.height())));
    }
}

int main(int argc, char** argv) {
    // A 1920 x 1080 screen at a scale of 2, the first and primary, and a
    // 1024 x 600 netbook at 1.5 beside it.
    QTemporaryDir dir;
    const QString config = dir.filePath("screens.json");
    QFile file(config);
    if (!file.open(QIODevice::WriteOnly))
        return 1;
    file.write(R"({"screens": [{"name": "laptop", "x": 0, "y": 0, "width": 1920, "height": 1080,
                                "logicalDpi": 96, "dpr": 1},
                               {"name": "netbook", "x": 1920, "y": 0, "width": 1024, "height": 600,
                                "logicalDpi": 96, "dpr": 1}]})");
    file.close();
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + config.toLocal8Bit());
    qputenv("QT_SCALE_FACTOR", "1");
    qputenv("QT_SCREEN_SCALE_FACTORS", "laptop=2;netbook=1.5");
    QApplication app(argc, argv);
    TestScreenFit test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_screen_fit.moc"
