#pragma once

#include "storage/store.h"

#include <QByteArray>
#include <QStringList>

namespace tarnovel::storage {

// One field as RFC 4180 writes it: quoted, with quotes doubled, when it holds
// a quote, a comma, a semicolon, a tab or a line break.
QString csvField(const QString& text);

// The log as a spreadsheet reads it: UTF-8 with a byte order mark (so Thai
// shows), CRLF line ends, the header row, then one row per step (a plan
// without steps has one row): tank, start, disease, drug, product, volume,
// figures, step due, step, amount, done.
QByteArray logCsv(const std::vector<Treatment>& log, const QStringList& header);

} // namespace tarnovel::storage
