/*
 * Builds the calls that record what a student has done, and the address of a skill's video. Saving
 * a result sends the session's whole record with its current token, and the reply brings the next
 * token, so one save must be settled before the next is built. The use of a video or a
 * presentation is reported without a token.
 */
#include "net/learning_calls.h"

#include "net/records.h"

namespace mp {

ServerCall saveResultsCall(const Session& session, const PlcEntry& skill, int score,
                           std::function<void(const QString&)> accepted, std::function<void()> failed)
{
    return {.script = "QuenSsavesecure3.php",
            .variables = {{"userid", session.userid},
                          {"schoolid", session.schoolid},
                          {"questiontosave", QString::fromStdString(std::string(skill.question))},
                          {"jsonfeed", writeResults(session.taskdata)},
                          {"engagementpoint", "1"},
                          {"scorefromquestion", QString::number(score)},
                          {"chosenplcid", QString::number(skill.plcid)},
                          {"token123", session.securitycode}},
            .reads = "success",
            .expiry = Expiry::AtSignOut,
            .onReply =
                [accepted, userid = session.userid](const QString& success) {
                    // Any text but "false" is taken as the server's part of the next token. The
                    // handler must put the result into the session's securitycode, which the next
                    // save sends as token123. The userid is copied because the session is only a
                    // reference here.
                    if (success == "false")
                        return false;
                    accepted(rollingToken(userid, success));
                    return true;
                },
            .onFailure = std::move(failed)};
}

ServerCall mediaUseCall(const Session& session, const MediaUse& use, std::function<void(bool)> ended)
{
    // The reply's text is ignored: a reply ends the call with true, and a failure with false.
    return {.script = "QuenSvidpowerpointcount.php",
            .variables = {{"schoolid", session.schoolid},
                          {"userid", session.userid},
                          {"powerpoint", use.powerpoint ? "1" : "0"},
                          {"vidcount", QString::number(use.vidcount)},
                          {"therapypp", QString::number(use.therapypp)},
                          {"therapyvid", QString::number(use.therapyvid)}},
            .reads = "success",
            .expiry = Expiry::AtSignOut,
            .onReply =
                [ended](const QString&) {
                    ended(true);
                    return true;
                },
            .onFailure = [ended] { ended(false); }};
}

QUrl videoAddress(const Server& server, int therapy)
{
    // The path is already encoded, so the whole is joined as bytes and read with fromEncoded,
    // which keeps "%20" as a space. Skill 12 gives "Skill%2012_qtp.mp4". The slash at the end of
    // the base is stripped because the path brings its own.
    return QUrl::fromEncoded(server.address().videoUrl.toEncoded(QUrl::StripTrailingSlash) +
                             "/mathsinstruction/Skill%20" + QByteArray::number(therapy) + "_qtp.mp4");
}

} // namespace mp
