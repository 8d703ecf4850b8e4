// The note Copy result puts on the clipboard, read from the definition and
// the screen as it stands: what the user sees, in the order a keeper reads it.
#include "shell/fields.h"
#include "text/summary.h"
#include "treatment/caution.h"
#include "treatment/treatmentscreen.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <algorithm>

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
    auto note = [this](const char* key) { return plainFromShown(texts().value(QString::fromLatin1(key))); };

    const Drug* drug = chosenDrug();
    const bool byWeight = drug && drug->basis == DoseBasis::FishWeight;
    // Figures on the screen belong to a press for this drug; before one they
    // are the initial zeros, which a note must not pass on as doses.
    const bool computed = lastPress_ && lastPress_->regimen == (drug ? drug->regimen : nullptr);

    // The chosen container and the label and field pairs that follow its
    // option; a dose by the weight of the fish has no container.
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
    const QString volume = joined({shownText("lit_ich"), shownText("Label10")});
    const QString weight =
        def_.weightField ? joined({shownText(def_.weightField), note("unit_kg")}) : QString();
    // A press by weight writes no volume; the volume of a press for another
    // drug still stands.
    const bool volumeWritten = lastPress_ && lastPress_->volume;
    if (byWeight) {
        if (computed)
            s.add(note("noteFishWeight"), weight);
    } else if (volumeWritten) {
        s.add(containerFrame, container);
        s.add(QString(), measurements.join(QStringLiteral(", ")));
        s.add(volumeFrame, volume);
    }

    if (drug) {
        QString name = shownText(drug->option);
        // The feed drug's option also asks for the weight: its name is the
        // part before the Thai.
        if (byWeight)
            name = name.left(std::distance(name.cbegin(), std::find_if(name.cbegin(), name.cend(),
                                                                       [](QChar c) {
                                                                           return c.script() ==
                                                                                  QChar::Script_Thai;
                                                                       })))
                       .trimmed();
        s.add(texts().value(QStringLiteral("drugFrame")), name);
    }
    if (!computed)
        s.add(QString(), note("noteNotComputed"));
    if (drug && computed) {
        // Each dose row as the amount for this water (or these fish), then
        // the row's instructions: "Formalin 11.0592–14.7456 CC สำหรับน้ำ
        // 73.728 ลิตร: แช่นาน 1 ชั่วโมง ...". Figures as the screen shows them.
        // The screen's lead-ins ("แช่ Formalin ในอัตราส่วน") point at the
        // boxes; the note keeps the drug and drops the pointing words.
        const QString verb = note("noteDroppedWord");
        const QStringList endings = note("noteDroppedEndings").split(QLatin1Char(' '), Qt::SkipEmptyParts);
        auto lead = [&](const QString& text) {
            QStringList words = text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
            words.removeAll(verb);
            while (!words.isEmpty() && endings.contains(words.last()))
                words.removeLast();
            return words.join(QLatin1Char(' '));
        };
        const QString to = plainFromShown(texts().value(QStringLiteral("to")));
        const QString forWhat = byWeight ? note("noteForFish").arg(weight) : note("noteForWater").arg(volume);
        for (const AdviceRow& row : def_.advice) {
            const bool ofDrug = std::any_of(drug->doses.begin(), drug->doses.end(), [&](const DoseRow& d) {
                return qstrcmp(d.field, row.first) == 0;
            });
            if (!ofDrug)
                continue;
            QString figures = shownText(row.first);
            if (row.second) {
                const QString join = shownText(row.join);
                figures +=
                    join == to ? QStringLiteral("–") : QLatin1Char(' ') + lead(join) + QLatin1Char(' ');
                figures += shownText(row.second);
            }
            const QString after = shownText(row.unit);
            const qsizetype space = after.indexOf(QLatin1Char(' '));
            const QString unitWord = space < 0 ? after : after.left(space);
            const QString instructions = space < 0 ? QString() : after.mid(space + 1);
            s.addItem(joined({lead(shownText(row.leadIn)), figures, unitWord, forWhat}) +
                      (instructions.isEmpty() ? QString() : QStringLiteral(": ") + instructions));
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
        s.add(QString(), plainFromShown(cautions_->note(), true));
    // Where the figures came from, and where to check them.
    const QString program =
        QStringLiteral("%1 %2").arg(QApplication::applicationName(), QApplication::applicationVersion());
    s.add(QString(), note(def_.drugs.empty() ? "noteSourceNoDrug" : "noteSource").arg(program));
    return s;
}

} // namespace tarnovel
