#pragma once

#include "service/document.h"
#include "store/sessions.h"
#include "store/store.h"
#include "store/templates.h"
#include "store/users.h"
#include "wire/form.h"

#include <QJsonArray>

namespace mp::server {

// Thrown to refuse a request. All that the request changed is undone.
struct Refusal {
    QString message; // the reply, in place of the route's usual refusal
};

inline void require(bool condition, const QString& message = {})
{
    if (!condition)
        throw Refusal{message};
}

// One request, its caller already checked. Each reader takes the name of a variable, and refuses the request
// when that is missing or malformed, or names something that is not of the caller's school.
class Request
{
public:
    Request(Store& store, Form variables, QDateTime now) : Request(store, store.db, std::move(variables), now) {}
    // On a connection of its own, as off the event thread.
    Request(Store& store, Database& db, Form variables, QDateTime now);

    QString text(const QString& name, int longest = 200) const;
    int number(const QString& name, int low = 0, int high = 999'999'999) const;
    // A JSON list, or an object keyed by position, within the bounds of a document that the server keeps.
    QJsonArray list(const QString& name) const;
    QString unscrambled(const QString& name) const;

    User student(const QString& name) const { return studentWithId(number(name)); }
    User studentWithId(int id) const;
    // The students of a school year, by class and then name: all, those of one class or "ALL", or of a JSON list of
    // them.
    QList<User> yearGroup(const QString& yearName) const;
    QStringList classesOfYear(const QString& yearName) const;
    QList<User> studentsOfClass(const QString& yearName, const QString& className = "classname") const;
    QList<User> studentsOfClasses(const QString& yearName, const QString& listName = "classname") const;

    // A template of the school's own or a shared one; and one of its own only.
    Template paper(const QString& name) const;
    Template ownPaper(const QString& name) const;

    Store& store;
    Database& db;
    const Form variables;
    const QDateTime now;

    // These are empty on a route that is open to anyone.
    SignIn session;
    User user;
    School school;
    Document lastExport;

private:
    int cohort(const QString& yearName) const;
    QList<User> inClasses(const QString& yearName, QStringList classes) const;
};

} // namespace mp::server
