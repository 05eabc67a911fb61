/*
 * Follows a connection's bytes, in pieces of any size, to tell where each HTTP request ends and
 * whether its framing is acceptable. `take` feeds `takeSome`, which uses what the current step
 * needs: line steps gather bytes up to a line feed, across calls if need be, while body steps
 * count down `bodyLeft`. `afterHead` and `afterChunkSize` choose the next step, and
 * `finishRequest` readies the state for the next request.
 */
#include "service/framing.h"

#include <QList>
#include <QRegularExpression>
#include <algorithm>

namespace mp::server {
namespace {

using Verdict = RequestFraming::Verdict;

// A chunk's size line, or a trailer, is short.
constexpr qsizetype longestChunkLine = 4096;

bool isToken(QByteArrayView text)
{
    static const QByteArrayView marks = "!#$%&'*+-.^_`|~";
    return !text.isEmpty() && std::ranges::all_of(text, [](char c) {
        return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || marks.contains(c);
    });
}

QByteArray trimmed(QByteArrayView text)
{
    while (!text.isEmpty() && (text.front() == ' ' || text.front() == '\t'))
        text = text.sliced(1);
    while (!text.isEmpty() && (text.back() == ' ' || text.back() == '\t'))
        text.chop(1);
    return text.toByteArray();
}

// Of a head's line: a line end is CR LF or LF alone, and no other control character but a tab stands in it.
bool isClean(QByteArrayView line)
{
    // Bytes from 0x80 up pass, also where char is signed and they are negative.
    return std::ranges::none_of(line, [](char c) { return (c >= 0 && c < ' ' && c != '\t') || c == 0x7f; });
}

// Refuses a sign, which `toLongLong` alone would accept.
bool isDigits(QByteArrayView text)
{
    return !text.isEmpty() && std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; });
}

} // namespace

Verdict RequestFraming::take(QByteArrayView bytes)
{
    // `takeSome` may use no bytes, but then it has changed the step, so the loop still gets on.
    while (verdict == Verdict::Sound && !bytes.isEmpty()) {
        const qsizetype used = takeSome(bytes);
        seen += used;
        bytes = bytes.sliced(used);
    }
    if (verdict != Verdict::Sound)
        step = Step::Refused;
    return verdict;
}

qsizetype RequestFraming::takeSome(QByteArrayView bytes)
{
    switch (step) {
    case Step::Between:
        // Blank lines before a request are passed over.
        if (bytes.front() == '\r' || bytes.front() == '\n') {
            // Blank lines count towards the head's limit, so that they cannot go on for ever.
            if (++requestBytes > largestHead)
                verdict = Verdict::HeadTooLarge;
            return 1;
        }
        step = Step::Head;
        return 0;
    case Step::Body:
    case Step::ChunkData: {
        const qsizetype used = std::min<qint64>(bodyLeft, bytes.size());
        requestBytes += used;
        bodyLeft -= used;
        if (bodyLeft == 0) {
            if (step == Step::Body)
                finishRequest();
            else
                step = Step::ChunkEnd;
        }
        return used;
    }
    // What follows a closing or refused request is passed over unread.
    case Step::Closed:
    case Step::Refused: return bytes.size();
    default: break;
    }

    // A step that reads a line.
    const qsizetype end = bytes.indexOf('\n');
    const qsizetype used = end < 0 ? bytes.size() : end + 1;
    line += bytes.first(used);
    requestBytes += used;
    if (step == Step::Head && requestBytes > largestHead) {
        verdict = Verdict::HeadTooLarge;
        return used;
    }
    // Size lines, line ends and trailers count here too, so a body in tiny chunks cannot grow
    // without limit through its framing.
    if (requestBytes > largestBody + largestHead) {
        verdict = Verdict::TooLarge;
        return used;
    }
    // A carriage return that ends no line would leave the client waiting for a line end that never comes.
    const qsizetype carriageReturn = line.indexOf('\r');
    // In "ab\r" the return is at 2 and the limit is 3 - 1 = 2, so it may stand, as its line feed
    // may come next. In "a\rb\n" it is at 1, below 4 - 2 = 2, and is malformed.
    if (carriageReturn >= 0 && carriageReturn < line.size() - (end < 0 ? 1 : 2)) {
        verdict = Verdict::Malformed;
        return used;
    }
    if (end < 0) {
        if (step != Step::Head && line.size() > longestChunkLine)
            verdict = Verdict::Malformed;
        return used;
    }
    line.chop(line.endsWith("\r\n") ? 2 : 1);
    // Emptied before the step is handled, so that the next line starts afresh.
    const QByteArray taken = std::exchange(line, {});
    if (step == Step::Head && !isClean(taken)) {
        verdict = Verdict::Malformed;
        return used;
    }
    switch (step) {
    case Step::Head:
        if (!taken.isEmpty())
            head += taken + '\n';
        else
            verdict = afterHead();
        break;
    case Step::ChunkSize: verdict = afterChunkSize(taken); break;
    case Step::ChunkEnd:
        if (taken.isEmpty())
            step = Step::ChunkSize;
        else
            verdict = Verdict::Malformed;
        break;
    // Trailer lines are dropped; the blank one ends the request.
    case Step::Trailer:
        if (taken.isEmpty())
            finishRequest();
        break;
    default: break;
    }
    return used;
}

Verdict RequestFraming::afterHead()
{
    static const QRegularExpression requestLine(R"(^[!#$%&'*+\-.^_`|~0-9A-Za-z]+ [^ ]+ HTTP/1\.[01]$)");
    QList<QByteArray> lines = head.split('\n');
    lines.removeLast(); // after the last line's end
    if (lines.isEmpty() || !requestLine.match(QString::fromLatin1(lines.first())).hasMatch())
        return Verdict::Malformed;
    const bool isOldVersion = lines.takeFirst().endsWith("/1.0");
    QList<QByteArray> options; // of the connection

    QList<QByteArray> lengths;
    QList<QByteArray> codings;
    for (const QByteArray& field : std::as_const(lines)) {
        const qsizetype colon = field.indexOf(':');
        // A name is a token, so a line that carries on the one before, or has space before its colon, is not one.
        if (colon < 0 || !isToken(QByteArrayView(field).first(colon)))
            return Verdict::Malformed;
        const QByteArray name = field.first(colon).toLower();
        const QByteArray value = trimmed(QByteArrayView(field).sliced(colon + 1));
        if (name == "content-length")
            lengths.append(value);
        else if (name == "transfer-encoding")
            for (const QByteArray& coding : value.split(','))
                codings.append(trimmed(coding).toLower());
        else if (name == "connection")
            for (const QByteArray& option : value.split(','))
                options.append(trimmed(option).toLower());
    }
    // HTTP/1.1 stays open unless told to close, 1.0 closes unless told to stay; "close" wins over
    // "keep-alive".
    closes = options.contains("close") || (isOldVersion && !options.contains("keep-alive"));

    if (!codings.isEmpty()) {
        // The body's end would be told two ways, or not at all.
        if (!lengths.isEmpty() || codings.last() != "chunked" || codings.count("chunked") > 1)
            return Verdict::Malformed;
        step = Step::ChunkSize;
        return Verdict::Sound;
    }
    if (lengths.isEmpty()) {
        finishRequest();
        return Verdict::Sound;
    }
    const auto differs = [&](const QByteArray& length) {
        return !isDigits(length) || length.toLongLong() != lengths.first().toLongLong();
    };
    if (std::ranges::any_of(lengths, differs))
        return Verdict::Malformed;
    // Zeros in front change nothing.
    QByteArrayView length = lengths.first();
    while (length.size() > 1 && length.front() == '0')
        length = length.sliced(1);
    // Any 18 digits fit in 64 bits, so the conversion cannot overflow. The zeros have to go first,
    // or a padded small number would count as too long. A longer number is reported as 0.
    if (length.size() > 18 || length.toLongLong() > largestBody) {
        refusedBody = length.size() > 18 ? 0 : length.toLongLong();
        return Verdict::TooLarge;
    }
    bodyLeft = length.toLongLong();
    if (bodyLeft == 0)
        finishRequest();
    else
        step = Step::Body;
    return Verdict::Sound;
}

Verdict RequestFraming::afterChunkSize(QByteArrayView sizeLine)
{
    const qsizetype digits =
        std::ranges::find_if_not(sizeLine, [](char c) { return std::isxdigit(static_cast<unsigned char>(c)); }) -
        sizeLine.begin();
    // An extension after a semicolon is ignored: "1a;x=y" gives a chunk of 26 bytes.
    const QByteArray rest = trimmed(sizeLine.sliced(digits));
    if (digits == 0 || !(rest.isEmpty() || rest.startsWith(';')))
        return Verdict::Malformed;
    bool fits = false;
    const quint64 size = sizeLine.first(digits).toULongLong(&fits, 16);
    if (!fits)
        return Verdict::Malformed;
    // Subtracting avoids the overflow that adding a huge size could cause; `chunked` never exceeds
    // `largestBody`, so the difference is not negative. With a limit of 100 and 60 taken, "28"
    // (40) fits and "29" (41) is refused. The reported size is capped so that it fits a signed
    // number.
    if (size > quint64(largestBody - chunked)) {
        refusedBody = qint64(std::min<quint64>(size, quint64(1) << 40));
        return Verdict::TooLarge;
    }
    // The chunk of size zero has no data or line end of its own; trailers or the final blank line
    // follow.
    if (size == 0) {
        step = Step::Trailer;
        return Verdict::Sound;
    }
    chunked += qint64(size);
    bodyLeft = qint64(size);
    step = Step::ChunkData;
    return Verdict::Sound;
}

// Notes in `closing`, in the order of the requests, whether each asks to close. `closes` must be
// appended before the exchange resets it, so that one request's wish does not pass to the next.
// The counts restart because the limits hold for each request, not for the connection.
void RequestFraming::finishRequest()
{
    ++taken;
    closing.append(closes);
    step = std::exchange(closes, false) ? Step::Closed : Step::Between;
    requestBytes = 0;
    head.clear();
    chunked = 0;
}

} // namespace mp::server
