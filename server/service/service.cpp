#include "service/service.h"

#include <QDebug>
#include <QEventLoop>
#include <QTimer>

namespace mp::server {
namespace {

Response notFound()
{
    return {404, messagePage("Page not found", "The server has no page at this address.")};
}

// Only the path is logged: the variables hold secrets.
Response failed(const QString& path, const std::exception& error)
{
    qWarning("%s failed: %s", qPrintable(path), error.what());
    return {500, messagePage("Something went wrong", "The server could not answer. Please try again.")};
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
    QPointer<QObject> context;
    Reply reply;
    Passes passes;
    SignInTurns* signInTurns;

    ~Call()
    {
        // A sign-in that failed on its way counts as wrong.
        if (passes.signInTurn)
            signInTurns->end(*passes.signInTurn, false);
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

template <class Route>
auto Service::run(const Route& route, Call& call)
{
    require(call.variables.size() <= largestBody);
    Transaction transaction(store.db);
    Request request(store, Form::decode(call.variables), clock(), call.passes, signInTurns);
    checkCaller(request, route.access, route.identity);
    // The e-mail bar sends the page on show, which is this one even when it is refused.
    constexpr bool isPage = std::is_same_v<Route, Page>;
    const bool isExport = isPage && route.access != Access::Anyone;
    if (isExport)
        lastExports.remove(request.session.id);
    auto answer = route.answer(request);
    transaction.commit();
    if constexpr (isPage)
        if (isExport) {
            // A file's content is read again when it is mailed, so that many large ones do not fill the memory.
            auto* kept = new Document(answer);
            if (!kept->source.isEmpty())
                kept->content.clear();
            lastExports.insert(request.session.id, kept, std::max<int>(1, int(kept->content.size() >> 10)));
        }
    return answer;
}

template <class Route>
void Service::attempt(const Route& route, const std::shared_ptr<Call>& call)
{
    try {
        return call->reply(answered(route, run(route, *call)));
    } catch (const Deferred& deferred) {
        const auto again = [this, &route, call] { attempt(route, call); };
        const auto check = [this, call, deferred, again] {
            if (!deferred.check)
                return again();
            passwordChecks.run(deferred.check, call->context, [call, key = deferred.key, again](bool verdict) {
                call->passes.verdicts[key] = verdict;
                again();
            });
        };
        if (deferred.wait > 0)
            QTimer::singleShot(deferred.wait, call->context, check);
        else
            check();
    } catch (const Refusal& refusal) {
        return call->reply(refused(route, refusal));
    } catch (const std::exception& error) {
        return call->reply(failed(call->path, error));
    }
}

void Service::post(const QString& path, const QByteArray& body, QObject* context, Reply reply)
{
    const auto found = Scripts::all().find(path);
    if (found == Scripts::all().end())
        return reply(notFound());
    attempt(found->second, std::make_shared<Call>(Call{path, body, context, std::move(reply), {}, &signInTurns}));
}

void Service::get(const QString& path, const QByteArray& query, QObject* context, Reply reply)
{
    const auto found = Pages::all().find(path);
    if (found == Pages::all().end())
        return reply(notFound());
    attempt(found->second, std::make_shared<Call>(Call{path, query, context, std::move(reply), {}, &signInTurns}));
}

Response Service::waitFor(const std::function<void(QObject*, Reply)>& ask)
{
    QObject context;
    QEventLoop loop;
    std::optional<Response> answer;
    ask(&context, [&](const Response& response) {
        answer = response;
        loop.quit();
    });
    if (!answer)
        loop.exec();
    return *answer;
}

Response Service::post(const QString& path, const QByteArray& body)
{
    return waitFor([&](QObject* context, Reply reply) { post(path, body, context, std::move(reply)); });
}

Response Service::get(const QString& path, const QByteArray& query)
{
    return waitFor([&](QObject* context, Reply reply) { get(path, query, context, std::move(reply)); });
}

} // namespace mp::server
