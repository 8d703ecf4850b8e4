// Soak run: drives the program through all of its screens again and again, the
// way a user would, and reports whether windows or memory pile up.
//
//   tarnovel-soak [round trips] [--warmup N] [--tolerance-kb K]
//
// A round trip starts on the home menu: one Help screen is opened beside it,
// one topic button is pressed, the topic screen's "Analyze!"/"GO!" is pressed
// once with usable sides and once with unusable ones (the input error box is
// answered Retry), then its "Back!" returns to a fresh home menu and the Help
// screen is closed from its File menu. The topics are taken in turn, so every
// 38 round trips visit all 42 screens.
//
// Exit status: 0 when no window is left behind and the resident memory after
// the warm-up stays within the tolerance; 1 otherwise; 2 on a usage error.
// Under AddressSanitizer the memory figures are printed but not judged (its
// quarantine holds freed memory on purpose); LeakSanitizer judges at exit.
#include "access/access.h"
#include "app/forms.h"
#include "shell/appearance.h"
#include "shell/navigation.h"
#include "shell/registry.h"
#include "shell/screen.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QRadioButton>
#include <QSet>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#if defined(__SANITIZE_ADDRESS__)
#define SOAK_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define SOAK_ASAN 1
#endif
#endif

using tarnovel::Screen;

namespace {

// VmRSS (now) and VmHWM (peak) of this process, in kB.
long statusKb(const char* key) {
    std::ifstream status("/proc/self/status");
    std::string line;
    const std::string prefix = std::string(key) + ':';
    while (std::getline(status, line))
        if (line.rfind(prefix, 0) == 0)
            return std::atol(line.c_str() + prefix.size());
    return -1;
}

void settle() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Answers every modal box a press raises: Retry where offered, else OK.
class Answerer {
public:
    Answerer() {
        timer_.setInterval(0);
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box)
                return;
            ++count_;
            last_ = box->objectName();
            if (QAbstractButton* b = box->button(QMessageBox::Retry))
                b->click();
            else if (QAbstractButton* ok = box->button(QMessageBox::Ok))
                ok->click();
            else
                box->close();
        });
    }

    // Presses the button and returns the names of the boxes it raised.
    QString press(QAbstractButton* button) {
        count_ = 0;
        last_.clear();
        timer_.start();
        button->click();
        timer_.stop();
        return count_ == 0 ? QString() : last_;
    }

private:
    QTimer timer_;
    int count_ = 0;
    QString last_;
};

QAbstractButton* buttonCaptioned(Screen* s, const QString& caption) {
    for (QAbstractButton* b : s->client()->findChildren<QAbstractButton*>())
        if (b->text() == caption && !qobject_cast<QRadioButton*>(b))
            return b;
    return nullptr;
}

QAction* menuItem(Screen* s, const QString& caption) {
    for (QAction* a : s->findChildren<QAction*>())
        if (QString(a->text()).remove(QLatin1Char('&')) == caption)
            return a;
    return nullptr;
}

// The screen that is open now, other than the home menu and the Help screens.
Screen* openTopic() {
    static const QStringList skip{QStringLiteral("home"), QStringLiteral("about"), QStringLiteral("contact"),
                                  QStringLiteral("update")};
    auto& registry = tarnovel::ScreenRegistry::instance();
    for (const QString& form : registry.forms())
        if (!skip.contains(form))
            if (Screen* s = registry.find(form))
                return s;
    return nullptr;
}

struct Counts {
    int calculations = 0;
    int unexpectedBoxes = 0; // boxes after a press with usable sides
    int errorBoxes = 0;      // input error boxes after a press with unusable sides
    int missingErrorBoxes = 0;
};

// One press with usable sides, one with unusable ones, on a screen that
// calculates. The fields that start empty are the ones the user types into.
// Key presses as a person types: select all, then each character.
void typeInto(QLineEdit* f, const QString& text) {
    QKeyEvent selectAll(QEvent::KeyPress, Qt::Key_A, Qt::ControlModifier);
    QApplication::sendEvent(f, &selectAll);
    for (const QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(f, &press);
    }
}

void calculate(Screen* s, QAbstractButton* go, Answerer& answer, Counts& counts, QStringList& notes) {
    // Every field a user types into; results are read-only.
    QList<QLineEdit*> inputs;
    for (QLineEdit* f : s->client()->findChildren<QLineEdit*>())
        if (!f->isReadOnly())
            inputs << f;
    // A screen that starts with no drug chosen gets its first one.
    const QList<QRadioButton*> options = s->client()->findChildren<QRadioButton*>();
    bool drugChosen = false;
    for (QRadioButton* o : options)
        if (o->parentWidget() && o->parentWidget()->objectName() == QLatin1String("Frame2"))
            drugChosen = drugChosen || o->isChecked();
    if (!drugChosen)
        for (QRadioButton* o : options)
            if (o->parentWidget() && o->parentWidget()->objectName() == QLatin1String("Frame2")) {
                o->click();
                break;
            }

    for (QLineEdit* f : inputs)
        typeInto(f, QStringLiteral("2.5"));
    const QString good = answer.press(go);
    ++counts.calculations;
    if (!good.isEmpty()) {
        ++counts.unexpectedBoxes;
        notes << s->form() + ": box " + good + " after usable sides";
    }

    for (QLineEdit* f : inputs)
        typeInto(f, QStringLiteral("abc"));
    const QString bad = answer.press(go);
    ++counts.calculations;
    if (bad == QLatin1String("inputError"))
        ++counts.errorBoxes;
    else {
        ++counts.missingErrorBoxes;
        notes << s->form() + ": no input error box after unusable sides";
    }
}

// Top-level windows that are neither shown nor owned by a shown window: a
// screen or box that was closed but never deleted.
QStringList strayWindows() {
    QStringList stray;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->isVisible())
            continue;
        const QWidget* owner = w->parentWidget() ? w->parentWidget()->window() : nullptr;
        if (!owner || !owner->isVisible())
            stray << QString::fromLatin1(w->metaObject()->className()) + '/' + w->objectName();
    }
    return stray;
}

// The offscreen platform cannot raise windows or pass size hints on; its
// complaints say nothing about the program and would bury the figures.
void quietPlatform(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type == QtWarningMsg && message.startsWith(QLatin1String("This plugin does not support")))
        return;
    std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
}

void usage() {
    std::fprintf(stderr, "usage: tarnovel-soak [round trips >= 1] [--warmup N] [--tolerance-kb K]\n");
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(quietPlatform);
    QApplication app(argc, argv);

    long trips = 1000;
    long warmup = 50;
    long toleranceKb = 4096;
    const QStringList args = QCoreApplication::arguments().mid(1);
    for (int i = 0; i < args.size(); ++i) {
        bool ok = true;
        if (args[i] == QLatin1String("--warmup") && i + 1 < args.size())
            warmup = args[++i].toLong(&ok);
        else if (args[i] == QLatin1String("--tolerance-kb") && i + 1 < args.size())
            toleranceKb = args[++i].toLong(&ok);
        else
            trips = args[i].toLong(&ok);
        if (!ok || trips < 1 || warmup < 0 || toleranceKb < 0) {
            usage();
            return 2;
        }
    }
    if (warmup >= trips)
        warmup = trips / 2;

    tarnovel::setUpAppearance();
    tarnovel::access::setUp();
    tarnovel::registerForms();
    tarnovel::navigation::start();
    settle();

    static const char* const helpItems[] = {"Menuabout", "Menucontact", "Menuupdate"};
    Answerer answer;
    Counts counts;
    QStringList complaints; // these fail the run
    QSet<QString> notes;    // what a screen answered, reported once each
    QSet<QString> visited;
    long rssAfterWarmup = -1;
    int topicCount = 0;

    std::printf("round trip   VmRSS kB\n");
    for (long trip = 0; trip < trips; ++trip) {
        Screen* home = tarnovel::ScreenRegistry::instance().find(QStringLiteral("home"));
        if (!home || !home->isVisible()) {
            complaints << QStringLiteral("no home menu at the start of round trip %1").arg(trip);
            break;
        }
        visited << home->form();

        auto* helpItem = home->findChild<QAction*>(QString::fromLatin1(helpItems[trip % 3]));
        Screen* help = nullptr;
        if (helpItem) {
            helpItem->trigger();
            for (const char* form : {"about", "contact", "update"})
                if (Screen* h = tarnovel::ScreenRegistry::instance().find(QString::fromLatin1(form)))
                    help = h;
        }
        if (help)
            visited << help->form();

        // Topic buttons are Command1 ... Command38 on every home menu.
        QList<QAbstractButton*> topics;
        for (int n = 1; n <= 38; ++n)
            if (auto* b = home->control<QAbstractButton>(QStringLiteral("Command%1").arg(n)))
                topics << b;
        topicCount = static_cast<int>(topics.size());
        if (topics.isEmpty()) {
            complaints << QStringLiteral("the home menu has no topic buttons");
            break;
        }
        topics[static_cast<int>(trip % topics.size())]->click();
        settle();

        Screen* topic = openTopic();
        if (!topic) {
            complaints << QStringLiteral("round trip %1: no topic screen opened").arg(trip);
            break;
        }
        visited << topic->form();
        if (auto* go = topic->control<QAbstractButton>(QStringLiteral("GoButton"))) {
            QStringList found;
            calculate(topic, go, answer, counts, found);
            for (const QString& n : found)
                notes.insert(n);
        }

        if (QAbstractButton* back = buttonCaptioned(topic, QStringLiteral("Back!")))
            back->click();
        else
            complaints << topic->form() + ": no Back! button";
        if (help)
            if (QAction* exit = menuItem(help, QStringLiteral("Exit")))
                exit->trigger();
        settle();

        const long done = trip + 1;
        if (done == warmup)
            rssAfterWarmup = statusKb("VmRSS");
        if (done == warmup || done % 100 == 0 || done == trips)
            std::printf("%10ld %10ld\n", done, statusKb("VmRSS"));
    }

    const long rssFinal = statusKb("VmRSS");
    const long rssPeak = statusKb("VmHWM");
    const QStringList stray = strayWindows();
    int shown = 0;
    for (QWidget* w : QApplication::topLevelWidgets())
        shown += w->isVisible() ? 1 : 0;

    std::printf("round trips:          %ld (%d topic buttons)\n", trips, topicCount);
    std::printf("screens visited:      %lld\n", static_cast<long long>(visited.size()));
    std::printf("presses:              %d (input error boxes %d, missing %d, unexpected boxes %d)\n",
                counts.calculations, counts.errorBoxes, counts.missingErrorBoxes, counts.unexpectedBoxes);
    std::printf("windows shown at end: %d\n", shown);
    std::printf("stray windows:        %lld\n", static_cast<long long>(stray.size()));
    for (const QString& w : stray)
        std::printf("  %s\n", qPrintable(w));
    std::printf("VmRSS after warm-up:  %ld kB (after %ld round trips)\n", rssAfterWarmup, warmup);
    std::printf("VmHWM (peak):         %ld kB\n", rssPeak);
    std::printf("VmRSS final:          %ld kB\n", rssFinal);
    std::printf("growth after warm-up: %ld kB (tolerance %ld kB)\n", rssFinal - rssAfterWarmup, toleranceKb);
    QStringList sortedNotes(notes.begin(), notes.end());
    sortedNotes.sort();
    for (const QString& n : sortedNotes)
        std::printf("note: %s\n", qPrintable(n));
    for (const QString& c : complaints)
        std::printf("problem: %s\n", qPrintable(c));

    bool failed = !stray.isEmpty() || shown != 1 || !complaints.isEmpty();
#ifndef SOAK_ASAN
    if (rssAfterWarmup >= 0 && rssFinal - rssAfterWarmup > toleranceKb) {
        std::printf("problem: memory keeps growing after the warm-up\n");
        failed = true;
    }
#else
    std::printf("(AddressSanitizer build: memory growth not judged)\n");
#endif

    QApplication::closeAllWindows();
    settle();
    const qsizetype left = QApplication::topLevelWidgets().size();
    std::printf("windows left after closing all: %lld\n", static_cast<long long>(left));
    if (left != 0)
        failed = true;
    std::printf("%s\n", failed ? "SOAK FAILED" : "soak passed");
    return failed ? 1 : 0;
}
