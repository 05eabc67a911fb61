#pragma once

#include <QStringList>
#include <optional>

namespace mp {

// The fields of one line, by the usual quoting rule. Nothing when a quotation is left open.
std::optional<QStringList> csvFields(const QString& line);

// A field that a spreadsheet would run as a formula is guarded by an apostrophe in front.
QByteArray csvFile(const QList<QStringList>& lines);
QString withoutFormulaGuard(const QString& field);

} // namespace mp
