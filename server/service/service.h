#pragma once

#include "service/routes.h"
#include "service/sign_in_turns.h"
#include "service/workers.h"

#include <QCache>

namespace mp::server {

struct Response {
    int status = 200;
    Document document;
};

// Answers scripts and pages: checks the caller, and runs the route in one transaction. A route that checks a password
// is answered later, once the check has been made off the event thread, so that other requests keep their pace.
class Service
{
public:
    static constexpr qsizetype largestBody = 1 << 20;
    // What the last exports of all sessions together may hold in memory; a file's content is read again instead.
    static constexpr int keptExportsKiB = 64 << 10;

    using Reply = std::function<void(const Response&)>;

    explicit Service(Store& store, SignInTurns::Rules signInRules = SignInTurns::usual)
        : store(store), signInTurns(signInRules)
    {
    }

    // `reply` is called on this thread, now or later, unless `context` has gone by then.
    void post(const QString& path, const QByteArray& body, QObject* context, Reply reply);
    void get(const QString& path, const QByteArray& query, QObject* context, Reply reply);
    // The same, waiting for the answer.
    Response post(const QString& path, const QByteArray& body);
    Response get(const QString& path, const QByteArray& query);

    std::function<QDateTime()> clock = [] { return QDateTime::currentDateTime(); };

private:
    struct Call;

    template <class Route>
    void attempt(const Route& route, const std::shared_ptr<Call>& call);
    template <class Route>
    auto run(const Route& route, Call& call);
    void checkCaller(Request& request, Access access, const Identity& identity);
    Response waitFor(const std::function<void(QObject*, Reply)>& ask);

    Store& store;
    // Passwords are checked a few at a time: each check takes some 20 MiB for its while.
    Workers passwordChecks{4};
    SignInTurns signInTurns;
    // By session id. An export may list passwords, so it is never written to the database.
    QCache<QString, Document> lastExports{keptExportsKiB};
};

} // namespace mp::server
