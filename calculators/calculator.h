#pragma once

#include "core/volume.h"
#include "shell/screen.h"

#include <array>

namespace tarnovel {

struct MeasurementRow {
    const char* field;
    const char* label; // text key
    int slot;          // place in Measurements::values
    int labelLeft;
    int top;
};

// One stand-alone volume calculator: everything that differs between the
// three is here; the layout and the calculation are shared.
struct CalculatorDefinition {
    ScreenSpec screen;
    ContainerKind kind;
    int rowCount;
    std::array<MeasurementRow, 3> rows;
    int fieldLeft;
    int unitLeft;
    const char* unit; // text key of the measurements' unit
};

class CalculatorScreen : public Screen {
    Q_OBJECT
public:
    explicit CalculatorScreen(const CalculatorDefinition& def);

    // Title, the measurements and every result, each with its unit.
    Summary summary() const override;

public slots:
    void calculate();

private:
    const CalculatorDefinition& def_;
};

const CalculatorDefinition& aquariumCalculator();
const CalculatorDefinition& squarePondCalculator();
const CalculatorDefinition& roundPondCalculator();

} // namespace tarnovel
