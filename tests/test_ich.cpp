// White spot: every drug for every container kind, and the order of a press.
#include "tests/screentest.h"

using namespace screentest;

class TestIch : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { setUp(); }
    void cleanup() { closeAll(); }
    void doses_data();
    void doses();
    void otherDrugsReturnToZero();
    void retryKeepsEveryField();
    void longFiguresStayReadable_data();
    void longFiguresStayReadable();
};

void TestIch::doses_data() {
    QTest::addColumn<QString>("container");
    QTest::addColumn<QStringList>("measurements"); // the container's fields in screen order
    QTest::addColumn<QString>("drug");
    QTest::addColumn<QString>("litres");
    QTest::addColumn<QStringList>("doses"); // Text1..Text5
    QTest::newRow("aquarium formalin") << "aquarium" << QStringList{"24", "12", "16"} << "formalin"
                                       << "73.728" << QStringList{"11.0592", "0", "0", "0", "14.7456"};
    QTest::newRow("aquarium malachite") << "aquarium" << QStringList{"24", "12", "16"} << "mala"
                                        << "73.728" << QStringList{"0", "0.0110592", "0", "0", "0"};
    QTest::newRow("aquarium combined") << "aquarium" << QStringList{"24", "12", "16"} << "mala_forma"
                                       << "73.728" << QStringList{"0", "0", "0.0110592", "1.8432", "0"};
    QTest::newRow("square pond formalin") << "qpond" << QStringList{"2", "1", "0.5"} << "formalin"
                                          << "1000" << QStringList{"150", "0", "0", "0", "200"};
    QTest::newRow("square pond single formalin") << "qpond" << QStringList{"1.1", "1.1", "1.1"} << "formalin"
                                                 << "1331" << QStringList{"199.65", "0", "0", "0", "266.2"};
    QTest::newRow("square pond malachite goes double")
        << "qpond" << QStringList{"1.1", "1.1", "1.1"} << "mala"
        << "1331" << QStringList{"0", "0.199650018310547", "0", "0", "0"};
    QTest::newRow("round pond combined") << "cpond" << QStringList{"1", "1"} << "mala_forma"
                                         << "3140" << QStringList{"0", "0", "0.471", "78.5", "0"};
}

void TestIch::doses() {
    QFETCH(QString, container);
    QFETCH(QStringList, measurements);
    QFETCH(QString, drug);
    QFETCH(QString, litres);
    QFETCH(QStringList, doses);
    tarnovel::Screen* s = open("ich");
    enter(s, container, measurements);
    choose(s, drug);
    BoxWatcher boxes;
    press(s, "GoButton");
    QCOMPARE(boxes.count(), 0);
    QCOMPARE(text(s, "lit_ich"), litres);
    QStringList shown;
    for (int i = 1; i <= 5; ++i)
        shown << text(s, QStringLiteral("Text%1").arg(i));
    QCOMPARE(shown, doses);
}

void TestIch::otherDrugsReturnToZero() {
    // A Formalin dose for one tank must not stay beside a later volume.
    tarnovel::Screen* s = open("ich");
    type(s, "wide_ich", "24");
    type(s, "longg_ich", "12");
    type(s, "high_ich", "16");
    press(s, "GoButton");
    QCOMPARE(text(s, "Text1"), QString("11.0592"));
    type(s, "high_ich", "15");
    choose(s, "mala");
    press(s, "GoButton");
    QCOMPARE(text(s, "lit_ich"), QString("69.12"));
    QCOMPARE(text(s, "Text2"), QString("0.010368"));
    QCOMPARE(text(s, "Text1"), QString("0"));
    QCOMPARE(text(s, "Text5"), QString("0"));
}

void TestIch::retryKeepsEveryField() {
    tarnovel::Screen* s = open("ich");
    type(s, "wide_ich", "24");
    type(s, "longg_ich", "12");
    type(s, "high_ich", "16");
    press(s, "GoButton");
    type(s, "high_ich", "-5");
    type(s, "wide1_ich", "abc"); // another container's field: never looked at
    BoxWatcher boxes(QMessageBox::Retry);
    press(s, "GoButton");
    QCOMPARE(boxes.titles(), QStringList{"Your Information Error"});
    QCOMPARE(text(s, "high_ich"), QString("-5"));
    QCOMPARE(text(s, "wide1_ich"), QString("abc"));
    QCOMPARE(text(s, "lit_ich"), QString("73.728"));
    QCOMPARE(text(s, "Text1"), QString("11.0592"));
    QCOMPARE(text(s, "Text5"), QString("14.7456"));
}

void TestIch::longFiguresStayReadable_data() {
    QTest::addColumn<QString>("side");
    QTest::addColumn<QString>("figure");
    QTest::addColumn<bool>("whole"); // every digit drawn inside the field
    // Nine digits fitted only at 6 points; 7 is the floor now.
    QTest::newRow("too long at the smallest readable size") << "24"
                                                            << "0.0110592" << false;
    QTest::newRow("too long even when small") << "1.1"
                                              << "0.199650018310547" << false;
}

void TestIch::longFiguresStayReadable() {
    // A dose field is narrow; a long figure must never show as a cut number.
    QFETCH(QString, side);
    QFETCH(QString, figure);
    QFETCH(bool, whole);
    tarnovel::Screen* s = open("ich");
    const bool pond = side == "1.1";
    choose(s, pond ? "qpond" : "aquarium");
    const QStringList fields = pond ? QStringList{"wide1_ich", "longg1_ich", "high1_ich"}
                                    : QStringList{"wide_ich", "longg_ich", "high_ich"};
    const QStringList sides = pond ? QStringList{side, side, side} : QStringList{"24", "12", "16"};
    for (int i = 0; i < 3; ++i)
        type(s, fields[i], sides[i]);
    choose(s, "mala");
    press(s, "GoButton");
    QLineEdit* f = field(s, "Text2");
    QCOMPARE(f->text(), figure);
    QCOMPARE(f->cursorPosition(), 0);
    const bool fits = QFontMetrics(f->font()).horizontalAdvance(figure) <= f->width() - 8;
    QCOMPARE(fits, whole);
    QCOMPARE(f->toolTip(), whole ? QString() : figure);
    // Back to "0" after another drug: the usual font again.
    choose(s, "formalin");
    press(s, "GoButton");
    QCOMPARE(f->text(), QString("0"));
    QCOMPARE(f->font().pointSizeF(), s->font().pointSizeF());
}

QTEST_MAIN(TestIch)
#include "test_ich.moc"
