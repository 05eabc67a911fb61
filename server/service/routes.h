#pragma once

#include "service/request.h"

#include <functional>
#include <map>

namespace mp::server {

// Who may use a route. All but the first need a live session that belongs to the user id sent with it.
enum class Access { Anyone, SignedIn, Student, Staff };

// The variables that say who is calling.
struct Identity {
    QString session = "schoolid";
    QString user = "userid";
};

// A POST of form variables, answered by one variable.
struct Script {
    QString name;
    Access access;
    QString replyVariable;
    std::function<QString(Request&)> answer;
    Identity identity;
    QString refusal = "false";
    // Built off the event thread, on a connection to the database that can only read.
    bool apart = false;
};

// A GET with a query.
struct Page {
    QString name;
    Access access;
    std::function<Document(Request&)> answer;
    Identity identity;
    bool apart = false;
};

// The table of all routes of a kind, by path. A file adds its own with a constant:
//     const Scripts scripts{{"QuenSgrouplist.php", Access::Staff, "var1", classList}};
template <class Route>
struct Routes {
    // A name lies under /Torv2/ unless it starts with a slash.
    static QString pathOf(const QString& name) { return name.startsWith('/') ? name : "/Torv2/" + name; }

    static std::map<QString, Route>& all()
    {
        static std::map<QString, Route> routes;
        return routes;
    }

    Routes(std::initializer_list<Route> routes)
    {
        for (const Route& route : routes)
            all().emplace(pathOf(route.name), route);
    }
};

using Scripts = Routes<Script>;
using Pages = Routes<Page>;

} // namespace mp::server
