// Screen switches, the "Analyze!" press and memory over many switches, in
// one process with the program's libraries.
//
// A switch is the round trip home -> ich (its topic button) -> Back -> home,
// each half ending when the new window has been painted and the old one
// deleted. The baseline does the same with bare QMainWindows holding the
// same number of widgets of the same Qt classes at the same places (copied
// from the live screens), with placeholder captions and no icons, pictures
// or texts from the resources, drawn with Qt's Fusion style as a bare Qt
// program draws them. Program and baseline switches alternate in blocks so
// that both see the same machine.
#include "access/access.h"
#include "app/forms.h"
#include "bench/measure.h"
#include "bench/paintwatch.h"
#include "shell/appearance.h"
#include "shell/navigation.h"
#include "shell/registry.h"
#include "shell/screen.h"
#include "text/breakdictionary.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleFactory>
#include <QTimer>
#include <QToolButton>
#include <array>
#include <cstdio>
#include <cstring>
#include <map>

using tarnovel::Screen;
using tarnovel::ScreenRegistry;

namespace {

const QString homeForm = QStringLiteral("home");
const QString topicForm = QStringLiteral("ich");
const QString topicButton = QStringLiteral("Command1");
const QString backButton = QStringLiteral("Command2");

void deleteClosed() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

int widgetCount(const QWidget* window) {
    return int(window->findChildren<QWidget*>().size()) + 1;
}

// The shape of a screen without its content: what the baseline rebuilds.
struct Blueprint {
    struct Node {
        int parent; // index into nodes, -1 for the client area
        const char* kind;
        QRect geometry;
        QString text; // the caption, title or field text the program shows
        QFont font;
        bool wordWrap;
    };
    QSize clientSize;
    int menus = 0;
    int widgets = 0; // the whole window, as the program builds it
    std::vector<Node> nodes;
    std::map<std::string, int> kinds;
};

const char* kindOf(const QWidget* w) {
    if (qobject_cast<const QGroupBox*>(w))
        return "QGroupBox";
    if (qobject_cast<const QLabel*>(w))
        return "QLabel";
    if (qobject_cast<const QLineEdit*>(w))
        return "QLineEdit";
    if (qobject_cast<const QRadioButton*>(w))
        return "QRadioButton";
    if (qobject_cast<const QCheckBox*>(w))
        return "QCheckBox";
    if (qobject_cast<const QToolButton*>(w))
        return "QToolButton";
    if (qobject_cast<const QPushButton*>(w))
        return "QPushButton";
    return "QWidget";
}

void copyChildren(const QWidget* from, int parent, Blueprint& b) {
    for (QObject* o : from->children()) {
        auto* w = qobject_cast<QWidget*>(o);
        if (!w || w->isWindow())
            continue;
        const char* kind = kindOf(w);
        QString text;
        bool wrap = false;
        if (auto* box = qobject_cast<QGroupBox*>(w))
            text = box->title();
        else if (auto* label = qobject_cast<QLabel*>(w))
            text = label->text(), wrap = label->wordWrap();
        else if (auto* field = qobject_cast<QLineEdit*>(w))
            text = field->text();
        else if (auto* button = qobject_cast<QAbstractButton*>(w))
            text = button->text();
        b.nodes.push_back({parent, kind, w->geometry(), text, w->font(), wrap});
        ++b.kinds[kind];
        copyChildren(w, int(b.nodes.size()) - 1, b);
    }
}

Blueprint blueprintOf(const Screen* s) {
    Blueprint b;
    b.clientSize = s->client()->size();
    b.menus = int(s->menuBar()->findChildren<QMenu*>().size());
    b.widgets = widgetCount(s);
    copyChildren(s->client(), -1, b);
    return b;
}

// Qt's own Fusion style, as a bare Qt program draws with it; the program's
// style (set on the application) must not draw the baseline.
QStyle* bareStyle() {
    static QStyle* style = [] {
        QStyle* fusion = QStyleFactory::create(QStringLiteral("Fusion"));
        fusion->setParent(qApp);
        return fusion;
    }();
    return style;
}

void setBareStyle(QWidget* root) {
    root->setStyle(bareStyle());
    for (QWidget* w : root->findChildren<QWidget*>())
        w->setStyle(bareStyle());
}

// With realTexts the widgets show the program's own captions and texts in
// its fonts, wrapped where it wraps them: what Qt alone spends on the same
// Thai text. Otherwise they show short placeholders.
QMainWindow* buildBare(const Blueprint& b, bool realTexts) {
    auto* window = new QMainWindow;
    window->setAttribute(Qt::WA_DeleteOnClose);
    for (int i = 0; i < b.menus; ++i) {
        QMenu* menu = window->menuBar()->addMenu(QStringLiteral("&Menu"));
        menu->addAction(QStringLiteral("Print"));
        menu->addAction(QStringLiteral("Exit"), window, &QWidget::close);
    }
    auto* client = new QWidget(window);
    client->setFixedSize(b.clientSize);
    window->setCentralWidget(client);
    std::vector<QWidget*> made;
    made.reserve(b.nodes.size());
    for (const Blueprint::Node& n : b.nodes) {
        QWidget* holder = n.parent < 0 ? client : made[size_t(n.parent)];
        auto text = [&](const char* placeholder) {
            return realTexts ? n.text : QString::fromLatin1(placeholder);
        };
        QWidget* w;
        if (!std::strcmp(n.kind, "QGroupBox"))
            w = new QGroupBox(text("Frame"), holder);
        else if (!std::strcmp(n.kind, "QLabel")) {
            auto* label = new QLabel(text("Label"), holder);
            label->setWordWrap(realTexts && n.wordWrap);
            w = label;
        } else if (!std::strcmp(n.kind, "QLineEdit"))
            w = new QLineEdit(n.text, holder);
        else if (!std::strcmp(n.kind, "QRadioButton"))
            w = new QRadioButton(text("Option"), holder);
        else if (!std::strcmp(n.kind, "QCheckBox"))
            w = new QCheckBox(text("Check"), holder);
        else if (!std::strcmp(n.kind, "QToolButton")) {
            auto* t = new QToolButton(holder);
            t->setText(text("Button"));
            if (realTexts)
                t->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
            w = t;
        } else if (!std::strcmp(n.kind, "QPushButton"))
            w = new QPushButton(text("Button"), holder);
        else
            w = new QWidget(holder);
        if (realTexts && w->font() != n.font)
            w->setFont(n.font);
        w->setGeometry(n.geometry);
        made.push_back(w);
    }
    // Whatever the program's window holds beyond its client and menus
    // (internal widgets of the menu bar, say) the baseline makes up in
    // plain widgets, so the counts match.
    for (int missing = b.widgets - widgetCount(window); missing > 0; --missing)
        new QWidget(client);
    setBareStyle(window);
    return window;
}

// Milliseconds of wall-clock and of this thread's CPU time.
struct Span {
    double wall = 0, cpu = 0;
    explicit Span(const bench::Stopwatch& w)
        : wall(w.wallMs())
        , cpu(w.cpuMs()) {}
    Span() = default;
};

struct Trip {
    Span there, back;
};

Screen* findScreen(const QString& form) {
    return ScreenRegistry::instance().find(form);
}

// One switch of the program, driven through its own buttons.
Trip programSwitch(bench::PaintWatch& paint) {
    Trip t{};
    auto isForm = [](const QString& form) {
        return [form](const QWidget* w) { return w->objectName() == form; };
    };
    auto* go = findScreen(homeForm)->control<QAbstractButton>(topicButton);
    paint.watch(isForm(topicForm));
    bench::Stopwatch watch;
    go->click();
    paint.waitForPaint();
    deleteClosed();
    t.there = Span(watch);

    auto* back = findScreen(topicForm)->control<QAbstractButton>(backButton);
    paint.watch(isForm(homeForm));
    watch = {};
    back->click();
    paint.waitForPaint();
    deleteClosed();
    t.back = Span(watch);
    return t;
}

// The same steps with bare windows: build, show, close the old one, paint.
QMainWindow* bareHalf(bench::PaintWatch& paint, QMainWindow* from, const Blueprint& to, bool realTexts,
                      Span& span) {
    const bench::Stopwatch watch;
    QMainWindow* next = buildBare(to, realTexts);
    paint.watch(next);
    next->move(from->pos());
    next->show();
    next->raise();
    next->activateWindow();
    from->close();
    paint.waitForPaint();
    deleteClosed();
    span = Span(watch);
    return next;
}

Trip bareSwitch(bench::PaintWatch& paint, QMainWindow*& home, const Blueprint& topic,
                const Blueprint& homePrint, bool realTexts) {
    Trip t{};
    QMainWindow* there = bareHalf(paint, home, topic, realTexts, t.there);
    home = bareHalf(paint, there, homePrint, realTexts, t.back);
    return t;
}

struct Series {
    std::vector<double> there, back, total, cpuTotal;
    void add(const Trip& t) {
        there.push_back(t.there.wall);
        back.push_back(t.back.wall);
        total.push_back(t.there.wall + t.back.wall);
        cpuTotal.push_back(t.there.cpu + t.back.cpu);
    }
};

void printSwitchRow(const char* name, const std::vector<double>& p, const std::vector<double>& b,
                    const std::vector<double>& t, double goalMs, double goalRatio) {
    struct Stat {
        const char* what;
        double (*of)(const std::vector<double>&);
    };
    const Stat stats[] = {
        {"median", [](const std::vector<double>& v) { return bench::median(v); }},
        {"99th percentile", [](const std::vector<double>& v) { return bench::percentile(v, 99); }},
        {"worst", [](const std::vector<double>& v) { return bench::worst(v); }},
    };
    for (const Stat& st : stats) {
        const double pv = st.of(p), bv = st.of(b), tv = st.of(t);
        std::printf("| %s, %s | %.2f ms | %.2f ms | %.2fx | %.2f ms | %.2fx |", name, st.what, pv, bv,
                    pv / bv, tv, pv / tv);
        // Goals: below goalMs, and at most goalRatio times the baseline with
        // the same texts, in the median and the 99th percentile.
        const bool median = st.what == stats[0].what, worst = st.what == stats[2].what;
        if (goalMs > 0 && median)
            std::printf(" < %.0f ms, <= %.1fx same texts | %s |\n", goalMs, goalRatio,
                        bench::verdict(pv < goalMs && pv / tv <= goalRatio));
        else if (goalMs > 0 && !worst)
            std::printf(" <= %.1fx same texts | %s |\n", goalRatio, bench::verdict(pv / tv <= goalRatio));
        else if (goalMs > 0 && worst)
            std::printf(" < %.0f ms | %s |\n", goalMs, bench::verdict(pv < goalMs));
        else
            std::printf(" | |\n");
    }
}

void analyzeBench(bench::PaintWatch& paint, int presses) {
    // A fresh white-spot screen from the home menu, as a user would get it.
    auto* go = findScreen(homeForm)->control<QAbstractButton>(topicButton);
    paint.watch([](const QWidget* w) { return w->objectName() == topicForm; });
    go->click();
    QWidget* window = paint.waitForPaint();
    deleteClosed();
    Screen* ich = findScreen(topicForm);
    auto field = [ich](const char* name) { return ich->control<QLineEdit>(QString::fromLatin1(name)); };
    field("wide_ich")->setText(QStringLiteral("24"));
    field("longg_ich")->setText(QStringLiteral("12"));
    auto* analyze = ich->control<QAbstractButton>(QStringLiteral("GoButton"));
    QLineEdit* high = field("high_ich");
    QLineEdit* litres = field("lit_ich");

    // A press answered by a box means the fields did not read as typed: the
    // figures would be meaningless, and the box would wait for ever.
    QTimer boxWatch;
    QObject::connect(&boxWatch, &QTimer::timeout, [] {
        if (QWidget* box = QApplication::activeModalWidget()) {
            std::fprintf(stderr, "\"Analyze!\" raised a box: %s\n", qPrintable(box->windowTitle()));
            std::exit(2);
        }
    });
    boxWatch.start(100);

    // The baseline writes what a press writes into the same six fields, with
    // nothing before it: Qt's own cost of changing the texts. It writes the
    // figures for a height of 18, so every press and every write changes
    // what the fields show.
    const std::array<const char*, 6> written = {"lit_ich", "Text1", "Text5", "Text2", "Text3", "Text4"};
    const std::array<QString, 6> figures = {QStringLiteral("82.944"),  QStringLiteral("12.4416"),
                                            QStringLiteral("16.5888"), QStringLiteral("0"),
                                            QStringLiteral("0"),       QStringLiteral("0")};
    std::vector<double> press, painted, bare, barePainted;
    bool right = true;
    for (int i = 0; i < presses; ++i) {
        // Alternate the height so every press changes what the fields show.
        high->setText(i % 2 ? QStringLiteral("17") : QStringLiteral("16"));
        paint.watch(window);
        paint.waitForPaint();
        paint.watch(window);
        bench::Stopwatch watch;
        analyze->click();
        press.push_back(watch.wallMs() * 1000.0);
        paint.waitForPaint();
        painted.push_back(watch.wallMs() * 1000.0);
        right = right && litres->text() == (i % 2 ? QStringLiteral("78.336") : QStringLiteral("73.728"));

        paint.watch(window);
        watch = {};
        for (size_t k = 0; k < written.size(); ++k)
            field(written[k])->setText(figures[k]);
        bare.push_back(watch.wallMs() * 1000.0);
        paint.waitForPaint();
        barePainted.push_back(watch.wallMs() * 1000.0);
    }
    std::printf("\n## \"Analyze!\" on ich, aquarium 24 x 12 x 16/17 inches, Formalin (%d presses)\n\n",
                presses);
    std::printf("Bare Qt: the same six texts written straight into the same fields.\n\n");
    std::printf("| measure | tarnovel | bare Qt | ratio | goal | |\n|---|---:|---:|---:|---:|---|\n");
    auto row = [](const char* name, const std::vector<double>& p, const std::vector<double>& b,
                  const char* goal, double limit) {
        const double stats[3][2] = {{bench::median(p), bench::median(b)},
                                    {bench::percentile(p, 99), bench::percentile(b, 99)},
                                    {bench::worst(p), bench::worst(b)}};
        const char* what[3] = {"median", "99th percentile", "worst"};
        for (int k = 0; k < 3; ++k)
            std::printf("| %s, %s | %.1f us | %.1f us | %.2fx | %s | %s |\n", name, what[k], stats[k][0],
                        stats[k][1], stats[k][0] / stats[k][1], limit > 0 ? goal : "",
                        limit > 0 ? bench::verdict(stats[k][0] < limit) : "");
    };
    row("press: read, check, compute, write the fields", press, bare, "< 1000 us", 1000);
    row("press and the repaint it causes", painted, barePainted, "", 0);
    if (!right)
        std::printf("\nA press showed an unexpected volume: %s\n", qPrintable(litres->text()));

    // Back to the home menu for whatever runs next.
    paint.watch([](const QWidget* w) { return w->objectName() == homeForm; });
    ich->control<QAbstractButton>(backButton)->click();
    paint.waitForPaint();
    deleteClosed();
}

} // namespace

int main(int argc, char** argv) {
    int switches = 1000, block = 10, warmUp = 10, presses = 2000;
    for (int i = 1; i + 1 < argc; i += 2) {
        if (!std::strcmp(argv[i], "--switches"))
            switches = std::atoi(argv[i + 1]);
        else if (!std::strcmp(argv[i], "--presses"))
            presses = std::atoi(argv[i + 1]);
    }
    switches = std::max(switches, 2 * warmUp);

    // As the program starts; the baselines run in this process with the same.
    tarnovel::useOwnBreakDictionary();
    bench::quietPlatformWarnings();
    QApplication app(argc, argv);
    bench::PaintWatch paint;
    paint.watch([](const QWidget* w) { return w->objectName() == homeForm; });
    tarnovel::setUpAppearance();
    tarnovel::access::setUp();
    tarnovel::registerForms();
    tarnovel::navigation::start();
    paint.waitForPaint();
    const long rssStart = bench::rssKiB();

    // The first switch builds the topic screen for the first time.
    const Blueprint homePrint = blueprintOf(findScreen(homeForm));
    const Trip first = programSwitch(paint);
    Blueprint topicPrint;
    {
        // Go there once more to copy the topic screen's shape.
        auto* go = findScreen(homeForm)->control<QAbstractButton>(topicButton);
        paint.watch([](const QWidget* w) { return w->objectName() == topicForm; });
        go->click();
        paint.waitForPaint();
        deleteClosed();
        topicPrint = blueprintOf(findScreen(topicForm));
        paint.watch([](const QWidget* w) { return w->objectName() == homeForm; });
        findScreen(topicForm)->control<QAbstractButton>(backButton)->click();
        paint.waitForPaint();
        deleteClosed();
    }

    QMainWindow* bareHome = buildBare(homePrint, false);
    QMainWindow* textHome = buildBare(homePrint, true);
    for (QMainWindow* w : {bareHome, textHome}) {
        paint.watch(w);
        w->show();
        paint.waitForPaint();
    }
    const int bareHomeWidgets = widgetCount(bareHome);
    int bareTopicWidgets = 0;
    {
        QMainWindow* probe = buildBare(topicPrint, false);
        bareTopicWidgets = widgetCount(probe);
        delete probe;
    }

    Series program, bare, texts;
    long rssWarm = 0;
    int done = 0;
    // Only the running variant's home window is shown: an idle window of
    // another variant would be repainted on every change of the active
    // window and charged to the wrong side.
    auto only = [&](QWidget* home) {
        for (QWidget* w : {static_cast<QWidget*>(findScreen(homeForm)), static_cast<QWidget*>(bareHome),
                           static_cast<QWidget*>(textHome)})
            if (w != home)
                w->hide();
        if (home->isVisible())
            return;
        paint.watch(home);
        home->show();
        paint.waitForPaint();
        deleteClosed();
    };
    while (done < switches) {
        only(findScreen(homeForm));
        for (int i = 0; i < block && done + i < switches; ++i) {
            const Trip t = programSwitch(paint);
            if (done + i >= warmUp)
                program.add(t);
        }
        only(bareHome);
        for (int i = 0; i < block && done + i < switches; ++i) {
            const Trip t = bareSwitch(paint, bareHome, topicPrint, homePrint, false);
            if (done + i >= warmUp)
                bare.add(t);
        }
        only(textHome);
        for (int i = 0; i < block && done + i < switches; ++i) {
            const Trip t = bareSwitch(paint, textHome, topicPrint, homePrint, true);
            if (done + i >= warmUp)
                texts.add(t);
        }
        done += block;
        if (done == 100 || (switches < 100 && done == warmUp))
            rssWarm = bench::rssKiB();
    }
    const long rssEnd = bench::rssKiB();

    std::printf(
        "\n## Screen switch: home -> ich (topic button) -> Back -> home (%d switches each, %d warm-up, "
        "interleaved in blocks of %d)\n\n",
        switches, warmUp, block);
    std::printf("Widgets per window, program / baseline: home %d / %d, ich %d / %d. ", homePrint.widgets,
                bareHomeWidgets, topicPrint.widgets, bareTopicWidgets);
    std::printf("Classes on ich:");
    for (const auto& [kind, n] : topicPrint.kinds)
        std::printf(" %s %d", kind.c_str(), n);
    std::printf(".\n\n");
    std::printf(
        "Bare Qt: the same widgets with short Latin placeholders. Bare Qt, same texts: the same "
        "widgets showing the program's own Thai texts in its fonts (no icons, pictures or resources). "
        "They draw with Qt's Fusion style, the program with its own style built on it.\n\n");
    std::printf("| measure | tarnovel | bare Qt | ratio | bare Qt, same texts | ratio | goal | |\n"
                "|---|---:|---:|---:|---:|---:|---:|---|\n");
    printSwitchRow("round trip", program.total, bare.total, texts.total, 16, 1.0);
    printSwitchRow("round trip, CPU time", program.cpuTotal, bare.cpuTotal, texts.cpuTotal, 16, 1.0);
    printSwitchRow("home -> ich", program.there, bare.there, texts.there, 0, 0);
    printSwitchRow("ich -> home", program.back, bare.back, texts.back, 0, 0);
    std::printf("| first round trip (ich built for the first time) | %.2f ms | | | | | | |\n",
                first.there.wall + first.back.wall);

    std::printf("\n## Memory over switches (VmRSS of this process)\n\n");
    std::printf(
        "| after start | after %d switches (warm) | after %d switches | growth after warm-up | goal | |\n"
        "|---:|---:|---:|---:|---:|---|\n",
        switches < 100 ? warmUp : 100, switches);
    const long growth = rssEnd - rssWarm;
    std::printf("| %ld KiB | %ld KiB | %ld KiB | %+ld KiB (%+.1f%%) | flat | %s |\n", rssStart, rssWarm,
                rssEnd, growth, 100.0 * double(growth) / double(rssWarm),
                bench::verdict(double(growth) <= 0.02 * double(rssWarm)));

    bareHome->close();
    textHome->close();
    deleteClosed();
    paint.watch(findScreen(homeForm));
    findScreen(homeForm)->show();
    paint.waitForPaint();
    analyzeBench(paint, presses);
    QApplication::closeAllWindows();
    deleteClosed();
    return 0;
}
