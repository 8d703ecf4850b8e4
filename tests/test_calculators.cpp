// The three volume calculators: the worked examples, the boxes a bad
// measurement raises, the designed layout and initial state, and the keyboard.
#include "tests/screentest.h"

#include "look/picturebox.h"
#include "look/twips.h"

#include <QGroupBox>
#include <QLabel>

using namespace screentest;
using tarnovel::Screen;

namespace {

// The ten result fields, in the order the tables below give their values.
const QStringList outputs{"cc", "cm3", "ml", "g", "kg", "lit", "m3", "qm", "ton", "mg"};

// Only the round-pond form measures radius and depth; every other form name gets the three length,
// width and height fields, so a misspelt form silently gets the three-field list.
QStringList measurementFields(const QString& form) {
    return form == "circle_cal" ? QStringList{"radius", "deep"} : QStringList{"longg", "wide", "high"};
}

// Reads the ten result fields in the order of outputs, so a list built with results() can be
// compared to it directly.
QStringList resultsOf(Screen* s) {
    QStringList r;
    for (const QString& name : outputs)
        r << text(s, name);
    return r;
}

// Values fill the measurement fields pairwise in screen order, so a two-value list suits
// circle_cal and a three-value list the two box-shaped forms.
void typeAll(Screen* s, const QStringList& values) {
    const QStringList fields = measurementFields(s->form());
    for (int i = 0; i < values.size(); ++i)
        type(s, fields[i], values[i]);
}

// The ten results as the tables of the calculators group them.
QStringList results(const QString& small, const QString& litres, const QString& cubicMetres,
                    const QString& mg) {
    // cc, cm3, ml and g share one value, kg and lit share the litre value, and m3, qm and ton
    // share the cubic-metre value; the tables below rely on this grouping.
    return {small, small, small, small, litres, litres, cubicMetres, cubicMetres, cubicMetres, mg};
}

// The nearest sibling in the same row as w, on its left (before) or right.
QWidget* besideInRow(QWidget* w, bool before) {
    // A sibling counts as in the row when the vertical centre of w falls within its top and bottom
    // edges. Of those wholly on the chosen side, the one with the largest x is kept when looking
    // left and the smallest x when looking right.
    QWidget* nearest = nullptr;
    const int middle = w->geometry().center().y();
    for (QWidget* o : w->parentWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        const QRect r = o->geometry();
        if (o == w || middle < r.top() || middle > r.bottom())
            continue;
        // Looking left, a sibling must end before w begins; looking right, it must begin after w
        // ends, so widgets overlapping w are never chosen.
        if (before ? r.right() >= w->x() : r.left() <= w->geometry().right())
            continue;
        if (!nearest || (before ? r.x() > nearest->x() : r.x() < nearest->x()))
            nearest = o;
    }
    return nearest;
}

} // namespace

class TestCalculators : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { setUp(); }
    void cleanup() { closeAll(); }
    void workedExamples_data();
    void workedExamples();
    void unusableMeasurementChangesNothing_data();
    void unusableMeasurementChangesNothing();
    void outOfRangeChangesNothing_data();
    void outOfRangeChangesNothing();
    void initialState_data();
    void initialState();
    void fieldsAndLabels_data();
    void fieldsAndLabels();
    void tabOrder_data();
    void tabOrder();
    void enterPressesGo_data();
    void enterPressesGo();
};

void TestCalculators::workedExamples_data() {
    QTest::addColumn<QString>("form");
    QTest::addColumn<QStringList>("measurements"); // in screen order, top to bottom
    QTest::addColumn<QStringList>("expected");     // cc cm3 ml g kg lit m3 qm ton mg
    // 24 x 12 x 16 is 4608 cubic inches, and the expected 73728 cc implies 16 cc per cubic inch;
    // the 10 x 10 x 10 row gives 1000 x 16 = 16000, which confirms that factor.
    QTest::newRow("aquarium 24 x 12 x 16 in") << "aquarium_cal" << QStringList{"24", "12", "16"}
                                              << results("73728", "73.728", "0.073728", "73728000");
    QTest::newRow("aquarium 10 x 10 x 10 in")
        << "aquarium_cal" << QStringList{"10", "10", "10"} << results("16000", "16", "0.016", "16000000");
    // 10.1 reaches the double result as its single-precision value.
    QTest::newRow("aquarium 10.1 x 10 x 10 in")
        << "aquarium_cal" << QStringList{"10.1", "10", "10"}
        << results("16160.0006103516", "16.1600006103516", "0.0161600006103516", "16160000.6103516");
    // 2 x 3 x 1 is 6 m3, so 6000000 cc, 6000 litres, and 1000 mg per cc gives 6000000000 mg.
    QTest::newRow("square pond 2 x 3 x 1 m")
        << "qpond_cal" << QStringList{"2", "3", "1"} << results("6000000", "6000", "6", "6000000000");
    // Single precision up to litres, double from cubic centimetres on.
    QTest::newRow("square pond 1.1 x 1 x 1 m")
        << "qpond_cal" << QStringList{"1.1", "1", "1"}
        << results("1100000.02384186", "1100", "1.1", "1100000023.84186");
    // With radius and depth 1 the expected 3.14 m3 shows the round pond uses 3.14 for pi; 1.5 x
    // 1.5 x 0.8 x 3.14 gives 5.652 before single-precision rounding.
    QTest::newRow("round pond r 1, depth 1 m")
        << "circle_cal" << QStringList{"1", "1"} << results("3140000", "3140", "3.14", "3140000000");
    QTest::newRow("round pond r 1.5, depth 0.8 m")
        << "circle_cal" << QStringList{"1.5", "0.8"}
        << results("5652000.08422136", "5652.00008422136", "5.65200008422136", "5652000084.22136");
}

void TestCalculators::workedExamples() {
    QFETCH(QString, form);
    QFETCH(QStringList, measurements);
    QFETCH(QStringList, expected);
    Screen* s = open(form);
    typeAll(s, measurements);
    // The watcher is created before the press so any message box the press raises is recorded; an
    // empty list means the calculation raised none.
    BoxWatcher boxes;
    press(s, "GoButton");
    QCOMPARE(boxes.names(), QStringList());
    QCOMPARE(resultsOf(s), expected);
}

void TestCalculators::unusableMeasurementChangesNothing_data() {
    QTest::addColumn<QString>("form");
    QTest::addColumn<QStringList>("good");
    QTest::addColumn<QString>("depth"); // the last measurement, retyped
    QTest::newRow("aquarium, height 0") << "aquarium_cal" << QStringList{"24", "12", "16"} << "0";
    QTest::newRow("square pond, depth 0") << "qpond_cal" << QStringList{"2", "3", "1"} << "0";
    QTest::newRow("round pond, depth 0") << "circle_cal" << QStringList{"1", "1"} << "0";
    QTest::newRow("round pond, depth empty") << "circle_cal" << QStringList{"1", "1"} << "";
    QTest::newRow("square pond, depth negative") << "qpond_cal" << QStringList{"2", "3", "1"} << "-5";
    QTest::newRow("aquarium, height not a number")
        << "aquarium_cal" << QStringList{"24", "12", "16"} << "abc";
}

void TestCalculators::unusableMeasurementChangesNothing() {
    QFETCH(QString, form);
    QFETCH(QStringList, good);
    QFETCH(QString, depth);
    Screen* s = open(form);
    typeAll(s, good);
    // A first good calculation gives the fields values other than their initial "0", so the later
    // comparison can tell kept results from untouched ones.
    press(s, "GoButton");
    const QStringList computed = resultsOf(s);
    // Without this check a form that never computed would still pass, since its unchanged zeros
    // would equal themselves.
    QVERIFY(computed.first() != "0");

    type(s, measurementFields(form).last(), depth);
    // The box raised for the bad measurement is answered with Retry rather than the watcher's
    // default.
    BoxWatcher boxes(QMessageBox::Retry);
    pressChangesNothing(s);
    QCOMPARE(boxes.names(), QStringList{"inputError"});
    QCOMPARE(resultsOf(s), computed);
}

void TestCalculators::outOfRangeChangesNothing_data() {
    QTest::addColumn<QString>("form");
    QTest::addColumn<QStringList>("good");
    QTest::addColumn<QStringList>("huge");
    // 1E20 fits a single-precision measurement; the square metres do not.
    QTest::newRow("square pond, sides of 1E20 m")
        << "qpond_cal" << QStringList{"2", "3", "1"} << QStringList{"1E20", "1E20", "1"};
    // 1E39 lies above the largest single-precision value, so the measurement itself is already out
    // of range.
    QTest::newRow("aquarium, a side beyond single precision")
        << "aquarium_cal" << QStringList{"24", "12", "16"} << QStringList{"1E39", "12", "16"};
    QTest::newRow("round pond, radius beyond single precision")
        << "circle_cal" << QStringList{"1", "1"} << QStringList{"4E38", "1"};
}

void TestCalculators::outOfRangeChangesNothing() {
    QFETCH(QString, form);
    QFETCH(QStringList, good);
    QFETCH(QStringList, huge);
    Screen* s = open(form);
    typeAll(s, good);
    press(s, "GoButton");
    // Every measurement field is retyped, so no good value from the first press remains in the
    // input.
    typeAll(s, huge);
    BoxWatcher boxes;
    pressChangesNothing(s);
    QCOMPARE(boxes.names(), QStringList{"outOfRange"});
}

void TestCalculators::initialState_data() {
    QTest::addColumn<QString>("form");
    QTest::addColumn<QString>("title");
    QTest::newRow("aquarium_cal") << "aquarium_cal" << QString::fromUtf8("คำนวณหาปริมาตรน้ำภายในตู้ปลา");
    QTest::newRow("qpond_cal") << "qpond_cal" << QString::fromUtf8("คำนวณหาปริมาตรน้ำภายในบ่อสี่เหลี่ยม");
    QTest::newRow("circle_cal") << "circle_cal" << QString::fromUtf8("คำนวณหาปริมาตรน้ำภายในบ่อทรงกลม");
}

void TestCalculators::initialState() {
    QFETCH(QString, form);
    QFETCH(QString, title);
    Screen* s = open(form);
    // A fresh screen starts with empty measurement fields and "0" in each of the ten results.
    for (const QString& name : measurementFields(form))
        QCOMPARE(text(s, name), QString());
    QCOMPARE(resultsOf(s), QStringList(10, "0"));

    auto* outer = s->control<QGroupBox>("Frame1");
    QVERIFY(outer);
    QCOMPARE(outer->title(), title);
    // Geometries are given in twips and converted with the program's own toPixels, so the test
    // follows whatever scale that conversion uses.
    QCOMPARE(outer->geometry(), tarnovel::toPixels({120, 0, 9495, 7695}));
    auto* volume = s->control<QGroupBox>("Frame2");
    QVERIFY(volume);
    QCOMPARE(volume->parentWidget(), outer);
    QCOMPARE(volume->title(), QString::fromUtf8("ปริมาตรน้ำ"));
    QCOMPARE(volume->geometry(), tarnovel::toPixels({600, 2640, 8295, 4575}));
    // Both buttons share a top of 600 and a size of 1455 x 1335 twips within Frame1 and differ
    // only in their left edge.
    for (auto [name, caption, left] :
         {std::tuple{"GoButton", "&GO!", 5160}, std::tuple{"BackButton", "Back!", 6960}}) {
        auto* b = s->control<QAbstractButton>(name);
        QVERIFY(b);
        QCOMPARE(b->text(), QString(caption));
        QCOMPARE(b->parentWidget(), outer);
        QCOMPARE(b->geometry(), tarnovel::toPixels({left, 600, 1455, 1335}));
        QVERIFY2(!b->icon().isNull(), name);
    }
}

void TestCalculators::fieldsAndLabels_data() {
    QTest::addColumn<QString>("form");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("holder");
    // Each rectangle gives x, y, width and height in twips, relative to the holder group box.
    QTest::addColumn<QRect>("place"); // twips in the holder
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("unit");
    const QString inch = QString::fromUtf8("นิ้ว"), metre = QString::fromUtf8("เมตร");
    const QString length = QString::fromUtf8("ความยาว"), width = QString::fromUtf8("ความกว้าง");
    QTest::newRow("aquarium length") << "aquarium_cal"
                                     << "longg"
                                     << "Frame1" << QRect(2160, 360, 1095, 375) << length << inch;
    QTest::newRow("aquarium width") << "aquarium_cal"
                                    << "wide"
                                    << "Frame1" << QRect(2160, 960, 1095, 375) << width << inch;
    QTest::newRow("aquarium height") << "aquarium_cal"
                                     << "high"
                                     << "Frame1" << QRect(2160, 1560, 1095, 375)
                                     << QString::fromUtf8("ความสูง") << inch;
    QTest::newRow("square pond length") << "qpond_cal"
                                        << "longg"
                                        << "Frame1" << QRect(2160, 360, 1095, 375) << length << metre;
    QTest::newRow("square pond width") << "qpond_cal"
                                       << "wide"
                                       << "Frame1" << QRect(2160, 960, 1095, 375) << width << metre;
    QTest::newRow("square pond depth")
        << "qpond_cal"
        << "high"
        << "Frame1" << QRect(2160, 1560, 1095, 375) << QString::fromUtf8("ความลึก") << metre;
    QTest::newRow("round pond radius")
        << "circle_cal"
        << "radius"
        << "Frame1" << QRect(2520, 840, 1095, 375) << QString::fromUtf8("รัศมีของบ่อ") << metre;
    QTest::newRow("round pond depth")
        << "circle_cal"
        << "deep"
        << "Frame1" << QRect(2520, 1320, 1095, 375) << QString::fromUtf8("ความลึก") << metre;
    // right chooses the right-hand column of the volume frame (x 5040) instead of the left-hand
    // one (x 1200); every result field is 1815 by 375 twips.
    struct Output {
        const char* field;
        bool right;
        int top;
        const char* unit;
    };
    const Output results[] = {
        {"cc", false, 480, "ซีซี"},        {"cm3", false, 960, "ลูกบาศก์เซนติเมตร"}, {"ml", false, 1440, "มิลลิลิตร"},
        {"g", false, 1920, "กรัม"},       {"lit", false, 2880, "ลิตร"},           {"kg", false, 3360, "กิโลกรัม"},
        {"m3", true, 480, "ลูกบาศก์เมตร"}, {"qm", true, 960, "คิวบิกเมตร"},         {"ton", true, 1440, "ตัน"},
        {"mg", true, 2880, "มิลลิกรัม"},
    };
    // Every one of the three forms is expected to lay out the ten result fields identically,
    // giving thirty rows.
    for (const char* form : {"aquarium_cal", "qpond_cal", "circle_cal"})
        for (const Output& o : results)
            QTest::addRow("%s %s", form, o.field)
                << form << o.field << "Frame2" << QRect(o.right ? 5040 : 1200, o.top, 1815, 375) << QString()
                << QString::fromUtf8(o.unit);
}

void TestCalculators::fieldsAndLabels() {
    QFETCH(QString, form);
    QFETCH(QString, field);
    QFETCH(QString, holder);
    QFETCH(QRect, place);
    QFETCH(QString, label);
    QFETCH(QString, unit);
    Screen* s = open(form);
    QLineEdit* f = s->control<QLineEdit>(field);
    QVERIFY(f);
    QCOMPARE(f->parentWidget()->objectName(), holder);
    // The place rectangle is rebuilt field by field because toPixels takes the twip values as a
    // list.
    QCOMPARE(f->geometry(), tarnovel::toPixels({place.x(), place.y(), place.width(), place.height()}));
    // Each field needs its unit label as the nearest widget to its right in the same row.
    auto* after = qobject_cast<QLabel*>(besideInRow(f, false));
    QVERIFY2(after, "no unit label right of the field");
    QCOMPARE(after->text(), unit);
    QWidget* before = besideInRow(f, true);
    QVERIFY2(before, "nothing left of the field");
    // Rows with an empty label are the result fields.
    if (label.isEmpty()) {
        // Results have a bullet picture on their left instead of a caption.
        QVERIFY2(qobject_cast<tarnovel::PictureBox*>(before), qPrintable(before->objectName()));
    } else {
        QVERIFY2(qobject_cast<QLabel*>(before), qPrintable(before->objectName()));
        QCOMPARE(static_cast<QLabel*>(before)->text(), label);
    }
}

void TestCalculators::tabOrder_data() {
    QTest::addColumn<QString>("form");
    QTest::newRow("aquarium_cal") << "aquarium_cal";
    QTest::newRow("qpond_cal") << "qpond_cal";
    QTest::newRow("circle_cal") << "circle_cal";
}

void TestCalculators::tabOrder() {
    QFETCH(QString, form);
    Screen* s = open(form);
    const QStringList fields = measurementFields(form);
    // Measurements come first, then the tank controls, GO!, the results in the order cc, cm3, ml,
    // g, kg, lit, m3, qm, ton, mg, and last Back!.
    const QStringList expected = fields + QStringList{"cboTank", "cmdSaveTank", "GoButton"} +
                                 outputs.mid(0, 4) + QStringList{"kg", "lit"} +
                                 QStringList{"m3", "qm", "ton", "mg", "BackButton"};
    // Tab stops from the first measurement round to it again.
    QStringList stops;
    QWidget* first = s->control(fields.first());
    QWidget* w = first;
    do {
        // Only widgets that take focus from Tab, are enabled and are shown on this screen count as
        // stops; labels and pictures in the chain are skipped.
        if ((w->focusPolicy() & Qt::TabFocus) && w->isEnabled() && w->isVisibleTo(s))
            stops << w->objectName();
        w = w->nextInFocusChain();
    } while (w != first && stops.size() <= expected.size());
    QCOMPARE(stops, expected);
}

void TestCalculators::enterPressesGo_data() {
    QTest::addColumn<QString>("form");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("litres");
    // One row per measurement field, so Enter is checked from each field; the litre values match
    // the worked examples for the same measurements.
    for (const QString& f : measurementFields("aquarium_cal"))
        QTest::addRow("aquarium_cal %s", qPrintable(f)) << "aquarium_cal" << f << "73.728";
    for (const QString& f : measurementFields("qpond_cal"))
        QTest::addRow("qpond_cal %s", qPrintable(f)) << "qpond_cal" << f << "6000";
    for (const QString& f : measurementFields("circle_cal"))
        QTest::addRow("circle_cal %s", qPrintable(f)) << "circle_cal" << f << "3140";
}

void TestCalculators::enterPressesGo() {
    QFETCH(QString, form);
    QFETCH(QString, field);
    QFETCH(QString, litres);
    Screen* s = open(form);
    typeAll(s, form == "aquarium_cal" ? QStringList{"24", "12", "16"}
               : form == "qpond_cal"  ? QStringList{"2", "3", "1"}
                                      : QStringList{"1", "1"});
    // Return comes from the main keyboard and Enter, further on, from the keypad, so both keys are
    // covered.
    QTest::keyClick(s->control(field), Qt::Key_Return);
    QCOMPARE(text(s, "lit"), litres);
    // Enter on a bad measurement raises the box like GO! does.
    type(s, field, "0");
    BoxWatcher boxes;
    QTest::keyClick(s->control(field), Qt::Key_Enter);
    QCOMPARE(boxes.names(), QStringList{"inputError"});
    // The litre result from the first calculation is still shown, so the failed Enter left the
    // results untouched.
    QCOMPARE(text(s, "lit"), litres);
}

QTEST_MAIN(TestCalculators)
#include "test_calculators.moc"
