#include "service/connections.h"

#include <QRegularExpression>
#include <QSslSocket>
#include <QTimer>
#include <memory>

namespace mp::server {
namespace {

// Far more than the head of any request that a client sends.
constexpr qsizetype largestHead = 64 * 1024;

// The declared length of a request's body, or 0 when its head declares none.
qint64 declaredLength(const QByteArray& head)
{
    static const QRegularExpression field(R"(\r\ncontent-length[ \t]*:[ \t]*(\d{1,18})[ \t]*\r\n)",
                                          QRegularExpression::CaseInsensitiveOption);
    return field.match(QString::fromLatin1(head)).captured(1).toLongLong();
}

void refuseAsTooLarge(QTcpSocket* socket)
{
    socket->write("HTTP/1.1 413 Payload Too Large\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
    // The listener reads from the socket after this, within the same signal, so it is closed only afterwards. Closing
    // reads nothing more.
    QMetaObject::invokeMethod(
        socket, [socket] { socket->disconnectFromHost(); }, Qt::QueuedConnection);
}

// Watches each request as it arrives, before the listener reads it: one that declares a body over the limit is
// refused at its head, and one that runs past the limit without declaring it is cut off.
void guardSize(QTcpSocket* socket, qsizetype largestBody)
{
    struct Arrival {
        QByteArray head;
        qint64 received = 0;
        bool isRefused = false;
    };
    const auto arrival = std::make_shared<Arrival>();
    // The listener reads each request inside a transaction, which keeps the whole request in the socket's buffer,
    // so no more than the largest request is ever held.
    socket->setReadBufferSize(largestBody + largestHead);
    QObject::connect(socket, &QTcpSocket::readyRead, socket, [=] {
        if (arrival->isRefused)
            return;
        // Between two requests the listener has committed what it read.
        if (!socket->isTransactionStarted())
            *arrival = {};
        const QByteArray fresh = socket->peek(socket->bytesAvailable());
        arrival->received += fresh.size();
        const bool wasHeadWhole = arrival->head.contains("\r\n\r\n");
        if (!wasHeadWhole)
            arrival->head += fresh.left(largestHead - arrival->head.size());
        const bool isTooLarge =
            arrival->received > largestBody + largestHead ||
            (!wasHeadWhole && arrival->head.contains("\r\n\r\n") && declaredLength(arrival->head) > largestBody);
        if (isTooLarge) {
            arrival->isRefused = true;
            refuseAsTooLarge(socket);
        }
    });
}

} // namespace

Connections::Connections(std::optional<QSslConfiguration> security, qsizetype largestBody, QObject* parent)
    : QTcpServer(parent), security(std::move(security)), largestBody(largestBody)
{
}

void Connections::incomingConnection(qintptr descriptor)
{
    auto* socket = security ? new QSslSocket(this) : new QTcpSocket(this);
    if (!socket->setSocketDescriptor(descriptor)) {
        delete socket;
        return;
    }
    if (!security)
        return admit(socket);

    auto* secure = static_cast<QSslSocket*>(socket);
    secure->setSslConfiguration(*security);
    // Everything that waits for the handshake goes with this, once the handshake is over.
    auto* handshake = new QTimer(secure);
    handshake->setSingleShot(true);
    const auto drop = [secure] {
        secure->abort();
        secure->deleteLater();
    };
    connect(handshake, &QTimer::timeout, secure, drop);
    connect(secure, &QSslSocket::disconnected, handshake, drop);
    connect(secure, &QSslSocket::errorOccurred, handshake, drop);
    connect(secure, &QSslSocket::encrypted, handshake, [=, this] {
        admit(secure);
        delete handshake;
    });
    handshake->start(handshakeSeconds * 1000);
    secure->startServerEncryption();
}

void Connections::admit(QTcpSocket* socket)
{
    socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
    guardSize(socket, largestBody);
    addPendingConnection(socket);
}

} // namespace mp::server
