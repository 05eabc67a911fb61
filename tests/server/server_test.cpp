/*
 * Sets up the two schools that the server tests share and turns short calls into the requests a
 * browser would send. Signing in gives a Caller, and post(), get() and getLater() pass it through
 * one template that adds its ids where the route asks for them. The service and the tests share
 * one store, so what a request changed can be read from the database at once.
 */
#include "server/server_test.h"

#include "store/private_files.h"
#include "store/school_file.h"
#include "wire/json.h"
#include "wire/secrets.h"

#include <QDir>

namespace mp::server {
namespace {

constexpr const char* otherSchool = R"({
    "id": "OTHER", "name": "Other <High> School", "membershipType": 3, "region": 1, "adminPassword": "KEYS55",
    "staff": [{"id": "HEAD", "password": "SLATE77"}],
    "templates": [{"name": "Other mock", "year": 11, "board": "WJEC",
                   "questions": [{"number": "1", "objective": "I can simplify surds", "marks": 4}]}],
    "students": [{"id": "OWEN", "password": "HILL12", "year": 11, "class": "11X", "tier": "H"}]
})";

template <class Route>
QByteArray withIdentity(const Caller& caller, const QString& name, Form variables)
{
    // A route open to anyone gets only the variables of the test. That is why signIn() can post
    // with an empty Caller: there is no session yet to name.
    if (const Route& route = Routes<Route>::all().at(Routes<Route>::pathOf(name)); route.access != Access::Anyone)
        variables.add(route.identity.session, caller.session).add(route.identity.user, caller.id);
    return variables.encode();
}

} // namespace

ServerTest::ServerTest()
{
    // The clock reads the member at every call, so a test that changes "now" moves the service's
    // time with it.
    service.clock = [this] { return now; };
    importSchool(store, readFile(DEMO_SCHOOL), now);
    importSchool(store, otherSchool, now);
}

QString ServerTest::scrambled(const QString& password) const
{
    return PasswordScrambler(store.scramblerKey).scramble(password);
}

Caller ServerTest::signIn(const QString& user, const QString& password, const QString& school)
{
    const QString text = post({}, "QuenSloginsecure2.php",
                              {{"schoolname", school}, {"userid", user}, {"passwordid", scrambled(password)}});
    const QJsonObject reply = json::parse(text).value().toObject();
    // A refused sign-in is not a failure here. Ids that the reply lacks become empty strings, and
    // the test looks at the reply itself.
    return {reply["sessionid"].toString(), reply["idvalue"].toString(), reply};
}

QString ServerTest::post(const Caller& caller, const QString& script, Form variables)
{
    const Response response = service.post(Scripts::pathOf(script), withIdentity<Script>(caller, script, variables));
    // A wrong status marks the test as failed but does not stop it. A reply without variables
    // gives an empty string.
    EXPECT_EQ(response.status, 200) << script.toStdString();
    return Form::decode(response.document.content).variables.value(0).second;
}

Response ServerTest::get(const Caller& caller, const QString& page, Form query)
{
    return service.get(Pages::pathOf(page), withIdentity<Page>(caller, page, query));
}

void ServerTest::getLater(const Caller& caller, const QString& page, Form query, QObject* receiver, const Reply& reply)
{
    service.get(Pages::pathOf(page), withIdentity<Page>(caller, page, query), receiver, reply);
}

QString ServerTest::idOf(const QString& user)
{
    return store.db.value("SELECT id FROM users WHERE name = ?", {user}).toString();
}

QString ServerTest::templateId(const QString& name)
{
    return store.db.value("SELECT id FROM templates WHERE name = ?", {name}).toString();
}

QString ServerTest::everything()
{
    QString all;
    for (const QSqlRecord& table : store.db.rows("SELECT name FROM sqlite_schema WHERE type = 'table'"))
        for (const QSqlRecord& row : store.db.rows("SELECT * FROM " + table.value(0).toByteArray()))
            for (int column = 0; column < row.count(); ++column)
                all += QString::fromLatin1(row.value(column).toByteArray()) + '|';
    // Latin-1 turns each byte into one character, so binary columns are compared without loss.
    // NULL and an empty value look alike in this text.
    return all;
}

QStringList ServerTest::outbox() const
{
    QStringList mails;
    // QDir lists by name unless told otherwise, so the mails come in the order of their file
    // names. A folder that does not exist gives an empty list.
    for (const QFileInfo& file : QDir(store.path("outbox")).entryInfoList(QDir::Files))
        mails.append(readFile(file.filePath()));
    return mails;
}

} // namespace mp::server
