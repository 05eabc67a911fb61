/*
 * Builds the lists of passwords, points, weekly points, usage and kept revision plans for a class
 * or a year group. A builder picks its students and hands studentTable a function that turns one
 * student into that report's own cells. The two lists of points then pass through ranked, which
 * sorts them and adds the places. The revision monitor does the most work for a student, as it
 * matches the planned days with the saves made since.
 */
#include "reports/report.h"
#include "store/progress.h"
#include "wire/json.h"

#include <QLocale>
#include <algorithm>
#include <map>
#include <utility>
#include <vector>

// The reports that have one row for each student.
namespace mp::server {
namespace {

// The row that cells returns must have one cell for each entry of columns, in the same order, as
// they are joined by position. Name and class stand in front, so a report's first own column has
// index 2.
Table studentTable(const QList<User>& students, const QList<Column>& columns,
                   const std::function<Row(const User&)>& cells)
{
    Table table{.columns = QList<Column>{{"User id", Column::Text}, {"Class", Column::Text}} + columns};
    for (const User& student : students)
        table.rows.append(Row{student.name, student.className} + cells(student));
    return table;
}

// Sorts the rows by the number in one column, and puts their places in front. Equal numbers share a place.
Table ranked(Table table, qsizetype column)
{
    // The column is counted before the place is put in front. Text that is not a number counts as
    // 0.
    const auto points = [column](const Row& row) { return row[column].text.toInt(); };
    // Highest first; the stable sort leaves students with equal points in the order in which they
    // came.
    std::ranges::stable_sort(table.rows, std::greater(), points);
    std::optional<int> previous;
    for (int count = 0, place = 0; Row & row : table.rows) {
        ++count;
        // Points of 9, 7, 7 and 4 give the places 1, 2, 2 and 4: count moves with each row, place
        // only when the points change. Since previous starts empty, the first row differs even
        // with 0 points. The points must be read before the place is prepended, which moves the
        // columns along by one.
        if (std::exchange(previous, points(row)) != points(row))
            place = count;
        row.prepend(place);
    }
    table.columns.prepend({"Place"});
    return table;
}

Report passwords(Request& request)
{
    return {.title = "Passwords",
            .subject = describeClass(request, "yeargroup"),
            .note = "Students sign in with the school id " + request.school.code + ". Keep this list private.",
            .tables = {studentTable(
                request.studentsOfClass("yeargroup"), {{"Password", Column::Text}},
                [&](const User& student) -> Row { return {request.store.vault.open(student.password)}; })}};
}

Report scoreboard(Request& request)
{
    const auto points = [&](const User& student) -> Row {
        return {student.currentPoints, student.totalPoints, achievementPoints(scoresOf(request.db, student.id))};
    };
    return {.title = "Scoreboard",
            .subject = describeClass(request, "yeargroup"),
            .note = "Each marked question earns one point. Achievement points are the sum of the latest scores.",
            .tables = {ranked(studentTable(request.studentsOfClass("yeargroup"),
                                           {{"Current points"}, {"All points"}, {"Achievement points"}}, points),
                              2)}};
}

Report chosenList(Request& request)
{
    const QString topic = request.text("topic");
    // With the topic limited to these two, the line below may take whatever is not Passwords as
    // Scoreboard.
    require(topic == "Passwords" || topic == "Scoreboard");
    return topic == "Passwords" ? passwords(request) : scoreboard(request);
}

Report leagueTable(Request& request)
{
    // Qt numbers the days from 1 for Monday to 7 for Sunday, so this goes back 0 days on a Monday,
    // 2 on a Wednesday and 6 on a Sunday.
    const QDate monday = request.now.date().addDays(1 - request.now.date().dayOfWeek());
    const auto points = [&](const User& student) -> Row {
        int sum = 0;
        for (const Save& save : savesSince(request.db, student.id, monday.startOfDay().toSecsSinceEpoch()))
            sum += save.points;
        return {sum};
    };
    // The C locale gives the day and month in English, whatever the machine is set to.
    return {.title = "Weekly league table",
            .subject = describeYear(request, "yeargroup"),
            .note = "One point for each question marked since " + QLocale::c().toString(monday, "dddd d MMMM") + '.',
            .tables = {ranked(studentTable(request.yearGroup("yeargroup"), {{"Points this week"}}, points), 2)}};
}

Report usage(Request& request)
{
    // Whole minutes only: 119 seconds of video show as 1.
    const auto counts = [](const User& student) -> Row {
        return {student.lastAccess.isValid() ? student.lastAccessText() : "Never", student.attempts,
                student.videoSeconds / 60, student.presentations};
    };
    return {.title = "Usage",
            .subject = describeYear(request, "yeargroup"),
            .tables = {studentTable(
                request.yearGroup("yeargroup"),
                {{"Last signed in", Column::Text}, {"Questions"}, {"Video minutes"}, {"Presentations"}}, counts)}};
}

// Works in three steps: it collects the planned days, reads the saves once from the earliest past
// day on, and then checks each past day against the latest save of its skill.
Row revisionCounts(Request& request, const User& student)
{
    int planned = 0;
    std::vector<std::pair<qint64, int>> pastDays; // the start of each past day, and its plcid
    for (const QJsonValue entry : scheduleOf(request.db, student.id)) {
        // The schedule counts months from 0 and QDate from 1, so a stored 0 is January.
        const QDate day(json::integer(entry["year"]), json::integer(entry["month"]) + 1, json::integer(entry["day"]));
        const PlcEntry* skill = skillById(json::integer(entry["task"]));
        // An impossible date, such as 31 April, or a task that is not in the catalogue counts
        // neither as planned nor as past.
        if (!day.isValid() || !skill)
            continue;
        ++planned;
        // Today's skills are planned but not yet past, as the student still has time to answer
        // them.
        if (day < request.now.date())
            pastDays.emplace_back(day.startOfDay().toSecsSinceEpoch(), skill->plcid);
    }
    // The latest save of each skill since the first past day is all that the days ask.
    std::map<int, qint64> latest;
    // Pairs compare by their first part, so the smallest holds the earliest start of day. An empty
    // list has no smallest, hence the test. A skill new to the map starts at 0, which a real save
    // time replaces.
    if (!pastDays.empty())
        for (const Save& save : savesSince(request.db, student.id, std::ranges::min(pastDays).first))
            latest[save.plcid] = std::max(latest[save.plcid], save.at);
    const int past = int(pastDays.size());
    // One save can answer several days. For a skill planned on the 3rd and the 10th, a latest save
    // on the 5th answers the first day only, and one on the 11th answers both.
    const int answered = int(std::ranges::count_if(pastDays, [&](const auto& day) {
        const auto found = latest.find(day.second);
        return found != latest.end() && found->second >= day.first;
    }));
    return {planned, past, answered, percentCell(answered, past, progressRating(answered, past))};
}

// The class comes from the field yearanalysis here, while the other reports above read yeargroup.
Report revisionMonitor(Request& request)
{
    return {.title = "Revision plan monitor",
            .subject = describeClass(request, "yearanalysis"),
            .note = "The skills on each student's schedule. A past skill is answered once it has been marked on or "
                    "after its day. A blank means that no planned day has passed yet.",
            .tables = {studentTable(request.studentsOfClass("yearanalysis"),
                                    {{"Planned"}, {"Past"}, {"Answered"}, {"Kept to plan"}},
                                    [&](const User& student) { return revisionCounts(request, student); })},
            .legend = progressLegend};
}

// The addresses say little about the contents: the first one shows the passwords. The scoreboard
// has no address of its own and is reached through chosenList, as PDF or CSV.
const Pages pages{
    reportPage("QuenSonscreenanalysistest.php", Access::Staff, passwords, asHtml),
    reportPage("QuenSexporttopdf.php", Access::Staff, chosenList, asPdf),
    reportPage("QuenSexporttocsv.php", Access::Staff, chosenList, asCsv),
    reportPage("Quenleaguetable.php", Access::Staff, leagueTable, asHtml),
    reportPage("QuenSclassanalysisusagedata.php", Access::Staff, usage, asHtml),
    reportPage("revisionschedulemonitor.php", Access::Staff, revisionMonitor, asHtml),
};

} // namespace
} // namespace mp::server
