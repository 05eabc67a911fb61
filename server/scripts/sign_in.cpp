/*
 * Signs users in, serves the notice for the sign-in page, and mails forgotten sign-ins. A
 * student's password is kept so that the vault can open it, but a teacher's only as a hash, and
 * the two paths differ for that reason. A mailed teacher's password waits in a column of its own:
 * `passwordLine` puts it there, and `adoptMailedPassword` makes it the real one when it is first
 * used.
 */
#include "service/outbox.h"
#include "service/routes.h"
#include "store/progress.h"
#include "store/school_year.h"
#include "wire/json.h"

#include <QDebug>

namespace mp::server {
namespace {

// A password from a "forgotten password" mail takes over only once it is used, so a stranger's request locks nobody
// out.
bool adoptMailedPassword(Request& request, const User& user, const QString& password)
{
    // With no mailed password the value is empty, and the check ends here without hashing
    // anything.
    const QByteArray mailed =
        request.db.value("SELECT mailed_password FROM users WHERE id = ?", {user.id}).toByteArray();
    if (mailed.isEmpty() || !request.matchesHash(mailed, password))
        return false;
    setPassword(request.db, request.store.vault, user, password);
    return true;
}

// Checked in place of a password hash where there is none, so that a wrong password takes as long for a student or
// an unknown id as for a member of staff, and the time tells nobody which ids are staff.
const QByteArray& standInHash()
{
    static const QByteArray hash = hashPassword(randomPassword());
    return hash;
}

// Tries the stored password first and the mailed one only if that fails, so signing in with the
// old password leaves the mailed one waiting. `user` is empty for an unknown id.
bool isRightPassword(Request& request, const std::optional<User>& user, const QString& password)
{
    bool isRight = false;
    if (user && user->staff)
        isRight = request.matchesHash(user->password, password);
    else if (user)
        isRight = request.store.vault.open(user->password) == password;
    isRight = isRight || (user && adoptMailedPassword(request, *user, password));
    // The result is dropped, as only the time that the check takes matters.
    if (!isRight && !(user && user->staff))
        request.matchesHash(standInHash(), password);
    return isRight;
}

// Checks the password, opens a session, and replies with all that the client needs to start:
// results, homework, schedule, account and school details, and the seed for its first save.
QString signIn(Request& request)
{
    Database& db = request.db;
    // The line break keeps the two parts apart: without it, school AB with user C and school A
    // with user BC would share one turn.
    request.takeSignInTurn(request.text("schoolname") + '\n' + request.text("userid"));
    const auto user = userByName(db, request.text("schoolname"), request.text("userid"));
    const QString password = request.unscrambled("passwordid");
    const bool isRight = isRightPassword(request, user, password);
    // Ended before the `require`, so that a failed attempt is reported too.
    request.endSignInTurn(isRight);
    // A deleted account with the right password fails in the same check as a wrong password, so
    // the reply does not tell them apart.
    require(isRight && user->className != deletedClass);

    const School school = schoolById(db, user->schoolId);
    const SignIn session = startSession(db, user->id, request.now);
    const QString papers = db.value("SELECT predicted_papers FROM schools WHERE id = ?", {school.id}).toString();
    // `user` was read before this update, so the `lastaccess` sent below is the previous sign-in,
    // or "0" if there was none. `password_used` is what later allows the password to be reset.
    db.run("UPDATE users SET last_access = ?, password_used = 1 WHERE id = ?",
           {request.now.toSecsSinceEpoch(), user->id});
    return json::write(QJsonObject{
        {"status", "success"},
        {"version", NEWEST_VERSION},
        {"lastaccess", user->lastAccess.isValid() ? user->lastAccessText() : "0"},
        {"datajson1", resultsText(db, user->id)},
        {"datajson2", "ALL"},
        {"datajson3", user->tier},
        {"datajson4", keysText(latestHomework(db, user->id))},
        {"datajson5", keysText(allHomework(db, user->id))},
        {"extraquestions", *json::parseList(papers)},
        {"revisionschedule", scheduleOf(db, user->id)},
        {"plcsumattempt", user->attempts},
        {"plcsumvid", user->videoSeconds / 60},
        {"plcsumppt", user->presentations},
        {"schoolname", school.name},
        {"year", QString::number(user->staff ? 0 : schoolYearOf(user->cohort, request.now.date()))},
        {"email", user->email.isEmpty() ? QString::number(none) : user->email},
        {"classname", user->className},
        {"sessionid", session.id},
        {"idvalue", QString::number(user->id)},
        {"staffmember", user->staff ? 1 : 0},
        {"mt", school.membershipType},
        {"region", school.region},
        {"token", session.seed},
    });
}

QString loginNotice(Request& request)
{
    // A missing setting reads as an empty text, and so gives the same reply as an empty notice.
    const QString notice = request.db.value("SELECT value FROM settings WHERE name = 'notice'").toString();
    return notice.isEmpty() ? "No message" : notice;
}

// A student is told the present password. A teacher's cannot be read back from its hash, so a new
// one is made and its hash kept. A later request overwrites that hash, so only the newest mailed
// password can be adopted.
QString passwordLine(Request& request, const User& user)
{
    if (!user.staff)
        return "Password: " + request.store.vault.open(user.password);
    const QString password = randomPassword();
    request.db.run("UPDATE users SET mailed_password = ? WHERE id = ?", {hashPassword(password), user.id});
    return "New password: " + password + "\n\nYour old password works until you first sign in with the new one.";
}

// Anyone may ask, so an account gets one mail in a few minutes, and a teacher's password is not replaced on every
// request.
QString forgottenPassword(Request& request)
{
    // The code is looked up in capitals, so "ab1" finds the school "AB1".
    const QString code = request.text("schoolname").trimmed().toUpper();
    const QList<User> users = usersByEmail(request.db, code, request.text("emailaddress").trimmed());
    require(!users.isEmpty());
    int mailed = 0;
    // One address may belong to several accounts, and each gets a mail of its own. If one of three
    // had a mail just now, the other two are still sent and the call succeeds; it is refused only
    // when all were skipped.
    for (const User& user : users) {
        if (!request.guards.mail.mayRemind(user.id, request.now))
            continue;
        const QString text = "School id: " + code + "\nUser id: " + user.name + '\n' + passwordLine(request, user);
        try {
            putInOutbox(request.store, {user.email, "Your Maths Practice sign-in", text}, request.now);
        } catch (const std::runtime_error& error) {
            qWarning("A forgotten-password mail failed: %s", error.what());
            throw Refusal{"The mail could not be sent. Please try again later."};
        }
        // Noted only once the outbox has the mail, so that a failure does not make the user wait
        // before asking again.
        request.guards.mail.reminded(user.id, request.now);
        ++mailed;
    }
    require(mailed > 0, "A mail with your sign-in was sent a few minutes ago. Please look for it, or ask again later.");
    return "true";
}

const Scripts scripts{
    {"QuenSloginsecure2.php",
     Access::Anyone,
     "var1",
     signIn,
     {},
     R"({"status":"The school id, user id or password is not right. Please try again."})"},
    {"QuenENSloginnoticemessage.php", Access::Anyone, "var1", loginNotice, {}, "No message"},
    {"QuenSforgottenemailsecure.php",
     Access::Anyone,
     "var1",
     forgottenPassword,
     {},
     "No account of that school has this email address."},
};

} // namespace
} // namespace mp::server
