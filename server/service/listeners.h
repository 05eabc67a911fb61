#pragma once

#include "service/connections.h"
#include "service/service.h"

#include <QAbstractHttpServer>
#include <QHttpServerRequest>
#include <QHttpServerResponder>
#include <QSslConfiguration>
#include <deque>
#include <map>

namespace mp::server {

// An HTTP server on the loopback address that takes every request itself. The requests of one connection are
// answered one after another, in the order in which they came, though an answer may be made later.
class Listener : public QAbstractHttpServer
{
public:
    // Gives the port; 0 asks for any free one. Throws std::runtime_error when it is taken.
    quint16 start(quint16 port, Patience patience = {});

protected:
    // What is needed of a request to answer it.
    struct Call {
        QHttpServerRequest::Method method;
        QUrl url;
        QByteArray body;
        QByteArray range;
        QHttpServerResponder responder;
        bool closes; // after the reply, as the client asked
    };

    // Without one, plain HTTP.
    std::optional<QSslConfiguration> security;
    // Whether each connection sends a file of its own.
    bool sendsFiles = false;

    // Answers now or later, then calls `answered`, which may close the connection; nothing else may write to it until
    // then.
    virtual void answer(Call& call) = 0;
    void answered(QTcpSocket* socket);
    // The call that is being answered.
    Call& current(QTcpSocket* socket) { return waiting.at(socket).calls.front(); }
    using Headers = QList<std::pair<QByteArray, QByteArray>>;
    // The status line and headers, with `Connection: close` when the client asked for it, and the end of the head.
    static void writeHead(Call& call, QHttpServerResponder::StatusCode status, const Headers& headers);
    // A whole reply, and then `answered`.
    void reply(Call& call, QHttpServerResponder::StatusCode status, const Headers& headers = {},
               const QByteArray& body = {});

private:
    bool handleRequest(const QHttpServerRequest& request, QTcpSocket* socket) override;
    void missingHandler(const QHttpServerRequest&, QTcpSocket*) override {}
    void answerNext(QTcpSocket* socket);

    // Of a connection: the calls, the front being answered, and whether one of them closes it.
    struct Queue {
        std::deque<Call> calls;
        bool isClosing = false;
    };
    std::map<QTcpSocket*, Queue> waiting;
};

// Scripts and pages, over HTTPS.
class ScriptListener : public Listener
{
public:
    explicit ScriptListener(Store& store);

private:
    void answer(Call& call) override;

    Service service;
};

// The teaching videos and nothing else, over plain HTTP.
class VideoListener : public Listener
{
public:
    explicit VideoListener(const Store& store) : store(store) { sendsFiles = true; }

private:
    void answer(Call& call) override;

    const Store& store;
};

} // namespace mp::server
