#include "forms.h"

#include "calculator.h"
#include "home.h"
#include "registry.h"

namespace tarnovel {

void registerForms() {
    auto& r = ScreenRegistry::instance();
    r.add(QStringLiteral("home"), createHome);
    r.add(QStringLiteral("aquarium_cal"), [] { return new CalculatorScreen(aquariumCalculator()); });
    r.add(QStringLiteral("qpond_cal"), [] { return new CalculatorScreen(squarePondCalculator()); });
    r.add(QStringLiteral("circle_cal"), [] { return new CalculatorScreen(roundPondCalculator()); });
    r.add(QStringLiteral("about"), createAbout);
    r.add(QStringLiteral("contact"), createContact);
    r.add(QStringLiteral("update"), createUpdate);
}

} // namespace tarnovel
