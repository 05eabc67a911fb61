#pragma once

#include "service/routes.h"
#include "service/workers.h"

#include <QCache>

namespace mp::server {

struct Response {
    int status = 200;
    Document document;
};

using Reply = std::function<void(Response)>;

// Answers scripts and pages: checks the caller, and runs the route in one transaction. A route that is built apart
// runs on the workers, on a connection of its own that sees the database as it was when it began, so that saves and
// sign-ins keep their pace while it is built.
class Service
{
public:
    static constexpr qsizetype largestBody = 1 << 20;
    // Reports built at once; more wait their turn. Each holds what its page needs, up to some tens of megabytes.
    static constexpr int reportsAtOnce = 3;

    explicit Service(Store& store) : store(store) {}

    // Answers on this thread, whatever the route.
    Response post(const QString& path, const QByteArray& body);
    Response get(const QString& path, const QByteArray& query);
    // Answers a route that is built apart later, on this thread, unless `receiver` has gone by then; any other at once.
    void post(const QString& path, const QByteArray& body, QObject* receiver, const Reply& reply);
    void get(const QString& path, const QByteArray& query, QObject* receiver, const Reply& reply);

    std::function<QDateTime()> clock = [] { return QDateTime::currentDateTime(); };

private:
    template <class Route>
    void answer(const QString& path, const Route& route, const QByteArray& variables, QObject* receiver,
                const Reply& reply);
    void checkCaller(Request& request, Access access, const Identity& identity);

    Store& store;
    // By session id, and costed in KiB: a year group's PDF can be tens of megabytes. An export may list passwords,
    // so it is never written to the database.
    QCache<QString, Document> lastExports{64 * 1024};
    Workers reports{reportsAtOnce};
};

} // namespace mp::server
