/*
 * Builds the points tables that students and staff see. Students get the names and points of their
 * own cohort at their school, while staff get a chosen class with ids and achievement points
 * added. Rows keep the order in which the store returns them.
 */
#include "service/routes.h"
#include "store/progress.h"
#include "wire/json.h"

namespace mp::server {
namespace {

// Both calls here carry the session in the field `schoolname`, so neither can read a school's name
// from it.
const Identity sessionAsSchoolName{.session = "schoolname"};

QJsonObject pointsOf(const User& student)
{
    return {{"username", student.name}, {"score", student.currentPoints}, {"totalscore", student.totalPoints}};
}

// A student is ranked within their year group.
QString studentScoreboard(Request& request)
{
    QJsonArray rows;
    // The rows carry no ids; `match` is what tells the client which one is its own.
    for (const Points& student : pointsOfCohort(request.db, request.school.id, request.user.cohort))
        rows.append(QJsonObject{{"username", student.name},
                                {"score", student.current},
                                {"totalscore", student.total},
                                {"match", student.id == request.user.id ? "1" : "0"}});
    return json::write(rows);
}

QString staffScoreboard(Request& request)
{
    QJsonArray rows;
    for (const User& student : request.studentsOfClass("yeargroup")) {
        QJsonObject row = pointsOf(student);
        row["idvalue"] = student.id;
        // Worked out from the student's scores at each request, with one read for each student.
        row["achievementscore"] = achievementPoints(scoresOf(request.db, student.id));
        rows.append(row);
    }
    return json::write(rows);
}

const Scripts scripts{
    {"QuenSscoreboard.php", Access::Student, "var1", studentScoreboard, sessionAsSchoolName},
    // A year group's adds up every student's scores.
    {"QuenSstaffscoreboard.php", Access::Staff, "var1", staffScoreboard, sessionAsSchoolName, "false", true},
};

} // namespace
} // namespace mp::server
