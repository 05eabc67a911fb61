/*
 * Stores a revision schedule, either the signed-in user's own or, for staff, that of the student
 * named in `selectedstudent`.
 */
#include "service/routes.h"
#include "store/progress.h"

namespace mp::server {
namespace {

QString saveScheduleOf(Request& request, const User& owner)
{
    const QJsonArray schedule = request.list("taskarray");
    // Every entry is checked before anything is stored. An empty list passes, as it has no entry
    // to refuse.
    for (const QJsonValue entry : schedule)
        require(entry.isObject());
    setSchedule(request.db, owner.id, schedule);
    return "true";
}

const Scripts scripts{
    {"QuenSsaverevisionschedule.php", Access::SignedIn, "var1",
     [](Request& request) { return saveScheduleOf(request, request.user); }},
    {"QuenSsaveconsultationrevisionschedule.php", Access::Staff, "var1",
     [](Request& request) { return saveScheduleOf(request, request.student("selectedstudent")); }},
};

} // namespace
} // namespace mp::server
