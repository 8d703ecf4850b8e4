/*
 * Writes the treatment log as CSV text. Each field is quoted only when it needs it, and rows end
 * in CRLF. The whole text is then encoded as UTF-8 behind a leading marker.
 */
#include "storage/csv.h"

#include <algorithm>

namespace tarnovel::storage {

namespace {

QString when(const QDateTime& t, bool timed = true) {
    return localText(t, timed);
}

void addRow(QString& out, const QStringList& fields) {
    QStringList quoted;
    for (const QString& f : fields)
        quoted << csvField(f);
    out += quoted.join(QLatin1Char(',')) + QStringLiteral("\r\n");
}

} // namespace

QString csvField(const QString& text) {
    // Semicolons and tabs too: spreadsheets split at them by default.
    static const QString special = QStringLiteral("\",;\t\r\n");
    // A plain field passes unchanged: abc stays abc, a,b becomes "a,b" and a"b becomes "a""b".
    if (std::none_of(text.begin(), text.end(), [](QChar c) { return special.contains(c); }))
        return text;
    QString quoted = text;
    quoted.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

QByteArray logCsv(const std::vector<Treatment>& log, const QStringList& header) {
    QString out;
    addRow(out, header);
    for (const Treatment& t : log) {
        // Uses drug when drugName is empty. Figures {"2 g", "5 L"} join to 2 g; 5 L, which
        // csvField then quotes for its semicolon.
        const QStringList entry{t.tankName,
                                when(t.started),
                                t.disease,
                                t.drugName.isEmpty() ? t.drug : t.drugName,
                                t.product,
                                t.volume,
                                t.figures.join(QStringLiteral("; "))};
        // Four empty fields keep a plan without steps at the same eleven columns as a step's row.
        if (t.steps.empty())
            addRow(out, entry + QStringList{QString(), QString(), QString(), QString()});
        for (const Step& s : t.steps)
            addRow(out, entry + QStringList{when(s.due, s.timed), s.action, s.amount, when(s.done)});
    }
    return QByteArrayLiteral("\xEF\xBB\xBF") + out.toUtf8();
}

} // namespace tarnovel::storage
