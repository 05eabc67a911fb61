/*
 * Builds the skills report for one student, as a page for the student and one for staff who choose
 * a student. The skills of the student's tier are picked out and grouped by topic. Each topic then
 * gives a row in the overview table and a table of its own.
 */
#include "reports/skill_tables.h"

namespace mp::server {
namespace {

Report skillSummary(Request& request, const User& student)
{
    const Scores scores = scoresOf(request.db, student.id);
    const std::string tier = student.tier.toStdString();
    const Skills skills =
        skillsWhere([&](const PlcEntry& skill) { return tierTakes(tier, request.school.region, skill); });
    const auto overviewRow = [&](const QString& name, const Skills& some) -> Row {
        // With 4 of 10 skills tried and 15 of 20 marks gained in them, the row reads "4 of 10" and
        // "75%".
        const Tally tally = tallyOf(some, scores);
        return {name, QString("%1 of %2").arg(tally.count).arg(some.size()), percentCell(tally, progressRating)};
    };

    Report report{.title = "Skills report",
                  .subject = describeStudent(student) + ", tier " + student.tier,
                  .note = "The latest score for each skill of the tier. Percentages count only the skills tried.",
                  .tables = {{.columns = {{"Topic", Column::Prose}, {"Skills tried"}, {"Marks gained"}},
                              .totals = {overviewRow("All topics", skills)}}},
                  .whenEmpty = "This tier has no skills.",
                  .legend = progressLegend};
    // The overview must stay the first table, since each turn adds a row to it. With no skills it
    // gets none, so `reportPage` drops it despite its total, and `whenEmpty` is left to explain.
    for (const auto& [topic, ofTopic] : byTopic(skills)) {
        report.tables.first().rows.append(overviewRow(topic, ofTopic));
        report.tables.append(scoreList(topic, ofTopic, scores));
    }
    return report;
}

const Pages pages{
    reportPage(
        "QuenSmysummary.php", Access::Student, [](Request& request) { return skillSummary(request, request.user); },
        asHtml),
    reportPage(
        "QuenSconsultationsummary.php", Access::Staff,
        [](Request& request) { return skillSummary(request, request.student("selectedstudent")); }, asHtml),
};

} // namespace
} // namespace mp::server
