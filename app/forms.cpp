/*
 * Fills the screen registry: each form name maps to a factory that builds that screen when asked.
 * The home menu, calculators, treatment screens, information pages, help and reference pages, and
 * the tank and log screens are added. Treatment screens and calculators also get a tank picker so
 * a saved tank can fill their measurement fields. Screens made from a definition are wrapped by
 * navigation::followBack, while the home, tank and log screens are not. The storage report hook is
 * handed to PlanWindow first, ahead of every factory.
 */
#include "app/forms.h"

#include "app/home.h"
#include "calculators/calculator.h"
#include "pages/helpscreens.h"
#include "pages/infoscreen.h"
#include "pages/pagedefinitions.h"
#include "shell/navigation.h"
#include "shell/registry.h"
#include "tanks/logscreen.h"
#include "tanks/storagemessages.h"
#include "tanks/tankpicker.h"
#include "tanks/tanksscreen.h"
#include "tanks/treatmentmenu.h"
#include "treatment/diseases.h"
#include "treatment/planwindow.h"
#include "treatment/treatmentscreen.h"

namespace tarnovel {

namespace {

// Treatment screens and calculators take their measurements from a saved
// tank: the picker goes in free room under the container rows.
void offerTanks(TreatmentScreen* s) {
    // Built once: the field names of each container for its slots; a round pond has two
    // measurements, so its third slot is nullptr.
    static const std::vector<TankContainer> containers{
        {ContainerKind::Aquarium, "aquarium", {"wide_ich", "longg_ich", "high_ich"}},
        {ContainerKind::SquarePond, "qpond", {"wide1_ich", "longg1_ich", "high1_ich"}},
        {ContainerKind::RoundPond, "cpond", {"radius_ich", "deep_ich", nullptr}},
    };
    // The picker sits in Frame4 at the places given, and deep_ich is the field handed in last.
    addTankPicker(
        s, containers,
        {"Frame4", {240, 2685, 1560, 285}, {1800, 2640, 2160, 375}, {4020, 2640, 1620, 375}, "deep_ich"});
    // Treatment screens also get the tank and log offer the home screen gets.
    offerTanksAndLog(s);
}

void offerTanks(CalculatorScreen* s, const CalculatorDefinition& d) {
    // One container of the calculator's kind with no name, each row's field put into its row's
    // slot.
    TankContainer c{d.kind, nullptr, {}};
    for (int i = 0; i < d.rowCount; ++i)
        c.fields[size_t(d.rows[size_t(i)].slot)] = d.rows[size_t(i)].field;
    // The last row's field is passed, so a definition needs at least one row: rowCount 0 would
    // read rows[-1].
    addTankPicker(s, {c},
                  {"Frame1",
                   {480, 2145, 1620, 285},
                   {2160, 2100, 2880, 375},
                   {5160, 2100, 1860, 375},
                   d.rows[size_t(d.rowCount - 1)].field});
}

// A screen kind built from a definition; the form name is the definition's own.
template <class Kind, auto definition> void add(ScreenRegistry& r) {
    // definition() is called here for the form name and again each time the factory runs.
    r.add(QString::fromLatin1(definition().screen.form), [] {
        auto* s = new Kind(definition());
        // if constexpr picks the picker per kind when the template is instantiated; info, help and
        // reading screens get none.
        if constexpr (std::is_same_v<Kind, TreatmentScreen>)
            offerTanks(s);
        else if constexpr (std::is_same_v<Kind, CalculatorScreen>)
            offerTanks(s, definition());
        // Screens made from a definition are wrapped by followBack before they are returned.
        return navigation::followBack(s);
    });
}

} // namespace

// Every screen of the program, the home menu first, then in the order the
// screens are declared.
void registerForms() {
    auto& r = ScreenRegistry::instance();
    PlanWindow::setStorageReport(&reportStorage);
    // The home screen is built by createHome, not from a definition, and is not wrapped in
    // followBack.
    r.add(QString::fromLatin1(homeScreen().form), [] {
        Screen* home = createHome();
        offerTanksAndLog(home);
        return home;
    });
    add<CalculatorScreen, aquariumCalculator>(r);
    add<CalculatorScreen, roundPondCalculator>(r);
    add<CalculatorScreen, squarePondCalculator>(r);
    add<TreatmentScreen, diseases::hith>(r);
    add<InfoScreen, pages::parasittaogom>(r);
    add<InfoScreen, pages::parasittoanam>(r);
    add<InfoScreen, pages::parasitbaimai>(r);
    add<TreatmentScreen, diseases::toadan>(r);
    add<TreatmentScreen, diseases::cyst>(r);
    add<InfoScreen, pages::temp>(r);
    add<InfoScreen, pages::air_bubble>(r);
    add<InfoScreen, pages::fat>(r);
    add<InfoScreen, pages::oxygen>(r);
    add<InfoScreen, pages::poison>(r);
    add<InfoScreen, pages::ph>(r);
    add<InfoScreen, pages::metal>(r);
    add<InfoScreen, pages::cl>(r);
    add<InfoScreen, pages::exwater>(r);
    add<TreatmentScreen, diseases::ich>(r);
    add<TreatmentScreen, diseases::blood>(r);
    add<TreatmentScreen, diseases::pingsai>(r);
    add<TreatmentScreen, diseases::finrot>(r);
    add<TreatmentScreen, diseases::tb>(r);
    add<TreatmentScreen, diseases::in_pa1>(r);
    add<TreatmentScreen, diseases::mucus>(r);
    add<TreatmentScreen, diseases::hebrakang>(r);
    add<TreatmentScreen, diseases::hebpla>(r);
    add<TreatmentScreen, diseases::madpla>(r);
    add<TreatmentScreen, diseases::nonsamor>(r);
    add<TreatmentScreen, diseases::wound>(r);
    add<TreatmentScreen, diseases::stomach>(r);
    add<TreatmentScreen, diseases::dropsy>(r);
    add<InfoScreen, pages::vitamin>(r);
    add<InfoScreen, pages::filter>(r);
    add<InfoScreen, pages::nacl>(r);
    add<InfoScreen, pages::setfish>(r);
    add<InfoScreen, pages::water>(r);
    add<InfoScreen, pages::beware>(r);
    add<HelpScreen, about>(r);
    add<HelpScreen, contact>(r);
    add<HelpScreen, update>(r);
    add<ReadingScreen, references>(r);
    // The tank and log screens carry their own specs and get neither a picker nor followBack.
    r.add(QString::fromLatin1(TanksScreen::screenSpec().form), [] { return new TanksScreen; });
    r.add(QString::fromLatin1(LogScreen::screenSpec().form), [] { return new LogScreen; });
}

} // namespace tarnovel
