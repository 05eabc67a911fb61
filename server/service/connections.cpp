#include "service/connections.h"

#include "service/framing.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSslSocket>
#include <QTimer>
#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <malloc.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

namespace mp::server {
namespace {

using Verdict = RequestFraming::Verdict;

qint64 now()
{
    static const QElapsedTimer clock = [] {
        QElapsedTimer started;
        started.start();
        return started;
    }();
    return clock.elapsed();
}

// One connection, from its opening to its closing: what it is doing, and when it must have done it.
class Held : public QObject
{
public:
    Held(QTcpSocket* socket, qsizetype largestBody, Patience patience, int files);
    ~Held() override;

    // Once the handshake is over, if there is one: watches each request as it arrives, before the listener reads it.
    void admit();
    // Once the listener reads from the socket: notes what it leaves there after each read.
    void followListener();
    // Closes at once, with no reply.
    void drop();
    // Whether the client asked for the connection to close after the reply to the oldest request not yet answered.
    bool closesAfterNextReply() { return !framing.closing.isEmpty() && framing.closing.takeFirst(); }
    // Once a reply has been made: the time for the next request starts again.
    void idleAgain()
    {
        lastActive = now();
        if (step == Step::Requests)
            arm();
    }
    // Once the reply to a request has all been written: a refusal that waits for it may follow.
    void answeredOne()
    {
        ++answered;
        if (step == Step::Closing && !refusal.isEmpty())
            sendRefusal();
    }

    qint64 lastActivity() const { return lastActive; }
    // Its socket, and the file that it sends if it is a video's.
    const int files;
    static Held* of(QTcpSocket* socket)
    {
        const auto found = std::ranges::find(all, socket, &Held::socket);
        return found == all.end() ? nullptr : *found;
    }

    bool owesReply = false;

    // Every connection that is open, of every listener.
    static inline QList<Held*> all;

private:
    enum class Step { Handshake, Requests, Closing };

    void arrived();
    void timedOut();
    void refuse(QByteArrayView status);
    void stopReading();
    void sendRefusal();
    void drainOnceSent();
    void passOver();
    void closeOnceQuiet();
    void close();
    void arm();
    void release();

    QTcpSocket* const socket;
    const Patience patience;
    RequestFraming framing;
    QTimer deadline;
    QTimer quiet; // after a refusal, until the client has sent nothing for a while
    // A refusal waits for the replies to the requests that came before the refused one, and is then the last reply.
    QByteArray refusal;
    qint64 refusedFrom = 0; // the refused request's first byte, counted from the connection's first
    qint64 refusedEnd = 0;  // and the end of the body that it declared, if it did
    qint64 arrivedBytes = 0;
    qint64 bufferedAtStop = 0;
    int answered = 0; // of the requests that the framing has taken
    // Once the refusal has gone, what the client still sends is read here, past Qt's buffers, and dropped.
    int drained = -1;
    QSocketNotifier* drainNotice = nullptr;
    qsizetype passedOver = 0;
    static constexpr qsizetype passedOverAtMost = 8 << 20;
    Step step = Step::Handshake;
    qint64 lastActive = now();
    qint64 requestStart = 0;
    qsizetype counted = 0; // of `bodies`
    qsizetype unread = 0;  // of what the framing has taken: what the listener has left in the socket's buffer

    // The bytes of the requests under way on every connection.
    static inline qsizetype bodies = 0;
};

Held::Held(QTcpSocket* socket, qsizetype largestBody, Patience patience, int files)
    : QObject(socket), files(files), socket(socket), patience(patience), framing(largestBody)
{
    all.append(this);
    deadline.setSingleShot(true);
    connect(&deadline, &QTimer::timeout, this, &Held::timedOut);
    quiet.setSingleShot(true);
    connect(&quiet, &QTimer::timeout, this, &Held::closeOnceQuiet);
    connect(socket, &QTcpSocket::disconnected, this, &Held::drop);
    deadline.start(patience.handshake);
}

// The allocator keeps what is freed for what is allocated next, and gives back only the free end of its heap. A flood
// of connections leaves its buffers freed in pieces among what stays, so without this the server would keep the memory
// of its busiest moment for as long as it runs. It is given back a second after the last connection of a while has
// closed, or every ten seconds while they go on closing.
void giveBackMemorySoon()
{
    static qint64 firstClosed = 0; // of those since memory was last given back
    static QTimer* const soon = [] {
        auto* timer = new QTimer(QCoreApplication::instance());
        timer->setSingleShot(true);
        timer->setInterval(1'000);
        QObject::connect(timer, &QTimer::timeout, [] {
            if (mallinfo2().fordblks > (8 << 20))
                malloc_trim(0);
        });
        return timer;
    }();
    if (!soon->isActive())
        firstClosed = now();
    if (now() - firstClosed < 10'000)
        soon->start();
}

Held::~Held()
{
    if (drained >= 0)
        ::close(drained);
    release();
    all.removeOne(this);
    giveBackMemorySoon();
}

void Held::admit()
{
    step = Step::Requests;
    lastActive = now();
    // The listener reads each request inside a transaction, which keeps the whole request in the socket's buffer.
    // The buffer holds a little more than the largest request, so that one that runs past it is seen and refused.
    socket->setReadBufferSize(framing.largestBody + 2 * RequestFraming::largestHead);
    socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
    connect(socket, &QTcpSocket::readyRead, this, &Held::arrived);
    connect(socket, &QTcpSocket::bytesWritten, this, [this] {
        lastActive = now();
        if (step == Step::Requests && framing.isBetweenRequests())
            arm();
    });
    // A client that ends its TLS session may wait for the connection to close before it closes its own end.
    connect(socket, &QAbstractSocket::errorOccurred, this,
            [this] { QMetaObject::invokeMethod(this, &Held::close, Qt::QueuedConnection); });
    arm();
}

void Held::followListener()
{
    // The listener's own handler comes after `arrived`, and this one after that. The listener takes one request at
    // each signal, and signals again for the rest.
    connect(socket, &QTcpSocket::readyRead, this, [this] {
        unread = socket->bytesAvailable();
        if (!refusal.isEmpty() && step == Step::Requests && arrivedBytes - unread >= refusedFrom)
            stopReading();
    });
}

void Held::arrived()
{
    if (step != Step::Requests)
        return;
    lastActive = now();
    // The listener leaves the start of a request that has not all come, so only what follows that is new.
    arrivedBytes += std::max<qint64>(socket->bytesAvailable() - unread, 0);
    // A refused request waits for the listener to take those before it.
    if (!refusal.isEmpty())
        return;
    const bool wasBetween = framing.isBetweenRequests();
    const int before = framing.requestsTaken();
    const QByteArray available = socket->peek(socket->bytesAvailable());
    const Verdict verdict = framing.take(QByteArrayView(available).sliced(std::min(unread, available.size())));
    if (verdict == Verdict::Malformed)
        return refuse("400 Bad Request");
    if (verdict == Verdict::TooLarge)
        return refuse("413 Payload Too Large");
    if (verdict == Verdict::HeadTooLarge)
        return refuse("431 Request Header Fields Too Large");

    const qsizetype share = framing.received();
    if (share > counted && bodies - counted + share > Connections::bodiesInProgress)
        return refuse("503 Service Unavailable");
    bodies += share - counted;
    counted = share;
    if (!framing.isBetweenRequests() && (wasBetween || framing.requestsTaken() != before))
        requestStart = lastActive;
    // A client that leaves small writes waiting until what it sent before is acknowledged, as Qt's network does, would
    // wait for the kernel's delayed acknowledgement, some 40 ms, before the last piece of a request of more than a few
    // kilobytes: a student's save carries all their results. The kernel forgets the setting after a while, so it is
    // given again whenever more of a request is awaited.
    if (const int one = 1; !framing.isBetweenRequests())
        setsockopt(int(socket->socketDescriptor()), IPPROTO_TCP, TCP_QUICKACK, &one, sizeof one);
    arm();
}

void Held::arm()
{
    qint64 end = lastActive + patience.idle;
    if (framing.isInHead())
        end = requestStart + patience.head;
    else if (!framing.isBetweenRequests())
        end = std::min(lastActive + patience.pause, requestStart + patience.request);
    deadline.start(int(std::max<qint64>(end - now(), 0)));
}

void Held::timedOut()
{
    switch (step) {
    case Step::Handshake: return drop();
    case Step::Closing:
        // The replies before a refusal are still being made, as while a password is checked.
        if (!refusal.isEmpty() && owesReply)
            return deadline.start(patience.idle);
        return drop();
    case Step::Requests: break;
    }
    // The listener never took the requests before a refused one.
    if (!refusal.isEmpty())
        return stopReading();
    if (!framing.isBetweenRequests())
        return refuse("408 Request Timeout");
    // A reply is being made. One that is on its way is given up when the client has taken nothing of it for so long,
    // as a paused video that would hold its file for ever.
    if (owesReply) {
        lastActive = now();
        return arm();
    }
    if (socket->bytesToWrite() > 0)
        return drop();
    close();
}

void Held::refuse(QByteArrayView status)
{
    refusal = "HTTP/1.1 " + status.toByteArray() + "\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
    refusedFrom = framing.bytesTaken() - framing.received();
    refusedEnd = framing.bytesTaken() + framing.refusedBodySize();
    // HTTP/1.1 answers in order: requests that came before the refused one in the same write are still in the
    // socket's buffer, and the listener takes them one at a time after this, each at a signal of its own.
    if (arrivedBytes - socket->bytesAvailable() >= refusedFrom)
        stopReading();
}

void Held::stopReading()
{
    // The listener reads no more. What the socket buffers meanwhile is dropped with it once the refusal has gone.
    disconnect(socket, &QTcpSocket::readyRead, nullptr, nullptr);
    socket->setReadBufferSize(16 << 10);
    bufferedAtStop = socket->bytesAvailable();
    step = Step::Closing;
    release();
    deadline.start(patience.idle);
    sendRefusal();
}

void Held::sendRefusal()
{
    if (answered < framing.requestsTaken() || !socket->isOpen())
        return;
    socket->write(std::exchange(refusal, {}));
    deadline.start(patience.handshake);
    const auto sent = [this] { QMetaObject::invokeMethod(this, &Held::drainOnceSent, Qt::QueuedConnection); };
    connect(socket, &QTcpSocket::bytesWritten, this, sent);
    if (auto* secure = qobject_cast<QSslSocket*>(socket))
        connect(secure, &QSslSocket::encryptedBytesWritten, this, sent);
    socket->flush();
    drainOnceSent();
}

// A connection closed with bytes of the client's still unread is reset, and a client that was still sending, as one
// that sends a whole body past the limit at once, would lose the reply under the reset. So once every byte of the
// reply is with the system, the connection is taken from the socket, what the client sends is read into one small
// buffer and dropped, and the connection closed once it stops. Read through the socket, a body would first be held
// whole, decrypted too, in buffers that grow to take it; and a secure socket whose buffer is held small can stop
// reading what arrives for good.
void Held::drainOnceSent()
{
    const auto* secure = qobject_cast<QSslSocket*>(socket);
    if (drained >= 0 || !socket->isOpen() || socket->bytesToWrite() > 0 ||
        (secure && secure->encryptedBytesToWrite() > 0))
        return;
    drained = fcntl(int(socket->socketDescriptor()), F_DUPFD_CLOEXEC, 0);
    if (drained < 0)
        return drop();
    // What the socket has taken of the client meanwhile is dropped with it.
    arrivedBytes += std::max<qint64>(socket->bytesAvailable() - bufferedAtStop, 0);
    if (secure)
        arrivedBytes += secure->encryptedBytesAvailable();
    disconnect(socket, nullptr, this, nullptr);
    {
        // Its own descriptor closes, but the connection stays open on this one; nobody is told of an end.
        const QSignalBlocker silent(socket);
        socket->abort();
    }
    drainNotice = new QSocketNotifier(drained, QSocketNotifier::Read, this);
    connect(drainNotice, &QSocketNotifier::activated, this, &Held::passOver);
    passOver();
}

void Held::passOver()
{
    // What is read is dropped, so one buffer serves every connection. A client that sends more than a few bodies past
    // the limit is read no more: the end of the reply is told, and the connection closed when its time is up, so that
    // a client that reads as it sends still finds the reply before the reset.
    static char dropped[16 << 10];
    for (;;) {
        const ssize_t got = recv(drained, dropped, sizeof dropped, 0);
        if (got > 0) {
            passedOver += got;
            if (passedOver > passedOverAtMost) {
                delete std::exchange(drainNotice, nullptr);
                quiet.stop();
                ::shutdown(drained, SHUT_WR);
                return;
            }
            continue;
        }
        if (got < 0 && errno == EINTR)
            continue;
        // The client has closed its end, or the connection has failed.
        if (got == 0 || (errno != EAGAIN && errno != EWOULDBLOCK))
            return drop();
        break;
    }
    // A client that has not yet sent all of the body that it declared has not stopped, though it may pause, as when
    // its machine is busy. What is read here is still encrypted, and so a little more than what it stands for; but
    // what the socket had taken and not yet decrypted, up to a record of 16 KiB, cannot be counted.
    quiet.start(arrivedBytes + passedOver + (16 << 10) < refusedEnd ? 1'000 : 50);
}

void Held::closeOnceQuiet()
{
    // The event thread may have been busy meanwhile, and the bytes still be waiting in the system's buffer.
    if (int waiting = 0; ioctl(drained, FIONREAD, &waiting) == 0 && waiting > 0)
        return quiet.start(50);
    // Nothing is left unread, so the close is an orderly one.
    drop();
}

void Held::close()
{
    if (step == Step::Closing)
        return;
    step = Step::Closing;
    release();
    // The reply goes first, unless the client will not take it.
    deadline.start(patience.handshake);
    socket->disconnectFromHost();
}

void Held::drop()
{
    all.removeOne(this);
    release();
    deadline.stop();
    quiet.stop();
    step = Step::Closing;
    delete std::exchange(drainNotice, nullptr);
    if (drained >= 0)
        ::close(std::exchange(drained, -1));
    socket->abort();
    socket->deleteLater();
}

void Held::release()
{
    bodies -= counted;
    counted = 0;
}

Held* longestWaiting()
{
    return Held::all.isEmpty() ? nullptr : *std::ranges::min_element(Held::all, {}, &Held::lastActivity);
}

// Of every connection, or of those that send files.
int openFiles(bool sendingOnly = false)
{
    int files = 0;
    for (const Held* held : std::as_const(Held::all))
        if (!sendingOnly || held->files > 1)
            files += held->files;
    return files;
}

bool isReadable(int descriptor)
{
    pollfd waiting{descriptor, POLLIN, 0};
    return poll(&waiting, 1, 0) > 0 && (waiting.revents & POLLIN);
}

} // namespace

Connections::Connections(std::optional<QSslConfiguration> security, qsizetype largestBody, Patience patience,
                         bool sendsFiles, QObject* parent)
    : QTcpServer(parent), security(std::move(security)), largestBody(largestBody), patience(patience),
      sendsFiles(sendsFiles)
{
    // Reckoned while the files are there to count.
    mostConnections();
}

Connections::~Connections()
{
    // The notice goes before the descriptor that it watches.
    delete arrivals;
    if (listening >= 0)
        ::close(listening);
}

bool Connections::open(quint16 port)
{
    if (!listen(QHostAddress::LocalHost, port))
        return false;
    // Qt's own accepting keeps the first error that it meets for as long as the port is open. Had the files run out
    // at the first connection, each later one was taken to have run out too once the connections waiting were taken,
    // and closed at once; had they first run out later, no error was told at all, and the port was polled without
    // pause while they stayed out. So Qt takes none, and the connections are taken here with the error of each call.
    setMaxPendingConnections(0);
    pauseAccepting();
    listening = fcntl(int(socketDescriptor()), F_DUPFD_CLOEXEC, 0);
    if (listening < 0)
        return false;
    arrivals = new QSocketNotifier(listening, QSocketNotifier::Read, this);
    connect(arrivals, &QSocketNotifier::activated, this, &Connections::acceptWaiting);
    return true;
}

void Connections::acceptWaiting()
{
    while (isReadable(listening)) {
        const int descriptor = accept4(listening, nullptr, nullptr, SOCK_CLOEXEC);
        const int error = errno;
        if (descriptor >= 0) {
            incomingConnection(descriptor);
            continue;
        }
        if (error == EINTR || error == ECONNABORTED)
            continue;
        // Out of files after all: the longest waiting gives up its own.
        const bool isOutOfFiles = error == EMFILE || error == ENFILE || error == ENOBUFS || error == ENOMEM;
        if (Held* held = longestWaiting(); isOutOfFiles && held) {
            held->drop();
            continue;
        }
        if (error == EAGAIN || error == EWOULDBLOCK)
            return;
        // Nothing to give up, or an error that may last: the connection waits a little rather than the port being
        // polled without pause.
        arrivals->setEnabled(false);
        QTimer::singleShot(100, arrivals, [this] { arrivals->setEnabled(true); });
        return;
    }
}

bool Connections::closesAfterReply(QTcpSocket* socket)
{
    Held* held = Held::of(socket);
    return held && held->closesAfterNextReply();
}

void Connections::answered(QTcpSocket* socket)
{
    if (Held* held = Held::of(socket))
        held->answeredOne();
}

void Connections::setOwesReply(QTcpSocket* socket, bool owesReply)
{
    if (Held* held = Held::of(socket)) {
        held->owesReply = owesReply;
        if (!owesReply)
            held->idleAgain();
    }
}

int Connections::mostConnections()
{
    static const int most = [] {
        rlimit files{};
        getrlimit(RLIMIT_NOFILE, &files);
        const auto allowed = static_cast<qint64>(std::min<rlim_t>(files.rlim_cur, 1 << 20));
        return int(std::clamp<qint64>(allowed - std::max<qint64>(allowed / 4, 32), 1, 1000));
    }();
    return most;
}

void Connections::incomingConnection(qintptr descriptor)
{
    const int files = sendsFiles ? 2 : 1;
    // A burst of downloads, each holding its file for as long as its client takes, would otherwise take every file,
    // and with them the scripts' port.
    if (sendsFiles && (openFiles(true) + files > mostConnections() - mostConnections() / 4 ||
                       openFiles() + files > mostConnections())) {
        ::close(int(descriptor));
        return;
    }
    auto* socket = security ? new QSslSocket(this) : new QTcpSocket(this);
    if (!socket->setSocketDescriptor(descriptor)) {
        delete socket;
        return;
    }
    while (!Held::all.isEmpty() && openFiles() + files > mostConnections())
        longestWaiting()->drop();
    auto* held = new Held(socket, largestBody, patience, files);
    const auto admit = [this, socket, held] {
        held->admit();
        addPendingConnection(socket);
        held->followListener();
    };
    if (!security)
        return admit();

    auto* secure = static_cast<QSslSocket*>(socket);
    secure->setSslConfiguration(*security);
    // Everything that waits for the handshake goes with this, once the handshake is over.
    auto* handshake = new QObject(secure);
    connect(secure, &QSslSocket::errorOccurred, handshake, [held] { held->drop(); });
    connect(secure, &QSslSocket::encrypted, handshake, [=] {
        delete handshake;
        admit();
    });
    secure->startServerEncryption();
}

} // namespace mp::server
