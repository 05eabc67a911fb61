#pragma once

#include <QSocketNotifier>
#include <QSslConfiguration>
#include <QTcpServer>
#include <optional>

namespace mp::server {

// How long a connection may take over each step, in milliseconds.
struct Patience {
    int handshake = 5'000; // from its opening to the end of its TLS handshake
    int head = 10'000;     // from a request's first byte to the end of its head
    int pause = 10'000;    // the longest pause within a body
    int request = 20'000;  // from a request's first byte to its last, however slowly it comes
    int idle = 30'000;     // between requests, once the last reply has gone

    // Each in the same proportion to the time for a head as by default.
    static Patience forHead(int head) { return {head / 2, head, head, 2 * head, 3 * head}; }
};

// Takes the connections of a listener on the loopback address, so that no number of stray connections holds the port:
// - With a configuration, each must finish its TLS handshake in time, and one that closes or fails before that is let
//   go at once. One that closes its TLS session is closed.
// - A request must arrive in time, and a connection that waits for the next one is closed once it has waited long.
//   A request whose framing is damaged is refused with 400, one that comes too slowly with 408, and one whose body
//   would pass `largestBody` with 413, before the listener reads it.
//   A refusal follows the replies to the requests that came before it, and what the client sends after it is passed
//   over until it stops, so that the close does not reset the connection under the reply.
// - Bodies still arriving on all connections together take at most `bodiesInProgress`; a request that would pass it is
//   refused with 503.
// - Once the connections hold `mostConnections` files, a new one takes the place of the one that has waited longest.
//   On a port where each sends a file, as the videos' does, a connection counts that file from its opening, and they
//   together take no more than three quarters of `mostConnections`, so that the rest is kept for the other port: a new
//   one past that is closed at once.
// - A reply that the client takes nothing of for as long as an idle connection is given is given up.
class Connections : public QTcpServer
{
public:
    static constexpr qsizetype bodiesInProgress = 32 << 20;

    Connections(std::optional<QSslConfiguration> security, qsizetype largestBody, Patience patience, bool sendsFiles,
                QObject* parent);
    ~Connections() override;

    // Listens on the loopback address; false when the port is taken.
    bool open(quint16 port);

    // For every listener together: three quarters of the files that the process may open, and at most 1,000.
    static int mostConnections();

    // What the listener tells of a connection that it has taken. Each does nothing once the connection has gone.
    // Whether the client asks for it to be closed after the reply to its oldest request not yet answered; each request
    // is asked about once, in order.
    static bool closesAfterReply(QTcpSocket* socket);
    // Whether a reply is being made for it, which may take a while, as when a password is checked; meanwhile it is not
    // idle.
    static void setOwesReply(QTcpSocket* socket, bool owesReply);
    // Once the reply to its oldest request not yet answered has all been written to the socket.
    static void answered(QTcpSocket* socket);

private:
    void incomingConnection(qintptr descriptor) override;
    void acceptWaiting();

    const std::optional<QSslConfiguration> security;
    const qsizetype largestBody;
    const Patience patience;
    const bool sendsFiles;
    int listening = -1; // our own descriptor of the listening socket, from which `acceptWaiting` takes connections
    QSocketNotifier* arrivals = nullptr;
};

} // namespace mp::server
