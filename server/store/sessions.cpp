/*
 * Keeps sign-ins as rows of the sessions table, found by the SHA-256 digest of their id, so the id
 * itself goes only into the SignIn handed back. A new session has one seed in both seed columns,
 * and a renewal moves the current seed to previous_seed. liveSession copies the row into a SignIn,
 * and isLastSave compares with that copy, so a noteSave shows only once the session has been read
 * again.
 */
#include "store/sessions.h"

#include "store/vault.h"

#include <QCryptographicHash>

namespace mp::server {
namespace {

// The application never tells of a sign-out, so age is all that ends a session, but for a new password.
qint64 oldestLiveStart(const QDateTime& now)
{
    return now.addDays(-30).toSecsSinceEpoch();
}

// Letters only: a session id passes through spreadsheets, which would rewrite anything like a number.
QString newSecret()
{
    return randomText(32, QLatin1String("abcdefghijklmnopqrstuvwxyz"));
}

QByteArray digest(const QByteArray& bytes)
{
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256);
}

QByteArray digest(const QString& id)
{
    return digest(id.toUtf8());
}

} // namespace

SignIn startSession(Database& db, int userId, const QDateTime& now)
{
    const QString seed = newSecret();
    const SignIn session{newSecret(), userId, seed, seed};
    // Each sign-in sweeps out the expired rows of all users. liveSession tests the age itself, so
    // a stale row not yet swept is refused too. A session exactly 30 days old escapes both tests.
    db.run("DELETE FROM sessions WHERE started < ?", {oldestLiveStart(now)});
    db.run("INSERT INTO sessions (digest, user_id, started, seed, previous_seed) VALUES (?, ?, ?, ?, ?)",
           {digest(session.id), userId, now.toSecsSinceEpoch(), seed, seed});
    return session;
}

void endOtherSessions(Database& db, int userId, const QString& kept)
{
    db.run("DELETE FROM sessions WHERE user_id = ? AND digest != ?", {userId, digest(kept)});
}

std::optional<SignIn> liveSession(Database& db, const QString& id, const QDateTime& now)
{
    const auto found =
        db.rows("SELECT user_id, seed, previous_seed, last_save FROM sessions WHERE digest = ? AND started >= ?",
                {digest(id), oldestLiveStart(now)});
    if (found.isEmpty())
        return std::nullopt;
    const QSqlRecord& row = found.first();
    return SignIn{id, row.value(0).toInt(), row.value(1).toString(), row.value(2).toString(),
                  row.value(3).toByteArray()};
}

QString renewSeed(Database& db, const SignIn& session)
{
    const QString seed = newSecret();
    // SQL reads the right-hand sides from the row as it was, so previous_seed gets the outgoing
    // seed: A and A become B and A, then C and B.
    db.run("UPDATE sessions SET previous_seed = seed, seed = ? WHERE digest = ?", {seed, digest(session.id)});
    return seed;
}

void noteSave(Database& db, const SignIn& session, const Form& save)
{
    db.run("UPDATE sessions SET last_save = ? WHERE digest = ?", {digest(save.encode()), digest(session.id)});
}

bool isLastSave(const SignIn& session, const Form& save)
{
    return !session.lastSave.isEmpty() && session.lastSave == digest(save.encode());
}

} // namespace mp::server
