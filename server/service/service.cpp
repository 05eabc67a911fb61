#include "service/service.h"

#include <QDebug>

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

} // namespace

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
auto Service::run(const Route& route, const QByteArray& variables)
{
    require(variables.size() <= largestBody);
    Transaction transaction(store.db);
    Request request(store, Form::decode(variables), clock());
    checkCaller(request, route.access, route.identity);
    // The e-mail bar sends the page on show, which is this one even when it is refused.
    constexpr bool isPage = std::is_same_v<Route, Page>;
    const bool isExport = isPage && route.access != Access::Anyone;
    if (isExport)
        lastExports.remove(request.session.id);
    auto answer = route.answer(request);
    transaction.commit();
    if constexpr (isPage)
        if (isExport)
            lastExports.insert(request.session.id, new Document(answer));
    return answer;
}

Response Service::post(const QString& path, const QByteArray& body)
{
    const auto found = Scripts::all().find(path);
    if (found == Scripts::all().end())
        return notFound();
    const Script& script = found->second;

    QString answer;
    try {
        answer = run(script, body);
    } catch (const Refusal& refusal) {
        answer = refusal.message.isEmpty() ? script.refusal : refusal.message;
    } catch (const std::exception& error) {
        return failed(path, error);
    }
    return {200, {"application/x-www-form-urlencoded", Form{{script.replyVariable, answer}}.encode()}};
}

Response Service::get(const QString& path, const QByteArray& query)
{
    const auto found = Pages::all().find(path);
    if (found == Pages::all().end())
        return notFound();

    try {
        return {200, run(found->second, query)};
    } catch (const Refusal&) {
        return {403, messagePage("This page is not available", "Please close it, sign in again and try once more.")};
    } catch (const std::exception& error) {
        return failed(path, error);
    }
}

} // namespace mp::server
