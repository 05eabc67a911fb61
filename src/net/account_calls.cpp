/*
 * Builds the server calls that concern an account: signing in, the sign-in notice, a forgotten
 * password, an edited profile and a request for an email. Each function describes one call, with
 * its script, variables and handlers, and leaves the sending to its caller. The text of a sign-in
 * reply goes through readLoginReply, which reads the status first and fills in a session only for
 * a success. The user and school identifiers of that session then go into the calls for the
 * profile and the email.
 */
#include "net/account_calls.h"

#include "net/records.h"
#include "wire/json.h"

namespace mp {
namespace {

// For a variable of which every value has a meaning.
std::function<bool(const QString&)> readingAnything(std::function<void(const QString&)> handler)
{
    // True tells the server code that the reply was accepted; false would send the call the way of
    // a failure. Here even an empty text is an answer, so the handler has to judge it.
    return [handler = std::move(handler)](const QString& value) {
        handler(value);
        return true;
    };
}

// Gives nothing unless all five lists can be read and both identifiers have text. A list that is
// missing is read as empty and does not stop the sign-in, but one that cannot be read must,
// because saveResultsCall later sends the whole of taskdata back to the server.
std::optional<Session> readSession(const QJsonValue& reply, const Credentials& posted)
{
    const auto text = [&](const char* member) { return json::text(reply[member]); };
    const auto taskdata = readResults(reply["datajson1"]);
    const auto homeworkdata = readKeys(reply["datajson4"]);
    const auto homeworkdataall = readKeys(reply["datajson5"]);
    const auto papers = readPapers(reply["extraquestions"]);
    const auto schedule = readSchedule(reply["revisionschedule"]);
    if (!taskdata || !homeworkdata || !homeworkdataall || !papers || !schedule || text("idvalue").isEmpty() ||
        text("sessionid").isEmpty())
        return std::nullopt;

    // The reply's "idvalue" becomes the userid and its "sessionid" the schoolid. The schoolname is
    // the one typed, while school is the one that the server gives. An email of "2000" and a
    // lastaccess of the number 0 both mean that there is none, and become empty.
    Session session{
        .userid = text("idvalue"),
        .schoolid = text("sessionid"),
        .securitycode = rollingToken(text("idvalue"), text("token")),
        .schoolname = posted.schoolname,
        .username = posted.username,
        .passwordid = posted.passwordid,
        .school = text("schoolname"),
        .staffmember = json::integer(reply["staffmember"]) == 1,
        .membershiptype = json::integer(reply["mt"]),
        .region = json::integer(reply["region"]),
        .yeargroup = text("year"),
        .classname = text("classname"),
        .emailaddress = text("email") == "2000" ? QString() : text("email"),
        .lastaccess = reply["lastaccess"] == 0 ? QString() : text("lastaccess"),
        .taskdata = *taskdata,
        .homeworkdata = *homeworkdata,
        .homeworkdataall = *homeworkdataall,
        .predictedpaperchallenges = *papers,
        .revisionschedulearray = *schedule,
        .therapyquestionlogincount = json::integer(reply["plcsumattempt"]),
        .therapyvideologincount = json::integer(reply["plcsumvid"]),
        .therapypowerpointlogincount = json::integer(reply["plcsumppt"]),
    };
    // An exam board or a tier that the reply leaves empty must not overwrite the value that a new
    // Session starts with, so these two are set apart from the rest.
    if (!text("datajson2").isEmpty())
        session.Lumoexamboard = text("datajson2").toStdString();
    if (!text("datajson3").isEmpty())
        session.chosentier = text("datajson3").toStdString();
    return session;
}

} // namespace

std::optional<LoginReply> readLoginReply(const QString& var1, const Credentials& posted)
{
    // Text that is not JSON becomes a null value, which has no "status" to read, so one test below
    // covers both a broken reply and a reply without a status.
    const QJsonValue object = json::parse(var1).value_or(QJsonValue());
    LoginReply reply{json::text(object["status"]), json::text(object["version"]).toDouble()};
    if (reply.status.isEmpty())
        return std::nullopt;
    // A refusal carries no session, so its lists and identifiers are not asked for. For a success
    // they are required, and a reply that lacks them counts as unreadable.
    if (reply.succeeded()) {
        const auto session = readSession(object, posted);
        if (!session)
            return std::nullopt;
        reply.session = *session;
    }
    return reply;
}

ServerCall loginCall(const Credentials& typed, std::function<void(LoginReply)> onReply, std::function<void()> onFailure)
{
    return {.script = "QuenSloginsecure2.php",
            .variables = {{"schoolname", typed.schoolname},
                          {"userid", typed.username},
                          {"passwordid", typed.passwordid},
                          {"versionnumber", version}},
            .expiry = Expiry::AtSignOut,
            .onReply =
                [=](const QString& var1) {
                    // An unreadable reply is turned into a refusal and still accepted with true,
                    // so onFailure is kept for a call that itself fails. The capture by value
                    // copies `typed`, a reference that may be gone by the time the reply comes.
                    onReply(readLoginReply(var1, typed).value_or(LoginReply{unreadableLogin}));
                    return true;
                },
            .onFailure = std::move(onFailure),
            .password = "passwordid"};
}

ServerCall loginNoticeCall(std::function<void(const QString&)> onNotice)
{
    return {.script = "QuenENSloginnoticemessage.php",
            .variables = {{"versionnumber", version}},
            .expiry = Expiry::AtSignOut,
            .onReply = readingAnything([=](const QString& notice) {
                // The words "No message" and an empty reply both mean that there is nothing to
                // show.
                if (notice != "No message" && !notice.isEmpty())
                    onNotice(notice);
            })};
}

ServerCall forgottenPasswordCall(const QString& schoolname, const QString& emailaddress,
                                 std::function<void(const QString&)> onReply, std::function<void()> onFailure)
{
    return {.script = "QuenSforgottenemailsecure.php",
            .variables = {{"schoolname", schoolname}, {"emailaddress", emailaddress}},
            .onReply = readingAnything(std::move(onReply)),
            .onFailure = std::move(onFailure)};
}

// A reply other than "true" reaches onReply as false, meaning that the server answered but did not
// save. onFailure is for a call that got no answer to judge.
ServerCall editProfileCall(const Session& session, const QString& emailaddress, const QString& newpassword,
                           std::function<void(bool)> onReply, std::function<void()> onFailure)
{
    return {.script = "QuenSeditprofilesecure2.php",
            .variables = {{"schoolid", session.schoolid},
                          {"userid", session.userid},
                          {"emailaddress", emailaddress},
                          {"newpassword", newpassword}},
            .expiry = Expiry::AtSignOut,
            .onReply = readingAnything([=](const QString& var1) { onReply(var1 == "true"); }),
            .onFailure = std::move(onFailure),
            .password = "newpassword"};
}

ServerCall emailItToMeCall(const Session& session, const QString& emailaddress, std::function<void()> onNotSent)
{
    // An accepted reply runs no handler at all. Anything but "true" returns false, which takes the
    // same way to onNotSent as a failed call.
    return {.script = "QuenSemailittome.php",
            .variables = {{"schoolid", session.schoolid}, {"emailaddress", emailaddress}, {"userid", session.userid}},
            .reads = "success",
            .onReply = [](const QString& success) { return success == "true"; },
            .onFailure = std::move(onNotSent)};
}

} // namespace mp
