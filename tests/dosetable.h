#pragma once

// The dose tables of the treatment screens: every row is one press on one
// screen, checked the same way whatever the screen.
#include "tests/screentest.h"

namespace screentest {

// Each treatment screen's dose fields, in the order its dose rows list them.
inline const QHash<QString, QStringList>& doseFields() {
    static const QHash<QString, QStringList> fields{
        {"ich", {"Text1", "Text2", "Text3", "Text4", "Text5"}},
        {"in_pa1", {"Text1", "Text2", "Text3", "Text4"}},
        {"hebrakang", {"Text1", "Text2"}},
        {"blood", {"Text1", "Text2", "Text3", "Text4"}},
        {"pingsai", {"Text1", "Text2", "Text3", "Text4"}},
        {"mucus", {"Text1", "Text2", "Text3", "Text4", "Text5", "Text6"}},
        {"cyst", {"Text1"}},
        {"hebpla", {"Text1", "Text2", "Text3", "Text4"}},
        {"madpla", {"Text2", "Text4"}},
        {"nonsamor", {"Text2", "Text4"}},
        {"hith", {"Text1", "Text2", "Text3", "Text4"}},
        {"toadan", {"Text1", "Text2", "Text3", "Text4", "Text5"}},
        {"wound", {"Text1", "Text2", "Text3", "Text4", "Text5", "Text6"}},
        {"finrot", {"Text1", "Text2", "Text3", "Text4", "Text5", "Text6"}},
        {"stomach", {"Text2", "Text5"}},
    };
    return fields;
}

inline QStringList shownTexts(tarnovel::Screen* s, const QStringList& names) {
    QStringList out;
    for (const QString& n : names)
        out << text(s, n);
    return out;
}

// Columns of every dose table. "measurements" are the container's fields in
// screen order; "typed" holds other fields as name=value; "earlier" are drugs
// pressed first on the same input, each without a box; "drug" empty leaves
// the drug options as they are; "boxes" are the boxes of the last press;
// "doses" are the screen's dose fields, see doseFields().
inline void addDoseColumns() {
    QTest::addColumn<QString>("form");
    QTest::addColumn<QString>("container");
    QTest::addColumn<QStringList>("measurements");
    QTest::addColumn<QStringList>("typed");
    QTest::addColumn<QStringList>("earlier");
    QTest::addColumn<QString>("drug");
    QTest::addColumn<QStringList>("boxes");
    QTest::addColumn<QString>("litres");
    QTest::addColumn<QStringList>("doses");
}

// Starts a row named "<form> <name>" and fills its form column.
inline QTestData& doseRow(const char* form, const char* name) {
    return QTest::addRow("%s %s", form, name) << QString::fromLatin1(form);
}

// One press as the row describes it. The other containers' fields hold
// nonsense, because a press never looks at them, and nothing the user typed
// is ever rewritten.
inline void checkDoses() {
    QFETCH(QString, form);
    QFETCH(QString, container);
    QFETCH(QStringList, measurements);
    QFETCH(QStringList, typed);
    QFETCH(QStringList, earlier);
    QFETCH(QString, drug);
    QFETCH(QStringList, boxes);
    QFETCH(QString, litres);
    QFETCH(QStringList, doses);

    tarnovel::Screen* s = open(form);
    QVERIFY(s);
    QVERIFY2(doseFields().contains(form), qPrintable("no dose fields for " + form));
    enter(s, container, measurements);
    for (const auto& [option, fields] : containers())
        if (option != container)
            for (const QString& f : fields)
                type(s, f, "-1");
    for (const QString& pair : typed)
        type(s, pair.section('=', 0, 0), pair.section('=', 1));
    for (const QString& other : earlier) {
        choose(s, other);
        BoxWatcher none;
        press(s, "GoButton");
        QCOMPARE(none.names(), QStringList());
    }
    if (!drug.isEmpty())
        choose(s, drug);

    // Every text box other than the volume and the doses, before the press.
    auto typedFields = [&] {
        QMap<QString, QString> texts = fieldTexts(s);
        for (const QString& name : doseFields()[form] + QStringList{"lit_ich"})
            texts.remove(name);
        return texts;
    };
    const QMap<QString, QString> before = typedFields();

    BoxWatcher watcher(QMessageBox::Retry);
    press(s, "GoButton");
    QCOMPARE(watcher.names(), boxes);
    QCOMPARE(text(s, "lit_ich"), litres);
    QCOMPARE(shownTexts(s, doseFields()[form]), doses);
    QCOMPARE(typedFields(), before);
}

} // namespace screentest
