#pragma once

#include "core/warnings.h"
#include "storage/store.h"

#include <QDate>

namespace tarnovel::storage {

// The warnings for dosing a saved tank from a treatment screen's drug option
// on the given days, from the tank's conditions and its log: what the plan
// window shows. A treatment in the log doses on the days of its dose steps
// (its start day when it has none).
std::vector<warnings::Warning> warningsFor(const QString& screen, const QString& option,
                                           const QList<QDate>& days, const Tank& tank,
                                           const std::vector<Treatment>& log);

} // namespace tarnovel::storage
