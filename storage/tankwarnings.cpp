/*
 * Turns a saved tank and its log into the inputs of warnings::check: its conditions, the planned
 * course as day numbers, and one course per earlier treatment of the same tank.
 */
#include "storage/tankwarnings.h"

namespace tarnovel::storage {

namespace {

warnings::Day dayOf(QDate d) {
    // Counts days from 1970-01-01, so 1970-01-03 is day 2 and earlier dates are negative; planned
    // and given days share this scale.
    return warnings::Day{std::chrono::days{QDate(1970, 1, 1).daysTo(d)}};
}

} // namespace

std::vector<warnings::Warning> warningsFor(const QString& screen, const QString& option,
                                           const QList<QDate>& days, const Tank& tank,
                                           const std::vector<Treatment>& log) {
    warnings::Conditions c;
    // Any container kind other than an aquarium counts as a pond.
    c.pond = tank.kind != ContainerKind::Aquarium;
    c.temperature = tank.conditions.temperature;
    c.scaleless = tank.conditions.scaleless;
    c.shrimpOrSnails = tank.conditions.shrimpOrSnails;
    c.livePlants = tank.conditions.livePlants;
    c.activatedCarbon = tank.conditions.activatedCarbon;
    c.uvOrOzone = tank.conditions.uvOrOzone;

    warnings::Course planned{screen.toStdString(), option.toStdString(), {}};
    for (QDate d : days)
        planned.days.push_back(dayOf(d));
    std::vector<warnings::Course> given;
    for (const Treatment& t : log) {
        // Only this tank's entries count; the log may hold every tank's.
        if (t.tankId != tank.id)
            continue;
        warnings::Course g{t.screen.toStdString(), t.drug.toStdString(), {}};
        for (const Step& s : t.steps)
            if (s.dose && s.due.isValid())
                g.days.push_back(dayOf(s.due.toLocalTime().date()));
        // A log read without steps, or with no dated dose step, gives just its start day.
        if (g.days.empty() && t.started.isValid())
            g.days.push_back(dayOf(t.started.toLocalTime().date()));
        given.push_back(std::move(g));
    }
    return warnings::check(planned, c, given);
}

} // namespace tarnovel::storage
