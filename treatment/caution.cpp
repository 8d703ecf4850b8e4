#include "treatment/caution.h"

#include "shell/form.h"
#include "shell/navigation.h"
#include "text/texts.h"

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
    const QString text = selectedCaution();
    label_->setPalette(palette_);
    if (!pondOption_) {
        label_->setTextFormat(Qt::PlainText);
        label_->setText(text);
        fitInBox(label_, font_);
        return;
    }
    // The pond sentence comes first, in red, at the caution's own size
    // whatever the rest needs, and in bold where bold still fits; it carries
    // the one lead-in, so the drug's caution follows without its own. Where
    // the box cannot hold both, the pond sentence stands alone: the drug's
    // caution stays the option's tooltip and goes into the copied note.
    const QString pond = texts.value(pondCautionKey(pondOption_));
    const QString rest = withoutLeadIn(text);
    auto html = [&](bool bold, bool withRest) {
        return QStringLiteral("<span style=\"font-size:%1pt;%2 color:#b00000\">%3</span>%4")
            .arg(font_.pointSizeF())
            .arg(bold ? QStringLiteral(" font-weight:700;") : QString())
            .arg(pond.toHtmlEscaped(), withRest ? QStringLiteral("<br>") + rest.toHtmlEscaped() : QString());
    };
    label_->setTextFormat(Qt::RichText);
    for (const bool withRest : {true, false})
        for (const bool bold : {true, false}) {
            label_->setText(html(bold, withRest));
            fitInBox(label_, font_);
            if (textHeight(label_, label_->width()) <= label_->height())
                return;
        }
}

QString Cautions::note() const {
    if (!label_)
        return QString();
    const TextTable& texts = screen_->texts();
    QString text = selectedCaution();
    if (!pondOption_)
        return text;
    return texts.value(pondCautionKey(pondOption_)) + QLatin1Char('\n') + withoutLeadIn(text);
}

QString Cautions::selectedCaution() const {
    const TextTable& texts = screen_->texts();
    QString text = texts.value(QStringLiteral("caution_none"));
    for (const DrugOption& o : def_.options)
        if (screen_->control<QRadioButton>(QString::fromLatin1(o.name))->isChecked())
            text = texts.value(cautionKey(o.name));
    return text;
}

QString Cautions::withoutLeadIn(const QString& text) const {
    const QString lead = withoutJoiners(screen_->texts().value(QStringLiteral("cautionMark")));
    if (!withoutJoiners(text).startsWith(lead))
        return text;
    qsizetype start = text.indexOf(QLatin1Char(':')) + 1;
    while (start < text.size() && text.at(start).isSpace())
        ++start;
    return text.mid(start);
}

} // namespace tarnovel
