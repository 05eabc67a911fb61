#include "service/listeners.h"

#include "service/certificate.h"

#include <QBuffer>
#include <QFile>
#include <QHttpServerRequest>
#include <QHttpServerResponder>
#include <QRegularExpression>
#include <QTcpSocket>
#include <QTimer>
#include <cerrno>
#include <fcntl.h>
#include <stdexcept>
#include <unistd.h>

namespace mp::server {
namespace {

using Status = QHttpServerResponder::StatusCode;

constexpr int lastVideo = 151;

// The bytes of a file from `first` up to but not including `end`.
struct ByteRange {
    qint64 first;
    qint64 end;
};

// Nothing when the header does not ask for one well-formed range, which means the whole file.
std::optional<ByteRange> requestedRange(const QString& header, qint64 size)
{
    static const QRegularExpression form(R"(^bytes=(?!-$)(\d{0,18})-(\d{0,18})$)");
    const auto match = form.match(header);
    if (!match.hasMatch())
        return std::nullopt;
    const qint64 first = match.captured(1).toLongLong();
    const qint64 last = match.captured(2).toLongLong();
    if (match.captured(1).isEmpty())
        return ByteRange{std::max<qint64>(size - last, 0), size};
    if (match.captured(2).isEmpty())
        return ByteRange{first, size};
    if (last < first)
        return std::nullopt;
    return ByteRange{first, std::min(last + 1, size)};
}

constexpr qint64 piece = 1 << 18;

// Sends from the file's position up to `end`, a piece at a time as the client takes it, and then deletes the file.
// Until then the connection holds the file; then `sent` is called.
void stream(QIODevice* file, qint64 end, QTcpSocket* socket, std::function<void()> sent)
{
    // The next piece waits for a timer rather than following at once: a client on this machine takes each piece as
    // soon as it is encrypted, and a year group's PDF would then hold the thread for its whole length (some 60 ms),
    // with every save and sign-in that came meanwhile waiting behind it.
    auto* turn = new QTimer(file);
    turn->setSingleShot(true);
    const auto sendMore = [=] {
        // A connection that has gone takes the rest of its reply with it.
        if (!socket->isOpen())
            return turn->stop();
        if (socket->bytesToWrite() > 0)
            return;
        const QByteArray next = file->read(std::min<qint64>(end - file->pos(), piece));
        if (!next.isEmpty())
            return void(socket->write(next));
        QObject::disconnect(socket, &QTcpSocket::bytesWritten, turn, nullptr);
        turn->stop();
        file->deleteLater();
        sent();
    };
    file->setParent(socket);
    QObject::connect(turn, &QTimer::timeout, file, sendMore);
    QObject::connect(socket, &QTcpSocket::bytesWritten, turn, [turn] { turn->start(0); });
    sendMore();
}

} // namespace

quint16 Listener::start(quint16 port, Patience patience)
{
    auto* connections = new Connections(security, Service::largestBody, patience, sendsFiles, this);
    if (!connections->open(port))
        throw std::runtime_error("cannot listen on port " + std::to_string(port));
    bind(connections);
    return connections->serverPort();
}

bool Listener::handleRequest(const QHttpServerRequest& request, QTcpSocket* socket)
{
    auto [place, isNew] = waiting.try_emplace(socket);
    if (isNew)
        connect(socket, &QObject::destroyed, this, [this, socket] { waiting.erase(socket); });
    Queue& queue = place->second;
    // A request that comes after one that closes the connection is neither answered nor acted on, though the client
    // sent it with the other, before it could know.
    if (queue.isClosing)
        return true;
    queue.isClosing = Connections::closesAfterReply(socket);
    queue.calls.push_back({request.method(), request.url(), request.body(), request.value("Range"),
                           makeResponder(request, socket), queue.isClosing});
    if (queue.calls.size() == 1)
        answerNext(socket);
    return true;
}

void Listener::answerNext(QTcpSocket* socket)
{
    if (!socket->isOpen())
        return;
    Connections::setOwesReply(socket, true);
    answer(current(socket));
}

void Listener::answered(QTcpSocket* socket)
{
    const auto found = waiting.find(socket);
    if (found == waiting.end() || found->second.calls.empty())
        return;
    std::deque<Call>& calls = found->second.calls;
    const bool closes = calls.front().closes;
    calls.pop_front();
    Connections::setOwesReply(socket, false);
    Connections::answered(socket);
    if (closes)
        socket->disconnectFromHost();
    else if (!calls.empty())
        answerNext(socket);
}

void Listener::writeHead(Call& call, QHttpServerResponder::StatusCode status, const Headers& headers)
{
    // The reply is under way, so from now on the client must take it.
    Connections::setOwesReply(call.responder.socket(), false);
    call.responder.writeStatusLine(status);
    for (const auto& [name, value] : headers)
        call.responder.writeHeader(name, value);
    if (call.closes)
        call.responder.writeHeader("Connection", "close");
}

void Listener::reply(Call& call, QHttpServerResponder::StatusCode status, const Headers& headers,
                     const QByteArray& body)
{
    QTcpSocket* socket = call.responder.socket();
    // The client went while the reply was made, as while its password was checked; its calls go with its connection.
    if (!socket->isOpen())
        return;
    writeHead(call, status, headers + Headers{{"Content-Length", QByteArray::number(body.size())}});
    if (body.size() <= piece) {
        call.responder.writeBody(body);
        return answered(socket);
    }
    // A large body, such as a year group's PDF, goes as the client takes it, so that encrypting it holds up nothing.
    call.responder.writeBody("");
    auto* content = new QBuffer;
    content->setData(body);
    content->open(QIODevice::ReadOnly);
    stream(content, body.size(), socket, [this, socket] { answered(socket); });
}

ScriptListener::ScriptListener(Store& store) : service(store)
{
    security = serverIdentity(store);
}

void ScriptListener::answer(Call& call)
{
    QTcpSocket* socket = call.responder.socket();
    // A page's address holds the session id, so it must be neither kept nor passed on.
    const auto send = [this, socket](const Response& response) {
        reply(current(socket), static_cast<Status>(response.status),
              {{"Content-Type", response.document.type},
               {"Cache-Control", "no-store"},
               {"Referrer-Policy", "no-referrer"}},
              response.document.content);
    };
    switch (call.method) {
    case QHttpServerRequest::Method::Post: return service.post(call.url.path(), call.body, socket, send);
    case QHttpServerRequest::Method::Get:
        return service.get(call.url.path(), call.url.query(QUrl::FullyEncoded).toLatin1(), socket, send);
    default: return reply(call, Status::MethodNotAllowed);
    }
}

void VideoListener::answer(Call& call)
{
    static const QRegularExpression address(R"(^/mathsinstruction/Skill (\d{1,3})_qtp\.mp4$)");
    const int number = address.match(call.url.path()).captured(1).toInt();
    const auto real = number < 1 || number > lastVideo
                          ? std::nullopt
                          : store.mediaFile(QString("videos/Skill %1_qtp.mp4").arg(number));
    const int descriptor = real ? ::open(QFile::encodeName(*real), O_RDONLY | O_CLOEXEC) : -1;
    // A video that is there is never said to be missing because no file could be opened just then.
    if (descriptor < 0 && real && (errno == EMFILE || errno == ENFILE || errno == ENOMEM))
        return reply(call, Status::ServiceUnavailable, {{"Retry-After", "1"}});
    auto file = std::make_unique<QFile>();
    if (descriptor >= 0 && !file->open(descriptor, QFile::ReadOnly, QFile::AutoCloseHandle))
        ::close(descriptor);
    if (!file->isOpen())
        return reply(call, Status::NotFound);

    const qint64 size = file->size();
    const auto range = requestedRange(call.range, size);
    const auto [first, end] = range.value_or(ByteRange{0, size});
    if (range && first >= end)
        return reply(call, Status::RequestRangeNotSatisfiable,
                     {{"Content-Range", "bytes */" + QByteArray::number(size)}});

    Headers headers{
        {"Content-Type", "video/mp4"}, {"Accept-Ranges", "bytes"}, {"Content-Length", QByteArray::number(end - first)}};
    if (range)
        headers.append({"Content-Range", QString("bytes %1-%2/%3").arg(first).arg(end - 1).arg(size).toLatin1()});
    writeHead(call, range ? Status::PartialContent : Status::Ok, headers);
    call.responder.writeBody("");
    QTcpSocket* socket = call.responder.socket();
    if (call.method != QHttpServerRequest::Method::Head && file->seek(first))
        stream(file.release(), end, socket, [this, socket] { answered(socket); });
    else
        answered(socket);
}

} // namespace mp::server
