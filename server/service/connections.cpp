#include "service/connections.h"

#include <QRegularExpression>
#include <QSslSocket>
#include <QTimer>
#include <memory>

namespace mp::server {
namespace {

// Far more than the head of any request that a client sends.
constexpr qsizetype largestHead = 64 * 1024;

bool declaresMoreThan(const QByteArray& head, qsizetype largestBody)
{
    static const QRegularExpression field(R"(\r\ncontent-length[ \t]*:[ \t]*(\d+)[ \t]*\r\n)",
                                          QRegularExpression::CaseInsensitiveOption);
    const QString length = field.match(QString::fromLatin1(head)).captured(1);
    return length.size() > 18 || length.toLongLong() > largestBody;
}

void refuseAsTooLarge(QTcpSocket* socket)
{
    socket->write("HTTP/1.1 413 Payload Too Large\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
    // The listener still reads from the socket within this same signal, so it is closed only once that is over. Once
    // closed, it reads nothing more.
    QMetaObject::invokeMethod(
        socket, [socket] { socket->disconnectFromHost(); }, Qt::QueuedConnection);
}

// Watches each request as it arrives, before the listener reads it: one that declares a body over the limit is
// refused at its head, and one that runs past the limit without declaring it is cut off.
void guardSize(QTcpSocket* socket, qsizetype largestBody)
{
    struct Arrival {
        QByteArray head;
        qsizetype headLength = -1; // until it is whole
        qint64 received = 0;
        bool isRefused = false;
    };
    const auto arrival = std::make_shared<Arrival>();
    // The listener reads each request inside a transaction, which keeps the whole request in the socket's buffer.
    // The buffer holds a little more than the largest request, so that one that runs past it is seen and cut off.
    socket->setReadBufferSize(largestBody + 2 * largestHead);
    QObject::connect(socket, &QTcpSocket::readyRead, socket, [=] {
        if (arrival->isRefused)
            return;
        // Between two requests the listener has committed what it read.
        if (!socket->isTransactionStarted())
            *arrival = {};
        const QByteArray fresh = socket->peek(socket->bytesAvailable());
        arrival->received += fresh.size();
        bool isTooLarge = arrival->received > largestBody + largestHead;
        if (arrival->headLength < 0) {
            arrival->head += fresh.left(largestHead - arrival->head.size());
            arrival->headLength = arrival->head.indexOf("\r\n\r\n");
            isTooLarge |=
                arrival->headLength >= 0 && declaresMoreThan(arrival->head.left(arrival->headLength + 2), largestBody);
        }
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
