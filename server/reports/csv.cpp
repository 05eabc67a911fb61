#include "reports/csv.h"

#include "reports/report.h"

#include <QRegularExpression>

namespace mp::server
{
namespace
{

QString csvField(QString text)
{
    static const QRegularExpression formula(R"(^\s*[-=+@])");
    text.replace('\r', ' ').replace('\n', ' ');
    if (text.contains(formula))
        text.prepend('\'');
    const bool needsQuotes = text.contains(',') || text.contains('"') || text.contains(';') || text.contains('\t');
    return needsQuotes ? '"' + text.replace('"', "\"\"") + '"' : text;
}

QByteArray writeCsv(const Report& report)
{
    QList<QStringList> lines{{report.title, report.subject}};
    if (report.tables.isEmpty())
        lines.append({report.whenEmpty});
    for (const Table& table : report.tables) {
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

QByteArray csvFile(const QList<QStringList>& lines)
{
    QString text;
    for (QStringList fields : lines) {
        for (QString& field : fields)
            field = csvField(field);
        text += fields.join(',') + "\r\n";
    }
    // Without a byte-order mark, spreadsheets misread anything beyond ASCII.
    const QByteArray bytes = text.toUtf8();
    return bytes.size() == text.size() ? bytes : "\xEF\xBB\xBF" + bytes;
}

const Format asCsv{csvType, ".csv", writeCsv};

} // namespace mp::server
