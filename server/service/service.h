#pragma once

#include "service/guards.h"
#include "service/routes.h"
#include "service/workers.h"

#include <QCache>

namespace mp::server {

struct Response {
    int status = 200;
    Document document;
};

using Reply = std::function<void(const Response&)>;

// Answers scripts and pages: checks the caller, and runs the route in one transaction. Slow work is done off the
// event thread, so that saves and sign-ins keep their pace meanwhile:
// - A route that checks a password is undone at the check, and runs again once a worker has made it.
// - A route that is built apart runs on a worker, on a connection of its own that sees the database as it was when it
//   began.
class Service
{
public:
    static constexpr qsizetype largestBody = 1 << 20;
    // Reports built at once; more wait their turn. Each holds what its page needs, up to some tens of megabytes.
    static constexpr int reportsAtOnce = 3;
    // Passwords checked at once: each check takes some 20 MiB for its while.
    static constexpr int passwordChecksAtOnce = 4;
    // What the last exports of all sessions together may hold in memory; a file's content is read again instead.
    static constexpr int keptExportsKiB = 64 << 10;

    explicit Service(Store& store, SignInTurns::Rules signInRules = SignInTurns::usual,
                     Mailings::Rules mailRules = Mailings::usual)
        : store(store), guards{SignInTurns(signInRules), Mailings(mailRules)}
    {
    }

    // Answers now or later, on this thread, unless `receiver` has gone by then.
    void post(const QString& path, const QByteArray& body, QObject* receiver, const Reply& reply);
    void get(const QString& path, const QByteArray& query, QObject* receiver, const Reply& reply);
    // The same, waiting for the answer. A route that is built apart is built on this thread.
    Response post(const QString& path, const QByteArray& body);
    Response get(const QString& path, const QByteArray& query);

    std::function<QDateTime()> clock = [] { return QDateTime::currentDateTime(); };

private:
    struct Call;

    template <class Route>
    void start(const Route* route, const QString& path, const QByteArray& variables, QObject* receiver,
               const Reply& reply, bool mayBuildApart);
    template <class Route>
    void attempt(const Route& route, const std::shared_ptr<Call>& call);
    template <class Route, class Value>
    void deliver(const Route& route, const Call& call, const QString& session, const Value& value);
    template <class Route>
    void buildApart(const Route& route, const std::shared_ptr<Call>& call, const Request& checked);
    void checkCaller(Request& request, Access access, const Identity& identity);
    Response waitFor(const std::function<void(QObject*, const Reply&)>& ask);

    Store& store;
    Guards guards;
    // By session id. An export may list passwords, so it is never written to the database.
    QCache<QString, Document> lastExports{keptExportsKiB};
    Workers passwordChecks{passwordChecksAtOnce};
    Workers reports{reportsAtOnce};
};

} // namespace mp::server
