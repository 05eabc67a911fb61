#pragma once

#include <QStringList>
#include <optional>

namespace mp
{

// The fields of one line, by the usual quoting rule. Nothing when a quotation is left open.
std::optional<QStringList> csvFields(const QString& line);

} // namespace mp
