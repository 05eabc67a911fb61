#include "service/service.h"

#include <QDebug>
#include <variant>

namespace mp::server {
namespace {

// What a route's answer came to: its value, a refusal, or a failure that is logged.
template <class Value>
using Outcome = std::variant<Value, Refusal, std::string>;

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

Response responseOf(const Script& script, const QString& path, const Outcome<QString>& outcome)
{
    if (const auto* failure = std::get_if<std::string>(&outcome))
        return failed(path, *failure);
    const auto* refusal = std::get_if<Refusal>(&outcome);
    const QString answer = !refusal                     ? std::get<QString>(outcome)
                           : refusal->message.isEmpty() ? script.refusal
                                                        : refusal->message;
    return {200, {"application/x-www-form-urlencoded", Form{{script.replyVariable, answer}}.encode()}};
}

Response responseOf(const Page&, const QString& path, const Outcome<Document>& outcome)
{
    if (const auto* failure = std::get_if<std::string>(&outcome))
        return failed(path, *failure);
    if (std::holds_alternative<Refusal>(outcome))
        return {403, messagePage("This page is not available", "Please close it, sign in again and try once more.")};
    return {200, std::get<Document>(outcome)};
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
void Service::answer(const QString& path, const Route& route, const QByteArray& variables, QObject* receiver,
                     const Reply& reply)
{
    using Value = std::invoke_result_t<decltype(route.answer), Request&>;
    // The e-mail bar sends the page on show, which is this one even when it is refused.
    const bool isExport = std::is_same_v<Route, Page> && route.access != Access::Anyone;
    const auto deliver = [this, &route, path, isExport, reply](const QString& session, const Outcome<Value>& outcome) {
        if constexpr (std::is_same_v<Value, Document>)
            if (isExport && std::holds_alternative<Document>(outcome))
                lastExports.insert(session, new Document(std::get<Document>(outcome)),
                                   std::max<qsizetype>(std::get<Document>(outcome).content.size() / 1024, 1));
        reply(responseOf(route, path, outcome));
    };

    std::optional<Request> request;
    try {
        require(variables.size() <= largestBody);
        Transaction transaction(store.db);
        request.emplace(store, Form::decode(variables), clock());
        checkCaller(*request, route.access, route.identity);
        if (isExport)
            lastExports.remove(request->session.id);
        if (!route.apart || !receiver) {
            Value value = route.answer(*request);
            transaction.commit();
            return deliver(request->session.id, value);
        }
    } catch (const Refusal& refusal) {
        return deliver(request ? request->session.id : QString(), refusal);
    } catch (const std::exception& error) {
        return deliver({}, std::string(error.what()));
    }

    reports.run(
        [this, &route, checked = *request]() -> Outcome<Value> {
            try {
                Database reader(store.path("school.db"), Database::Use::Reading);
                const Transaction snapshot(reader, Database::Use::Reading);
                Request apart(store, reader, checked.variables, checked.now);
                apart.session = checked.session;
                apart.user = checked.user;
                apart.school = checked.school;
                return route.answer(apart);
            } catch (const Refusal& refusal) {
                return refusal;
            } catch (const std::exception& error) {
                return std::string(error.what());
            }
        },
        receiver,
        [deliver, session = request->session.id](const Outcome<Value>& outcome) { deliver(session, outcome); });
}

void Service::post(const QString& path, const QByteArray& body, QObject* receiver, const Reply& reply)
{
    const auto found = Scripts::all().find(path);
    if (found == Scripts::all().end())
        return reply(notFound());
    answer(path, found->second, body, receiver, reply);
}

void Service::get(const QString& path, const QByteArray& query, QObject* receiver, const Reply& reply)
{
    const auto found = Pages::all().find(path);
    if (found == Pages::all().end())
        return reply(notFound());
    answer(path, found->second, query, receiver, reply);
}

Response Service::post(const QString& path, const QByteArray& body)
{
    Response response;
    post(path, body, nullptr, [&](Response answered) { response = std::move(answered); });
    return response;
}

Response Service::get(const QString& path, const QByteArray& query)
{
    Response response;
    get(path, query, nullptr, [&](Response answered) { response = std::move(answered); });
    return response;
}

} // namespace mp::server
