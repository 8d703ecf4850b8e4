// What a screen reader hears: every control a user can reach or look at has
// a name, read through Qt's accessibility interface as an assistive tool would.
#include "shell/picturebox.h"
#include "tests/screentest.h"

#include <QAccessible>

using namespace screentest;

namespace {

QString accessibleName(QWidget* w) {
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(w);
    return iface ? iface->text(QAccessible::Name) : QString();
}

} // namespace

class TestAccessibility : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { setUp(); }
    void cleanup() { closeAll(); }
    void everyControlHasAName_data();
    void everyControlHasAName();
    void names_data();
    void names();
};

void TestAccessibility::everyControlHasAName_data() {
    QTest::addColumn<QString>("form");
    for (const QString& form : tarnovel::ScreenRegistry::instance().forms())
        QTest::newRow(qPrintable(form)) << form;
}

void TestAccessibility::everyControlHasAName() {
    QFETCH(QString, form);
    tarnovel::Screen* s = open(form);
    QStringList unnamed;
    int checked = 0;
    for (QWidget* w : s->client()->findChildren<QWidget*>()) {
        if (!qobject_cast<QLineEdit*>(w) && !qobject_cast<QAbstractButton*>(w) &&
            !qobject_cast<tarnovel::PictureBox*>(w))
            continue;
        ++checked;
        if (accessibleName(w).trimmed().isEmpty())
            unnamed << w->objectName();
    }
    QVERIFY(checked > 0);
    QVERIFY2(unnamed.isEmpty(), qPrintable("no accessible name: " + unnamed.join(", ")));
}

// A field is named by its label and unit; a dose field by its advice row's
// lead-in and the dose's unit; a picture by the screen's title.
void TestAccessibility::names_data() {
    QTest::addColumn<QString>("form");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("name");
    QTest::newRow("calculator length") << "aquarium_cal"
                                       << "longg"
                                       << "ความยาว นิ้ว";
    QTest::newRow("calculator depth") << "qpond_cal"
                                      << "high"
                                      << "ความลึก เมตร";
    QTest::newRow("calculator radius") << "circle_cal"
                                       << "radius"
                                       << "รัศมีของบ่อ เมตร";
    QTest::newRow("calculator output, right column") << "aquarium_cal"
                                                     << "m3"
                                                     << "ปริมาตรน้ำ ลูกบาศก์เมตร";
    QTest::newRow("calculator button") << "aquarium_cal"
                                       << "GoButton"
                                       << "GO!";
    QTest::newRow("aquarium width") << "ich"
                                    << "wide_ich"
                                    << "กว้าง นิ้ว";
    QTest::newRow("aquarium length") << "ich"
                                     << "longg_ich"
                                     << "ยาว นิ้ว";
    QTest::newRow("square pond depth") << "ich"
                                       << "high1_ich"
                                       << "ลึก เมตร";
    QTest::newRow("round pond radius") << "ich"
                                       << "radius_ich"
                                       << "รัศมี เมตร";
    QTest::newRow("volume") << "ich"
                            << "lit_ich"
                            << "ปริมาตร ลิตร";
    QTest::newRow("low dose") << "ich"
                              << "Text1"
                              << "แช่ Formalin ในอัตราส่วน CC";
    QTest::newRow("high dose of a range") << "ich"
                                          << "Text5"
                                          << "แช่ Formalin ในอัตราส่วน ถึง CC";
    QTest::newRow("first of two drugs") << "ich"
                                        << "Text3"
                                        << "แช่ Malachite Green ขนาด กรัม";
    QTest::newRow("second of two drugs") << "ich"
                                         << "Text4"
                                         << "แช่ Malachite Green ขนาด กรัม และ Formalin ขนาด CC";
    QTest::newRow("picture") << "ich"
                             << "Picture1"
                             << "โรคจุดขาว";
    QTest::newRow("drug option") << "ich"
                                 << "mala"
                                 << "Malachite Green";
    QTest::newRow("field led by an option") << "hith"
                                            << "kg_fish"
                                            << "Furazolidone น้ำหนักของปลาที่จะรักษา กิโลกรัม";
    QTest::newRow("frame icon") << "home"
                                << "Image4"
                                << "ปริมาตรน้ำในตู้";
}

void TestAccessibility::names() {
    QFETCH(QString, form);
    QFETCH(QString, control);
    QFETCH(QString, name);
    tarnovel::Screen* s = open(form);
    QWidget* w = s->control(control);
    QVERIFY2(w, qPrintable("no control " + control));
    QCOMPARE(accessibleName(w), name);
}

QTEST_MAIN(TestAccessibility)
#include "test_accessibility.moc"
