#include "net/server.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPointer>
#include <QTimer>

namespace mp {
namespace {

QNetworkRequest requestFor(const QUrl& url, const QByteArray& certificate)
{
    QNetworkRequest request(url);
    request.setHeader(QNetworkRequest::ContentTypeHeader, "application/x-www-form-urlencoded");
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::SameOriginRedirectPolicy);
    if (!certificate.isEmpty()) {
        QSslConfiguration tls = request.sslConfiguration();
        tls.addCaCertificate(QSslCertificate(certificate));
        request.setSslConfiguration(tls);
    }
    return request;
}

int statusOf(const QNetworkReply& reply)
{
    return reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
}

bool hasSucceeded(const QNetworkReply& reply)
{
    return reply.error() == QNetworkReply::NoError && statusOf(reply) / 100 == 2;
}

// The status with which the server refuses what its disk has no room for.
constexpr int insufficientStorage = 507;

std::optional<QString> variableOf(QNetworkReply& reply, const QString& name)
{
    return hasSucceeded(reply) ? Form::decode(reply.readAll()).find(name) : std::nullopt;
}

} // namespace

void Server::connectTo(ServerAddress address)
{
    target = std::move(address);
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
        if (!hasExpired() && !(value && call.onReply(*value)) && call.onFailure)
            call.onFailure();
    };
    ++pendingCount;
    connect(deadline, &QTimer::timeout, this, [finish] { finish(std::nullopt, false); });
    deadline->start(timeout);

    whenConnected([=, this] {
        if (!deadline || !deadline->isActive())
            return;
        Form body = call.variables;
        for (auto& [name, value] : body.variables)
            if (name == call.password)
                value = scrambler().scramble(value);
        QNetworkReply* reply = client().post(requestFor(scriptUrl(call.script), target.certificate), body.encode());
        reply->setParent(deadline);
        connect(reply, &QNetworkReply::finished, deadline,
                [=] { finish(variableOf(*reply, call.reads), statusOf(*reply) == insufficientStorage); });
    });
}

void Server::fetchText(const QUrl& url, const QObject* owner, std::function<void(std::optional<QString>)> handler)
{
    QNetworkRequest request = requestFor(url, target.certificate);
    request.setTransferTimeout(timeout);
    QNetworkReply* reply = client().get(request);
    connect(reply, &QNetworkReply::finished, reply, &QObject::deleteLater);
    connect(reply, &QNetworkReply::finished, owner,
            [=] { handler(hasSucceeded(*reply) ? std::optional(QString::fromUtf8(reply->readAll())) : std::nullopt); });
}

QNetworkAccessManager& Server::client()
{
    if (!network)
        network = new QNetworkAccessManager(this);
    return *network;
}

} // namespace mp
