#include "server/program.h"
#include "service/connections.h"
#include "service/framing.h"
#include "service/service.h"

#include <QDir>
#include <QElapsedTimer>
#include <QTcpSocket>
#include <QTest>
#include <QTimer>
#include <arpa/inet.h>
#include <map>
#include <openssl/ssl.h>
#include <set>
#include <sys/resource.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

namespace mp::server {
namespace {

const QByteArray noticeHead = "POST /Torv2/QuenENSloginnoticemessage.php HTTP/1.1\r\nHost: 127.0.0.1\r\n"
                              "Content-Type: application/x-www-form-urlencoded\r\n";

QByteArray noticeRequest(qsizetype bodySize)
{
    return noticeHead + "Content-Length: " + QByteArray::number(bodySize) +
           "\r\n\r\nversionnumber=" + QByteArray(bodySize - 14, '5');
}

// One whole reply of a connection that stays open, or what there was of it when the time was up.
QByteArray nextReply(QTcpSocket& socket)
{
    QByteArray reply;
    const bool isWhole = QTest::qWaitFor(
        [&] {
            reply += socket.read(socket.bytesAvailable());
            const qsizetype head = reply.indexOf("\r\n\r\n");
            static const QRegularExpression length(R"(\r\nContent-Length: (\d+)\r\n)",
                                                   QRegularExpression::CaseInsensitiveOption);
            const QString declared = length.match(QString::fromLatin1(reply.left(head + 2))).captured(1);
            return head >= 0 && reply.size() >= head + 4 + declared.toLongLong();
        },
        10'000);
    EXPECT_TRUE(isWhole) << reply.toStdString();
    return reply;
}

class OnTheWire : public Program
{
protected:
    using Program::Program;

    struct Answer {
        QByteArray reply;
        bool isClosed = false;
    };

    // What the program answers to `request` on a connection of its own, by the time that it closes the connection.
    Answer answerTo(const QByteArray& request, int wait)
    {
        const auto socket = secureConnection();
        socket->write(request);
        Answer answer;
        answer.isClosed = QTest::qWaitFor(
            [&] {
                answer.reply += socket->readAll();
                return socket->state() == QAbstractSocket::UnconnectedState;
            },
            wait);
        return answer;
    }

    // The time until a new client's sign-in is answered, or -1 if it fails.
    int signInTime()
    {
        QElapsedTimer clock;
        clock.start();
        QNetworkReply* reply =
            network.post(scriptRequest("QuenSloginsecure2.php"), signInVariables("DEV", "COMET93").encode());
        const bool isAnswered = QSignalSpy(reply, &QNetworkReply::finished).wait(5'000);
        const auto session = json::parse(isAnswered ? replyOf(*reply) : QString()).value_or(QJsonValue());
        reply->deleteLater();
        return session["status"] == "success" ? int(clock.elapsed()) : -1;
    }
};

TEST_F(OnTheWire, AMalformedRequestIsRefusedAndItsConnectionClosed)
{
    const QByteArray form = "versionnumber=5";
    const QByteArray chunked = noticeHead + "Transfer-Encoding: chunked\r\n\r\n";
    const std::tuple<const char*, QByteArray> refused[] = {
        {"a length that is not a number", noticeHead + "Content-Length: abc\r\n\r\n" + form},
        {"a negative length", noticeHead + "Content-Length: -1\r\n\r\n" + form},
        {"two lengths that disagree", noticeHead + "Content-Length: 15\r\nContent-Length: 16\r\n\r\n" + form + "&"},
        {"a length and chunks", chunked + "Content-Length: 20\r\n\r\nf\r\n" + form + "\r\n0\r\n\r\n"},
        {"a coding that is not chunked", noticeHead + "Transfer-Encoding: gzip\r\n\r\n" + form},
        {"chunks that are then zipped", noticeHead + "Transfer-Encoding: chunked, gzip\r\n\r\n" + form},
        {"a chunk size that is not hexadecimal", chunked + "zz\r\n" + form + "\r\n0\r\n\r\n"},
        {"a chunk size of 2 to the 64th", chunked + "10000000000000000\r\n" + form + "\r\n0\r\n\r\n"},
        {"a chunk that runs past its size", chunked + "e\r\n" + form + "\r\n0\r\n\r\n"},
        {"a header line without a colon", noticeHead + "Content-Length: 15\r\nNo colon\r\n\r\n" + form},
        {"space before a colon", noticeHead + "Content-Length : 15\r\n\r\n" + form},
        {"HTTP/9.9", QByteArray(noticeHead).replace("HTTP/1.1", "HTTP/9.9") + "Content-Length: 15\r\n\r\n" + form},
        {"a NUL in a header value",
         noticeHead + "X-Name: a" + QByteArray(1, '\0') + "b\r\nContent-Length: 15\r\n\r\n" + form},
        // Refused at once, rather than left waiting for a line end.
        {"lines that end in a carriage return alone", QByteArray(noticeHead).replace("\r\n", "\r") + "\r"},
    };
    for (const auto& [name, request] : refused) {
        SCOPED_TRACE(name);
        const Answer answer = answerTo(request, 5'000);
        EXPECT_TRUE(answer.isClosed);
        EXPECT_THAT(answer.reply.toStdString(), testing::StartsWith("HTTP/1.1 400 "));
        EXPECT_EQ(answer.reply.count("HTTP/1.1 "), 1);
    }

    // What is sound but unusual is answered, and all but the trailer on a connection that stays open.
    const std::tuple<const char*, QByteArray, bool> answered[] = {
        {"two lengths that agree", noticeHead + "Content-Length: 15\r\ncontent-length:15\r\n\r\n" + form, true},
        {"chunks with an extension and a trailer",
         chunked + "a;name=value\r\nversionnum\r\n5\r\nber=5\r\n0\r\nX-Trailer: t\r\n\r\n", false},
        {"HTTP/1.0 that keeps its connection",
         QByteArray(noticeHead).replace("HTTP/1.1", "HTTP/1.0") +
             "Connection: keep-alive\r\nContent-Length: 15\r\n\r\n" + form,
         true},
        {"a length with zeros in front", noticeHead + "Content-Length: 0000000000000000000015\r\n\r\n" + form, true},
    };
    for (const auto& [name, request, staysOpen] : answered) {
        SCOPED_TRACE(name);
        const auto socket = secureConnection();
        socket->write(request);
        EXPECT_THAT(nextReply(*socket).toStdString(), testing::StartsWith("HTTP/1.1 200 "));
        QTest::qWait(100);
        if (staysOpen) {
            EXPECT_EQ(socket->state(), QAbstractSocket::ConnectedState);
        }
    }
}

TEST_F(OnTheWire, AClientThatAsksForItsConnectionToCloseIsAnsweredAndThenClosed)
{
    const QByteArray form = "Content-Length: 15\r\n\r\nversionnumber=5";
    const std::tuple<const char*, QByteArray> closing[] = {
        {"Connection: close", noticeHead + "Connection: close\r\n" + form},
        {"HTTP/1.0", QByteArray(noticeHead).replace("HTTP/1.1", "HTTP/1.0") + form},
    };
    for (const auto& [name, request] : closing) {
        SCOPED_TRACE(name);
        const Answer answer = answerTo(request, 2'000);
        EXPECT_TRUE(answer.isClosed);
        EXPECT_THAT(answer.reply.toStdString(), testing::StartsWith("HTTP/1.1 200 "));
        EXPECT_THAT(answer.reply.toStdString(), testing::HasSubstr("\r\nConnection: close\r\n"));
    }
}

// The listener's own reader refuses these too, so only the framing itself shows that it does not take them as sound.
TEST(RequestFraming, RefusesAHeadThatTellsTheEndOfItsBodyBothByLengthAndByChunks)
{
    const QByteArray start = "POST /Torv2/QuenENSloginnoticemessage.php HTTP/1.1\r\nHost: 127.0.0.1\r\n";
    for (const QByteArray fields :
         {"Content-Length: 20\r\nTransfer-Encoding: chunked", "Transfer-Encoding: chunked\r\nContent-Length: 20",
          "transfer-encoding: gzip, CHUNKED\r\ncontent-length: 0"}) {
        SCOPED_TRACE(fields.toStdString());
        RequestFraming framing(Service::largestBody);
        EXPECT_EQ(framing.take(start + fields + "\r\n\r\nf\r\nversionnumber=5\r\n0\r\n\r\n"),
                  RequestFraming::Verdict::Malformed);
        EXPECT_EQ(framing.requestsTaken(), 0);
    }
}

TEST_F(OnTheWire, NothingThatFollowsARequestThatClosesItsConnectionIsActedOn)
{
    const QJsonValue session = signIn();
    ASSERT_EQ(session["status"], "success");
    const QString userid = session["idvalue"].toString();
    const QByteArray save = Form{{"schoolid", session["sessionid"].toString()},
                                 {"userid", userid},
                                 {"questiontosave", "bidmas"},
                                 {"scorefromquestion", "1"},
                                 {"jsonfeed", "[{}]"},
                                 {"token123", rollingToken(userid, session["token"].toString())}}
                                .encode();
    const Answer answer = answerTo(noticeHead + "Connection: close\r\nContent-Length: 15\r\n\r\nversionnumber=5" +
                                       "POST /Torv2/QuenSsavesecure3.php HTTP/1.1\r\nHost: 127.0.0.1\r\n" +
                                       "Content-Type: application/x-www-form-urlencoded\r\nContent-Length: " +
                                       QByteArray::number(save.size()) + "\r\n\r\n" + save,
                                   2'000);
    EXPECT_TRUE(answer.isClosed);
    EXPECT_EQ(answer.reply.count("HTTP/1.1 "), 1) << answer.reply.toStdString();
    QTest::qWait(200);
    EXPECT_EQ(signIn()["plcsumattempt"].toInt(), session["plcsumattempt"].toInt());
}

TEST_F(OnTheWire, RequestsSentTogetherAreEachAnsweredInTurnHoweverTheirBytesArrive)
{
    const QByteArray request = noticeHead + "Content-Length: 15\r\n\r\nversionnumber=5";
    // The second's head, then its body, is split where the listener has to wait for more.
    for (const qsizetype split : {qsizetype(30), request.size() - 2}) {
        SCOPED_TRACE(split);
        const auto socket = secureConnection();
        socket->write(request + request.first(split));
        ASSERT_THAT(nextReply(*socket).toStdString(), testing::StartsWith("HTTP/1.1 200 "));
        QTest::qWait(100);
        socket->write(request.sliced(split));
        EXPECT_THAT(nextReply(*socket).toStdString(), testing::StartsWith("HTTP/1.1 200 "));
    }
}

TEST_F(OnTheWire, ARequestTooLargeIsRefusedAsSoonAsItShows)
{
    const QByteArray chunk = "aae60\r\n" + QByteArray(700'000, 'a');
    const std::tuple<const char*, QByteArray, const char*> cases[] = {
        // The second chunk would take the body past the limit, though each is within it.
        {"chunks", noticeHead + "Transfer-Encoding: chunked\r\n\r\n" + chunk + "\r\naae60\r\n", "413 "},
        {"a head past 64 KiB", noticeHead + "X-Long: " + QByteArray(RequestFraming::largestHead, 'a'), "431 "},
        {"blank lines past 64 KiB", QByteArray("\r\n").repeated(RequestFraming::largestHead), "431 "},
    };
    for (const auto& [name, request, status] : cases) {
        SCOPED_TRACE(name);
        const Answer answer = answerTo(request, 2'000);
        EXPECT_TRUE(answer.isClosed);
        EXPECT_THAT(answer.reply.toStdString(), testing::StartsWith(std::string("HTTP/1.1 ") + status));
    }
}

// A connection that is closed with bytes of the client's unread is reset, and the reset takes the reply with it.
TEST_F(OnTheWire, ABodyPastTheLimitSentAtOnceGetsItsRefusalAndThenTheClose)
{
    const QByteArray past =
        noticeHead + "Transfer-Encoding: chunked\r\n\r\n200000\r\n" + QByteArray(2 << 20, 'a') + "\r\n0\r\n\r\n";
    for (const QByteArray& request : {noticeRequest(2 << 20), noticeRequest(6 << 20), past}) {
        SCOPED_TRACE(request.size());
        const auto socket = secureConnection();
        socket->write(request);
        QByteArray reply;
        const bool isClosed = QTest::qWaitFor(
            [&] {
                reply += socket->readAll();
                return socket->state() == QAbstractSocket::UnconnectedState;
            },
            5'000);
        EXPECT_TRUE(isClosed);
        EXPECT_THAT(reply.toStdString(), testing::StartsWith("HTTP/1.1 413 "));
        EXPECT_EQ(socket->encryptedBytesToWrite() + socket->bytesToWrite(), 0) << "not all of it was taken";
        EXPECT_EQ(socket->error(), QAbstractSocket::RemoteHostClosedError) << socket->errorString().toStdString();
    }
}

// HTTP/1.1 answers in order, so the refusal comes after the replies to the requests before it.
TEST_F(OnTheWire, ARequestRefusedAtItsHeadIsAnsweredAfterThoseThatCameBeforeItInTheSameWrite)
{
    const QByteArray notice = noticeHead + "Content-Length: 15\r\n\r\nversionnumber=5";
    const QByteArray variables = signInVariables("DEV", "COMET93").encode();
    const QByteArray signIn = "POST /Torv2/QuenSloginsecure2.php HTTP/1.1\r\nHost: 127.0.0.1\r\n"
                              "Content-Type: application/x-www-form-urlencoded\r\nContent-Length: " +
                              QByteArray::number(variables.size()) + "\r\n\r\n" + variables;
    // The notice is answered at once, a sign-in once its password has been checked off the event thread.
    const std::tuple<const char*, QByteArray, QByteArray> firsts[] = {{"a notice", notice, "var1="},
                                                                      {"a sign-in", signIn, "success"}};
    const std::tuple<const char*, QByteArray, QByteArray> refused[] = {
        {"a declared body of 20 MiB", noticeHead + "Content-Length: 20971520\r\n\r\n", "HTTP/1.1 413 "},
        {"a malformed head", "GARBAGE\r\n\r\n", "HTTP/1.1 400 "},
    };
    for (const auto& [firstName, first, answered] : firsts)
        for (const auto& [name, second, status] : refused) {
            SCOPED_TRACE(std::string(firstName) + " and then " + name);
            const Answer answer = answerTo(first + second, 5'000);
            EXPECT_TRUE(answer.isClosed);
            EXPECT_THAT(answer.reply.toStdString(), testing::StartsWith("HTTP/1.1 200 "));
            EXPECT_GT(answer.reply.indexOf(answered), 0);
            EXPECT_GT(answer.reply.indexOf(status), answer.reply.indexOf(answered));
            EXPECT_EQ(answer.reply.count("HTTP/1.1 "), 2) << answer.reply.toStdString();
        }
}

// A TLS client on a socket of its own, which tells a reset from an orderly close: Qt's sockets tell both as the
// remote host's closing. It waits ten seconds at most for each send and each read.
class PlainTls
{
public:
    explicit PlainTls(quint16 port) : descriptor(socket(AF_INET, SOCK_STREAM, 0)), tls(SSL_new(context()), SSL_free)
    {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(port);
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        const timeval wait{10, 0};
        setsockopt(descriptor, SOL_SOCKET, SO_RCVTIMEO, &wait, sizeof wait);
        setsockopt(descriptor, SOL_SOCKET, SO_SNDTIMEO, &wait, sizeof wait);
        SSL_set_fd(tls.get(), descriptor);
        isOpen = ::connect(descriptor, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
                 SSL_connect(tls.get()) == 1;
    }
    ~PlainTls() { close(descriptor); }

    // Whether every byte was taken.
    bool send(QByteArrayView bytes)
    {
        for (qsizetype done = 0; isOpen && done < bytes.size();) {
            const int sent =
                SSL_write(tls.get(), bytes.data() + done, int(std::min<qsizetype>(bytes.size() - done, 1 << 16)));
            if (sent <= 0)
                return false;
            done += sent;
        }
        return isOpen;
    }

    struct Ending {
        QByteArray reply;
        bool isReset = false;
        bool isClosed = false; // in time, reset or not
    };

    // What the server sends until it ends the connection.
    Ending readToEnd()
    {
        Ending ending;
        char piece[4096];
        for (;;) {
            errno = 0;
            const int got = SSL_read(tls.get(), piece, sizeof piece);
            if (got > 0) {
                ending.reply.append(piece, got);
                continue;
            }
            const int error = errno;
            ending.isReset = error == ECONNRESET;
            ending.isClosed = error != EAGAIN && error != EWOULDBLOCK;
            return ending;
        }
    }

private:
    static SSL_CTX* context()
    {
        static SSL_CTX* const made = SSL_CTX_new(TLS_client_method());
        return made;
    }

    const int descriptor;
    const std::unique_ptr<SSL, decltype(&SSL_free)> tls;
    bool isOpen = false;
};

// A connection closed with bytes of the client's still unread is reset, and the reset can take the reply with it.
TEST_F(OnTheWire, WhatIsSentAfterARefusalIsReadToItsEndAndTheConnectionClosedInOrder)
{
    const QByteArray chunks =
        noticeHead + "Transfer-Encoding: chunked\r\n\r\n600000\r\n" + QByteArray(6 << 20, 'a') + "\r\n0\r\n\r\n";
    for (const QByteArray& request : {noticeRequest(6 << 20), chunks}) {
        SCOPED_TRACE(request.first(request.indexOf("\r\n\r\n")).toStdString());
        PlainTls client(scriptPort());
        ASSERT_TRUE(client.send(request));
        const PlainTls::Ending ending = client.readToEnd();
        EXPECT_THAT(ending.reply.toStdString(), testing::StartsWith("HTTP/1.1 413 "));
        EXPECT_TRUE(ending.isClosed);
        EXPECT_FALSE(ending.isReset);
    }
}

// Read through the socket, what was only to be dropped was held whole, decrypted too: 200 bodies of 6 MiB sent at once
// took the program from 29 MiB to 285 MiB.
TEST_F(OnTheWire, RefusedBodiesArePassedOverWithoutBeingHeld)
{
    ASSERT_GE(signInTime(), 0);
    const int before = residentKiB();
    // The peak so far is forgotten.
    QFile peaks(QString("/proc/%1/clear_refs").arg(process.processId()));
    ASSERT_TRUE(peaks.open(QFile::WriteOnly));
    peaks.write("5");
    peaks.close();

    constexpr int clients = 200;
    const QByteArray request = noticeRequest(6 << 20);
    std::vector<PlainTls::Ending> endings(clients);
    std::vector<char> isSent(clients);
    std::vector<std::thread> running;
    for (int n = 0; n < clients; ++n)
        running.emplace_back([&, n] {
            PlainTls client(scriptPort());
            isSent[n] = client.send(request);
            endings[n] = client.readToEnd();
        });
    for (std::thread& client : running)
        client.join();
    static const QRegularExpression peakLine(R"(VmHWM:\s*(\d+))");
    const int peak = peakLine.match(readFile(QString("/proc/%1/status").arg(process.processId()))).captured(1).toInt();
    EXPECT_LE(peak - before, 64 << 10) << "KiB, from " << before;

    for (int n = 0; n < clients; ++n) {
        SCOPED_TRACE(n);
        EXPECT_TRUE(isSent[n]);
        EXPECT_THAT(endings[n].reply.toStdString(), testing::StartsWith("HTTP/1.1 413 "));
        EXPECT_FALSE(endings[n].isReset);
    }
    EXPECT_GE(signInTime(), 0);
}

TEST_F(OnTheWire, SeveralLargeBodiesOnOneConnectionAreEachAnswered)
{
    const auto socket = secureConnection();
    for (int n = 0; n < 3; ++n) {
        SCOPED_TRACE(n);
        socket->write(noticeRequest(600'000));
        EXPECT_THAT(nextReply(*socket).toStdString(), testing::StartsWith("HTTP/1.1 200 "));
    }
}

TEST_F(OnTheWire, AClientThatEndsItsTlsSessionHasItsConnectionClosed)
{
    const int descriptor = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(scriptPort());
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ASSERT_EQ(::connect(descriptor, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    const timeval wait{3, 0};
    setsockopt(descriptor, SOL_SOCKET, SO_RCVTIMEO, &wait, sizeof wait);
    const std::unique_ptr<SSL_CTX, decltype(&SSL_CTX_free)> context(SSL_CTX_new(TLS_client_method()), SSL_CTX_free);
    const std::unique_ptr<SSL, decltype(&SSL_free)> tls(SSL_new(context.get()), SSL_free);
    SSL_set_fd(tls.get(), descriptor);
    ASSERT_EQ(SSL_connect(tls.get()), 1);

    // It says that it will send nothing more, and waits for the server to close its end.
    ASSERT_GE(SSL_shutdown(tls.get()), 0);
    char ignored[4096];
    ssize_t got = 0;
    while ((got = recv(descriptor, ignored, sizeof ignored, 0)) > 0) {
    }
    EXPECT_EQ(got, 0) << "nothing came within three seconds";
    close(descriptor);
}

TEST_F(OnTheWire, TheProgramListensOnTheLoopbackAddressAlone)
{
    QSet<QByteArray> own;
    const QDir descriptors(QString("/proc/%1/fd").arg(process.processId()));
    for (const QString& name : descriptors.entryList(QDir::System | QDir::NoDotAndDotDot)) {
        char target[64] = {};
        if (readlink(descriptors.filePath(name).toLocal8Bit(), target, sizeof target - 1) > 0)
            own.insert(target);
    }
    // Each line has the local address and port in hexadecimal, then the remote, the state, and later the inode.
    QStringList listening;
    for (const char* table : {"/proc/net/tcp", "/proc/net/tcp6"})
        for (const QByteArray& line : readFile(table).split('\n').mid(1)) {
            const QList<QByteArray> fields = line.simplified().split(' ');
            if (fields.size() > 9 && fields[3] == "0A" && own.contains("socket:[" + fields[9] + "]"))
                listening.append(fields[1]);
        }
    const auto hex = [](int port) { return QString("%1").arg(port, 4, 16, QChar('0')).toUpper(); };
    EXPECT_THAT(listening, testing::UnorderedElementsAre("0100007F:" + hex(scriptPort()),
                                                         "0100007F:" + hex(QUrl(settings["video"]).port())));
}

TEST_F(OnTheWire, BodiesPastWhatAllMayHoldAtOnceAreRefused)
{
    // Each waits for its last kilobyte, well within the time that a body may pause.
    constexpr int fit = int(Connections::bodiesInProgress / Service::largestBody);
    std::vector<std::unique_ptr<QSslSocket>> waiting;
    for (int n = 0; n < fit + 8; ++n) {
        waiting.push_back(secureConnection());
        waiting.back()->write(noticeRequest(Service::largestBody).chopped(1024));
        ASSERT_TRUE(QTest::qWaitFor([&] { return waiting.back()->encryptedBytesToWrite() == 0; }, 5'000));
    }
    const auto isClosed = [](const auto& socket) { return socket->state() == QAbstractSocket::UnconnectedState; };
    EXPECT_TRUE(QTest::qWaitFor([&] { return std::ranges::count_if(waiting, isClosed) >= 8; }, 5'000));
    QTest::qWait(200);
    EXPECT_EQ(std::ranges::count_if(waiting, isClosed), 8);
    EXPECT_GE(signInTime(), 0);
}

TEST_F(OnTheWire, TheMemoryOfAFloodOfConnectionsIsGivenBackOnceItHasGone)
{
    ASSERT_GE(signInTime(), 0);
    const int quiet = residentKiB();
    std::vector<std::unique_ptr<QSslSocket>> flood;
    for (int n = 0; n < 100; ++n) {
        flood.push_back(secureConnection());
        flood.back()->write(noticeRequest(Service::largestBody).chopped(1024));
    }
    const bool isSent = QTest::qWaitFor(
        [&] { return std::ranges::all_of(flood, [](const auto& socket) { return socket->bytesToWrite() == 0; }); },
        5'000);
    EXPECT_TRUE(isSent);
    const int flooded = residentKiB();
    flood.clear();
    // It waits a second after the last connection has closed.
    EXPECT_TRUE(QTest::qWaitFor([&] { return residentKiB() < quiet * 3 / 2; }, 5'000))
        << residentKiB() << " KiB; " << quiet << " quiet, " << flooded << " in the flood";
    EXPECT_GE(signInTime(), 0);
}

// A few open files, as on a machine whose limit is low, and connections enough to take them all.
class FewFiles : public OnTheWire
{
protected:
    static constexpr int allowed = 128;

    explicit FewFiles(QStringList options = {})
        : OnTheWire(std::move(options), [] {
              const rlimit files{allowed, allowed};
              setrlimit(RLIMIT_NOFILE, &files);
          })
    {
    }
};

TEST_F(FewFiles, ASignInIsAnsweredThoughIdleConnectionsWouldTakeEveryFile)
{
    std::vector<std::unique_ptr<QSslSocket>> idle;
    for (int n = 0; n < allowed + 20; ++n) {
        idle.push_back(std::make_unique<QSslSocket>());
        idle.back()->setPeerVerifyMode(QSslSocket::VerifyNone);
        idle.back()->connectToHostEncrypted("127.0.0.1", scriptPort());
        if (!idle.back()->waitForEncrypted(2'000)) {
            ADD_FAILURE() << "the port took only " << n << " connections";
            break;
        }
    }
    const int time = signInTime();
    EXPECT_THAT(time, testing::AllOf(testing::Ge(0), testing::Lt(1'000)));
    EXPECT_LE(QDir(QString("/proc/%1/fd").arg(process.processId())).count(), allowed);
}

// The descriptors that the program holds: all, and those of videos.
std::pair<int, int> descriptorsOf(qint64 process)
{
    int all = 0;
    int videos = 0;
    const QDir descriptors(QString("/proc/%1/fd").arg(process));
    for (const QString& name : descriptors.entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot)) {
        ++all;
        videos += QFileInfo(descriptors.filePath(name)).symLinkTarget().endsWith(".mp4");
    }
    return {all, videos};
}

// Lets the program open `count` files more, and none after them; gives the limit that it had. The limit is lowered once
// the program is serving, so that the share of its files that connections may take, reckoned at its start, holds far
// more, and the files run out before any connection gives way to another.
rlimit leaveFiles(qint64 process, int count)
{
    QSet<int> open;
    for (const QString& name :
         QDir(QString("/proc/%1/fd").arg(process)).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot))
        open.insert(name.toInt());
    int lowestFree = 0;
    while (open.contains(lowestFree))
        ++lowestFree;
    rlimit normal{};
    EXPECT_EQ(prlimit(pid_t(process), RLIMIT_NOFILE, nullptr, &normal), 0);
    const rlimit scarce{rlim_t(lowestFree + count), normal.rlim_max};
    EXPECT_EQ(prlimit(pid_t(process), RLIMIT_NOFILE, &scarce, nullptr), 0);
    return normal;
}

// Had the program run out of files as the first connection to its secure port came, no later one was kept.
TEST_F(OnTheWire, TheSecurePortTakesConnectionsAgainOnceFilesAreFree)
{
    const rlimit normal = leaveFiles(process.processId(), 1);
    QSslSocket first;
    first.setPeerVerifyMode(QSslSocket::VerifyNone);
    first.connectToHostEncrypted("127.0.0.1", scriptPort());
    first.waitForEncrypted(1'000);
    ASSERT_EQ(prlimit(pid_t(process.processId()), RLIMIT_NOFILE, &normal, nullptr), 0);

    for (int n = 0; n < 3; ++n) {
        SCOPED_TRACE(n);
        EXPECT_GE(signInTime(), 0);
        network.clearConnectionCache();
    }
}

TEST_F(OnTheWire, WhenTheFilesRunOutAtAConnectionTheOneThatHasWaitedLongestGivesWay)
{
    // Its workers are under way, with what they open.
    ASSERT_GE(signInTime(), 0);
    network.clearConnectionCache();
    const auto oldest = secureConnection();
    QTest::qWait(50);
    const auto newer = secureConnection();
    const rlimit normal = leaveFiles(process.processId(), 1);
    const auto last = secureConnection();

    // Past the share that connections may take, a new one would take the place of the oldest anyway; here the files
    // ran out first, and without its place a sign-in would wait for as long as the oldest is given.
    EXPECT_THAT(signInTime(), testing::AllOf(testing::Ge(0), testing::Lt(1'000)));
    EXPECT_EQ(oldest->state(), QAbstractSocket::UnconnectedState);
    EXPECT_EQ(newer->state(), QAbstractSocket::ConnectedState);
    ASSERT_EQ(prlimit(pid_t(process.processId()), RLIMIT_NOFILE, &normal, nullptr), 0);
}

// Downloads of a large video that take a little and then nothing more, as a paused player does.
class PausedVideos : public FewFiles
{
protected:
    PausedVideos() : FewFiles({"--patience", "800"})
    {
        QFile video(folder.filePath("media/videos/Skill 1_qtp.mp4"));
        EXPECT_TRUE(video.open(QFile::WriteOnly));
        video.write(QByteArray(20 << 20, 'v'));
    }
    ~PausedVideos() override
    {
        for (const int descriptor : downloads)
            close(descriptor);
    }

    // Each connection asks for the video as soon as it is open, or only once all are open.
    void pause(int count, bool askAtOnce = true)
    {
        for (int n = 0; n < count; ++n) {
            const int descriptor = videoConnection(4096);
            ASSERT_GE(descriptor, 0);
            downloads.push_back(descriptor);
            if (askAtOnce)
                ask(descriptor);
            QTest::qWait(askAtOnce ? 10 : 1);
        }
        if (!askAtOnce)
            for (const int descriptor : downloads)
                ask(descriptor);
    }

    // A connection to the videos' port that takes `buffer` bytes at a time, or the system's share; -1 if it fails.
    int videoConnection(int buffer = 0) const
    {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(QUrl(settings["video"]).port());
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        const int descriptor = socket(AF_INET, SOCK_STREAM, 0);
        if (buffer > 0)
            setsockopt(descriptor, SOL_SOCKET, SO_RCVBUF, &buffer, sizeof buffer);
        if (::connect(descriptor, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0)
            return descriptor;
        close(descriptor);
        return -1;
    }

    static void ask(int descriptor)
    {
        const QByteArray request = "GET /mathsinstruction/Skill%201_qtp.mp4 HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n";
        // A connection that the program has closed may be reset.
        send(descriptor, request.constData(), request.size(), MSG_NOSIGNAL);
    }

    // The status line of each download's reply, empty where the connection was closed without one.
    std::map<std::string, int> statusLines() const
    {
        std::map<std::string, int> lines;
        for (const int descriptor : downloads) {
            char start[64] = {};
            const ssize_t got = recv(descriptor, start, sizeof start - 1, MSG_DONTWAIT | MSG_PEEK);
            const std::string text = got > 0 ? std::string(start, got) : "";
            ++lines[text.substr(0, text.find("\r\n"))];
        }
        return lines;
    }

    std::vector<int> downloads;
};

TEST_F(PausedVideos, HoldTwoFilesEachAndAreClosedOnceTheyHaveTakenNothingForAWhile)
{
    // Each would hold its socket and the video's file: more than the program may open.
    pause(allowed / 2);
    QTest::qWait(300);
    const auto [all, videos] = descriptorsOf(process.processId());
    EXPECT_GT(videos, 0);
    // Three quarters of the program's files, and a few of its own.
    EXPECT_LE(all, allowed * 3 / 4 + 16) << videos << " of them videos";
    EXPECT_THAT(signInTime(), testing::AllOf(testing::Ge(0), testing::Lt(1'000)));

    // An idle connection has 2.4 s.
    EXPECT_TRUE(QTest::qWaitFor([&] { return descriptorsOf(process.processId()).second == 0; }, 5'000));
}

TEST_F(PausedVideos, ABurstOfDownloadsLeavesAFileForEachVideoThatItServesAndForSignIns)
{
    // All are open before any asks for the video: each holds its socket at once, and its file once it asks.
    pause(allowed, false);
    int most = 0;
    int videosPeak = 0;
    for (int tenth = 0; tenth < 5; ++tenth) {
        const auto [all, videos] = descriptorsOf(process.processId());
        most = std::max(most, all);
        videosPeak = std::max(videosPeak, videos);
        QTest::qWait(100);
    }
    const std::map<std::string, int> lines = statusLines();
    EXPECT_TRUE(lines.contains("HTTP/1.1 200 OK"));
    for (const auto& [line, count] : lines) {
        EXPECT_THAT(line, testing::AnyOf("HTTP/1.1 200 OK", "HTTP/1.1 503 Service Unavailable", "")) << count;
    }
    // Of the three quarters of the files that all connections may hold, the downloads leave a quarter for the secure
    // port, which leaves room enough for the program's own files.
    EXPECT_LT(most, allowed * 3 / 4) << videosPeak;
    EXPECT_THAT(signInTime(), testing::AllOf(testing::Ge(0), testing::Lt(1'000)));
}

TEST_F(PausedVideos, AVideoAskedForWhenNoFileIsFreeIsToldToComeAgainRatherThanThatItIsMissing)
{
    downloads.push_back(videoConnection());
    ASSERT_GE(downloads.back(), 0);
    QTest::qWait(100);
    const rlimit normal = leaveFiles(process.processId(), 0);
    ask(downloads.back());
    QByteArray reply;
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            char some[256];
            const ssize_t got = recv(downloads.back(), some, sizeof some, MSG_DONTWAIT);
            reply += QByteArray(some, int(std::max<ssize_t>(got, 0)));
            return reply.contains("\r\n\r\n");
        },
        5'000));
    ASSERT_EQ(prlimit(pid_t(process.processId()), RLIMIT_NOFILE, &normal, nullptr), 0);
    EXPECT_THAT(reply.toStdString(), testing::StartsWith("HTTP/1.1 503 "));
    EXPECT_THAT(reply.toStdString(), testing::HasSubstr("\r\nRetry-After: 1\r\n"));
}

// The rest of a reply to a client that has gone is dropped without a word: the log is for what a technician must know.
TEST_F(PausedVideos, AClientThatGoesInTheMiddleOfAVideoLeavesNothingInTheLog)
{
    // It goes while the program is sending as fast as it can, at one moment or another of its sending.
    for (int client = 0; client < 60; ++client) {
        const int descriptor = videoConnection();
        ASSERT_GE(descriptor, 0);
        ask(descriptor);
        std::vector<char> piece(1 << 20);
        for (qint64 got = 0; got < (1 << 20) * (1 + client % 5);) {
            const ssize_t more = recv(descriptor, piece.data(), piece.size(), 0);
            ASSERT_GT(more, 0);
            got += more;
        }
        close(descriptor);
    }
    QTest::qWait(300);
    EXPECT_GE(signInTime(), 0);
    EXPECT_THAT(process.readAllStandardError().toStdString(), testing::Not(testing::HasSubstr("QIODevice")));
}

// Clients that keep sending a little at a time, past the time that they are given.
class Drips : public OnTheWire
{
protected:
    // A head has 0.8 s, a request 1.6 s.
    Drips() : OnTheWire({"--patience", "800"}) {}
};

TEST_F(Drips, AreClosedWhenTheirTimeIsUpHoweverOftenTheySend)
{
    const std::tuple<const char*, QByteArray, QByteArray, int> cases[] = {
        {"blank lines", "", "\r\n", 800},
        {"header lines", "POST /Torv2/QuenSloginsecure2.php HTTP/1.1\r\n", "X-Slow: x\r\n", 800},
        {"chunks", noticeHead + "Transfer-Encoding: chunked\r\n\r\n", "1\r\na\r\n", 1'600},
        {"a body", noticeHead + "Content-Length: 1000\r\n\r\n", "aaaa", 1'600},
    };
    for (const auto& [name, first, drip, limit] : cases) {
        SCOPED_TRACE(name);
        const auto socket = secureConnection();
        QElapsedTimer clock;
        clock.start();
        socket->write(first + drip);
        const bool isClosed = QTest::qWaitFor(
            [&] {
                if (socket->bytesToWrite() == 0)
                    socket->write(drip);
                QTest::qWait(100);
                return socket->state() == QAbstractSocket::UnconnectedState;
            },
            5'000);
        EXPECT_TRUE(isClosed);
        EXPECT_THAT(clock.elapsed(), testing::AllOf(testing::Ge(limit - 100), testing::Le(limit + 700)));
    }
}

// Connections that come slowly, or stop, and the reply that each should get once the program has had enough.
struct Abuse {
    const char* name;
    QByteArray first;      // sent as soon as it is open
    QByteArray thereafter; // sent every tenth of a second after that, `pieces` times
    int pieces;
    QStringList replies; // the status lines that each may get
    // A client that is still sending when the program closes may lose the reply under a reset.
    bool isStillSending = false;
};

void PrintTo(const Abuse& abuse, std::ostream* out)
{
    *out << abuse.name;
}

class Abuses : public OnTheWire, public testing::WithParamInterface<Abuse>
{
protected:
    // A head has 0.8 s, a body as much between two pieces and 1.6 s in all, and an idle connection 2.4 s.
    Abuses() : OnTheWire({"--patience", "800"}) {}
};

TEST_P(Abuses, AreClosedInTimeWhileSignInsAreAnsweredAndMemoryStaysBounded)
{
    const Abuse& abuse = GetParam();
    const int before = residentKiB();
    int peak = before;
    std::vector<std::unique_ptr<QSslSocket>> held;
    std::vector<QByteArray> replies(100);
    std::vector<int> pieces;
    QTimer ticks;
    QObject::connect(&ticks, &QTimer::timeout, [&] {
        peak = std::max(peak, residentKiB());
        for (std::size_t n = 0; n < held.size(); ++n)
            if (pieces[n]++ < abuse.pieces)
                held[n]->write(abuse.thereafter);
    });
    ticks.start(100);
    // Each sends at its own pace from its start, and stops before the program would give it up, so that its reply
    // cannot be lost under a reset.
    for (int n = 0; n < 100; ++n) {
        auto socket = std::make_unique<QSslSocket>();
        socket->setPeerVerifyMode(QSslSocket::VerifyNone);
        socket->connectToHostEncrypted("127.0.0.1", scriptPort());
        ASSERT_TRUE(QTest::qWaitFor([&] { return socket->isEncrypted(); }, 5'000));
        QObject::connect(socket.get(), &QSslSocket::readyRead, socket.get(),
                         [socket = socket.get(), &reply = replies[n]] { reply += socket->readAll(); });
        socket->write(abuse.first);
        held.push_back(std::move(socket));
        pieces.push_back(0);
    }

    QTest::qWait(300);
    const int time = signInTime();
    EXPECT_THAT(time, testing::AllOf(testing::Ge(0), testing::Lt(1'000)));
    const auto isClosed = [](const auto& socket) { return socket->state() == QAbstractSocket::UnconnectedState; };
    EXPECT_TRUE(QTest::qWaitFor([&] { return std::ranges::all_of(held, isClosed); }, 6'000));
    // The bodies of every connection together are bounded, and what each takes in the program besides.
    EXPECT_LT(peak - before, 8 * Connections::bodiesInProgress / 1024) << "KiB, from " << before;

    std::set<std::string> got;
    for (int n = 0; n < 100; ++n) {
        // What came with the end of the connection may not have been signalled.
        const QByteArray reply = replies[n] + held[n]->readAll();
        got.insert(reply.left(reply.indexOf("\r\n")).toStdString());
    }
    std::set<std::string> allowed;
    for (const QString& reply : abuse.replies)
        allowed.insert(reply.toStdString());
    if (abuse.isStillSending)
        allowed.insert("");
    EXPECT_THAT(got, testing::IsSubsetOf(allowed));
}

// A head has 0.8 s from its first byte, which the header lines that come a tenth of a second apart cannot stretch.
// Chunks that come as often are given up once the request has had 1.6 s, sooner than a pause would end it.
INSTANTIATE_TEST_SUITE_P(OnTheWire, Abuses,
                         testing::Values(Abuse{"idle", "", "", 0, {""}},
                                         Abuse{"headers",
                                               "POST /Torv2/QuenSloginsecure2.php HTTP/1.1\r\nHost: 127.0.0.1\r\n",
                                               "X-Slow: x\r\n",
                                               6,
                                               {"HTTP/1.1 408 Request Timeout"}},
                                         Abuse{"chunks",
                                               noticeHead + "Transfer-Encoding: chunked\r\n\r\n",
                                               "1\r\na\r\n",
                                               12,
                                               {"HTTP/1.1 408 Request Timeout"}},
                                         Abuse{"body",
                                               noticeRequest(Service::largestBody).chopped(1024),
                                               "",
                                               0,
                                               {"HTTP/1.1 408 Request Timeout", "HTTP/1.1 503 Service Unavailable"},
                                               true}),
                         [](const auto& abuse) { return std::string(abuse.param.name); });

} // namespace
} // namespace mp::server
