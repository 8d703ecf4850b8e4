#pragma once

#include <QPaintDevice>

#include <memory>

class QPainter;
class QPaintEngine;

namespace tarnovel {

// A paint device that hands everything painted on it to another painter,
// except the joiners setForReading puts into texts. Those draw nothing, but
// a PDF keeps them as glyphs (the font's space) that text extraction, search
// and word selection read as a gap inside the word. Lines are already broken
// by the time text reaches the device, so leaving them out there changes
// neither the breaks nor where anything stands. A sara am goes into the file
// whole (wholesaraam.h).
class TextWithoutJoiners : public QPaintDevice {
public:
    // target must be active and stay so while this device is painted on;
    // its state is as before once the painter on this device has ended.
    explicit TextWithoutJoiners(QPainter& target);
    ~TextWithoutJoiners() override;
    TextWithoutJoiners(const TextWithoutJoiners&) = delete;
    TextWithoutJoiners& operator=(const TextWithoutJoiners&) = delete;

    QPaintEngine* paintEngine() const override;

protected:
    // The target's own measures, so fonts and sizes come out the same.
    int metric(PaintDeviceMetric metric) const override;

private:
    QPaintDevice* targetDevice_;
    std::unique_ptr<QPaintEngine> engine_;
};

// Whether painter draws onto a PDF, directly or through TextWithoutJoiners.
bool paintsPdf(QPainter& painter);

} // namespace tarnovel
