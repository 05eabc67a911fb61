/*
 * Sets the homework given to students beside their latest scores, for a student's own page and for
 * staff who look at several classes at once. Homework is read as a list of question keys, which
 * skillsOfKeys turns into catalogue entries. The staff reports share classHomework and differ only
 * in the function that reads the keys.
 */
#include "reports/skill_tables.h"

namespace mp::server {
namespace {

Report ownHomework(Request& request)
{
    const Scores scores = scoresOf(request.db, request.user.id);
    const QStringList latest = latestHomework(request.db, request.user.id);
    QStringList earlier = allHomework(request.db, request.user.id);
    // The full list also holds the latest homework, which would otherwise appear in both tables.
    earlier.removeIf([&](const QString& key) { return latest.contains(key); });
    return {.title = "Homework results",
            .subject = describeStudent(request.user),
            .note = "Your latest score for each skill that was set.",
            .tables = {scoreList("Latest homework", skillsOfKeys(latest), scores),
                       scoreList("Earlier homework", skillsOfKeys(earlier), scores)},
            .whenEmpty = "You have not been set any homework.",
            .legend = progressLegend};
}

Report classHomework(Request& request, const QString& title, QStringList (*homeworkOf)(Database&, int))
{
    const QList<User> students = request.studentsOfClasses("chosenyeargroup");
    QList<QStringList> set;
    QList<Scores> scores;
    QStringList keys;
    for (const User& student : students) {
        // Keeps each student's own keys in set and adds them to the common list in one step. Both
        // set and scores must stay in the order of students, as the rows below find them by index.
        keys += set.emplace_back(homeworkOf(request.db, student.id));
        scores.append(scoresOf(request.db, student.id));
    }
    // A skill set for thirty students needs only one row.
    keys.removeDuplicates();

    QList<GridRow> rows;
    for (const PlcEntry* skill : skillsOfKeys(keys)) {
        GridRow& row = rows.emplace_back(GridRow{toQString(skill->plc), skill->marks});
        // The second value says whether this student was set the skill. It tells n/a from a blank,
        // which is a skill that was set but not tried.
        for (qsizetype index = 0; index < students.size(); ++index)
            row.scores.append({scoreIn(scores[index], *skill), set[index].contains(toQString(skill->question))});
    }
    return {.title = title,
            .subject = describeYear(request, "chosenyeargroup") + ": " + classesOf(students).join(", "),
            .note = "Each student's latest score. A blank has not been tried; n/a was not set for that student.",
            .tables = {marksGrid({}, "Skill", students, rows, progressRating)},
            .whenEmpty = "No homework has been set for these classes.",
            .legend = progressLegend};
}

Report latestSet(Request& request)
{
    return classHomework(request, "Latest homework", latestHomework);
}

Report allSets(Request& request)
{
    return classHomework(request, "All homework", allHomework);
}

const Pages pages{
    reportPage("QuenShomeworkresultsallindividual.php", Access::Student, ownHomework, asHtml),
    reportPage("QuenShomeworkresultsarray.php", Access::Staff, latestSet, asHtml),
    reportPage("QuenShomeworkresultspdfarray.php", Access::Staff, latestSet, asPdf),
    reportPage("QuenShomeworkresultscsvarray.php", Access::Staff, latestSet, asCsv),
    reportPage("QuenShomeworkresultsallarray.php", Access::Staff, allSets, asHtml),
};

} // namespace
} // namespace mp::server
