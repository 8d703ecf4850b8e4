// White spot: every drug for every container kind, and long figures kept readable.
#include "tests/dosetable.h"

using namespace screentest;

class TestIch : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { setUp(); }
    void cleanup() { closeAll(); }
    void doses_data();
    void doses() { checkDoses(); }
    void longFiguresStayReadable_data();
    void longFiguresStayReadable();
};

// Each row lists the container option, its sides, the drug option and the litres, then the five
// dose fields. Worked: 24×12×16 gives 73.728 litres, and Formalin 11.0592 and 14.7456 are 0.15 and
// 0.2 times that. A 2×1×0.5 pond gives 1000 litres, so 150 and 200.
void TestIch::doses_data() {
    addDoseColumns();
    const QStringList none, tank{"24", "12", "16"};
    doseRow("ich", "aquarium formalin") << "aquarium" << tank << none << none << "formalin" << none
                                        << "73.728" << QStringList{"11.0592", "0", "0", "0", "14.7456"};
    doseRow("ich", "aquarium malachite") << "aquarium" << tank << none << none << "mala" << none << "73.728"
                                         << QStringList{"0", "0.0110592", "0", "0", "0"};
    doseRow("ich", "aquarium combined") << "aquarium" << tank << none << none << "mala_forma" << none
                                        << "73.728" << QStringList{"0", "0", "0.0110592", "1.8432", "0"};
    doseRow("ich", "square pond formalin")
        << "qpond" << QStringList{"2", "1", "0.5"} << none << none << "formalin" << none << "1000"
        << QStringList{"150", "0", "0", "0", "200"};
    doseRow("ich", "square pond single formalin")
        << "qpond" << QStringList{"1.1", "1.1", "1.1"} << none << none << "formalin" << none << "1331"
        << QStringList{"199.65", "0", "0", "0", "266.2"};
    // The expected Malachite figure keeps every digit the screen prints, so any change in its
    // precision or rounding fails this row.
    doseRow("ich", "square pond malachite goes double")
        << "qpond" << QStringList{"1.1", "1.1", "1.1"} << none << none << "mala" << none << "1331"
        << QStringList{"0", "0.199650018310547", "0", "0", "0"};
    // A 1 by 1 round pond gives 3140 litres; 0.471 and 78.5 are 0.00015 and 0.025 of it, the same
    // ratios as the aquarium's 0.0110592 and 1.8432.
    doseRow("ich", "round pond combined") << "cpond" << QStringList{"1", "1"} << none << none << "mala_forma"
                                          << none << "3140" << QStringList{"0", "0", "0.471", "78.5", "0"};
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
    // Three 1.1 sides give the 1331-litre pond and the seventeen-character Malachite figure;
    // otherwise the aquarium gives 0.0110592.
    if (side == "1.1")
        enter(s, "qpond", {side, side, side});
    else
        enter(s, "aquarium", {"24", "12", "16"});
    choose(s, "mala");
    press(s, "GoButton");
    QLineEdit* f = field(s, "Text2");
    QCOMPARE(f->text(), figure);
    // With the caret at 0 the leading digits stay in view when the figure is wider than the field.
    QCOMPARE(f->cursorPosition(), 0);
    // A figure counts as whole only if its drawn width fits inside the field width less 8 pixels.
    const bool fits = QFontMetrics(f->font()).horizontalAdvance(figure) <= f->width() - 8;
    QCOMPARE(fits, whole);
    // The tooltip holds the full figure only when it is cut, and is empty otherwise.
    QCOMPARE(f->toolTip(), whole ? QString() : figure);
    // Back to "0" after another drug: the usual font again.
    choose(s, "formalin");
    press(s, "GoButton");
    QCOMPARE(f->text(), QString("0"));
    QCOMPARE(f->font().pointSizeF(), s->font().pointSizeF());
}

QTEST_MAIN(TestIch)
#include "test_ich.moc"
