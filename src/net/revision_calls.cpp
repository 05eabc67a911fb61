/*
 * Posts the schedule as a save that a screen reset does not drop, picking the script by whether a
 * student is named and reducing the reply to saved or not.
 */
#include "net/revision_calls.h"

#include "net/records.h"
#include "net/server.h"

namespace mp {

void saveRevisionSchedule(Server& server, const Session& session, const QString& selectedstudent,
                          std::function<void(bool saved)> onReply, std::function<void()> onFailure)
{
    const bool own = selectedstudent.isEmpty();
    Form variables{{"schoolid", session.schoolid}, {"userid", session.userid}};
    if (!own)
        variables.add("selectedstudent", selectedstudent);
    server.post({.script = own ? "QuenSsaverevisionschedule.php" : "QuenSsaveconsultationrevisionschedule.php",
                 .variables = variables.add("taskarray", writeSchedule(session.revisionschedulearray)),
                 .expiry = Expiry::AtSignOut,
                 .onReply =
                     [onReply](const QString& answer) {
                         // A refusal is still a reply that was read: "false" reaches the caller as
                         // onReply(false), and returning true keeps Server::post from running
                         // onFailure as well.
                         onReply(answer != "false");
                         return true;
                     },
                 .onFailure = std::move(onFailure)});
}

} // namespace mp
