// Thai as the screens set it: where lines break, one type size within a
// sentence, and dose figures that stay readable.
#include "shell/appearance.h"
#include "shell/registry.h"
#include "tests/screentest.h"
#include "text/texts.h"
#include "treatment/diseases.h"

#include <QDir>
#include <QFile>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QTextDocument>
#include <QTextLayout>

using namespace screentest;

namespace {

// Words a number is read with; a line must not open with one of them when
// the line before ends with the number.
const QStringList units{"วัน",   "ชั่วโมง",    "นาที",      "สัปดาห์", "ครั้ง", "กรัม", "มิลลิกรัม", "กิโลกรัม", "ลิตร",
                        "องศา", "เปอร์เซ็นต์", "เซนติเมตร", "ตัว",    "ส่วน", "คู่",   "CC",     "°C"};

// Compounds a reader expects whole, with '|' where the Thai breaker cuts them.
const QStringList compounds{"แช่|ยา",       "ดี|ขึ้น",          "ระหว่าง|นั้น", "เปลี่ยน|น้ำ",
                            "สังเกต|อาการ", "ทาง|เดิน|อาหาร", "กระพุ้ง|แก้ม", "ลำ|ตัว"};

// The lines of a label's text as the label lays them out: its font, its
// width, its wrapping. Rich text (a centred heading) is laid out as its text.
QStringList linesOf(const QLabel* label) {
    QString text = label->text();
    if (label->textFormat() == Qt::RichText || Qt::mightBeRichText(text)) {
        QTextDocument doc;
        doc.setHtml(text);
        text = doc.toPlainText();
    }
    QStringList lines;
    for (const QString& paragraph : text.split(QLatin1Char('\n'))) {
        QTextLayout layout(paragraph, label->font());
        QTextOption option;
        option.setWrapMode(label->wordWrap() ? QTextOption::WrapAtWordBoundaryOrAnywhere
                                             : QTextOption::NoWrap);
        layout.setTextOption(option);
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(label->contentsRect().width());
            lines << paragraph.mid(line.textStart(), line.textLength());
        }
        layout.endLayout();
    }
    return lines;
}

bool isFollowingVowel(QChar c) {
    return c == u'\u0E30' || c == u'\u0E32' || c == u'\u0E33' || c == u'\u0E45';
}

// What is wrong where a line ends with before and the next opens with after,
// or an empty string.
QString badBreak(const QString& before, const QString& after) {
    const QString end = tarnovel::withoutJoiners(before).trimmed();
    const QString start = tarnovel::withoutJoiners(after);
    if (start.isEmpty())
        return QString();
    if (start.front() == u'\u0E46')
        return QStringLiteral("a line opens with the repeat mark");
    if (start.front().isMark() || isFollowingVowel(start.front()))
        return QStringLiteral("a line opens with a lone vowel or tone mark");
    if (!end.isEmpty() && end.back().isDigit())
        for (const QString& u : units)
            if (start.startsWith(u))
                return QStringLiteral("\"%1\" split from its number").arg(u);
    for (const QString& c : compounds) {
        const QStringList parts = c.split(QLatin1Char('|'));
        for (qsizetype cut = 1; cut < parts.size(); ++cut)
            if (end.endsWith(parts.mid(0, cut).join(QString())) &&
                start.startsWith(parts.mid(cut).join(QString())))
                return QStringLiteral("\"%1\" split").arg(QString(c).remove(QLatin1Char('|')));
    }
    return QString();
}

const std::vector<const tarnovel::TreatmentDefinition*>& treatments() {
    using namespace tarnovel::diseases;
    static const std::vector<const tarnovel::TreatmentDefinition*> all{
        &ich(),    &in_pa1(),   &hebrakang(), &blood(),  &pingsai(), &mucus(),  &cyst(),   &hebpla(),
        &madpla(), &nonsamor(), &hith(),      &toadan(), &wound(),   &finrot(), &stomach()};
    return all;
}

} // namespace

class TestThaiSetting : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { setUp(); }
    void cleanup() {
        closeAll();
        tarnovel::applyTextScale(1.0);
    }
    void linesBreakWhereThaiDoes_data();
    void linesBreakWhereThaiDoes();
    void leadInsAtTheirRowsSize_data();
    void leadInsAtTheirRowsSize();
    void figuresStayReadable_data();
    void figuresStayReadable();
    void everyCharacterInTheScreensFont_data();
    void everyCharacterInTheScreensFont();
    void fieldsShowWhatIsTyped();
};

// Every label and frame title of every screen, one row each, as designed
// and with the larger text a desktop may ask for, where lines fall elsewhere.
void TestThaiSetting::linesBreakWhereThaiDoes_data() {
    QTest::addColumn<QString>("form");
    QTest::addColumn<QString>("label");
    QTest::addColumn<double>("scale");
    setUp();
    for (const double scale : {1.0, 1.5}) {
        for (const QString& form : tarnovel::ScreenRegistry::instance().forms()) {
            tarnovel::Screen* s = open(form);
            for (const QLabel* l : s->findChildren<QLabel*>())
                if (!l->objectName().isEmpty() && !l->text().isEmpty())
                    QTest::addRow("%s %s%s", qPrintable(form), qPrintable(l->objectName()),
                                  scale == 1.0 ? "" : " at 1.5")
                        << form << l->objectName() << scale;
            closeAll();
        }
    }
}

void TestThaiSetting::linesBreakWhereThaiDoes() {
    QFETCH(QString, form);
    QFETCH(QString, label);
    QFETCH(double, scale);
    tarnovel::applyTextScale(scale);
    tarnovel::Screen* s = open(form);
    const auto* l = s->control<QLabel>(label);
    QVERIFY(l);
    const QStringList lines = linesOf(l);
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString why = badBreak(i > 0 ? lines[i - 1] : QString(), lines[i]);
        QVERIFY2(why.isEmpty(),
                 qPrintable(why + ": \"" + (i > 0 ? lines[i - 1] : QString()) + "\" / \"" + lines[i] + "\""));
    }
}

// The lead-in of every advice row on the fifteen treatment screens.
void TestThaiSetting::leadInsAtTheirRowsSize_data() {
    QTest::addColumn<QString>("form");
    QTest::addColumn<QString>("leadIn");
    QTest::addColumn<QString>("rest");  // the label that carries the sentence on
    QTest::addColumn<bool>("sameLine"); // designed to start on the row's line
    for (const auto* d : treatments())
        for (const tarnovel::AdviceRow& r : d->advice)
            QTest::addRow("%s %s", d->screen.form, r.leadIn)
                << QString::fromLatin1(d->screen.form) << QString::fromLatin1(r.leadIn)
                << QString::fromLatin1(r.join ? r.join : r.unit)
                << (r.join || r.unitPlace.top == 0 || r.unitPlace.top == r.top);
}

void TestThaiSetting::leadInsAtTheirRowsSize() {
    QFETCH(QString, form);
    QFETCH(QString, leadIn);
    QFETCH(QString, rest);
    QFETCH(bool, sameLine);
    tarnovel::Screen* s = open(form);
    const auto* lead = s->control<QLabel>(leadIn);
    const auto* after = s->control<QLabel>(rest);
    QVERIFY(lead && after);
    QCOMPARE(lead->font().pointSizeF(), after->font().pointSizeF());
    QCOMPARE(lead->font().pointSizeF(), s->font().pointSizeF());
    // On one line, whole, and on the baseline of the words it runs on into
    // where they start on the row's line.
    QCOMPARE(linesOf(lead).size(), 1);
    QVERIFY2(lead->fontMetrics().horizontalAdvance(lead->text()) <= lead->width(), qPrintable(lead->text()));
    if (sameLine)
        QCOMPARE(lead->y() + lead->fontMetrics().ascent(), after->y() + after->fontMetrics().ascent());
}

void TestThaiSetting::figuresStayReadable_data() {
    QTest::addColumn<QString>("form");
    QTest::addColumn<QString>("container");
    QTest::addColumn<QStringList>("sides");
    QTest::addColumn<QString>("drug");
    QTest::addColumn<QString>("fieldName");
    QTest::addColumn<QString>("figure");
    const QStringList aquarium{"24", "12", "16"}, oddPond{"1.1", "1.1", "1.1"};
    QTest::newRow("nonsamor") << "nonsamor"
                              << "aquarium" << aquarium << "dipterex"
                              << "Text2"
                              << "0.0258048";
    QTest::newRow("madpla") << "madpla"
                            << "aquarium" << aquarium << "dipterex"
                            << "Text2"
                            << "0.018432";
    QTest::newRow("ich fifteen digits") << "ich"
                                        << "qpond" << oddPond << "mala"
                                        << "Text2"
                                        << "0.199650018310547";
    QTest::newRow("ich short") << "ich"
                               << "aquarium" << QStringList{"100", "100", "100"} << "formalin"
                               << "Text1"
                               << "2400";
}

// No figure is drawn below 7 points; one that does not fit even then shows
// its start at the field's own size, marked as going on, with the whole
// figure where it can be read. The field's text is always the exact figure.
void TestThaiSetting::figuresStayReadable() {
    QFETCH(QString, form);
    QFETCH(QString, container);
    QFETCH(QStringList, sides);
    QFETCH(QString, drug);
    QFETCH(QString, fieldName);
    QFETCH(QString, figure);
    tarnovel::Screen* s = open(form);
    enter(s, container, sides);
    choose(s, drug);
    press(s, "GoButton");
    QLineEdit* f = field(s, fieldName);
    QCOMPARE(f->text(), figure);
    QVERIFY2(f->font().pointSizeF() >= 7.0, qPrintable(QString::number(f->font().pointSizeF())));
    const int room = f->contentsRect().width() - 8;
    const bool fits = f->fontMetrics().horizontalAdvance(figure) <= room;
    const QWidget* mark = f->findChild<QWidget*>(QStringLiteral("continues"));
    if (fits) {
        QVERIFY(f->toolTip().isEmpty());
        QVERIFY(!mark || !mark->isVisible());
    } else {
        QCOMPARE(f->font().pointSizeF(), s->font().pointSizeF());
        QCOMPARE(f->toolTip(), figure);
        // The whole figure first, then what the result is.
        QVERIFY2(f->accessibleDescription().startsWith(figure + " — "),
                 qPrintable(f->accessibleDescription()));
        QVERIFY(mark && mark->isVisible());
        QCOMPARE(f->cursorPosition(), 0);
        // The mark covers the tail only: the figure's first four characters
        // stay in view.
        QVERIFY2(mark->x() >= f->fontMetrics().horizontalAdvance(figure.left(4)) + 2 &&
                     mark->geometry().right() < f->width(),
                 qPrintable(QStringLiteral("mark at %1, field %2 wide").arg(mark->x()).arg(f->width())));
    }
}

void TestThaiSetting::everyCharacterInTheScreensFont_data() {
    QTest::addColumn<QString>("file");
    const QStringList files = QDir(QStringLiteral(":/texts")).entryList({QStringLiteral("*.txt")});
    for (const QString& name : files)
        QTest::newRow(qPrintable(name)) << name;
}

// The program's font does not look in other fonts for characters it lacks
// (that search cost a tenth of the start), so every character of every text
// must be in its faces, plain and bold; the joiners that steer line breaks
// are never drawn.
void TestThaiSetting::everyCharacterInTheScreensFont() {
    QFETCH(QString, file);
    QFile f(QStringLiteral(":/texts/") + file);
    QVERIFY(f.open(QIODevice::ReadOnly));
    // The figures' ellipsis and the tooltips' dash come from code.
    const QString text = tarnovel::joinersRemoved(tarnovel::setForReading(QString::fromUtf8(f.readAll()))) +
                         QStringLiteral("\u2026\u2014");
    QFont bold = tarnovel::screenFont();
    bold.setBold(true);
    QVERIFY(tarnovel::screenFont().styleStrategy() & QFont::NoFontMerging);
    QStringList missing;
    for (const QFont& font : {tarnovel::screenFont(), bold}) {
        const QFontMetrics metrics(font);
        for (char32_t c : text.toUcs4())
            if (c >= 0x20 && !metrics.inFontUcs4(c))
                missing << QStringLiteral("U+%1%2")
                               .arg(uint(c), 4, 16, QLatin1Char('0'))
                               .arg(font.bold() ? " bold" : "");
    }
    missing.removeDuplicates();
    QVERIFY2(missing.isEmpty(), qPrintable(missing.join(' ')));
}

// A field shows what a user types or pastes, which the program's faces may
// lack: its font still takes such characters from other fonts, as do the
// message boxes that may name a printer or a file.
void TestThaiSetting::fieldsShowWhatIsTyped() {
    tarnovel::Screen* s = open(QStringLiteral("ich"));
    QVERIFY(s->font().styleStrategy() & QFont::NoFontMerging);
    const QList<QLineEdit*> fields = s->findChildren<QLineEdit*>();
    QVERIFY(!fields.isEmpty());
    for (QLineEdit* f : fields) {
        QVERIFY2(!(f->font().styleStrategy() & QFont::NoFontMerging), qPrintable(f->objectName()));
        QCOMPARE(f->font().families(), s->font().families());
    }
    QVERIFY(!(QApplication::font().styleStrategy() & QFont::NoFontMerging));
}

QTEST_MAIN(TestThaiSetting)
#include "test_thai_setting.moc"
