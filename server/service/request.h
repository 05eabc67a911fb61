#pragma once

#include "service/document.h"
#include "service/guards.h"
#include "store/sessions.h"
#include "store/store.h"
#include "store/templates.h"
#include "store/users.h"
#include "wire/form.h"

#include <QJsonArray>
#include <functional>
#include <map>
#include <optional>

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

// Thrown by a route that must wait for a slow step before it can answer: all that it changed is undone, and once the
// wait is over and the check, if any, made off the event thread, it runs again.
struct Deferred {
    QByteArray key; // under which the check's verdict is kept
    int wait = 0;   // milliseconds
    std::function<bool()> check;
};

// What the slow steps of one request found, kept from one run of its route to the next.
struct Passes {
    std::map<QByteArray, bool> verdicts;
    std::optional<QString> signInTurn; // of the user id whose turn has been taken and not yet ended
};

// One request, its caller already checked. Each reader takes the name of a variable, and refuses the request
// when that is missing or malformed, or names something that is not of the caller's school.
class Request
{
public:
    // On the event thread, or on a connection of its own, as off it.
    Request(Store& store, Database& db, Form variables, QDateTime now, Passes& passes, Guards& guards);

    QString text(const QString& name, int longest = 200) const;
    int number(const QString& name, int low = 0, int high = 999'999'999) const;
    // A JSON list, or an object keyed by position, within the bounds of a document that the server keeps.
    QJsonArray list(const QString& name) const;
    QString unscrambled(const QString& name) const;

    // Whether the password fits a stored hash. That takes a while, so it is checked off the event thread, and the
    // route runs again with the verdict.
    bool matchesHash(const QByteArray& hash, const QString& password) const;
    // Waits for the user id's turn to have a password checked, or refuses the request at once when that would be long.
    void takeSignInTurn(const QString& userId);
    void endSignInTurn(bool isRight);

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
    Passes& passes;
    Guards& guards; // of the event thread alone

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
