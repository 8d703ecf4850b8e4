// The plan window's label and step table lay their text out once and paint
// that layout; what they show and the room they take must be what Qt's own
// label and item delegate give, or sentences are clipped or overlap.
#include "treatment/laidouttext.h"
#include "treatment/wrappedlabel.h"

#include <QApplication>
#include <QHeaderView>
#include <QImage>
#include <QTableWidget>
#include <QtTest>

using namespace tarnovel;

namespace {

const QString caution =
    QStringLiteral("ข้อควรระวัง: ฟอร์มาลินลดออกซิเจนในน้ำ ให้อากาศแรงตลอดเวลาที่แช่ยา ถ้าปลาลอยหัวหรือหายใจถี่ "
                   "ให้ย้ายปลาลงน้ำสะอาดทันที ห้ามใช้ฟอร์มาลินที่ขุ่นหรือมีตะกอนขาว");
const QString twoParagraphs =
    QStringLiteral("ตวงสารละลายที่เจือจางไว้ 11.1 มิลลิลิตร ต่อน้ำ 73.728 ลิตร\nละลาย 1.00 กรัม ในน้ำ 1000 มิลลิลิตร");
const QString mixed = QStringLiteral("Formalin 11.0592–14.7456 CC สำหรับน้ำ 73.728 ลิตร");

// A label set up as the plan window sets up its own.
void setUp(QLabel& l, const QString& text, int margin, bool bold) {
    l.setWordWrap(true);
    l.setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    l.setMargin(margin);
    QFont f = l.font();
    f.setBold(bold);
    if (bold)
        f.setPointSizeF(f.pointSizeF() * 1.2);
    l.setFont(f);
    l.setText(text);
}

QImage shot(QWidget& w) {
    return w.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// A table as the plan window has it, its delegate chosen by the caller.
struct Steps : QTableWidget {
    explicit Steps(bool laidOut)
        : QTableWidget(3, 3) {
        setWordWrap(true);
        setTextElideMode(Qt::ElideNone);
        verticalHeader()->setVisible(false);
        horizontalHeader()->setSectionResizeMode(2, QHeaderView::Stretch);
        if (laidOut)
            setItemDelegate(new LaidOutTextDelegate(this));
        const QStringList texts{QStringLiteral("อา. 13 ธ.ค. 2569"), QStringLiteral("09:00"), caution,
                                QStringLiteral("จ. 14 ธ.ค. 2569"),  QStringLiteral("ทั้งวัน"),  twoParagraphs,
                                QStringLiteral("อ. 15 ธ.ค. 2569"),  QStringLiteral("18:30"), mixed};
        for (int i = 0; i < texts.size(); ++i)
            setItem(i / 3, i % 3, new QTableWidgetItem(texts[i]));
        resize(520, 300);
    }
    QStyleOptionViewItem optionFor(int column, bool wrapped) const {
        QStyleOptionViewItem o;
        initViewItemOption(&o);
        if (wrapped)
            o.rect = QRect(0, 0, columnWidth(column), 20);
        return o;
    }
};

} // namespace

class LaidOutTextTest : public QObject {
    Q_OBJECT

private slots:
    void labelAsQt_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("margin");
        QTest::addColumn<bool>("bold");
        QTest::newRow("caution, page wide") << caution << 700 << 3 << false;
        QTest::newRow("caution, narrow") << caution << 160 << 3 << false;
        QTest::newRow("two paragraphs") << twoParagraphs << 300 << 0 << false;
        QTest::newRow("heading, bold and larger") << mixed << 260 << 0 << true;
        QTest::newRow("one word, wider than the label") << QStringLiteral("ออกซิเจน") << 20 << 0 << false;
    }
    // The height a layout is given, and the pixels drawn in it, are Qt's.
    void labelAsQt() {
        QFETCH(QString, text);
        QFETCH(int, width);
        QFETCH(int, margin);
        QFETCH(bool, bold);
        QLabel qt;
        WrappedLabel ours;
        setUp(qt, text, margin, bold);
        setUp(ours, text, margin, bold);
        const int height = qt.heightForWidth(width);
        QCOMPARE(ours.heightForWidth(width), height);
        // Asked again after other widths, from what it kept.
        ours.heightForWidth(width / 2 + 1);
        ours.heightForWidth(width * 2);
        QCOMPARE(ours.heightForWidth(width), height);

        qt.resize(width, height + 10);
        ours.resize(width, height + 10);
        QCOMPARE(shot(ours), shot(qt));
    }

    // New text or a new font is laid out again, not drawn from the old layout.
    void labelFollowsItsText() {
        QLabel qt;
        WrappedLabel ours;
        setUp(qt, caution, 0, false);
        setUp(ours, caution, 0, false);
        QCOMPARE(ours.heightForWidth(300), qt.heightForWidth(300));
        qt.setText(twoParagraphs);
        ours.setText(twoParagraphs);
        QCOMPARE(ours.heightForWidth(300), qt.heightForWidth(300));
        QFont f = ours.font();
        f.setPointSizeF(f.pointSizeF() * 2);
        qt.setFont(f);
        ours.setFont(f);
        QCOMPARE(ours.heightForWidth(300), qt.heightForWidth(300));
        qt.resize(300, qt.heightForWidth(300));
        ours.resize(300, qt.heightForWidth(300));
        QCOMPARE(shot(ours), shot(qt));
    }

    void captionAsQt_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("margin");
        QTest::addColumn<bool>("bold");
        QTest::addColumn<int>("alignment");
        QTest::addColumn<int>("extraHeight");
        QTest::newRow("caption beside a taller box") << QStringLiteral("กระบอกฉีดยาหรือถ้วยตวง") << 0 << false
                                                     << int(Qt::AlignLeft | Qt::AlignVCenter) << 9;
        QTest::newRow("odd room left over") << QStringLiteral("แช่ซ้ำถ้ายังไม่ดีขึ้น (ครั้ง)") << 0 << false
                                            << int(Qt::AlignLeft | Qt::AlignVCenter) << 6;
        QTest::newRow("bold, with a margin")
            << QStringLiteral("ลิตร") << 2 << true << int(Qt::AlignLeft | Qt::AlignVCenter) << 3;
        QTest::newRow("trailing space, at the top")
            << QStringLiteral("ถังหรือบ่อ ") << 0 << false << int(Qt::AlignLeft | Qt::AlignTop) << 5;
        QTest::newRow("at the bottom") << mixed << 1 << false << int(Qt::AlignLeft | Qt::AlignBottom) << 7;
    }
    // A caption is one line: the room it asks for and its pixels are Qt's.
    void captionAsQt() {
        QFETCH(QString, text);
        QFETCH(int, margin);
        QFETCH(bool, bold);
        QFETCH(int, alignment);
        QFETCH(int, extraHeight);
        QLabel qt;
        WrappedLabel ours;
        for (QLabel* l : std::initializer_list<QLabel*>{&qt, &ours}) {
            QFont f = l->font();
            f.setBold(bold);
            l->setFont(f);
            l->setMargin(margin);
            l->setAlignment(Qt::Alignment(alignment));
            l->setText(text);
        }
        QCOMPARE(ours.sizeHint(), qt.sizeHint());
        QCOMPARE(ours.minimumSizeHint(), qt.minimumSizeHint());
        for (QLabel* l : std::initializer_list<QLabel*>{&qt, &ours})
            l->resize(qt.sizeHint() + QSize(20, extraHeight));
        QCOMPARE(shot(ours), shot(qt));
        // Its text changed, it is measured again.
        qt.setText(caution);
        ours.setText(caution);
        QCOMPARE(ours.sizeHint(), qt.sizeHint());
    }

    // A selection is drawn by Qt's label as before.
    void selectionDrawnAsQt() {
        QLabel qt;
        WrappedLabel ours;
        setUp(qt, caution, 3, false);
        setUp(ours, caution, 3, false);
        for (QLabel* l : std::initializer_list<QLabel*>{&qt, &ours}) {
            l->resize(300, l->heightForWidth(300));
            l->setSelection(5, 20);
        }
        QCOMPARE(shot(ours), shot(qt));
    }

    void cellSizeAsQt_data() {
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("column");
        QTest::addColumn<bool>("wrapped");
        for (int row = 0; row < 3; ++row)
            for (int column = 0; column < 3; ++column)
                for (bool wrapped : {false, true})
                    QTest::addRow("%d,%d%s", row, column, wrapped ? " in its column" : "")
                        << row << column << wrapped;
    }
    // The sizes a column and a row are fitted to.
    void cellSizeAsQt() {
        QFETCH(int, row);
        QFETCH(int, column);
        QFETCH(bool, wrapped);
        Steps table(true);
        table.show();
        QVERIFY(QTest::qWaitForWindowExposed(&table));
        const QStyleOptionViewItem option = table.optionFor(column, wrapped);
        const QModelIndex index = table.model()->index(row, column);
        QStyledItemDelegate qt;
        QCOMPARE(table.itemDelegate()->sizeHint(option, index), qt.sizeHint(option, index));
    }

    // The whole table after fitting its columns and rows, plain and with a
    // row selected and the focus in it.
    void tableDrawnAsQt_data() {
        QTest::addColumn<bool>("selected");
        QTest::newRow("plain") << false;
        QTest::newRow("a row selected") << true;
    }
    void tableDrawnAsQt() {
        QFETCH(bool, selected);
        Steps qt(false), ours(true);
        QImage shots[2];
        int i = 0;
        for (Steps* t : {&qt, &ours}) {
            if (!selected)
                t->setFocusPolicy(Qt::NoFocus);
            t->show();
            QVERIFY(QTest::qWaitForWindowExposed(t));
            t->resizeColumnToContents(0);
            t->resizeColumnToContents(1);
            t->resizeRowsToContents();
            if (selected) {
                // The focus too, in the current cell.
                t->activateWindow();
                QVERIFY(QTest::qWaitForWindowActive(t));
                t->setFocus();
                t->setCurrentCell(1, 2);
                t->selectRow(1);
                QTRY_VERIFY(t->hasFocus());
            }
            shots[i++] = shot(*t);
        }
        for (int row = 0; row < 3; ++row)
            QCOMPARE(ours.rowHeight(row), qt.rowHeight(row));
        QCOMPARE(ours.columnWidth(0), qt.columnWidth(0));
        QCOMPARE(shots[1], shots[0]);
    }
};

QTEST_MAIN(LaidOutTextTest)
#include "test_laid_out_text.moc"
