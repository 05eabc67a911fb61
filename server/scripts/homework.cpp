/*
 * Lets staff set one list of questions as homework for chosen students, or take back the latest
 * homework of each. Both calls get their students from `listedStudents`, which looks up every id
 * before the first change is made.
 */
#include "service/routes.h"
#include "store/progress.h"
#include "wire/json.h"

#include <set>

namespace mp::server {
namespace {

std::set<int> listedStudents(const Request& request)
{
    // A set, so that an id sent twice counts once. Otherwise that student would get the homework
    // twice, or lose two homeworks instead of one.
    std::set<int> ids;
    for (const QJsonValue id : request.list("studentarray"))
        ids.insert(request.studentWithId(json::integer(id)).id);
    require(!ids.empty());
    return ids;
}

QString setHomework(Request& request)
{
    QStringList questions;
    for (const QJsonValue key : request.list("homeworkarray")) {
        // One key that belongs to no skill refuses the whole list.
        require(skillByQuestion(key.toString().toStdString()));
        questions.append(key.toString());
    }
    require(!questions.isEmpty());
    questions.removeDuplicates();
    for (const int id : listedStudents(request))
        addHomework(request.db, id, questions, request.now);
    return "true";
}

// The homework before it becomes the latest again.
QString clearLastHomework(Request& request)
{
    // For a student without homework, `max(id)` is NULL and nothing is deleted.
    for (const int id : listedStudents(request))
        request.db.run("DELETE FROM homework WHERE id = (SELECT max(id) FROM homework WHERE user_id = ?)", {id});
    return "true";
}

const Scripts scripts{
    {"QuenSsethomework.php", Access::Staff, "var1", setHomework},
    {"QuenSclearsethomework.php", Access::Staff, "var1", clearLastHomework},
};

} // namespace
} // namespace mp::server
