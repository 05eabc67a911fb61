#pragma once

#include "store/database.h"
#include "wire/form.h"

#include <QDateTime>
#include <optional>

namespace mp::server {

// One sign-in. The database holds only a digest of its id.
struct SignIn {
    QString id;
    int userId = 0;
    QString seed;         // of the token that the next save carries
    QString previousSeed; // still held by a client that missed the last reply
    QByteArray lastSave;  // a digest of the variables of the last save stored, or empty
};

SignIn startSession(Database& db, int userId, const QDateTime& now);
// Every session of the user but `kept`, as when their password changes, so that whoever signed in with the old one
// is signed out.
void endOtherSessions(Database& db, int userId, const QString& kept = {});
std::optional<SignIn> liveSession(Database& db, const QString& id, const QDateTime& now);
// Gives the new seed.
QString renewSeed(Database& db, const SignIn& session);
// Notes the variables of a save that has been stored, so that the same save sent again is known by `isLastSave`.
void noteSave(Database& db, const SignIn& session, const Form& save);
bool isLastSave(const SignIn& session, const Form& save);

} // namespace mp::server
