#pragma once

#include <QStringList>

namespace mp::server
{

inline constexpr const char* csvType = "text/csv; charset=utf-8";

// A field that a spreadsheet would run as a formula gets an apostrophe in front.
QByteArray csvFile(const QList<QStringList>& lines);

} // namespace mp::server
