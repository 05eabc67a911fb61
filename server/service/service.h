#pragma once

#include "service/routes.h"

#include <QCache>

namespace mp::server {

struct Response {
    int status = 200;
    Document document;
};

// Answers scripts and pages: checks the caller, and runs the route in one transaction.
class Service
{
public:
    static constexpr qsizetype largestBody = 1 << 20;

    explicit Service(Store& store) : store(store) {}

    Response post(const QString& path, const QByteArray& body);
    Response get(const QString& path, const QByteArray& query);

    std::function<QDateTime()> clock = [] { return QDateTime::currentDateTime(); };

private:
    template <class Route>
    auto run(const Route& route, const QByteArray& variables);
    void checkCaller(Request& request, Access access, const Identity& identity);

    Store& store;
    // By session id. An export may list passwords, so it is never written to the database.
    QCache<QString, Document> lastExports{100};
};

} // namespace mp::server
