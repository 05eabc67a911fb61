/*
 * Answers staff requests for class lists, class registers and one student's consultation data, all
 * as JSON text. The table at the end ties each script name to its handler, and the handlers take
 * their input from the request's form fields. The two registers share `registerOf` and differ in
 * how they pick the students.
 */
#include "service/routes.h"
#include "store/progress.h"
#include "wire/json.h"

namespace mp::server {
namespace {

QString classList(Request& request)
{
    QJsonArray rows;
    for (const QString& name : request.classesOfYear("yeargroup"))
        rows.append(QJsonObject{{"classname", name}});
    return json::write(rows);
}

QString registerOf(const QList<User>& students)
{
    QJsonArray rows;
    for (const User& student : students)
        rows.append(QJsonObject{{"name", student.name}, {"id", student.id}});
    return json::write(rows);
}

// Gathers the student named by `selectedstudent`: the account's own fields come with the `User`,
// while results, schedule and homework are read by its id.
QString consultation(Request& request)
{
    Database& db = request.db;
    const User student = request.student("selectedstudent");
    // Video time is held in seconds and sent in minutes, so 600 seconds go out as 10.
    return json::write(QJsonObject{
        {"status", "success"},
        {"lastaccess", student.lastAccessText()},
        {"tier", student.tier},
        {"datajson1", resultsText(db, student.id)},
        {"revisionschedule", scheduleOf(db, student.id)},
        {"homework", keysText(latestHomework(db, student.id))},
        {"allhomework", keysText(allHomework(db, student.id))},
        {"plcsumattempt", student.attempts},
        {"plcsumvid", student.videoSeconds / 60},
        {"plcsumppt", student.presentations},
    });
}

const Scripts scripts{
    {"QuenSgrouplist.php", Access::Staff, "var1", classList},
    {"QuenShomeworkgrouplist.php", Access::Staff, "var1", classList},
    {"QuenSstudentregister.php", Access::Staff, "var1",
     [](Request& request) { return registerOf(request.studentsOfClass("yeargroup")); }},
    {"QuenShomeworkstudentregister.php", Access::Staff, "var1",
     [](Request& request) { return registerOf(request.studentsOfClasses("yeargroup")); }},
    {"QuenSstudentregisterconsultationdata.php", Access::Staff, "var1", consultation},
};

} // namespace
} // namespace mp::server
