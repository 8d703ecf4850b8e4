// The caution beside every dose: the selected drug's caution is on the screen
// without a click, carries the facts that matter for that drug there, is the
// option's tooltip and accessible description, and warns about a pond when a
// short bath has just been computed for one. And the dose-references screen.
#include "tests/screentest.h"

#include "shell/texts.h"

#include "shell/picturebox.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QScrollBar>
#include <QTextBrowser>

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
    QTest::addColumn<QStringList>("words"); // each must appear

    const QStringList formalin{"Formalin", "ออกซิเจน", "27", "ด่างทับทิม"};
    const QStringList salt{"ปลาหนัง", "ไม่มีเกล็ด", "พืช"};
    const QStringList dipterex{"ถุงมือ", "ผลิตภัณฑ์", "ฉลาก", "น้ำอุ่น", "ด่าง"};
    const QStringList permanganate{"Formalin", "ด่างทับทิม"};
    const QStringList antibiotic{"ให้ครบ", "อาหาร"};
    const QStringList malachite{"ไม่มีเกล็ด", "ลูกปลา", "ครึ่ง", "ถุงมือ", "อาหาร"};

    QTest::newRow("ich formalin") << "ich"
                                  << "formalin" << formalin;
    QTest::newRow("ich malachite") << "ich"
                                   << "mala" << malachite;
    QTest::newRow("ich malachite and formalin")
        << "ich"
        << "mala_forma" << malachite + QStringList{"ออกซิเจน", "ด่างทับทิม"};
    QTest::newRow("in_pa1 formalin") << "in_pa1"
                                     << "formalin" << formalin;
    QTest::newRow("in_pa1 salt") << "in_pa1"
                                 << "sodium" << salt;
    QTest::newRow("hebrakang formalin") << "hebrakang"
                                        << "formalin" << formalin;
    QTest::newRow("blood formalin") << "blood"
                                    << "formalin" << formalin;
    QTest::newRow("blood salt") << "blood"
                                << "sodium" << salt;
    QTest::newRow("pingsai formalin") << "pingsai"
                                      << "formalin" << formalin;
    QTest::newRow("pingsai dipterex") << "pingsai"
                                      << "dipterex" << dipterex;
    QTest::newRow("mucus formalin") << "mucus"
                                    << "formalin" << formalin;
    QTest::newRow("mucus permanganate") << "mucus"
                                        << "kmno" << permanganate;
    QTest::newRow("mucus salt") << "mucus"
                                << "sodium" << salt;
    // The container is disinfected empty: no fish, so no warm-water rule.
    QTest::newRow("cyst formalin") << "cyst"
                                   << "formalin" << QStringList{"ไม่มีปลา", "ออกซิเจน", "ด่างทับทิม"};
    // The one figure far above the references: said plainly.
    QTest::newRow("hebpla permanganate")
        << "hebpla"
        << "kmno" << QStringList{"Formalin", "10 มิลลิกรัมต่อลิตร", "30 นาที", "น้อยกว่า", "ตลอดเวลา", "น้ำสะอาด"};
    QTest::newRow("hebpla dipterex") << "hebpla"
                                     << "dipterex" << dipterex;
    QTest::newRow("madpla dipterex") << "madpla"
                                     << "dipterex" << dipterex;
    QTest::newRow("nonsamor dipterex") << "nonsamor"
                                       << "dipterex" << dipterex;
    QTest::newRow("hith furazolidone") << "hith"
                                       << "fura" << antibiotic;
    QTest::newRow("hith metronidazole") << "hith"
                                        << "metro" << antibiotic;
    QTest::newRow("hith dimetridazole") << "hith"
                                        << "dime" << antibiotic;
    QTest::newRow("toadan formalin") << "toadan"
                                     << "forma" << formalin;
    QTest::newRow("toadan permanganate") << "toadan"
                                         << "kmno" << permanganate;
    QTest::newRow("toadan acriflavine") << "toadan"
                                        << "acri" << QStringList{"ภาชนะแยก", "น้ำสะอาด"};
    QTest::newRow("wound nitrofurazone") << "wound"
                                         << "nitrofu" << antibiotic + QStringList{"ไนโตรฟูแรน"};
    QTest::newRow("wound oxytetracycline") << "wound"
                                           << "oxytetra" << antibiotic;
    QTest::newRow("wound chlortetracycline") << "wound"
                                             << "chlotetra" << antibiotic;
    QTest::newRow("finrot nitrofurazone") << "finrot"
                                          << "nitrofu" << antibiotic + QStringList{"ไนโตรฟูแรน"};
    QTest::newRow("finrot nifurpirinol") << "finrot"
                                         << "nifu" << antibiotic + QStringList{"ไนโตรฟูแรน"};
    QTest::newRow("finrot chlortetracycline") << "finrot"
                                              << "chlotetra" << antibiotic;
    // A bath reaches a disease inside the fish poorly.
    QTest::newRow("stomach oxytetracycline") << "stomach"
                                             << "oxytetra" << antibiotic + QStringList{"ภายใน"};
}

void TestCautions::cautionOfTheSelectedDrug() {
    QFETCH(QString, form);
    QFETCH(QString, option);
    QFETCH(QStringList, words);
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

    const QString text = tarnovel::withoutJoiners(label->text());
    QVERIFY2(text.startsWith(cautionWord), qPrintable(text));
    QStringList missing;
    for (const QString& w : words)
        if (!text.contains(w))
            missing << w;
    QVERIFY2(missing.isEmpty(), qPrintable("missing " + missing.join(", ") + " in: " + text));
    QCOMPARE(tarnovel::withoutJoiners(chosen->toolTip()), text);
    QCOMPARE(chosen->accessibleDescription(), text);

    // Another drug of the screen brings its own caution, not this one's.
    for (auto* other : s->control("Frame2")->findChildren<QRadioButton*>()) {
        if (other == chosen || tarnovel::withoutJoiners(other->toolTip()) == text)
            continue;
        other->click();
        QCOMPARE(label->text(), other->toolTip());
        chosen->click();
        QCOMPARE(tarnovel::withoutJoiners(label->text()), text);
    }
    if (before != text)
        QVERIFY(!before.isEmpty());
}

void TestCautions::beforeAnyDrugIsChosen_data() {
    QTest::addColumn<QString>("form");
    QTest::newRow("hith") << "hith";
    QTest::newRow("madpla") << "madpla";
    QTest::newRow("nonsamor") << "nonsamor";
    QTest::newRow("stomach") << "stomach";
}

// No drug is chosen at start: the area says where the caution will come.
void TestCautions::beforeAnyDrugIsChosen() {
    QFETCH(QString, form);
    Screen* s = open(form);
    QLabel* label = caution(s);
    QVERIFY(label && label->isVisible());
    QVERIFY(label->text().startsWith(cautionWord));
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
    // The short baths, each for a pond and for an aquarium.
    const QList<std::pair<const char*, const char*>> shortBaths{{"ich", "formalin"},
                                                                {"hebrakang", "formalin"},
                                                                {"hebpla", "kmno"},
                                                                {"toadan", "acri"},
                                                                {"cyst", "formalin"}};
    for (auto [form, option] : shortBaths) {
        QTest::newRow(qPrintable(QStringLiteral("%1 %2 pond").arg(form, option)))
            << form << option << true << true;
        QTest::newRow(qPrintable(QStringLiteral("%1 %2 aquarium").arg(form, option)))
            << form << option << false << false;
    }
    // Standing baths belong in a pond: no such sentence.
    QTest::newRow("ich malachite pond") << "ich"
                                        << "mala" << true << false;
    QTest::newRow("hebpla dipterex pond") << "hebpla"
                                          << "dipterex" << true << false;
    QTest::newRow("toadan formalin pond") << "toadan"
                                          << "forma" << true << false;
    QTest::newRow("mucus permanganate pond") << "mucus"
                                             << "kmno" << true << false;
}

void TestCautions::pondSentence() {
    QFETCH(QString, form);
    QFETCH(QString, option);
    QFETCH(bool, pond);
    QFETCH(bool, sentence);
    Screen* s = open(form);
    QVERIFY(QTest::qWaitForWindowExposed(s));
    choose(s, option);
    QLabel* label = caution(s);
    const QString drugCaution = label->text();
    QVERIFY(!label->text().contains(QStringLiteral("ภาชนะแยก")) || option == "acri");

    BoxWatcher boxes;
    pond ? pressForPond(s) : pressForAquarium(s);
    QCOMPARE(boxes.count(), 0);
    QVERIFY(text(s, "lit_ich") != "0");

    const QString shown = label->text();
    QVERIFY2(fits(label), qPrintable(shown));
    if (!sentence) {
        QCOMPARE(shown, drugCaution);
        return;
    }
    // Its own sentence, first, then the drug's caution as before.
    const qsizetype end = shown.indexOf(QLatin1Char('\n'));
    QVERIFY(end > 0);
    const QString first = shown.left(end);
    QVERIFY2(first.startsWith(cautionWord) && first.contains(QStringLiteral("บ่อ")) &&
                 first.contains(QStringLiteral("ภาชนะแยก")),
             qPrintable(first));
    QCOMPARE(shown.mid(end + 1), drugCaution);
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
    QCOMPARE(label->font().bold(), false);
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
