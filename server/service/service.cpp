#include "service/service.h"

#include "store/private_files.h"

#include <QDebug>
#include <QEventLoop>
#include <QTimer>
#include <malloc.h>
#include <variant>

namespace mp::server {
namespace {

// What a route's answer came to: its value, a refusal, or a failure that is logged.
template <class Value>
using Outcome = std::variant<Value, Refusal, std::string>;

template <class Route>
const Route* routeAt(const QString& path)
{
    const auto found = Routes<Route>::all().find(path);
    return found == Routes<Route>::all().end() ? nullptr : &found->second;
}

Response notFound()
{
    return {404, messagePage("Page not found", "The server has no page at this address.")};
}

// Only the path is logged: the variables hold secrets.
Response failed(const QString& path, const std::string& error)
{
    qWarning("%s failed: %s", qPrintable(path), error.c_str());
    return {500, messagePage("Something went wrong", "The server could not answer. Please try again.")};
}

// A status of its own, so that the application can tell the user what to do; only the path is logged, as above.
// A file-size limit is told apart, since room on the disk would not lift it.
Response diskFull(const QString& path, const DiskFull& error)
{
    qWarning("%s failed: %s", qPrintable(path), error.what());
    if (dynamic_cast<const FileSizeLimit*>(&error))
        return {507, messagePage("The server's file-size limit is reached",
                                 "Nothing could be saved: a file would pass the limit on the size of a file that the "
                                 "server runs under. Ask whoever runs the server to raise that limit, and try again.")};
    return {507, messagePage("The server's disk is full",
                             "Nothing could be saved. Ask whoever runs the server to make room, and try again.")};
}

Response answered(const Script& script, const QString& answer)
{
    return {200, {"application/x-www-form-urlencoded", Form{{script.replyVariable, answer}}.encode()}};
}

Response answered(const Page&, const Document& page)
{
    return {200, page};
}

Response refused(const Script& script, const Refusal& refusal)
{
    return answered(script, refusal.message.isEmpty() ? script.refusal : refusal.message);
}

Response refused(const Page&, const Refusal&)
{
    return {403, messagePage("This page is not available", "Please close it, sign in again and try once more.")};
}

} // namespace

// One request, from its first run to its answer.
struct Service::Call {
    QString path;
    QByteArray variables;
    QPointer<QObject> receiver;
    Reply reply;
    bool mayBuildApart;
    SignInTurns& signInTurns;
    Passes passes;
    bool isTriedAgain = false; // after a write that found no room

    ~Call()
    {
        // A sign-in that failed on its way counts as wrong.
        if (passes.signInTurn)
            signInTurns.end(*passes.signInTurn, false);
    }
};

void Service::checkCaller(Request& request, Access access, const Identity& identity)
{
    if (access == Access::Anyone)
        return;
    const auto session = liveSession(store.db, request.text(identity.session), request.now);
    require(session && session->userId == request.number(identity.user));
    request.session = *session;
    request.user = *userById(store.db, session->userId);
    require(request.user.className != deletedClass);
    require(access == Access::SignedIn || request.user.staff == (access == Access::Staff));
    request.school = schoolById(store.db, request.user.schoolId);
    if (const Document* last = lastExports[session->id])
        request.lastExport = *last;
}

template <class Route, class Value>
void Service::deliver(const Route& route, const Call& call, const QString& session, const Value& value)
{
    // The e-mail bar sends the page on show, which is this one even when it is refused. A file's content is read
    // again when it is mailed, so that many large ones do not fill the memory.
    if constexpr (std::is_same_v<Route, Page>)
        if (route.access != Access::Anyone) {
            auto* kept = new Document(value);
            if (!kept->source.isEmpty())
                kept->content.clear();
            lastExports.insert(session, kept, std::max<int>(1, int(kept->content.size() >> 10)));
        }
    call.reply(answered(route, value));
}

template <class Route>
void Service::buildApart(const Route& route, const std::shared_ptr<Call>& call, const Request& checked)
{
    using Value = std::invoke_result_t<decltype(route.answer), Request&>;
    reports.run(
        [this, &route, variables = checked.variables, now = checked.now, session = checked.session, user = checked.user,
         school = checked.school]() -> Outcome<Value> {
            Outcome<Value> outcome = [&]() -> Outcome<Value> {
                try {
                    Database reader(store.path("school.db"), Database::Use::Reading);
                    const Transaction snapshot(reader, Database::Use::Reading);
                    Passes none;
                    Request apart(store, reader, variables, now, none, guards);
                    apart.session = session;
                    apart.user = user;
                    apart.school = school;
                    return route.answer(apart);
                } catch (const Refusal& refusal) {
                    return refusal;
                } catch (const std::exception& error) {
                    return std::string(error.what());
                }
            }();
            // A worker keeps what it freed for itself, so the server would hold a year group's report all its life.
            malloc_trim(0);
            return outcome;
        },
        call->receiver,
        [this, &route, call, session = checked.session.id](const Outcome<Value>& outcome) {
            if (const auto* value = std::get_if<Value>(&outcome))
                deliver(route, *call, session, *value);
            else if (const auto* refusal = std::get_if<Refusal>(&outcome))
                call->reply(refused(route, *refusal));
            else
                call->reply(failed(call->path, std::get<std::string>(outcome)));
        });
}

template <class Route>
void Service::attempt(const Route& route, const std::shared_ptr<Call>& call)
{
    try {
        require(call->variables.size() <= largestBody);
        Transaction transaction(store.db);
        Request request(store, store.db, Form::decode(call->variables, Form::BadText::LeftOut), clock(), call->passes,
                        guards);
        checkCaller(request, route.access, route.identity);
        if (std::is_same_v<Route, Page> && route.access != Access::Anyone)
            lastExports.remove(request.session.id);
        // No connection of a report's own could open a database that is held alone.
        if (route.apart && call->mayBuildApart && !store.db.isHeldAlone())
            return buildApart(route, call, request);
        const auto value = route.answer(request);
        transaction.commit();
        return deliver(route, *call, request.session.id, value);
    } catch (const Deferred& deferred) {
        const auto again = [this, &route, call] { attempt(route, call); };
        const auto check = [this, call, deferred, again] {
            if (!deferred.check)
                return again();
            passwordChecks.run(deferred.check, call->receiver, [call, key = deferred.key, again](bool verdict) {
                call->passes.verdicts[key] = verdict;
                again();
            });
        };
        // A coarse timer may end a long wait early, and then the next try would find its own wait too long.
        if (deferred.wait > 0)
            QTimer::singleShot(deferred.wait, Qt::PreciseTimer, call->receiver, check);
        else
            check();
    } catch (const Refusal& refusal) {
        call->reply(refused(route, refusal));
    } catch (const DiskFull& error) {
        // The database's log may hold what has room in the database itself: folded in, it makes room for the write,
        // which is tried once more from its start, since its transaction has been undone.
        if (!call->isTriedAgain && store.db.foldLog()) {
            call->isTriedAgain = true;
            return attempt(route, call);
        }
        call->reply(diskFull(call->path, error));
    } catch (const std::exception& error) {
        call->reply(failed(call->path, error.what()));
    }
}

template <class Route>
void Service::start(const Route* route, const QString& path, const QByteArray& variables, QObject* receiver,
                    const Reply& reply, bool mayBuildApart)
{
    if (!route)
        return reply(notFound());
    attempt(*route,
            std::make_shared<Call>(Call{path, variables, receiver, reply, mayBuildApart, guards.signIns, {}, false}));
}

void Service::post(const QString& path, const QByteArray& body, QObject* receiver, const Reply& reply)
{
    start(routeAt<Script>(path), path, body, receiver, reply, true);
}

void Service::get(const QString& path, const QByteArray& query, QObject* receiver, const Reply& reply)
{
    start(routeAt<Page>(path), path, query, receiver, reply, true);
}

Response Service::waitFor(const std::function<void(QObject*, const Reply&)>& ask)
{
    QObject receiver;
    QEventLoop loop;
    std::optional<Response> answer;
    ask(&receiver, [&](const Response& response) {
        answer = response;
        loop.quit();
    });
    if (!answer)
        loop.exec();
    return *answer;
}

Response Service::post(const QString& path, const QByteArray& body)
{
    return waitFor([&](QObject* receiver, const Reply& reply) {
        start(routeAt<Script>(path), path, body, receiver, reply, false);
    });
}

Response Service::get(const QString& path, const QByteArray& query)
{
    return waitFor([&](QObject* receiver, const Reply& reply) {
        start(routeAt<Page>(path), path, query, receiver, reply, false);
    });
}

} // namespace mp::server
