/*
 * Carries form posts and text fetches to the server over a transport that is made on first use. A
 * post takes a number for its list and starts its deadline at once, then waits until the address
 * is known. The reply or the time-out, whichever comes first, ends it through one shared closure,
 * which compares the counters with those taken at the post to decide whether a handler may still
 * run.
 */
#include "net/server.h"

#include <QDebug>
#include <QPointer>
#include <QTimer>

namespace mp {
namespace {

bool hasSucceeded(const Transport::Reply& reply)
{
    return !reply.failed && reply.status / 100 == 2;
}

// The status with which the server refuses what its disk has no room for.
constexpr int insufficientStorage = 507;

std::optional<QString> variableOf(const Transport::Reply& reply, const QString& name)
{
    return hasSucceeded(reply) ? Form::decode(reply.body).find(name) : std::nullopt;
}

} // namespace

Module& Server::installedTransport()
{
    static Module module(Module::installed(networkModuleFile), makeTransportName);
    return module;
}

Server::~Server()
{
    // The calls still out go before the transport that sent them.
    for (QObject* call : findChildren<QObject*>(Qt::FindDirectChildrenOnly))
        delete call;
}

void Server::connectTo(ServerAddress address)
{
    target = std::move(address);
    // The list is emptied before it is run, so an action may call whenConnected again without
    // changing the vector under this loop.
    for (const auto& action : std::exchange(waiting, {}))
        action();
}

void Server::whenConnected(std::function<void()> action)
{
    if (isConnected())
        action();
    else
        waiting.push_back(std::move(action));
}

QUrl Server::scriptUrl(const QString& script, const Form& query) const
{
    const QByteArray base = target.url.toEncoded(QUrl::StripTrailingSlash) + "/Torv2/" + script.toUtf8();
    return QUrl::fromEncoded(query.variables.isEmpty() ? base : base + '?' + query.encode());
}

void Server::post(ServerCall call)
{
    const QString list = call.list.isEmpty() ? call.script : call.list;
    // Two fetches for one list take, say, numbers 1 and 2; when the first is answered the newest
    // is 2, so it is dropped.
    const auto hasExpired = [this, list, expiry = call.expiry, number = ++newest[list], resets = resetCount,
                             signOuts = signOutCount] {
        return signOuts != signOutCount ||
               (expiry == Expiry::AtReset && (resets != resetCount || number != newest[list]));
    };

    // The deadline stands for the call: it owns the reply, and whichever of the two ends first disposes of both.
    const QPointer deadline = new QTimer(this);
    const auto finish = [=, this](const std::optional<QString>& value, bool saysDiskFull) {
        if (!deadline->isActive())
            return;
        deadline->stop();
        deadline->deleteLater();
        --pendingCount;
        isDiskFull = saysDiskFull;
        // The count and the disk flag are updated even for an expired call, and before the
        // handlers, so that onFailure can read saidDiskFull().
        if (!hasExpired() && !(value && call.onReply(*value)) && call.onFailure)
            call.onFailure();
    };
    ++pendingCount;
    connect(deadline, &QTimer::timeout, this, [finish] { finish(std::nullopt, false); });
    // Started before the address is known, so time spent waiting for it counts towards the
    // time-out.
    deadline->start(timeout);

    whenConnected([=, this] {
        if (!deadline || !deadline->isActive())
            return;
        Form body = call.variables;
        for (auto& [name, value] : body.variables)
            if (name == call.password)
                value = scrambler().scramble(value);
        const auto read = [=](const Transport::Reply& reply) {
            // A 507 gives no value, as 507 / 100 is 5, but it does set the disk flag.
            finish(variableOf(reply, call.reads), reply.status == insufficientStorage);
        };
        // Without a transport, a default Reply, which counts as failed, is delivered on a later
        // turn of the event loop, so no handler runs inside post.
        if (Transport* transport = client())
            transport->send({.url = scriptUrl(call.script), .certificate = target.certificate, .form = body.encode()},
                            deadline, read);
        else
            QTimer::singleShot(0, deadline, [read] { read({}); });
    });
}

void Server::fetchText(const QUrl& url, QObject* owner, std::function<void(std::optional<QString>)> handler)
{
    const auto read = [handler](const Transport::Reply& reply) {
        handler(hasSucceeded(reply) ? std::optional(QString::fromUtf8(reply.body)) : std::nullopt);
    };
    if (Transport* transport = client())
        transport->send({.url = url, .certificate = target.certificate, .transferTimeout = timeout}, owner, read);
    else
        QTimer::singleShot(0, owner, [read] { read({}); });
}

Transport* Server::client()
{
    // The module is asked for again at each call until there is a transport, but the warning is
    // logged once.
    if (!transport) {
        if (const auto make = reinterpret_cast<MakeTransport>(transportModule.load()))
            transport.reset(make());
        else if (!std::exchange(saidWhyUnreachable, true))
            qWarning().noquote() << transportModule.unloaded("No call can reach the server", "reaches it");
    }
    return transport.get();
}

} // namespace mp
