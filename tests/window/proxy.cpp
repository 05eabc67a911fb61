/*
 * Relays HTTP requests from a loopback port to the real server, and records and spoils them on the
 * way. `standBefore` must run first, because `receive` builds its addresses from `upstream`.
 * `receive` waits for a whole request, takes at most one fault queued for its script, and either
 * answers from the fault or forwards the request. Both ways end in `answer`, which sends the
 * reply, queues it in `held` for `release`, or counts it as unanswered.
 */
#include "window/proxy.h"

#include "wire/json.h"

#include <QNetworkReply>
#include <QRegularExpression>
#include <QTcpSocket>

namespace mp::test {

Proxy::Proxy()
{
    listener.listen(QHostAddress::LocalHost);
    connect(&listener, &QTcpServer::newConnection, this, [this] {
        while (QTcpSocket* socket = listener.nextPendingConnection())
            connect(socket, &QTcpSocket::readyRead, this, [=, this] { receive(socket); });
    });
}

ServerAddress Proxy::standBefore(ServerAddress server)
{
    upstream = server;
    server.url = "http://127.0.0.1:" + QString::number(listener.serverPort());
    server.certificate.clear();
    return server;
}

void Proxy::release()
{
    // `at` throws on an empty queue, so a late reply must have arrived before the call.
    const auto send = held.at(0);
    held.pop_front();
    send();
}

void Proxy::receive(QTcpSocket* socket)
{
    static const QRegularExpression contentLength("content-length: *(\\d+)", QRegularExpression::CaseInsensitiveOption);
    const QByteArray soFar = socket->peek(socket->bytesAvailable());
    const qsizetype headLength = soFar.indexOf("\r\n\r\n") + 4;
    // A missing blank line makes `indexOf` give -1, so `headLength` is 3 and the request is
    // incomplete. Without a Content-Length the capture converts to 0, and the request ends with
    // its head.
    if (headLength < 4 || soFar.size() < headLength + contentLength.match(soFar.left(headLength)).captured(1).toInt())
        return;
    const QByteArrayList head = socket->read(headLength).split(' ');
    const QByteArray body = socket->readAll();

    QNetworkRequest request(QUrl::fromEncoded(upstream.url.toEncoded() + head[1]));
    const QString script = request.url().fileName();
    const QByteArray query = request.url().query(QUrl::FullyEncoded).toUtf8();
    requests.push_back({script, Form::decode(head[0] == "POST" ? body : query)});
    Fault fault;
    if (auto& waiting = faults[script]; !waiting.empty()) {
        fault = waiting.front();
        waiting.pop_front();
    }
    // A body that is set but empty, as in `noReply`, still keeps the request from the server.
    if (fault.body)
        return answer(socket, fault, 200, *fault.body);

    QSslConfiguration tls;
    tls.setCaCertificates({QSslCertificate(upstream.certificate)});
    request.setSslConfiguration(tls);
    request.setHeader(QNetworkRequest::ContentTypeHeader, "application/x-www-form-urlencoded");
    QNetworkReply* reply = head[0] == "POST" ? network.post(request, body) : network.get(request);
    connect(reply, &QNetworkReply::finished, this, [=, this] {
        answer(socket, fault, reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), reply->readAll(),
               reply->header(QNetworkRequest::ContentTypeHeader).toByteArray());
        reply->deleteLater();
    });
}

void Proxy::answer(QTcpSocket* socket, const Fault& fault, int status, QByteArray body, const QByteArray& type)
{
    if (fault.edit) {
        QJsonObject var1 = json::parse(Form::decode(body).find("var1").value()).value().toObject();
        fault.edit(var1);
        body = Form{{"var1", json::write(var1)}}.encode();
    }
    // Captures by value, since a late reply is sent after `fault`, `body` and `type` have gone.
    // The length is that of the edited body.
    const auto send = [=] {
        socket->write("HTTP/1.1 " + QByteArray::number(fault.status ? fault.status : status) +
                      " \r\nConnection: close\r\n" + (type.isEmpty() ? "" : "Content-Type: " + type + "\r\n") +
                      "Content-Length: " + QByteArray::number(body.size()) + "\r\n\r\n" + body);
        socket->disconnectFromHost();
    };
    switch (fault.timing) {
    case Fault::AtOnce: send(); break;
    case Fault::Late: held.push_back(send); break;
    case Fault::Never: ++unanswered; break;
    }
}

} // namespace mp::test
