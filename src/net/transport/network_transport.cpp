// The module that reaches the server. The program loads it only as the first call leaves, after the first frame, since
// the network stack and the libraries that it links are needed by nothing before.
#include "net/transport.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSslCertificate>
#include <QSslConfiguration>

namespace mp {
namespace {

QNetworkRequest requestFor(const Transport::Request& given)
{
    QNetworkRequest request(given.url);
    request.setHeader(QNetworkRequest::ContentTypeHeader, "application/x-www-form-urlencoded");
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::SameOriginRedirectPolicy);
    if (given.transferTimeout > 0)
        request.setTransferTimeout(given.transferTimeout);
    if (!given.certificate.isEmpty()) {
        QSslConfiguration tls = request.sslConfiguration();
        tls.addCaCertificate(QSslCertificate(given.certificate));
        request.setSslConfiguration(tls);
    }
    return request;
}

class NetworkTransport : public Transport
{
public:
    void send(const Request& request, QObject* owner, std::function<void(const Reply&)> done) override
    {
        QNetworkReply* reply =
            request.form ? network.post(requestFor(request), *request.form) : network.get(requestFor(request));
        // A reply deleted with its owner aborts its request and reports nothing.
        reply->setParent(owner);
        QObject::connect(reply, &QNetworkReply::finished, reply, [reply, done = std::move(done)] {
            reply->deleteLater();
            done({.failed = reply->error() != QNetworkReply::NoError,
                  .status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(),
                  .body = reply->readAll()});
        });
    }

private:
    QNetworkAccessManager network;
};

} // namespace
} // namespace mp

extern "C" Q_DECL_EXPORT mp::Transport* makeTransport()
{
    return new mp::NetworkTransport;
}
static_assert(std::is_same_v<decltype(&makeTransport), mp::MakeTransport>);

extern "C" Q_DECL_EXPORT bool isCertificate(const QByteArray& pem)
{
    return !QSslCertificate(pem).isNull();
}
static_assert(std::is_same_v<decltype(&isCertificate), mp::IsCertificate>);
