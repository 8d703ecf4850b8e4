// The input error box: how it looks, and what its answers do. Cancel ends the
// whole program, so those answers are watched from outside, in a child
// process running the program from its start. Escape and the close box are
// Retry: one key must not throw away what was typed on every screen.
#include "tests/screentest.h"

#include <QPushButton>

using namespace screentest;

namespace {

struct BoxSeen {
    QString name, title, text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QStringList buttons;
    QString defaultButton, escapeButton;
};

QString buttonName(QMessageBox* box, QAbstractButton* b) {
    if (!b)
        return QStringLiteral("none");
    switch (box->standardButton(b)) {
    case QMessageBox::Retry:
        return QStringLiteral("Retry");
    case QMessageBox::Cancel:
        return QStringLiteral("Cancel");
    default:
        return b->text();
    }
}

// Describes the first modal box that shows and answers it with Retry.
class BoxInspector {
public:
    BoxInspector() {
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box)
                return;
            ++count_;
            seen_.name = box->objectName();
            seen_.title = box->windowTitle();
            seen_.text = box->text();
            seen_.icon = box->icon();
            seen_.buttons.clear();
            for (QAbstractButton* b : box->buttons())
                seen_.buttons << buttonName(box, b);
            seen_.buttons.sort();
            seen_.defaultButton = buttonName(box, box->defaultButton());
            seen_.escapeButton = buttonName(box, box->escapeButton());
            if (QAbstractButton* retry = box->button(QMessageBox::Retry))
                retry->click();
            else
                box->close();
        });
        timer_.start(10);
    }
    int count() const { return count_; }
    const BoxSeen& seen() const { return seen_; }

private:
    QTimer timer_;
    int count_ = 0;
    BoxSeen seen_;
};

} // namespace

class TestErrorBox : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { setUp(); }
    void cleanup() { closeAll(); }
    void looksAsDesigned_data();
    void looksAsDesigned();
    void answers_data();
    void answers();
};

void TestErrorBox::looksAsDesigned_data() {
    QTest::addColumn<QString>("form");
    QTest::newRow("aquarium calculator") << "aquarium_cal";
    QTest::newRow("square pond calculator") << "qpond_cal";
    QTest::newRow("round pond calculator") << "circle_cal";
    QTest::newRow("white spot") << "ich";
}

void TestErrorBox::looksAsDesigned() {
    QFETCH(QString, form);
    tarnovel::Screen* s = open(form);
    BoxInspector inspector;
    press(s, "GoButton"); // every measurement empty
    QCOMPARE(inspector.count(), 1);
    const BoxSeen& box = inspector.seen();
    QCOMPARE(box.title, QString("Your Information Error"));
    QCOMPARE(box.text, QString("Some information is incorrect, Please check it again"));
    QCOMPARE(box.icon, QMessageBox::Warning);
    QCOMPARE(box.buttons, (QStringList{"Cancel", "Retry"}));
    QCOMPARE(box.defaultButton, QString("Retry"));
    QCOMPARE(box.escapeButton, QString("Retry"));
    // Retry: the screen stays.
    QVERIFY(s->isVisible() && !s->isClosed());
}

void TestErrorBox::answers_data() {
    QTest::addColumn<QString>("button"); // on the home menu
    QTest::addColumn<QString>("form");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("ends");
    QTest::newRow("cancel on a calculator") << "Command14"
                                            << "aquarium_cal"
                                            << "cancel" << true;
    QTest::newRow("escape on a calculator") << "Command32"
                                            << "circle_cal"
                                            << "escape" << false;
    QTest::newRow("close box on a calculator") << "Command31"
                                               << "qpond_cal"
                                               << "close" << false;
    QTest::newRow("cancel on a treatment screen") << "Command1"
                                                  << "ich"
                                                  << "cancel" << true;
    QTest::newRow("escape on a treatment screen") << "Command1"
                                                  << "ich"
                                                  << "escape" << false;
    QTest::newRow("retry") << "Command14"
                           << "aquarium_cal"
                           << "retry" << false;
}

void TestErrorBox::answers() {
    QFETCH(QString, button);
    QFETCH(QString, form);
    QFETCH(QString, answer);
    QFETCH(bool, ends);
    // Several screens open: the three Help screens beside the topic screen.
    const ChildRun run = runChild({"menu:Menuabout", "menu:Menucontact", "menu:Menuupdate",
                                   "press:home:" + button, "answer:" + answer, "press:" + form + ":GoButton",
                                   "check", "close:about", "close:contact", "close:update", "close:" + form});
    QStringList open{"about", "contact", "update", form};
    open.sort();
    QCOMPARE(lineStarting(run, "box name: "), QString("inputError"));
    QCOMPARE(lineStarting(run, "open: "), open.join(' '));
    if (ends) {
        // At once: the steps after the answer never run.
        QVERIFY2(!run.lines.join('\n').contains("running"), qPrintable(run.lines.join('\n')));
    } else {
        QCOMPARE(lineStarting(run, "running: "), open.join(' '));
    }
    // Either way the program ends normally: by Cancel, or when the last screen closes.
    QCOMPARE(run.lines.last(), QString("ended 0"));
    QCOMPARE(run.exitCode, 0);
}

QTEST_MAIN(TestErrorBox)
#include "test_error_box.moc"
