#pragma once

#include "service/connections.h"
#include "service/service.h"

#include <QAbstractHttpServer>
#include <QSslConfiguration>

namespace mp::server {

// An HTTP server on the loopback address that takes every request itself.
class Listener : public QAbstractHttpServer
{
public:
    // Gives the port; 0 asks for any free one. Throws std::runtime_error when it is taken.
    quint16 start(quint16 port, Patience patience = {});

protected:
    // Without one, plain HTTP.
    std::optional<QSslConfiguration> security;

    virtual void answer(const QHttpServerRequest& request, QHttpServerResponder responder) = 0;

private:
    bool handleRequest(const QHttpServerRequest& request, QTcpSocket* socket) override;
    void missingHandler(const QHttpServerRequest&, QTcpSocket*) override {}
};

// Scripts and pages, over HTTPS.
class ScriptListener : public Listener
{
public:
    explicit ScriptListener(Store& store);

private:
    void answer(const QHttpServerRequest& request, QHttpServerResponder responder) override;

    Service service;
};

// The teaching videos and nothing else, over plain HTTP.
class VideoListener : public Listener
{
public:
    explicit VideoListener(const Store& store) : store(store) {}

private:
    void answer(const QHttpServerRequest& request, QHttpServerResponder responder) override;

    const Store& store;
};

} // namespace mp::server
