#include "service/routes.h"
#include "store/progress.h"
#include "wire/json.h"
#include "wire/secrets.h"

namespace mp::server {
namespace {

QString saveResults(Request& request)
{
    const SignIn& session = request.session;
    const QString token = request.text("token123");
    const QString userid = QString::number(session.userId);
    const bool isCurrent = token == rollingToken(userid, session.seed);
    // A client that missed the last reply still holds the token before, and is told the same seed again.
    require(isCurrent || token == rollingToken(userid, session.previousSeed));
    // It sends that save again, as it does after any failure, and gets the reply that the first one got. Each save
    // with the current token renews the seed, so only one with the token before can be a repeat.
    if (!isCurrent && isLastSave(session, request.variables))
        return session.seed;

    const PlcEntry* skill = skillByQuestion(request.text("questiontosave").toStdString());
    const QJsonArray results = request.list("jsonfeed");
    require(skill && !results.isEmpty());
    setResults(request.db, session.userId, results);
    recordSave(request.db, session.userId, *skill, request.number("scorefromquestion", 0, 99), request.now);
    noteSave(request.db, session, request.variables);
    return isCurrent ? renewSeed(request.db, session) : session.seed;
}

QString countMediaUse(Request& request)
{
    constexpr int week = 7 * 24 * 60 * 60;
    request.db.run("UPDATE users SET video_seconds = video_seconds + ?, presentations = presentations + ? WHERE id = ?",
                   {request.number("vidcount", 0, week), request.number("therapypp") != 0 ? 1 : 0, request.user.id});
    return "true";
}

const Scripts scripts{
    {"QuenSsavesecure3.php", Access::SignedIn, "success", saveResults},
    {"QuenSvidpowerpointcount.php", Access::Student, "success", countMediaUse},
};

} // namespace
} // namespace mp::server
