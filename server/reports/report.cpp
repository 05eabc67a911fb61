/*
 * Holds what the report formats share: cells for scores and percentages, descriptions of people
 * and classes, and `reportPage`, which wraps a function that builds a report into a page. For each
 * request it builds the report, drops empty tables, fills in the footer and address, and only then
 * calls the format's writer.
 */
#include "reports/report.h"

#include <QLocale>
#include <QRegularExpression>

namespace mp::server {

Cell scoreCell(int score, int marks, std::optional<Rating> rating)
{
    Cell cell(score);
    cell.outOf = marks;
    cell.rating = rating;
    return cell;
}

Cell percentCell(int score, int marks, std::optional<Rating> rating)
{
    if (marks == 0)
        return {};
    // Rounds to the nearest whole number, halves upwards, in integers: 1 of 8 gives 208 / 16, so
    // 13%. The long long factors keep large totals from overflowing.
    Cell cell(QString::number((200LL * score + marks) / (2LL * marks)) + '%');
    cell.rating = rating;
    return cell;
}

Page reportPage(const QString& name, Access access, std::function<Report(Request&)> build, const Format& format)
{
    // The format is captured by reference, so it must outlive the page, as a global does.
    return {name,
            access,
            [name, build, &format](Request& request) -> Document {
                Report report = build(request);
                report.tables.removeIf([](const Table& table) { return table.rows.isEmpty(); });
                report.footer = request.school.name + ", " + QLocale::c().toString(request.now.date(), "d MMMM yyyy");
                Form address;
                for (const auto& [variable, value] : request.variables.variables)
                    if (variable != "page")
                        address.add(variable, value);
                report.address = name + '?' + address.encode();
                report.page = request.variables.find("page") ? request.number("page", 0, 9999) : 0;
                // "Skills report" becomes "skills-report".
                const QString stem = report.title.toLower().replace(QRegularExpression("[^a-z0-9]+"), "-").left(60);
                return {format.type, format.write(report), stem + format.extension};
            },
            {},
            true};
}

QString describeYear(const Request& request, const QString& yearName)
{
    return "Year " + QString::number(request.number(yearName));
}

QString describeClass(const Request& request, const QString& yearName)
{
    const QString name = request.text("classname");
    return describeYear(request, yearName) + (name == allClasses ? ", all classes" : ", class " + name);
}

QString describeStudent(const User& student)
{
    return student.staff ? student.name : student.name + ", class " + student.className;
}

} // namespace mp::server
