// Writes a PNG of every screen into a folder: each in its initial state, and
// the screens that calculate once more after a sample calculation.
//   tarnovel-gallery OUTDIR [--scale N]
#include "access/access.h"
#include "app/forms.h"
#include "shell/appearance.h"
#include "shell/registry.h"
#include "shell/screen.h"
#include "shell/statusline.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QMessageBox>
#include <QRadioButton>
#include <QTimer>
#include <cstdio>
#include <cstdlib>

using namespace tarnovel;

namespace {

// Sample measurements: a 24 x 12 x 16 inch aquarium, or a 2 x 3 x 1 m pond.
void fillSample(Screen* s) {
    const std::pair<const char*, const char*> samples[] = {
        {"wide_ich", "24"}, {"longg_ich", "12"}, {"high_ich", "16"}, {"kg_fish", "1.2"}, {"wide", "2"},
        {"longg", "3"},     {"high", "1"},       {"radius", "1.5"},  {"deep", "0.8"},
    };
    for (auto [name, value] : samples)
        if (auto* f = s->control<QLineEdit>(QString::fromLatin1(name)))
            f->setText(QString::fromLatin1(value));
}

bool save(Screen* s, const QString& path) {
    QApplication::processEvents();
    return s->grab().save(path);
}

// The treatment plan of the screen's last press, when it offers one.
bool savePlan(Screen* s, const QString& path) {
    auto* plan = s->control<QAbstractButton>(QStringLiteral("cmdPlan"));
    if (!plan || !plan->isEnabled())
        return true;
    plan->click();
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* window = qobject_cast<Screen*>(w);
            window && window->form() == QLatin1String("plan") && window->isVisible()) {
            const bool saved = save(window, path);
            window->close();
            QApplication::processEvents();
            return saved;
        }
    return false;
}

} // namespace

int main(int argc, char** argv) {
    for (int i = 1; i + 1 < argc; ++i)
        if (QByteArray(argv[i]) == "--scale")
            qputenv("QT_SCALE_FACTOR", argv[i + 1]);
    QApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: tarnovel-gallery OUTDIR [--scale N] [--text-scale N]\n");
        return 2;
    }
    const QString out = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(out);
    setUpAppearance();
    access::setUp();
    // As a desktop asking for larger text would set it.
    for (int i = 2; i + 1 < argc; ++i)
        if (QByteArray(argv[i]) == "--text-scale")
            applyTextScale(QByteArray(argv[i + 1]).toDouble());
    registerForms();

    // Any box a sample press raises is answered at once, with Retry where
    // it offers one: closing the input error box would end the program.
    QTimer dismiss;
    QObject::connect(&dismiss, &QTimer::timeout, [] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        if (QAbstractButton* retry = box->button(QMessageBox::Retry))
            retry->click();
        else
            box->close();
    });
    dismiss.start(50);

    int failures = 0;
    for (const QString& form : ScreenRegistry::instance().forms()) {
        Screen* s = ScreenRegistry::instance().obtain(form);
        s->show();
        if (!save(s, QStringLiteral("%1/%2.png").arg(out, form)))
            ++failures;
        // The status line after a save, on a window of each width.
        if (form == QLatin1String("home") || form == QLatin1String("ich") || form == QLatin1String("about") ||
            form == QLatin1String("aquarium_cal") || form == QLatin1String("references")) {
            s->statusLine()->tell(s->texts()
                                      .value(QStringLiteral("keptSaved"))
                                      .arg(s->title() + QStringLiteral(" 2026-12-13.pdf")),
                                  QStringLiteral("/home/keeper/Documents"));
            if (!save(s, QStringLiteral("%1/%2-saved.png").arg(out, form)))
                ++failures;
            s->statusLine()->clear();
        }
        if (auto* go = s->control<QAbstractButton>(QStringLiteral("GoButton"))) {
            fillSample(s);
            // Screens whose only drug is not chosen at start: choose the first.
            const auto options = s->control(QStringLiteral("Frame2"))
                                     ? s->control(QStringLiteral("Frame2"))->findChildren<QRadioButton*>()
                                     : QList<QRadioButton*>();
            bool anyChecked = false;
            for (auto* o : options)
                anyChecked |= o->isChecked();
            if (!anyChecked && !options.isEmpty())
                options.last()->setChecked(true);
            go->click();
            if (!save(s, QStringLiteral("%1/%2-after.png").arg(out, form)))
                ++failures;
            if (!savePlan(s, QStringLiteral("%1/plan-%2.png").arg(out, form)))
                ++failures;
            // A short bath computed for a pond brings its own warning.
            if (form == QLatin1String("ich") || form == QLatin1String("hebpla")) {
                s->control<QRadioButton>(QStringLiteral("qpond"))->click();
                for (auto [name, value] :
                     {std::pair{"wide1_ich", "2"}, {"longg1_ich", "3"}, {"high1_ich", "1"}})
                    s->control<QLineEdit>(QString::fromLatin1(name))->setText(QString::fromLatin1(value));
                go->click();
                if (!save(s, QStringLiteral("%1/%2-pond.png").arg(out, form)))
                    ++failures;
                if (!savePlan(s, QStringLiteral("%1/plan-%2-pond.png").arg(out, form)))
                    ++failures;
            }
            // A width typed with a comma is read as less than it says.
            if (form == QLatin1String("ich")) {
                s->control<QRadioButton>(QStringLiteral("aquarium"))->click();
                s->control<QLineEdit>(QStringLiteral("wide_ich"))->setText(QStringLiteral("24,5"));
                go->click();
                if (!save(s, QStringLiteral("%1/%2-readas.png").arg(out, form)))
                    ++failures;
            }
        }
        s->close();
        QApplication::processEvents();
    }
    std::printf("%lld screens written to %s\n",
                static_cast<long long>(ScreenRegistry::instance().forms().size()), qPrintable(out));
    return failures == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}
