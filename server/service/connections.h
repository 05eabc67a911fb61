#pragma once

#include <QSslConfiguration>
#include <QTcpServer>
#include <optional>

namespace mp::server {

// Takes the connections of a listener on the loopback address. With a configuration, each must finish its TLS
// handshake within a few seconds, and one that closes or fails before that is let go at once, so that no number of
// stray connections holds the port. A request whose body would pass `largestBody` is refused before it is read.
class Connections : public QTcpServer
{
public:
    static constexpr int handshakeSeconds = 5;

    Connections(std::optional<QSslConfiguration> security, qsizetype largestBody, QObject* parent);

private:
    void incomingConnection(qintptr descriptor) override;
    // Hands a connection that is ready for requests to the listener.
    void admit(QTcpSocket* socket);

    const std::optional<QSslConfiguration> security;
    const qsizetype largestBody;
};

} // namespace mp::server
