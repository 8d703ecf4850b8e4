// The note Copy result puts on the clipboard, read from the definition and
// the screen as it stands: what the user sees, in the order a keeper reads it.
#include "shell/fields.h"
#include "shell/summary.h"
#include "treatment/treatmentscreen.h"

#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

namespace tarnovel {

namespace {

// A field as a note gives it: an empty one says so rather than vanishing.
QString fieldText(const QLineEdit* field) {
    if (!field)
        return QString();
    const QString text = field->text().trimmed();
    return text.isEmpty() ? QStringLiteral("-") : text;
}

QString joined(const QStringList& parts) {
    QStringList kept;
    for (const QString& p : parts)
        if (!p.isEmpty())
            kept << p;
    return kept.join(QLatin1Char(' '));
}

} // namespace

Summary TreatmentScreen::summary() const {
    Summary s;
    s.title = title();
    auto shownText = [this](const char* name) -> QString {
        if (!name)
            return QString();
        QWidget* w = control(QString::fromLatin1(name));
        if (auto* label = qobject_cast<QLabel*>(w))
            return plainFromShown(label->text());
        if (auto* edit = qobject_cast<QLineEdit*>(w)) {
            // A result is what the press computed, whatever the field holds now.
            if (const std::optional<Number> figure = pressedFigure(name))
                return shown(*figure);
            return fieldText(edit);
        }
        if (auto* option = qobject_cast<QRadioButton*>(w))
            return plainFromShown(QString(option->text()).remove(QLatin1Char('&')));
        return QString();
    };
    auto caption = [this](const Control& c) { return plainFromShown(controlText(c, texts())); };

    // The chosen container and the label and field pairs that follow its option.
    const std::vector<Control> layout = treatmentLayout(def_);
    QString containerFrame, volumeFrame, container, unit;
    QStringList measurements;
    bool inChosen = false;
    QString pendingLabel;
    for (const Control& c : layout) {
        if (qstrcmp(c.name, "Frame4") == 0)
            containerFrame = caption(c);
        if (qstrcmp(c.name, "Frame5") == 0)
            volumeFrame = caption(c);
        if (qstrcmp(c.parent, "Frame4") != 0)
            continue;
        if (c.kind == Kind::Option) {
            inChosen = isSelected(c.name);
            if (inChosen) {
                container = shownText(c.name);
                // Aquariums are measured in inches, ponds in metres.
                unit = texts().value(qstrcmp(c.name, "aquarium") == 0 ? QStringLiteral("inches")
                                                                      : QStringLiteral("metres"));
            }
        } else if (inChosen && c.kind == Kind::Label) {
            pendingLabel = shownText(c.name);
        } else if (inChosen && c.kind == Kind::Field) {
            const QString value = shownText(c.name);
            measurements << joined({pendingLabel, value, value == QStringLiteral("-") ? QString() : unit});
        }
    }
    s.add(containerFrame, container);
    s.add(QString(), measurements.join(QStringLiteral(", ")));
    s.add(volumeFrame, joined({shownText("lit_ich"), shownText("Label10")}));

    if (const Drug* drug = chosenDrug()) {
        QString name = shownText(drug->option);
        if (drug->basis == DoseBasis::FishWeight && def_.weightField)
            name = joined({name, shownText(def_.weightField)});
        s.add(texts().value(QStringLiteral("drugFrame")), name);
        // Each of the drug's dose rows as the sentence it makes on the screen.
        for (const AdviceRow& row : def_.advice) {
            const bool ofDrug = std::any_of(drug->doses.begin(), drug->doses.end(), [&](const DoseRow& d) {
                return qstrcmp(d.field, row.first) == 0;
            });
            if (ofDrug)
                s.addItem(joined({shownText(row.leadIn), shownText(row.first), shownText(row.join),
                                  shownText(row.second), shownText(row.unit)}));
        }
    }
    // The advice frame's own texts, then the drug's caution when it shows one.
    for (const Control& c : def_.extras)
        if (c.kind == Kind::Label && qstrcmp(c.parent, "Frame6") == 0)
            if (auto* label = control<QLabel>(QString::fromLatin1(c.name));
                label && label->isVisibleTo(client()))
                s.add(QString(), plainFromShown(label->text(), true));
    if (auto* caution = control<QLabel>(QStringLiteral("lblCaution"));
        caution && caution->isVisibleTo(client()))
        s.add(QString(), plainFromShown(caution->text(), true));
    return s;
}

} // namespace tarnovel
