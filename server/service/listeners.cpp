#include "service/listeners.h"

#include "service/certificate.h"

#include <QFile>
#include <QHttpServerRequest>
#include <QHttpServerResponder>
#include <QRegularExpression>
#include <QTcpSocket>
#include <deque>
#include <malloc.h>
#include <stdexcept>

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

// Sends from the file's position up to `end`, a piece at a time as the player takes it, and then deletes the file.
void stream(QFile* file, qint64 end, QTcpSocket* socket)
{
    const auto sendMore = [=] {
        if (socket->bytesToWrite() > 0)
            return;
        const QByteArray piece = file->read(std::min<qint64>(end - file->pos(), 1 << 18));
        if (piece.isEmpty())
            file->deleteLater();
        else
            socket->write(piece);
    };
    file->setParent(socket);
    QObject::connect(socket, &QTcpSocket::bytesWritten, file, sendMore);
    sendMore();
}

} // namespace

quint16 Listener::start(quint16 port, Patience patience)
{
    auto* connections = new Connections(security, Service::largestBody, patience, this);
    if (!connections->listen(QHostAddress::LocalHost, port))
        throw std::runtime_error("cannot listen on port " + std::to_string(port));
    bind(connections);
    return connections->serverPort();
}

bool Listener::handleRequest(const QHttpServerRequest& request, QTcpSocket* socket)
{
    answer(request, makeResponder(request, socket));
    return true;
}

ScriptListener::ScriptListener(Store& store) : service(store)
{
    security = serverIdentity(store);
}

// The replies of a connection's requests, in the order in which the requests came, though some are built apart. A
// large one goes a piece at a time as the socket takes it, so that encrypting it holds nothing else up.
class InOrder : public QObject
{
public:
    explicit InOrder(QTcpSocket* socket) : QObject(socket), socket(socket)
    {
        connect(socket, &QTcpSocket::bytesWritten, this, &InOrder::sendMore);
    }

    static InOrder& of(QTcpSocket* socket)
    {
        for (QObject* child : socket->children())
            if (auto* found = dynamic_cast<InOrder*>(child))
                return *found;
        return *new InOrder(socket);
    }

    // Gives where the reply to the request goes once it is ready.
    Reply add(QHttpServerResponder responder)
    {
        waiting.push_back({std::move(responder), std::nullopt});
        auto* place = &waiting.back();
        return [this, place](Response response) {
            place->response = std::move(response);
            writeReady();
        };
    }

private:
    static constexpr qsizetype piece = 1 << 18;

    struct Waiting {
        QHttpServerResponder responder;
        std::optional<Response> response;
    };

    void writeReady()
    {
        while (sent < 0 && !waiting.empty() && waiting.front().response) {
            Waiting& front = waiting.front();
            const Document& document = front.response->document;
            // A page's address holds the session id, so it must be neither kept nor passed on.
            std::initializer_list<std::pair<QByteArray, QByteArray>> headers{
                {"Content-Type", document.type}, {"Cache-Control", "no-store"}, {"Referrer-Policy", "no-referrer"}};
            const auto status = static_cast<Status>(front.response->status);
            if (document.content.size() <= piece) {
                front.responder.write(document.content, headers, status);
                waiting.pop_front();
                continue;
            }
            front.responder.writeStatusLine(status);
            front.responder.writeHeaders(headers);
            front.responder.writeHeader("Content-Length", QByteArray::number(document.content.size()));
            front.responder.writeBody("");
            sent = 0;
            sendMore();
        }
    }

    void sendMore()
    {
        if (sent < 0 || socket->bytesToWrite() > 0)
            return;
        const QByteArray& content = waiting.front().response->document.content;
        if (sent < content.size()) {
            const qsizetype size = std::min(piece, content.size() - sent);
            socket->write(content.constData() + sent, size);
            sent += size;
            return;
        }
        sent = -1;
        waiting.pop_front();
        // The threads that built it keep what they freed for themselves; the server would hold it all its life.
        malloc_trim(0);
        writeReady();
    }

    QTcpSocket* const socket;
    std::deque<Waiting> waiting; // keeps the place of each
    qsizetype sent = -1;         // of the large reply on its way, or -1
};

void ScriptListener::answer(const QHttpServerRequest& request, QHttpServerResponder responder)
{
    const QUrl url = request.url();
    QTcpSocket* socket = responder.socket();
    switch (request.method()) {
    case QHttpServerRequest::Method::Post:
        return service.post(url.path(), request.body(), socket, InOrder::of(socket).add(std::move(responder)));
    case QHttpServerRequest::Method::Get:
        return service.get(url.path(), url.query(QUrl::FullyEncoded).toLatin1(), socket,
                           InOrder::of(socket).add(std::move(responder)));
    default: return responder.write(Status::MethodNotAllowed);
    }
}

void VideoListener::answer(const QHttpServerRequest& request, QHttpServerResponder responder)
{
    static const QRegularExpression address(R"(^/mathsinstruction/Skill (\d{1,3})_qtp\.mp4$)");
    const int number = address.match(request.url().path()).captured(1).toInt();
    auto file = std::make_unique<QFile>(store.path(QString("media/videos/Skill %1_qtp.mp4").arg(number)));
    if (number < 1 || number > lastVideo || !file->open(QFile::ReadOnly))
        return responder.write(Status::NotFound);

    const qint64 size = file->size();
    const auto range = requestedRange(request.value("Range"), size);
    const auto [first, end] = range.value_or(ByteRange{0, size});
    if (range && first >= end)
        return responder.write({{"Content-Range", "bytes */" + QByteArray::number(size)}},
                               Status::RequestRangeNotSatisfiable);

    responder.writeStatusLine(range ? Status::PartialContent : Status::Ok);
    responder.writeHeaders({{"Content-Type", "video/mp4"},
                            {"Accept-Ranges", "bytes"},
                            {"Content-Length", QByteArray::number(end - first)}});
    if (range)
        responder.writeHeader("Content-Range", QString("bytes %1-%2/%3").arg(first).arg(end - 1).arg(size).toLatin1());
    responder.writeBody("");
    if (request.method() != QHttpServerRequest::Method::Head && file->seek(first))
        stream(file.release(), end, responder.socket());
}

} // namespace mp::server
