#pragma once

#include "service/service.h"
#include "support/user.h"

#include <QJsonObject>
#include <QTemporaryDir>
#include <gmock/gmock.h>

namespace mp::server {

// Someone who has signed in.
struct Caller {
    QString session;
    QString id;
    QJsonObject reply;
};

// The service without a network, on Wednesday 14 October 2026, holding the demo school and a second school, OTHER.
// That has the teacher HEAD, the student OWEN (year 11, class 11X) and the template "Other mock".
class ServerTest : public testing::Test
{
protected:
    ServerTest();

    QString scrambled(const QString& password) const;
    Caller signIn(const QString& user, const QString& password, const QString& school = "DEMO");
    Caller teacher() { return signIn("TEACHER", "CHALK31"); }
    Caller student() { return signIn("AMIRA", "MAPLE42"); }
    Caller otherTeacher() { return signIn("HEAD", "SLATE77", "OTHER"); }

    // The caller's ids are added under the names that the route uses. A script gives the value of its one variable.
    QString post(const Caller& caller, const QString& script, Form variables = {});
    Response get(const Caller& caller, const QString& page, Form query = {});
    // As the listener asks: a page that is built apart is answered later, on this thread.
    void getLater(const Caller& caller, const QString& page, Form query, QObject* receiver, const Reply& reply);

    QString idOf(const QString& user);
    QString templateId(const QString& name);
    // Every row of every table, to show that nothing has changed.
    QString everything();
    QStringList outbox() const;

    QTemporaryDir folder;
    Store store{folder.path()};
    Service service{store};
    QDateTime now{QDate(2026, 10, 14), QTime(9, 30)};
};

} // namespace mp::server
