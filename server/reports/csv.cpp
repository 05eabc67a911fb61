/*
 * Writes a report as CSV: the title and subject on one line, then for each table its heading,
 * column names, rows and totals, without the note, legend or chart.
 */
#include "wire/csv.h"
#include "reports/report.h"

namespace mp::server {
namespace {

QByteArray writeCsv(const Report& report)
{
    QList<QStringList> lines{{report.title, report.subject}};
    if (report.tables.isEmpty())
        lines.append({report.whenEmpty});
    for (const Table& table : report.tables) {
        // Left empty, this line parts the table from what stands above it.
        lines.emplace_back();
        if (!table.heading.isEmpty())
            lines.append({table.heading});
        lines.emplace_back();
        for (const Column& column : table.columns)
            lines.last().append(column.heading);
        for (const Row& row : table.rows + table.totals) {
            lines.emplace_back();
            for (const Cell& cell : row)
                lines.last().append(cell.text);
        }
    }
    return csvFile(lines);
}

} // namespace

const Format asCsv{"text/csv; charset=utf-8", ".csv", writeCsv};

} // namespace mp::server
