/*
 * Turns a report into a web page: the subject, note, legend, chart and tables, or only the
 * whenEmpty text if there are no tables. writeHtml joins the parts and hands them to webPage with
 * the styles. When a table has too many students for one view, it is split by columns and not by
 * rows: pageLinks offers the parts, and pageOf copies out the columns of the one asked for.
 */
#include "reports/report.h"

#include <algorithm>

namespace mp::server {
namespace {

// The card clips its overflow, because hiding it would make the card the scroll box of the sticky
// header and first column, and these would no longer stay in view. Text in the chart is painted
// with its white stroke first, so that it stands out from the grid lines. The classes text, prose,
// number and student come from kindNames, and rating0 onwards from rowsHtml.
constexpr const char* style = R"(
.subject { font-size: 18px; font-weight: 600; color: #2347b2; margin-bottom: 8px; }
.note, footer { color: #566074; }
footer { margin-top: 20px; font-size: 14px; }
.legend span { display: inline-block; margin-right: 8px; padding: 3px 10px; border-radius: 6px; }
.card { box-sizing: border-box; width: min-content; min-width: 100%; margin-top: 12px; overflow: clip;
        background: white; border: 1px solid #d9dee8; border-radius: 10px; }
svg { display: block; width: 100%; max-width: 900px; }
svg text { stroke: white; stroke-width: 4px; paint-order: stroke; }
table { width: 100%; border-spacing: 0; font-size: 16px; font-variant-numeric: tabular-nums; }
th, td { padding: 7px 10px; white-space: nowrap; background: white; }
td { border-top: 1px solid #d9dee8; }
th { background: #e7edfb; font-weight: 600; vertical-align: bottom; white-space: normal; }
thead { position: sticky; top: 0; z-index: 1; }
tfoot td { font-weight: 600; background: #f3f5f9; }
.text, .prose { text-align: left; }
.prose { width: 100%; min-width: 180px; white-space: normal; position: sticky; left: 0; }
.number, .student { text-align: center; }
.number:last-child { min-width: 76px; }
.student { padding: 7px 5px; min-width: 42px; border-left: 1px solid #d9dee8; }
th.student span { writing-mode: vertical-rl; transform: rotate(180deg); width: max-content;
                  max-height: 160px; overflow-wrap: anywhere; text-align: left; }
.rated::before { content: ''; display: inline-block; box-sizing: border-box; width: 10px; height: 10px;
                 margin-right: 4px; border: 1.5px solid var(--ink); border-radius: 50%; }
.rating1::before { background: linear-gradient(90deg, var(--ink) 50%, transparent 50%); }
.rating2::before { background: var(--ink); }
.pages { margin: 12px 0; line-height: 1.9; }
.pages a, .pages b { margin-right: 10px; white-space: nowrap; }
)";

// Looked up by a column's kind, so the names must keep the order of the kinds.
constexpr const char* kindNames[] = {"text", "prose", "number", "student"};

// The position in ratingLooks is the number in the class name; it must agree with the value of the
// rating that rowsHtml writes.
QString ratingStyles()
{
    QString rules;
    for (int rating = 0; const auto& [ink, tint] : ratingLooks)
        rules += QString(".rated.rating%1 { --ink: %2; background: %3; }\n").arg(rating++).arg(ink, tint);
    return rules;
}

// Empty text gives no element at all, so a missing heading, note or footer leaves no gap.
QString element(const QString& tag, const QString& classes, const QString& text)
{
    return text.isEmpty() ? "" : QString("<%1 class='%2'>%3</%1>\n").arg(tag, classes, text.toHtmlEscaped());
}

QString rowsHtml(const QList<Row>& rows, const QList<Column>& columns)
{
    // A year group's table has hundreds of thousands of cells, so each is appended in pieces.
    QString html;
    for (const Row& row : rows) {
        html += QLatin1String("<tr>");
        // Cells find their column by position, so a row must not have more cells than there are
        // columns.
        for (int index = 0; const Cell& cell : row) {
            html += QLatin1String("<td class='");
            html += QLatin1String(kindNames[columns[index++].kind]);
            if (cell.rating) {
                html += QLatin1String(" rated rating");
                // Adds a single digit, which holds for ratings from 0 to 9.
                html += QChar('0' + static_cast<int>(*cell.rating));
            }
            html += QLatin1String("'>");
            // The page takes shown(), where the CSV writer takes the cell's plain text.
            html += cell.shown().toHtmlEscaped();
            html += QLatin1String("</td>");
        }
        html += QLatin1String("</tr>\n");
    }
    return html;
}

// A web view lays out a table of hundreds of students' columns slowly, and holds gigabytes for it; this many at a
// time are quick.
constexpr int studentsAPage = 30;

qsizetype studentsIn(const Table& table)
{
    return std::ranges::count(table.columns, Column::Student, &Column::kind);
}

// The students' columns from `first` on, as many as a page holds, and the other columns.
Table pageOf(const Table& table, qsizetype first)
{
    QList<qsizetype> kept;
    // Only students' columns reach the count, as the test before it settles the others. With first
    // at 30, the columns 30 to 59 are kept: for column 59 the count has already risen to 60, which
    // is still within 30 + 30, and for column 60 it is 61.
    for (qsizetype index = 0, student = 0; index < table.columns.size(); ++index)
        if (table.columns[index].kind != Column::Student || (student++ >= first && student <= first + studentsAPage))
            kept.append(index);
    Table page{table.heading};
    for (const qsizetype index : kept)
        page.columns.append(table.columns[index]);
    // Rows and totals are cut alike, so that each cell stays under its own column.
    for (const auto& [from, to] : {std::pair{&table.rows, &page.rows}, std::pair{&table.totals, &page.totals}})
        for (const Row& row : *from) {
            Row& cells = to->emplace_back();
            for (const qsizetype index : kept)
                cells.append(row[index]);
        }
    return page;
}

// Links to each page of students, named by the first and the last on it.
QString pageLinks(const Report& report, const Table& table, int page)
{
    const qsizetype students = studentsIn(table);
    // Relies on the students' columns being the last ones: with 95 columns and 92 students, the
    // first student is at index 3.
    const qsizetype first = table.columns.size() - students;
    // With 70 students, page 1 reads 31 to 60 and page 2, cut short by the minimum, 61 to 70.
    QString html = QString("<nav class='pages'>Students %1 to %2 of %3. Averages are of all %3.<br>")
                       .arg(page * studentsAPage + 1)
                       .arg(std::min<qsizetype>((page + 1) * studentsAPage, students))
                       .arg(students);
    for (qsizetype start = 0, number = 0; start < students; start += studentsAPage, ++number) {
        const QString label = table.columns[first + start].heading + " to " +
                              table.columns[first + std::min(start + studentsAPage, students) - 1].heading;
        // The present page is bold and no link. Numbers count from 0, as report.page does, and the
        // address must already have a query for the page to be added to.
        html += number == page ? element("b", "", label).trimmed()
                               : QString("<a href='%1&amp;page=%2'>%3</a>")
                                     .arg(report.address.toHtmlEscaped())
                                     .arg(number)
                                     .arg(label.toHtmlEscaped());
        html += ' ';
    }
    return html + "</nav>\n";
}

QString tableHtml(const Table& table)
{
    // The span inside each heading cell is what the styles turn on its side for students' names.
    QString html = element("h2", "", table.heading) + "<div class='card'><table><thead><tr>";
    for (const Column& column : table.columns)
        html +=
            QString("<th class='%1'><span>%2</span></th>").arg(kindNames[column.kind], column.heading.toHtmlEscaped());
    return html + "</tr></thead>\n<tbody>" + rowsHtml(table.rows, table.columns) + "</tbody><tfoot>" +
           rowsHtml(table.totals, table.columns) + "</tfoot></table></div>\n";
}

QByteArray writeHtml(const Report& report)
{
    QString body = element("p", "subject", report.subject);
    if (report.tables.isEmpty()) {
        body += element("p", "", report.whenEmpty);
    } else {
        body += element("p", "note", report.note) + "<div class='legend'>";
        // The position in the legend is the rating's number, so a report may drop entries from the
        // end, as those without green do, but not from the front.
        for (int rating = 0; rating < report.legend.size(); ++rating)
            body += element("span", "rated rating" + QString::number(rating), report.legend[rating]);
        body += "</div>\n";
        // The chart goes in as markup, so whoever builds it must escape the names in it.
        if (!report.chart.isEmpty())
            body += "<div class='card'>" + report.chart + "</div>\n";
        // The first table with too many students sets the pages for the whole report. The other
        // tables are cut at the same places, so they must list the same students in the same
        // order.
        const auto many =
            std::ranges::find_if(report.tables, [](const Table& table) { return studentsIn(table) > studentsAPage; });
        // Rounds up: 60 students make 59 / 30 + 1 = 2 pages, and 61 make 3.
        const int pages = many == report.tables.end() ? 1 : int((studentsIn(*many) - 1) / studentsAPage + 1);
        // A page number past the end shows the last page.
        const int page = std::min(report.page, pages - 1);
        if (pages > 1)
            body += pageLinks(report, *many, page);
        for (const Table& table : report.tables)
            body += tableHtml(pages > 1 ? pageOf(table, qsizetype(page) * studentsAPage) : table);
    }
    // Only the content is taken from what webPage returns, as the type is given by asHtml.
    return webPage(report.title, body + element("footer", "", report.footer), style + ratingStyles()).content;
}

} // namespace

const Format asHtml{"text/html; charset=utf-8", ".html", writeHtml};

} // namespace mp::server
