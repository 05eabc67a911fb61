/*
 * Builds two staff reports on one class: a grid of every student's score in the chosen skills, and
 * for each student a list of the skills still to be worked on. Both read the class from the field
 * yeargroup and the skills from chosentopic, and chosenSkills turns that choice into catalogue
 * entries for either. The grid goes out as a web page, PDF or CSV from the same builder, the list
 * as a PDF.
 */
#include "catalogue/grade_challenges.h"
#include "reports/skill_tables.h"

namespace mp::server {
namespace {

// "ALL", a topic or a challenge.
Skills chosenSkills(const Request& request)
{
    const std::string choice = request.text("chosentopic").toStdString();
    const Skills skills = skillsWhere([&](const PlcEntry& skill) {
        // A challenge's name is tried first and decides by its own rule; the line after the loop
        // is reached only when the choice names none of them.
        for (const GradeChallenge& challenge : gradeChallenges)
            if (choice == challenge.name)
                return challenge.takes(skill);
        return choice == "Arithmetic challenge" ? skill.arithmetic : choice == "ALL" || choice == skill.topic;
    });
    // A misspelt or unknown choice matches no skill, so it is caught here and not shown as an
    // empty report.
    require(!skills.isEmpty());
    return skills;
}

QString describeChoice(const Request& request)
{
    const QString choice = request.text("chosentopic");
    return choice == "ALL" ? "all skills" : choice;
}

Report classAnalysis(Request& request)
{
    const QList<User> students = request.studentsOfClass("yeargroup");
    QList<Scores> scores;
    for (const User& student : students)
        scores.append(scoresOf(request.db, student.id));

    Report report{.title = "Class analysis: " + describeChoice(request),
                  .subject = describeClass(request, "yeargroup"),
                  .note = "Each student's latest score. A blank has not been tried, and counts in no average.",
                  .legend = progressLegend};
    for (const auto& [topic, skills] : byTopic(chosenSkills(request))) {
        QList<GridRow> rows;
        for (const PlcEntry* skill : skills) {
            rows.append({toQString(skill->plc), skill->marks});
            // Scores go in by position, in the order of students, which is the order of the grid's
            // columns.
            for (const Scores& own : scores)
                rows.last().scores.append({scoreIn(own, *skill)});
        }
        report.tables.append(marksGrid(topic, "Skill", students, rows, progressRating));
    }
    return report;
}

Report weakSkills(Request& request)
{
    const Skills skills = chosenSkills(request);
    Report report{.title = "Skills to work on: " + describeChoice(request),
                  .subject = describeClass(request, "yeargroup"),
                  .note = "For each student, the skills that have been tried and are not yet green.",
                  .whenEmpty = "No student has a red or amber score in these skills.",
                  .legend = progressLegend.first(2)};
    for (const User& student : request.studentsOfClass("yeargroup")) {
        const Scores scores = scoresOf(request.db, student.id);
        Skills weak = skills;
        weak.removeIf([&](const PlcEntry* skill) {
            // An untried skill has no score and is rated as if it had full marks, so it leaves the
            // list together with the green ones.
            return progressRating(scoreIn(scores, *skill).value_or(skill->marks), skill->marks) == Rating::Green;
        });
        report.tables.append(scoreList(describeStudent(student), weak, scores));
    }
    return report;
}

const Pages pages{
    reportPage("QuenSclassanalysis.php", Access::Staff, classAnalysis, asHtml),
    reportPage("QuenSclassanalysispdf.php", Access::Staff, classAnalysis, asPdf),
    reportPage("QuenSclassanalysiscsv.php", Access::Staff, classAnalysis, asCsv),
    reportPage("QuenSexporttopdfworksheet.php", Access::Staff, weakSkills, asPdf),
};

} // namespace
} // namespace mp::server
