/*
 * Adds to a screen a box of saved tanks, with its label and a save button. The TankBox keeps the
 * screen's container kinds and a copy of the saved tanks of those kinds. It reads the store again
 * each time it gains focus, except when focus comes back from its own list. Choosing a row checks
 * the tank kind's option and copies its measurements into the screen's line edits, which it finds
 * by object name. The save button builds a tank from the chosen kind's fields, asks for a name,
 * checks that name with mayTakeName, adds the tank, and refreshes the box with the new tank
 * selected.
 */
#include "tanks/tankpicker.h"

#include "access/access.h"
#include "shell/screen.h"
#include "storage/store.h"
#include "tanks/storagemessages.h"

#include <QComboBox>
#include <QFocusEvent>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace tarnovel {

namespace {

QString text(const char* key) {
    return tankTexts().value(QString::fromLatin1(key));
}

// The saved tanks a screen can take, read again each time the box is entered.
class TankBox : public QComboBox {
public:
    TankBox(QWidget* parent, std::vector<TankContainer> containers)
        : QComboBox(parent)
        , containers_(std::move(containers)) {
        // Row 0 is the prompt, with id 0. refresh keeps it and removes only the rows after it.
        addItem(withoutJoiners(text("chooseTank")), qint64(0));
        access::speakChoice(this);
        // activated fires only on a user's choice, so refresh's setCurrentIndex never calls fill.
        connect(this, &QComboBox::activated, this, &TankBox::fill);
    }

    // Returns the first container of that kind, or null when the screen does not measure that
    // kind. refresh uses the null to drop such tanks.
    const TankContainer* containerFor(ContainerKind kind) const {
        for (const TankContainer& c : containers_)
            if (c.kind == kind)
                return &c;
        return nullptr;
    }

    // The kind the screen has chosen: its option, or the calculator's one kind.
    const TankContainer* chosen() const {
        // The first container with no option wins as soon as it is reached. Otherwise the first
        // one whose radio button is checked wins, and null means none is checked.
        for (const TankContainer& c : containers_) {
            if (!c.option)
                return &c;
            const auto* o = window()->findChild<QRadioButton*>(QString::fromLatin1(c.option));
            if (o && o->isChecked())
                return &c;
        }
        return nullptr;
    }

    QLineEdit* field(const char* name) const {
        return window()->findChild<QLineEdit*>(QString::fromLatin1(name));
    }

    void refresh(qint64 keep) {
        std::vector<storage::Tank> tanks;
        // On a failed read the old rows and tanks_ stay as they were.
        if (!reportStorage(window(), storage::Store::user().tanks(tanks)))
            return;
        tanks_.clear();
        for (const storage::Tank& t : tanks)
            if (containerFor(t.kind))
                tanks_.push_back(t);
        // Blocks signals for the rest of refresh, so removing and adding rows emits nothing.
        const QSignalBlocker quiet(this);
        while (count() > 1)
            removeItem(1);
        int current = 0;
        for (const storage::Tank& t : tanks_) {
            addItem(t.name, t.id);
            // The row whose id equals keep becomes current again. If no row has that id, the
            // prompt is shown.
            if (t.id == keep)
                current = count() - 1;
        }
        setCurrentIndex(current);
    }

protected:
    // Focus comes back from the box's own list after a choice: reading the
    // tanks again then would rebuild the list under the row just clicked.
    void focusInEvent(QFocusEvent* event) override {
        if (event->reason() != Qt::PopupFocusReason)
            refresh(currentData().toLongLong());
        QComboBox::focusInEvent(event);
    }

private:
    void fill(int index) {
        // The prompt's id 0 is looked up among the tanks like any other id.
        const qint64 id = itemData(index).toLongLong();
        for (const storage::Tank& t : tanks_) {
            if (t.id != id)
                continue;
            // tanks_ holds only tanks whose kind has a container, so c is never null here.
            const TankContainer* c = containerFor(t.kind);
            if (c->option)
                if (auto* o = window()->findChild<QRadioButton*>(QString::fromLatin1(c->option)))
                    o->setChecked(true);
            // Field i gets measurement i. A null name or a missing line edit is skipped. value
            // gives an empty string past the end, so a tank with two measurements clears a third
            // field.
            for (size_t i = 0; i < c->fields.size(); ++i)
                if (QLineEdit* f = c->fields[i] ? field(c->fields[i]) : nullptr)
                    f->setText(t.measurements.value(qsizetype(i)));
        }
    }

    std::vector<TankContainer> containers_;
    std::vector<storage::Tank> tanks_;
};

} // namespace

void addTankPicker(Screen* screen, const std::vector<TankContainer>& containers,
                   const TankPickerPlace& place) {
    // The picker goes into the named control, or into the client area when no holder is given. If
    // the holder is not found, nothing is added.
    QWidget* holder = place.holder ? screen->control(QString::fromLatin1(place.holder)) : screen->client();
    if (!holder)
        return;
    auto* box = new TankBox(holder, containers);
    box->setObjectName(QStringLiteral("cboTank"));
    box->setGeometry(toPixels(place.combo));
    box->setAccessibleName(withoutJoiners(text("cboTank")));
    // Both Tab and a click give the box focus, and each focus-in reads the tanks again.
    box->setFocusPolicy(Qt::StrongFocus);

    auto* label = new QLabel(text("lblTank"), holder);
    label->setObjectName(QStringLiteral("lblTank"));
    label->setGeometry(toPixels(place.label));
    label->setBuddy(box);

    auto* save = new QPushButton(text("cmdSaveTank"), holder);
    save->setObjectName(QStringLiteral("cmdSaveTank"));
    save->setGeometry(toPixels(place.button));
    save->setAccessibleName(withoutJoiners(text("cmdSaveTank")));
    access::pressOnEnter(save);

    // The box is the context object, so the connection ends when the box is destroyed.
    QObject::connect(save, &QPushButton::clicked, box, [box, screen] {
        const TankContainer* c = box->chosen();
        if (!c)
            return;
        storage::Tank tank;
        tank.kind = c->kind;
        QStringList sizes;
        // Only named fields count, so measurements line up with Measurements::values. A missing
        // line edit still adds an empty value, keeping later values in place.
        for (const char* name : c->fields) {
            if (!name)
                continue;
            const QLineEdit* f = box->field(name);
            tank.measurements << (f ? f->text() : QString());
            sizes << tank.measurements.back().trimmed();
        }
        QInputDialog ask(screen);
        ask.setObjectName(QStringLiteral("saveTank"));
        ask.setWindowTitle(withoutJoiners(text("saveTank_title")));
        ask.setLabelText(withoutJoiners(text("saveTankName")));
        // The offered name is the trimmed sizes joined with " × ". For example, 60, 30 and 36 give
        // "60 × 30 × 36".
        ask.setTextValue(sizes.join(QStringLiteral(" × ")));
        if (ask.exec() != QDialog::Accepted)
            return;
        tank.name = ask.textValue().trimmed();
        // An empty name returns without a message.
        if (tank.name.isEmpty() || !mayTakeName(screen, tank.name))
            return;
        // After a successful add, the box is refreshed so the row whose id matches tank.id becomes
        // current.
        if (reportStorage(screen, storage::Store::user().addTank(tank)))
            box->refresh(tank.id);
    });
    // These widgets are created after the screen may already be visible, and a child added then is
    // hidden until it is shown.
    for (QWidget* w : std::initializer_list<QWidget*>{label, box, save})
        w->show();
    if (QWidget* before = place.after ? screen->control(QString::fromLatin1(place.after)) : nullptr) {
        QWidget::setTabOrder(before, box);
        QWidget::setTabOrder(box, save);
    }
}

} // namespace tarnovel
