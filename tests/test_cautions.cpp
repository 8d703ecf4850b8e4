// The caution beside every dose: the selected drug's caution is on the screen
// without a click, carries the facts that matter for that drug there, is the
// option's tooltip and accessible description, and warns about a pond when a
// short bath has just been computed for one. And the dose-references screen.
#include "tests/screentest.h"

#include "text/texts.h"

#include "look/picturebox.h"

#include <QAccessible>
#include <QAction>
#include <QDir>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QScrollBar>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocument>

using namespace screentest;
using tarnovel::Screen;

namespace {

const QString cautionWord = QStringLiteral("ข้อควรระวัง");

QLabel* caution(Screen* s) {
    return s->control<QLabel>(QStringLiteral("lblCaution"));
}

// Every line of the text is shown: none is cut at the bottom of its box.
bool fits(QLabel* label) {
    return label->heightForWidth(label->width()) <= label->height() && label->font().pointSizeF() >= 7.0;
}

// A square pond of 2 x 3 x 1 metres, then Analyze!.
void pressForPond(Screen* s) {
    enter(s, QStringLiteral("qpond"), {QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("1")});
    press(s, QStringLiteral("GoButton"));
}

void pressForAquarium(Screen* s) {
    enter(s, QStringLiteral("aquarium"), {QStringLiteral("24"), QStringLiteral("12"), QStringLiteral("16")});
    press(s, QStringLiteral("GoButton"));
}

} // namespace

class TestCautions : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { setUp(); }
    void cleanup() { closeAll(); }
    void cautionOfTheSelectedDrug_data();
    void cautionOfTheSelectedDrug();
    void oneWordingForFoodFish();
    void beforeAnyDrugIsChosen_data();
    void beforeAnyDrugIsChosen();
    void noCautionWithoutDrugs_data();
    void noCautionWithoutDrugs();
    void pondSentence_data();
    void pondSentence();
    void pondSentenceGoesWithItsDrug();
    void referencesFromTheHomeMenu();
    void referencesFromATreatmentScreen();
    void referencesText();
};

void TestCautions::cautionOfTheSelectedDrug_data() {
    QTest::addColumn<QString>("form");
    QTest::addColumn<QString>("option");
    QTest::addColumn<QString>("drug");       // the caution's first words after its lead-in
    QTest::addColumn<QStringList>("words");  // each must appear
    QTest::addColumn<QStringList>("absent"); // none may appear

    const QString food = QStringLiteral("ห้ามใช้กับปลาที่เลี้ยงไว้เป็นอาหาร");
    // A 1 hour bath: 150 above 21 degrees, a tank rule, not the pond's 27.
    const QStringList hourBath{"21 องศา", "150 CC", "ปั๊มลม", "ลอยหัว", "ขุ่น", "ด่างทับทิม"};
    // A standing bath: the pond rule is "do not use", not "use less".
    const QStringList standing{"ออกซิเจน", "ปั๊มลม",          "ในบ่อ", "ห้ามใส่",  "27 องศา",
                               "เขียวจัด",  "5 มิลลิกรัมต่อลิตร", "ขุ่น",   "ด่างทับทิม"};
    const QStringList salt{"ไอโอดีน", "3 ครั้ง", "ขนาดต่ำ", "ไม่มีเกล็ด", "พืชน้ำ", "เปลี่ยนน้ำ"};
    const QStringList permanganate{"Formalin", "ชมพู", "4 ชั่วโมง", "สีน้ำตาล", "1 กรัม", "2 กรัม"};
    const QStringList dipterex{"ถุงมือ",        "กุ้ง",     "น้ำอุ่น", "ด่าง", "ตอนเช้า",
                               "ห้ามเติมยาเพิ่ม", "ผลิตภัณฑ์", "ฉลาก", "ดื้อยา"};
    const QStringList nitrofurazone{"ไนโตรฟูแรน", "มะเร็ง", "ถุงมือ", food, "ถ่าน", "ที่ร่ม", "แสงแดด", "ละลาย"};
    const QStringList tetracycline{"กระด้าง", "แสง", "คลุมตู้", "ถ่าน", "เปลี่ยนน้ำ"};
    const QStringList chlortetracycline = tetracycline + QStringList{"ยังไม่พบ", "Oxytetracycline"};

    QTest::newRow("ich formalin") << "ich"
                                  << "formalin"
                                  << "Formalin" << hourBath + QStringList{"28-30"} << QStringList{"27"};
    QTest::newRow("ich malachite") << "ich"
                                   << "mala"
                                   << "Malachite Green"
                                   << QStringList{"สำเร็จรูป", "30 องศา", "70 เปอร์เซ็นต์", "ไม่มีเกล็ด", "ลูกปลา",
                                                  "ครึ่ง",     "มะเร็ง",   "ถุงมือ",        food}
                                   << QStringList{};
    QTest::newRow("ich malachite and formalin")
        << "ich"
        << "mala_forma"
        << "Malachite Green + Formalin"
        << QStringList{"1.5 เท่า", "ไม่มีเกล็ด", "ครึ่ง", "ปั๊มลม", "ถุงมือ", food, "ด่างทับทิม"} << QStringList{};
    QTest::newRow("hebrakang formalin") << "hebrakang"
                                        << "formalin"
                                        << "Formalin" << hourBath << QStringList{"27"};
    for (const char* form : {"in_pa1", "blood", "pingsai", "mucus"})
        QTest::newRow(qPrintable(QStringLiteral("%1 formalin").arg(form)))
            << form << "formalin"
            << "Formalin" << standing << QStringList{"21 องศา", "150 CC"};
    QTest::newRow("toadan formalin") << "toadan"
                                     << "forma"
                                     << "Formalin" << standing + QStringList{"40-50 CC", "15-25 CC"}
                                     << QStringList{"21 องศา"};
    // The container is disinfected empty: the risk is to the person.
    QTest::newRow("cyst formalin") << "cyst"
                                   << "formalin"
                                   << "Formalin" << QStringList{"ไม่มีปลา",     "มะเร็ง",    "ถุงมือ",
                                                                "อากาศถ่ายเท", "ล้างภาชนะ", "ด่างทับทิม"}
                                   << QStringList{"ออกซิเจน", "ปั๊มลม"};
    for (const char* form : {"in_pa1", "blood", "mucus"})
        QTest::newRow(qPrintable(QStringLiteral("%1 salt").arg(form)))
            << form << "sodium"
            << "เกลือ" << salt << QStringList{"ปลาหนัง"};
    QTest::newRow("mucus permanganate") << "mucus"
                                        << "kmno"
                                        << "KMnO4" << permanganate << QStringList{};
    QTest::newRow("toadan permanganate") << "toadan"
                                         << "kmno"
                                         << "KMnO4" << permanganate << QStringList{};
    // The one figure far above the references: said in the screen's own units.
    QTest::newRow("hebpla permanganate") << "hebpla"
                                         << "kmno"
                                         << "KMnO4"
                                         << QStringList{"0.5-1 กรัมต่อน้ำ 10 ลิตร",
                                                        "5-10 เท่า",
                                                        "0.1 กรัมต่อน้ำ 10 ลิตร",
                                                        "30 นาที",
                                                        "ภาชนะแยก",
                                                        "ตลอดเวลา",
                                                        "น้ำสะอาด",
                                                        "Formalin"}
                                         << QStringList{"มิลลิกรัมต่อลิตร"};
    for (const char* form : {"pingsai", "madpla", "nonsamor", "hebpla"})
        QTest::newRow(qPrintable(QStringLiteral("%1 dipterex").arg(form)))
            << form << "dipterex"
            << "Dipterex" << dipterex << QStringList{};
    QTest::newRow("hith furazolidone")
        << "hith"
        << "fura"
        << "Furazolidone" << QStringList{"ต่อวัน", "ชั่งน้ำหนักรวม", "กินหมด", "ไม่กินอาหาร", "ไนโตรฟูแรน", food}
        << QStringList{"ให้ครบ"};
    QTest::newRow("hith metronidazole")
        << "hith"
        << "metro"
        << "Metronidazole" << QStringList{"ตัวยา", "เม็ด", "ถ่าน", "เปลี่ยนน้ำ", "ไนโตรอิมิดาโซล", food}
        << QStringList{"ให้ครบ"};
    QTest::newRow("hith dimetridazole")
        << "hith"
        << "dime"
        << "Dimetridazole" << QStringList{"แถวเดียว", "8 เท่า", "Metronidazole", "ตัวยา", "ฉลาก", food}
        << QStringList{"ให้ครบ"};
    QTest::newRow("toadan acriflavine")
        << "toadan"
        << "acri"
        << "Acriflavine"
        << QStringList{"0.4 มิลลิกรัมต่อลิตร", "4-10 มิลลิกรัมต่อลิตร", "สัตวแพทย์", "ภาชนะแยก", "เฝ้าดู", "สีเหลือง", "ถุงมือ"}
        << QStringList{};
    for (const char* form : {"wound", "finrot"}) {
        QTest::newRow(qPrintable(QStringLiteral("%1 nitrofurazone").arg(form)))
            << form << "nitrofu"
            << "Nitrofurazone" << nitrofurazone << QStringList{"ให้ครบ"};
        QTest::newRow(qPrintable(QStringLiteral("%1 chlortetracycline").arg(form)))
            << form << "chlotetra"
            << "Chlortetracycline" << chlortetracycline << QStringList{"ให้ครบ"};
    }
    QTest::newRow("wound oxytetracycline")
        << "wound"
        << "oxytetra"
        << "Oxytetracycline" << tetracycline + QStringList{"น้ำเค็ม", "แอมโมเนีย"} << QStringList{"ให้ครบ"};
    // Its label: usually once, not again within 5 days; no course to finish.
    QTest::newRow("finrot nifurpirinol")
        << "finrot"
        << "nifu"
        << "Nifurpirinol"
        << QStringList{"0.1 มิลลิกรัมต่อลิตร", "1 ชั่วโมง", "ครั้งเดียว", "5 วัน", "ถ่าน", "น้ำเค็ม", "วางไข่"}
        << QStringList{"ใช้ยาให้ครบ"};
    // A bath reaches a disease inside the fish poorly.
    QTest::newRow("stomach oxytetracycline")
        << "stomach"
        << "oxytetra"
        << "Oxytetracycline" << tetracycline + QStringList{"ภายใน", "ผสมยาในอาหาร", "แอมโมเนีย"}
        << QStringList{"ให้ครบ"};
}

void TestCautions::cautionOfTheSelectedDrug() {
    QFETCH(QString, form);
    QFETCH(QString, option);
    QFETCH(QString, drug);
    QFETCH(QStringList, words);
    QFETCH(QStringList, absent);
    Screen* s = open(form);
    QVERIFY(QTest::qWaitForWindowExposed(s));
    QLabel* label = caution(s);
    QVERIFY(label);
    const QString before = label->text();
    choose(s, option);
    auto* chosen = s->control<QRadioButton>(option);

    // Shown where it is printed with the rest of the window, in full.
    QVERIFY(label->isVisible());
    QVERIFY(s->client()->isAncestorOf(label));
    QVERIFY2(fits(label), qPrintable(QStringLiteral("%1 px of text in %2 px at %3 pt")
                                         .arg(label->heightForWidth(label->width()))
                                         .arg(label->height())
                                         .arg(label->font().pointSizeF())));
    auto* mark = s->control<tarnovel::PictureBox>("imgCaution");
    QVERIFY(mark && mark->isVisible() && mark->hasPicture());
    QCOMPARE(mark->parentWidget(), label->parentWidget());
    QVERIFY(mark->geometry().right() < label->x());
    // Inside its frame, clear of the frame's edges.
    const QRect inFrame = label->parentWidget()->rect().adjusted(4, 4, -4, -4);
    QVERIFY(inFrame.contains(label->geometry()) && inFrame.contains(mark->geometry()));

    // It reads as this drug's: the one lead-in, then the drug's name.
    const QString text = tarnovel::withoutJoiners(label->text());
    QVERIFY2(text.startsWith(cautionWord + ": " + drug + " "), qPrintable(text));
    QCOMPARE(text.count(cautionWord), 1);
    // ...as the option names it.
    const QString caption = QString(chosen->text()).remove('&').section(' ', 0, 0);
    QVERIFY2(text.section(' ', 0, 3).contains(caption), qPrintable(caption));
    QStringList missing;
    for (const QString& w : words)
        if (!text.contains(w))
            missing << w;
    QVERIFY2(missing.isEmpty(), qPrintable("missing " + missing.join(", ") + " in: " + text));
    for (const QString& w : absent)
        QVERIFY2(!text.contains(w), qPrintable(w + " in: " + text));
    QCOMPARE(tarnovel::withoutJoiners(chosen->toolTip()), text);
    QCOMPARE(chosen->accessibleDescription(), text);

    // Another drug of the screen brings its own caution, not this one's.
    for (auto* other : s->control("Frame2")->findChildren<QRadioButton*>()) {
        if (other == chosen)
            continue;
        QVERIFY2(tarnovel::withoutJoiners(other->toolTip()) != text, qPrintable(other->objectName()));
        other->click();
        QCOMPARE(label->text(), other->toolTip());
        chosen->click();
        QCOMPARE(tarnovel::withoutJoiners(label->text()), text);
    }
    if (before != text)
        QVERIFY(!before.isEmpty());
}

// "Never for fish kept for food" has one wording in every text of the
// program, and no text names the drug "Nitrofurazole", which does not exist.
void TestCautions::oneWordingForFoodFish() {
    const QString rule = QStringLiteral("ห้ามใช้กับปลาที่เลี้ยงไว้เป็นอาหาร");
    int found = 0;
    for (const QString& file : QDir(QStringLiteral(":/texts")).entryList({QStringLiteral("*.txt")})) {
        QFile f(QStringLiteral(":/texts/") + file);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QString all = QString::fromUtf8(f.readAll());
        found += int(all.count(rule));
        for (const char* other : {"ปลาที่จะนำไปเป็นอาหาร", "ปลาที่จะเป็นอาหาร", "กับปลาที่เป็นอาหาร", "อาหารของคน",
                                  "ไม่ควรใช้กับปลาที่เลี้ยงไว้", "Nitrofurazole"})
            QVERIFY2(!all.contains(QString::fromUtf8(other)), qPrintable(file + ": " + other));
    }
    QVERIFY(found > 0);
}

void TestCautions::beforeAnyDrugIsChosen_data() {
    QTest::addColumn<QString>("form");
    QTest::newRow("hith") << "hith";
    QTest::newRow("madpla") << "madpla";
    QTest::newRow("nonsamor") << "nonsamor";
    QTest::newRow("stomach") << "stomach";
}

// No drug is chosen at start: the area says where the caution will come,
// an instruction, not itself a caution.
void TestCautions::beforeAnyDrugIsChosen() {
    QFETCH(QString, form);
    Screen* s = open(form);
    QLabel* label = caution(s);
    QVERIFY(label && label->isVisible());
    QCOMPARE(label->text(), s->texts().value("caution_none"));
    QVERIFY(!label->text().startsWith(cautionWord));
    QVERIFY(fits(label));
    for (auto* option : s->control("Frame2")->findChildren<QRadioButton*>()) {
        QVERIFY(!option->isChecked());
        QVERIFY(label->text() != option->toolTip());
    }
}

void TestCautions::noCautionWithoutDrugs_data() {
    QTest::addColumn<QString>("form");
    QTest::newRow("tb") << "tb";
    QTest::newRow("dropsy") << "dropsy";
}

void TestCautions::noCautionWithoutDrugs() {
    QFETCH(QString, form);
    Screen* s = open(form);
    QVERIFY(!s->control("lblCaution"));
    QVERIFY(!s->control("imgCaution"));
}

void TestCautions::pondSentence_data() {
    QTest::addColumn<QString>("form");
    QTest::addColumn<QString>("option");
    QTest::addColumn<bool>("pond");     // pressed for a square pond, else an aquarium
    QTest::addColumn<bool>("sentence"); // the pond sentence is expected
    QTest::addColumn<QStringList>("words");
    // The short baths, each for a pond and for an aquarium: the fish go into a
    // separate container, whose water the dose is worked out for again.
    const QStringList shortBath{"ทั้งบ่อ", "ห้ามเทยาลงบ่อ", "ภาชนะแยก", "คำนวณยาใหม่", "ปริมาตรน้ำของภาชนะ"};
    const QList<std::tuple<const char*, const char*, const char*>> shortBaths{
        {"ich", "formalin", "1 ชั่วโมง"},
        {"hebrakang", "formalin", "1 ชั่วโมง"},
        {"hebpla", "kmno", "15-30 นาที"},
        {"toadan", "acri", "15-30 นาที"}};
    for (auto [form, option, time] : shortBaths) {
        QTest::newRow(qPrintable(QStringLiteral("%1 %2 pond").arg(form, option)))
            << form << option << true << true << shortBath + QStringList{time};
        QTest::newRow(qPrintable(QStringLiteral("%1 %2 aquarium").arg(form, option)))
            << form << option << false << false << QStringList{};
    }
    // The empty pond is disinfected whole, once every fish is out.
    QTest::newRow("cyst formalin pond")
        << "cyst"
        << "formalin" << true << true << QStringList{"คำนวณ", "ทั้งบ่อ", "ย้ายปลาทั้งหมด"};
    QTest::newRow("cyst formalin aquarium") << "cyst"
                                            << "formalin" << false << false << QStringList{};
    // Standing baths belong in a pond: no such sentence.
    QTest::newRow("ich malachite pond") << "ich"
                                        << "mala" << true << false << QStringList{};
    QTest::newRow("hebpla dipterex pond") << "hebpla"
                                          << "dipterex" << true << false << QStringList{};
    QTest::newRow("toadan formalin pond") << "toadan"
                                          << "forma" << true << false << QStringList{};
    QTest::newRow("mucus permanganate pond") << "mucus"
                                             << "kmno" << true << false << QStringList{};
}

void TestCautions::pondSentence() {
    QFETCH(QString, form);
    QFETCH(QString, option);
    QFETCH(bool, pond);
    QFETCH(bool, sentence);
    QFETCH(QStringList, words);
    Screen* s = open(form);
    QVERIFY(QTest::qWaitForWindowExposed(s));
    choose(s, option);
    QLabel* label = caution(s);
    const QString drugCaution = label->text();

    BoxWatcher boxes;
    pond ? pressForPond(s) : pressForAquarium(s);
    QCOMPARE(boxes.count(), 0);
    QVERIFY(text(s, "lit_ich") != "0");

    QVERIFY2(fits(label), qPrintable(label->text()));
    if (!sentence) {
        QCOMPARE(label->text(), drugCaution);
        return;
    }
    // Its own sentence first, with the one lead-in; then, where the box holds
    // it, the drug's caution without a second one.
    QTextDocument shown;
    shown.setHtml(label->text());
    const QStringList lines = tarnovel::withoutJoiners(shown.toPlainText()).split('\n');
    const QString& first = lines.first();
    QVERIFY2(first.startsWith(cautionWord + ": "), qPrintable(first));
    for (const QString& w : words)
        QVERIFY2(first.contains(w), qPrintable(w + " missing in: " + first));
    QCOMPARE(shown.toPlainText().count(cautionWord), 1);
    if (lines.size() > 1) {
        QCOMPARE(lines.size(), 2);
        QVERIFY(tarnovel::withoutJoiners(drugCaution).endsWith(lines.at(1)));
    }
    // Never the smallest text on the screen: the pond sentence keeps the
    // caution's own size, the size of the screen's other texts.
    const QTextCharFormat format = QTextCursor(&shown).charFormat();
    QTextCursor atStart(&shown);
    atStart.movePosition(QTextCursor::NextCharacter);
    const qreal size = atStart.charFormat().fontPointSize();
    Q_UNUSED(format);
    QVERIFY2(size >= s->control<QLabel>("Label9")->font().pointSizeF(), qPrintable(QString::number(size)));
    // Read out as the words, not the markup that sizes them.
    QAccessibleInterface* spoken = QAccessible::queryAccessibleInterface(label);
    QVERIFY(spoken);
    QCOMPARE(tarnovel::withoutJoiners(spoken->text(QAccessible::Name)).simplified(),
             tarnovel::withoutJoiners(shown.toPlainText()).simplified());
    // The option's tooltip stays the drug's own caution.
    QCOMPARE(s->control<QRadioButton>(option)->toolTip(), drugCaution);
}

// The pond sentence speaks of the figure just computed: another drug, or a
// press for an aquarium, takes it away; a press that fails its check leaves it.
void TestCautions::pondSentenceGoesWithItsDrug() {
    Screen* s = open("ich");
    QLabel* label = caution(s);
    const QString formalin = label->text();
    pressForPond(s);
    QVERIFY(label->text() != formalin);
    const QString warned = label->text();

    {
        BoxWatcher boxes;
        type(s, "wide1_ich", "0");
        press(s, "GoButton");
        QCOMPARE(boxes.count(), 1);
    }
    QCOMPARE(label->text(), warned);

    choose(s, "mala");
    QCOMPARE(label->text(), s->control<QRadioButton>("mala")->toolTip());
    choose(s, "formalin");
    QCOMPARE(label->text(), formalin);

    pressForPond(s);
    QCOMPARE(label->text(), warned);
    pressForAquarium(s);
    QCOMPARE(label->text(), formalin);
    QCOMPARE(label->textFormat(), Qt::PlainText);
}

// Opened from the home menu's Help menu like the other Help screens: beside
// the home menu, once, and closed by its Exit.
void TestCautions::referencesFromTheHomeMenu() {
    Screen* home = open("home");
    QAction* item = home->findChild<QAction*>("mnuReferences");
    QVERIFY(item);
    QCOMPARE(item->text(), QString("&Dose References"));
    QCOMPARE(home->findChild<QMenu*>("Menuhelp")->actions().last(), item);
    item->trigger();
    QCOMPARE(openScreens(), (QStringList{"home", "references"}));
    Screen* s = tarnovel::ScreenRegistry::instance().find("references");
    QVERIFY(s);
    item->trigger();
    QCOMPARE(tarnovel::ScreenRegistry::instance().find("references"), s);
    QCOMPARE(openScreens(), (QStringList{"home", "references"}));
    QCOMPARE(s->windowTitle(), QString("Tarnovel V1.2 - Dose References"));

    // A topic screen replaces the home menu; the references stay beside it.
    press(home, "Command1");
    settle();
    QCOMPARE(openScreens(), (QStringList{"ich", "references"}));

    // File menu with Save as PDF, Copy result and Exit, like the other Help screens.
    const QList<QAction*> bar = s->menuBar()->actions();
    QCOMPARE(bar.size(), 1);
    QMenu* file = bar.first()->menu();
    QCOMPARE(file->objectName(), QString("mfile"));
    QCOMPARE(file->actions().size(), 3);
    QCOMPARE(file->actions().at(0)->objectName(), QString("mnuSavePdf"));
    QCOMPARE(file->actions().at(1)->objectName(), QString("mnuCopyResult"));
    QAction* exit = file->actions().last();
    QCOMPARE(exit->objectName(), QString("mexit"));
    QPointer<Screen> self = s;
    exit->trigger();
    settle();
    QVERIFY(self.isNull());
    QCOMPARE(openScreens(), QStringList{"ich"});
}

// Every treatment screen with drugs leads to the references through its menu.
void TestCautions::referencesFromATreatmentScreen() {
    for (const char* form : {"ich", "hebpla", "hith", "stomach"}) {
        Screen* s = open(form);
        QAction* item = s->findChild<QAction*>("mnuReferences");
        QVERIFY2(item, form);
        item->trigger();
        QVERIFY(tarnovel::ScreenRegistry::instance().find("references"));
        QVERIFY2(s->isVisible() && !s->isClosed(), form);
        closeAll();
    }
}

void TestCautions::referencesText() {
    Screen* s = open("references");
    QVERIFY(QTest::qWaitForWindowExposed(s));
    QCOMPARE(s->control<QLabel>("Label1")->text(), QStringLiteral("แหล่งอ้างอิงขนาดยา"));
    auto* body = s->control<QTextBrowser>("Label2");
    QVERIFY(body);
    const QString text = tarnovel::withoutJoiners(body->toPlainText());
    // Every drug of the treatment screens, and the sources as published.
    for (const char* word :
         {"Formalin", "Malachite Green", "KMnO4", "Dipterex", "เกลือ", "Furazolidone", "Metronidazole",
          "Dimetridazole", "Acriflavine", "Nitrofurazone", "Nifurpirinol", "Oxytetracycline",
          "Chlortetracycline", "Use of Formalin to Control Fish Parasites",
          "Use of Potassium Permanganate to Control External Infections of Ornamental Fish",
          "Fish Hatchery Management", "10 มิลลิกรัมต่อลิตร"})
        QVERIFY2(text.contains(QString::fromUtf8(word)), word);
    // Longer than its window: it scrolls, and no line is cut at the side.
    QVERIFY(body->isVisible());
    QVERIFY(body->verticalScrollBar()->maximum() > 0);
    QCOMPARE(body->horizontalScrollBar()->maximum(), 0);
    // Scrolled to the end, the last line is in view.
    body->verticalScrollBar()->setValue(body->verticalScrollBar()->maximum());
    QTextCursor end(body->document());
    end.movePosition(QTextCursor::End);
    const QRect last = body->cursorRect(end);
    QVERIFY(body->viewport()->rect().contains(last));
}

QTEST_MAIN(TestCautions)
#include "test_cautions.moc"
