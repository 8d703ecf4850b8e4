/*
 * Registers a factory for every screen under the form name that navigation asks for. The home menu
 * and the three Help screens come from home.h's create functions. Each other entry is a
 * capture-free lambda that builds a calculator, treatment or information screen from a definition
 * function, so a screen is built only when the registry calls its factory. navigation::start() and
 * back() obtain the home menu by navigation::homeForm, so the key "home" must stay equal to it.
 */
#include "forms.h"

#include "calculator.h"
#include "diseases.h"
#include "home.h"
#include "infoscreen.h"
#include "pagedefinitions.h"
#include "registry.h"
#include "treatmentscreen.h"

namespace tarnovel {

// Every screen of the program, the home menu first, then in the order the
// screens are declared.
void registerForms() {
    // Must run before navigation::start(), which obtains the home form by name and returns nullptr
    // when the registry gives none; main() keeps this order.
    auto& r = ScreenRegistry::instance();
    r.add(QStringLiteral("home"), createHome);
    // The three calculators share one screen class and differ only in the definition passed:
    // aquarium, round pond and square pond.
    r.add(QStringLiteral("aquarium_cal"), [] { return new CalculatorScreen(aquariumCalculator()); });
    r.add(QStringLiteral("circle_cal"), [] { return new CalculatorScreen(roundPondCalculator()); });
    r.add(QStringLiteral("qpond_cal"), [] { return new CalculatorScreen(squarePondCalculator()); });
    // Disease entries build a TreatmentScreen from a diseases:: definition, and the definition
    // function is called each time the factory runs.
    r.add(QStringLiteral("hith"), [] { return new TreatmentScreen(diseases::hith()); });
    // Information pages take their definition from pages:: and show it on an InfoScreen.
    r.add(QStringLiteral("parasittaogom"), [] { return new InfoScreen(pages::parasittaogom()); });
    r.add(QStringLiteral("parasittoanam"), [] { return new InfoScreen(pages::parasittoanam()); });
    r.add(QStringLiteral("parasitbaimai"), [] { return new InfoScreen(pages::parasitbaimai()); });
    r.add(QStringLiteral("toadan"), [] { return new TreatmentScreen(diseases::toadan()); });
    r.add(QStringLiteral("cyst"), [] { return new TreatmentScreen(diseases::cyst()); });
    r.add(QStringLiteral("temp"), [] { return new InfoScreen(pages::temp()); });
    r.add(QStringLiteral("air_bubble"), [] { return new InfoScreen(pages::air_bubble()); });
    r.add(QStringLiteral("fat"), [] { return new InfoScreen(pages::fat()); });
    r.add(QStringLiteral("oxygen"), [] { return new InfoScreen(pages::oxygen()); });
    r.add(QStringLiteral("poison"), [] { return new InfoScreen(pages::poison()); });
    r.add(QStringLiteral("ph"), [] { return new InfoScreen(pages::ph()); });
    r.add(QStringLiteral("metal"), [] { return new InfoScreen(pages::metal()); });
    r.add(QStringLiteral("cl"), [] { return new InfoScreen(pages::cl()); });
    r.add(QStringLiteral("exwater"), [] { return new InfoScreen(pages::exwater()); });
    r.add(QStringLiteral("ich"), [] { return new TreatmentScreen(diseases::ich()); });
    r.add(QStringLiteral("blood"), [] { return new TreatmentScreen(diseases::blood()); });
    r.add(QStringLiteral("pingsai"), [] { return new TreatmentScreen(diseases::pingsai()); });
    r.add(QStringLiteral("finrot"), [] { return new TreatmentScreen(diseases::finrot()); });
    r.add(QStringLiteral("tb"), [] { return new TreatmentScreen(pages::tb()); });
    r.add(QStringLiteral("in_pa1"), [] { return new TreatmentScreen(diseases::in_pa1()); });
    r.add(QStringLiteral("mucus"), [] { return new TreatmentScreen(diseases::mucus()); });
    r.add(QStringLiteral("hebrakang"), [] { return new TreatmentScreen(diseases::hebrakang()); });
    r.add(QStringLiteral("hebpla"), [] { return new TreatmentScreen(diseases::hebpla()); });
    r.add(QStringLiteral("madpla"), [] { return new TreatmentScreen(diseases::madpla()); });
    r.add(QStringLiteral("nonsamor"), [] { return new TreatmentScreen(diseases::nonsamor()); });
    r.add(QStringLiteral("wound"), [] { return new TreatmentScreen(diseases::wound()); });
    r.add(QStringLiteral("stomach"), [] { return new TreatmentScreen(diseases::stomach()); });
    r.add(QStringLiteral("dropsy"), [] { return new TreatmentScreen(pages::dropsy()); });
    r.add(QStringLiteral("vitamin"), [] { return new InfoScreen(pages::vitamin()); });
    r.add(QStringLiteral("filter"), [] { return new InfoScreen(pages::filter()); });
    r.add(QStringLiteral("nacl"), [] { return new InfoScreen(pages::nacl()); });
    r.add(QStringLiteral("setfish"), [] { return new InfoScreen(pages::setfish()); });
    r.add(QStringLiteral("water"), [] { return new InfoScreen(pages::water()); });
    r.add(QStringLiteral("beware"), [] { return new InfoScreen(pages::beware()); });
    // These keys match the first entry of each Help screen's ScreenSpec in helpscreens.cpp.
    r.add(QStringLiteral("about"), createAbout);
    r.add(QStringLiteral("contact"), createContact);
    r.add(QStringLiteral("update"), createUpdate);
}

} // namespace tarnovel
