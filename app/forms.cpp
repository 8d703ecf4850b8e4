#include "app/forms.h"

#include "app/home.h"
#include "calculators/calculator.h"
#include "pages/infoscreen.h"
#include "pages/pagedefinitions.h"
#include "shell/helpscreens.h"
#include "shell/registry.h"
#include "treatment/diseases.h"
#include "treatment/treatmentscreen.h"

namespace tarnovel {

namespace {

// A screen kind built from a definition; the form name is the definition's own.
template <class Kind, auto definition> void add(ScreenRegistry& r) {
    r.add(QString::fromLatin1(definition().screen.form), [] { return new Kind(definition()); });
}

} // namespace

// Every screen of the program, the home menu first, then in the order the
// screens are declared.
void registerForms() {
    auto& r = ScreenRegistry::instance();
    r.add(QString::fromLatin1(homeScreen().form), createHome);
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
}

} // namespace tarnovel
