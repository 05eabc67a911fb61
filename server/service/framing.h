#pragma once

#include <QByteArray>
#include <QList>

namespace mp::server {

// Follows the requests on one connection as their bytes arrive, to know where each ends before the listener reads it.
// A request whose head or chunks are damaged, whose head would pass `largestHead`, or whose body would pass
// `largestBody`, is caught at the first byte that shows it.
class RequestFraming
{
public:
    enum class Verdict { Sound, Malformed, TooLarge, HeadTooLarge };

    // Far more than the head of any request that a client sends.
    static constexpr qsizetype largestHead = 64 * 1024;

    explicit RequestFraming(qsizetype largestBody) : largestBody(largestBody) {}

    // Takes the bytes that have arrived since the last call. Once a verdict is not sound, it takes nothing more.
    Verdict take(QByteArrayView bytes);

    // Blank lines before a request count as the start of its head, so that they hold nothing open. After a request
    // that closes the connection, nothing more is taken.
    bool isBetweenRequests() const { return (step == Step::Between && requestBytes == 0) || step == Step::Closed; }
    bool isInHead() const { return step == Step::Head || (step == Step::Between && requestBytes > 0); }
    // The bytes of the request under way, its head included; none between requests.
    qsizetype received() const { return requestBytes; }
    int requestsTaken() const { return taken; }
    // Every byte taken so far, of every request; with `received`, where the request under way began.
    qint64 bytesTaken() const { return seen; }
    // Of a body, or a chunk, refused as too large from its declared length: what the client means to send of it after
    // the bytes taken.
    qint64 refusedBodySize() const { return refusedBody; }
    // Of each request taken and not yet passed on, oldest first: whether the client asks for the connection to be
    // closed after its reply, with `Connection: close` or as HTTP/1.0 without keep-alive.
    QList<bool> closing;

    const qsizetype largestBody;

private:
    enum class Step { Between, Head, Body, ChunkSize, ChunkData, ChunkEnd, Trailer, Closed, Refused };

    // Takes a line, or as much of a body as the bytes hold; returns how many it took.
    qsizetype takeSome(QByteArrayView bytes);
    // The step after a head, or after a chunk's size line.
    Verdict afterHead();
    Verdict afterChunkSize(QByteArrayView sizeLine);
    void finishRequest();

    Step step = Step::Between;
    Verdict verdict = Verdict::Sound;
    QByteArray line; // the line under way: of the head, a chunk's size or a trailer
    QByteArray head;
    qsizetype requestBytes = 0;
    qint64 bodyLeft = 0; // of a declared length, or of the chunk under way
    qint64 chunked = 0;  // the sum of the chunks so far
    int taken = 0;
    qint64 seen = 0;
    qint64 refusedBody = 0;
    bool closes = false; // of the request under way
};

} // namespace mp::server
