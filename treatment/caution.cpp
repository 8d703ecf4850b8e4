#include "treatment/caution.h"

#include "shell/form.h"
#include "shell/navigation.h"
#include "shell/texts.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QRadioButton>
#include <set>
#include <string>

namespace tarnovel {

namespace {

constexpr int markSide = 255, markGap = 60;

// A long caution is drawn a little smaller rather than cut, never below a
// readable size.
void fitInBox(QLabel* label, QFont font) {
    constexpr qreal smallest = 7.0;
    label->setFont(font);
    while (textHeight(label, label->width()) > label->height() && font.pointSizeF() > smallest) {
        font.setPointSizeF(font.pointSizeF() - 0.25);
        label->setFont(font);
    }
}

} // namespace

QString cautionKey(const char* option) {
    return QStringLiteral("caution_") + QString::fromLatin1(option);
}

QString pondCautionKey(const char* option) {
    return cautionKey(option) + QStringLiteral("_pond");
}

void addCautionControls(std::vector<Control>& c, const TreatmentDefinition& d) {
    if (d.drugs.empty())
        return;
    // The label's text key is built here and must outlive the table; a set
    // keeps one copy of each however often a screen reopens.
    static std::set<std::string> keys;
    std::string key = "@caution_none";
    for (const DrugOption& o : d.options)
        if (o.selected)
            key = "@caution_" + std::string(o.name);
    const char* text = keys.insert(key).first->c_str();
    const Twips p = d.caution.place;
    c.push_back({Kind::Icon,
                 "imgCaution",
                 d.caution.holder,
                 {p.left, p.top, markSide, markSide},
                 nullptr,
                 0,
                 ":/icons/topics/beware.svg"});
    c.push_back({Kind::Label,
                 "lblCaution",
                 d.caution.holder,
                 {p.left + markSide + markGap, p.top, p.width - markSide - markGap, p.height},
                 text});
}

Cautions::Cautions(Screen* screen, const TreatmentDefinition& def)
    : QObject(screen)
    , screen_(screen)
    , def_(def)
    , label_(screen->control<QLabel>(QStringLiteral("lblCaution"))) {
    if (!label_)
        return;
    font_ = label_->font();
    palette_ = label_->palette();
    // The builder lets a label grow to its text; this one keeps its room.
    const Twips p = def.caution.place;
    label_->setGeometry(
        toPixels({p.left + markSide + markGap, p.top, p.width - markSide - markGap, p.height}));

    for (const DrugOption& o : def.options) {
        auto* option = screen->control<QRadioButton>(QString::fromLatin1(o.name));
        const QString caution = screen->texts().value(cautionKey(o.name));
        option->setToolTip(caution);
        option->setAccessibleDescription(withoutJoiners(caution));
        connect(option, &QRadioButton::toggled, this, [this](bool on) {
            if (!on)
                return;
            // The pond warning belongs to the drug it was computed for.
            pondOption_ = nullptr;
            refresh();
        });
    }

    QMenu* help = screen->menuBar()->addMenu(QStringLiteral("&Help"));
    help->setObjectName(QStringLiteral("mhelp"));
    QAction* references = help->addAction(QStringLiteral("&Dose References"), screen,
                                          [] { navigation::openBeside(QStringLiteral("references")); });
    references->setObjectName(QStringLiteral("mnuReferences"));
    refresh();
}

void Cautions::computed(const char* option, ContainerKind kind) {
    const bool pond = kind != ContainerKind::Aquarium;
    pondOption_ = pond && screen_->texts().contains(pondCautionKey(option)) ? option : nullptr;
    refresh();
}

void Cautions::refresh() {
    if (!label_)
        return;
    const TextTable& texts = screen_->texts();
    QString text = texts.value(QStringLiteral("caution_none"));
    for (const DrugOption& o : def_.options)
        if (screen_->control<QRadioButton>(QString::fromLatin1(o.name))->isChecked())
            text = texts.value(cautionKey(o.name));
    QFont font = font_;
    QPalette palette = palette_;
    if (pondOption_) {
        // Its own sentence, first, in red, and in bold where bold still
        // fits: the figure is for a pond.
        text = texts.value(pondCautionKey(pondOption_)) + QLatin1Char('\n') + text;
        font.setBold(true);
        palette.setColor(QPalette::WindowText, QColor(0xb0, 0x00, 0x00));
    }
    label_->setPalette(palette);
    label_->setText(text);
    label_->setFont(font);
    if (font.bold() && textHeight(label_, label_->width()) > label_->height())
        font.setBold(false);
    fitInBox(label_, font);
}

} // namespace tarnovel
