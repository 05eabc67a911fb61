#pragma once

#include "net/server.h"
#include "session/session.h"

namespace mp {

// The application's own version, which the server compares as a decimal number.
inline const QString version = "5.47";

// The three values typed at sign-in.
struct Credentials {
    QString schoolname;
    QString username;
    QString passwordid;
};

struct LoginReply {
    QString status; // "success", or the refusal to show
    double newestversion = 0;
    Session session;

    bool succeeded() const { return status == "success"; }
};

// Nothing when any part of the reply cannot be read.
std::optional<LoginReply> readLoginReply(const QString& var1, const Credentials& posted);

// The refusal shown for a reply that came but cannot be read, where trying again would not help.
inline const QString unreadableLogin =
    "The server's reply could not be read, so you are not signed in. Please tell whoever looks after the server.";

// A reply that cannot be read is given as a refusal, with the status above.
ServerCall loginCall(const Credentials& typed, std::function<void(LoginReply)> onReply,
                     std::function<void()> onFailure);
// The handler runs only when there is a notice. A failure passes unseen.
ServerCall loginNoticeCall(std::function<void(const QString&)> onNotice);
// The reply is "true", or a text to show.
ServerCall forgottenPasswordCall(const QString& schoolname, const QString& emailaddress,
                                 std::function<void(const QString&)> onReply, std::function<void()> onFailure);
// An empty password leaves it unchanged.
ServerCall editProfileCall(const Session& session, const QString& emailaddress, const QString& newpassword,
                           std::function<void(bool saved)> onReply, std::function<void()> onFailure);
// Asks for the export last shown. The handler runs for a refusal and for a failure alike.
ServerCall emailItToMeCall(const Session& session, const QString& emailaddress, std::function<void()> onNotSent);

} // namespace mp
