/*
 * Builds the home menu screen from two tables: groups places the framed sections with their icons,
 * and topics places each button in a group by column and row and names the form it opens.
 * homeControls turns the tables, once, into a control list that Screen::build lays out, and
 * createHome then adds the Help menu and ties each topic button to navigation::openTopic. The
 * button names in topics must match the names the control list gives, since createHome finds the
 * buttons by them. Names and icon paths made at run time live in a static deque so the char
 * pointers in the list stay valid.
 */
#include "app/home.h"

#include "shell/navigation.h"
#include "shell/screen.h"

#include <QAbstractButton>
#include <QAction>
#include <QMenuBar>
#include <array>
#include <deque>
#include <string>
#include <vector>

namespace tarnovel {

namespace {

struct Group {
    const char* frame;
    Twips place;
    int buttonWidth;
    std::array<int, 2> columns; // button lefts; 0 where the frame has one column
    const char* icon;
};

// Frames of the home menu, in the order they are declared.
constexpr std::array groups = {
    Group{"Frame1", {120, 480, 4095, 4935}, 1695, {360, 2040}, ":/icons/frames/frame1.svg"},
    Group{"Frame2", {4320, 480, 3375, 4935}, 1695, {840, 0}, ":/icons/frames/frame2.svg"},
    Group{"Frame3", {7800, 480, 3255, 4935}, 1695, {720, 0}, ":/icons/frames/frame3.svg"},
    Group{"Frame4", {7800, 5520, 3255, 2775}, 2535, {360, 0}, ":/icons/frames/frame4.svg"},
    Group{"Frame5", {120, 8400, 10935, 1335}, 1695, {0, 0}, ":/icons/frames/frame5.svg"},
    Group{"Frame6", {120, 5520, 4095, 2775}, 1695, {360, 2040}, ":/icons/frames/frame6.svg"},
    Group{"Frame7", {4320, 5520, 3375, 2775}, 1695, {840, 0}, ":/icons/frames/frame7.svg"},
};

struct Topic {
    const char* button;
    int group;  // index into groups
    int column; // 0 or 1; Frame5 counts its six places here
    int row;    // from 0 at the top
    const char* target;
};

// The order here is the order the buttons enter the control list.
constexpr std::array topics = {
    Topic{"Command1", 0, 0, 0, "ich"},
    Topic{"Command2", 0, 0, 1, "in_pa1"},
    Topic{"Command6", 0, 0, 2, "mucus"},
    Topic{"Command3", 0, 0, 3, "hebrakang"},
    Topic{"Command5", 0, 0, 4, "pingsai"},
    Topic{"Command8", 0, 1, 0, "hebpla"},
    Topic{"Command9", 0, 1, 1, "madpla"},
    Topic{"Command10", 0, 1, 2, "nonsamor"},
    Topic{"Command4", 0, 1, 3, "blood"},
    Topic{"Command7", 0, 1, 4, "cyst"},
    Topic{"Command11", 1, 0, 0, "parasitbaimai"},
    Topic{"Command12", 1, 0, 1, "parasittaogom"},
    Topic{"Command13", 1, 0, 2, "parasittoanam"},
    Topic{"Command21", 1, 0, 3, "hith"},
    Topic{"Command15", 2, 0, 0, "toadan"},
    Topic{"Command16", 2, 0, 1, "wound"},
    Topic{"Command17", 2, 0, 2, "finrot"},
    Topic{"Command18", 2, 0, 3, "stomach"},
    Topic{"Command19", 2, 0, 4, "dropsy"},
    Topic{"Command20", 2, 0, 5, "tb"},
    Topic{"Command14", 3, 0, 0, "aquarium_cal"},
    Topic{"Command31", 3, 0, 1, "qpond_cal"},
    Topic{"Command32", 3, 0, 2, "circle_cal"},
    Topic{"Command33", 4, 0, 0, "water"},
    Topic{"Command34", 4, 1, 0, "setfish"},
    Topic{"Command35", 4, 2, 0, "beware"},
    Topic{"Command36", 4, 3, 0, "filter"},
    Topic{"Command37", 4, 4, 0, "exwater"},
    Topic{"Command38", 4, 5, 0, "nacl"},
    Topic{"Command22", 5, 0, 0, "oxygen"},
    Topic{"Command23", 5, 0, 1, "cl"},
    Topic{"Command24", 5, 0, 2, "ph"},
    Topic{"Command25", 5, 1, 0, "metal"},
    Topic{"Command26", 5, 1, 1, "poison"},
    Topic{"Command27", 5, 1, 2, "temp"},
    Topic{"Command28", 6, 0, 0, "fat"},
    Topic{"Command29", 6, 0, 1, "air_bubble"},
    Topic{"Command30", 6, 0, 2, "vitamin"},
};

// Rows start at 360 and step by 720: row 2 is at 1800.
constexpr int rowTop(int row) {
    return 360 + 720 * row;
}
// Frame5's places step by 1680 from 360: place 5 is at 8760, and a 1695-wide button ends at 10455,
// inside the 10935-wide frame.
constexpr int frame5Left(int place) {
    return 360 + 1680 * place;
}

} // namespace

const ScreenSpec& homeScreen() {
    // Made once at compile time; the last field lists the names and captions of the File menu's
    // entries.
    static constexpr ScreenSpec homeSpec{
        "home", nullptr, 11190, 10110, {"Menufile", "Menuprint", "menuexit", "&Print", "E&xit", "Menudash"}};
    return homeSpec;
}

namespace {

const std::vector<Control>& homeControls() {
    static const std::vector<Control> controls = [] {
        // Names and paths built here must outlive the table: a deque keeps them in place.
        static std::deque<std::string> icons;
        std::vector<Control> c;
        c.push_back({Kind::Label,
                     "Label1",
                     nullptr,
                     {2160, 0, 7005, 435},
                     "Tarnovel Program, For Treat Your Fish ",
                     Banner});
        for (const Group& g : groups) {
            c.push_back({Kind::Frame, g.frame, nullptr, g.place});
            // g.frame + 5 skips "Frame", so "Frame3" gives "Image3".
            const std::string image = std::string("Image") + (g.frame + 5);
            icons.push_back(image);
            // Each frame's icon goes in first, ahead of its buttons, with the frame as parent.
            c.push_back(
                {Kind::Icon, icons.back().c_str(), g.frame, {120, -120, 480, 480}, nullptr, 0, g.icon});
        }
        for (const Topic& t : topics) {
            const Group& g = groups[t.group];
            // Frame5 sets its buttons in one row, with the column as the place: Command36 (column
            // 3) is at 5400, 360.
            const bool oneRow = std::string(g.frame) == "Frame5";
            // Other frames use the group's column lefts and rowTop: nonsamor, group 0, column 1,
            // row 2, is at 2040, 1800.
            const int left = oneRow ? frame5Left(t.column) : g.columns[t.column];
            const int top = oneRow ? 360 : rowTop(t.row);
            // The icon path comes from the target: "ich" gives ":/icons/topics/ich.svg".
            icons.push_back(std::string(":/icons/topics/") + t.target + ".svg");
            c.push_back({Kind::Button,
                         t.button,
                         g.frame,
                         {left, top, g.buttonWidth, 735},
                         nullptr,
                         0,
                         icons.back().c_str()});
        }
        c.push_back({Kind::Label, "Label2", nullptr, {9120, 9840, 1935, 255}, "Tarnovel Version 1.2"});
        return c;
    }();
    return controls;
}

} // namespace

Screen* createHome() {
    auto* home = new Screen(homeScreen());
    // The controls must be built before the buttons are looked up by name below.
    home->build(homeControls());

    QMenu* help = home->menuBar()->addMenu(QStringLiteral("&Help"));
    help->setObjectName(QStringLiteral("Menuhelp"));
    // Each Help entry opens its form beside the home screen through navigation::openBeside.
    auto addHelp = [&](const char* name, const QString& caption, const char* form) {
        QAction* a =
            help->addAction(caption, home, [form] { navigation::openBeside(QString::fromLatin1(form)); });
        a->setObjectName(QString::fromLatin1(name));
    };
    addHelp("Menuabout", QStringLiteral("&About Tarnovel"), "about");
    addHelp("Menucontact", QStringLiteral("&Contact"), "contact");
    help->addSeparator()->setObjectName(QStringLiteral("dash2"));
    addHelp("Menuupdate", QStringLiteral("&Update"), "update");
    addHelp("mnuReferences", QStringLiteral("&Dose References"), "references");

    for (const Topic& t : topics) {
        // The button is found by the name the control list gave it.
        auto* button = home->control<QAbstractButton>(QString::fromLatin1(t.button));
        const QString target = QString::fromLatin1(t.target);
        // The target is stored on the button as a property and is also captured by the click
        // handler, which opens the topic from the home screen.
        button->setProperty(navigation::opensProperty, target);
        QObject::connect(button, &QAbstractButton::clicked, home,
                         [home, target] { navigation::openTopic(home, target); });
    }
    return home;
}

} // namespace tarnovel
