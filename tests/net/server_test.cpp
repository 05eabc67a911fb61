/*
 * Tests how Server carries a call to its reply, its failure or a silent end, using a local HTTP
 * server that echoes what it gets. The fixture's handlers note what they hear in one shared list;
 * outcomes() waits until no call is pending, then hands the list over and empties it, so one test
 * can run several rounds. The last test does without the fixture: it gives Server a module that
 * cannot load and captures the warnings.
 */
#include "net/server.h"
#include "support/unloadable_modules.h"
#include "support/user.h"

#include <QHttpServer>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>

namespace mp {
namespace {

// Calls a server whose scripts answer with the request's own body, under the status that their name gives.
class ServerCalls : public testing::Test
{
protected:
    ServerCalls()
    {
        echo.route("/Torv2/<arg>", [](int status, const QHttpServerRequest& request) {
            return QHttpServerResponse(request.body(), QHttpServerResponse::StatusCode(status));
        });
        // With no port given, the system picks a free one, so test runs do not collide.
        port = echo.listen(QHostAddress::LocalHost);
    }

    void connectTo(quint16 to) { server.connectTo({QString("http://127.0.0.1:%1/").arg(to), QString(56, '1')}); }

    void post(const QString& value, ServerCall call = {"200"})
    {
        call.variables.add("var1", value);
        call.onReply = [this](const QString& reply) {
            // Returning false rejects the reply, which must then reach onFailure; only that
            // handler makes an entry for it.
            if (reply != "unreadable")
                heard.append(reply);
            return reply != "unreadable";
        };
        // Copies value, because the handler runs after post() has returned.
        call.onFailure = [=, this] { heard.append(value + " failed"); };
        server.post(call);
    }

    // What the handlers have heard once every call has ended, in alphabetical order.
    QStringList outcomes()
    {
        EXPECT_TRUE(QTest::qWaitFor([this] { return server.pending() == 0; }, 10'000));
        // Replies may arrive in any order, so sorting makes the comparison stable.
        heard.sort();
        return std::exchange(heard, {});
    }

    QHttpServer echo;
    quint16 port;
    Server server;
    QStringList heard;
};

TEST_F(ServerCalls, WaitForTheAddressAndTheKey)
{
    // Posted before connectTo(), so both calls must be held. The list name keeps this one from
    // being replaced by the next, which uses the same script.
    post("a+b", {.script = "200", .list = "one"});
    post("AB", {.script = "200", .password = "var1"});
    connectTo(port);
    EXPECT_EQ(outcomes(), (QStringList{"a+b", "cnM="})); // "rs"
}

TEST_F(ServerCalls, FailOnABadStatusOrAReplyThatCannotBeRead)
{
    connectTo(port);
    post("missing", {"404"});
    post("broken", {"500"});
    post("unreadable", {"201"});
    post("other variable", {.script = "200", .reads = "success"});
    EXPECT_EQ(outcomes(),
              (QStringList{"broken failed", "missing failed", "other variable failed", "unreadable failed"}));
}

TEST_F(ServerCalls, FailOnceWhenNoReplyComes)
{
    server.timeout = 20;
    post("no address");
    EXPECT_EQ(outcomes(), QStringList{"no address failed"});

    QTcpServer silent;
    // Connections are accepted by the system but nothing answers, so only the deadline can end the
    // call.
    silent.listen(QHostAddress::LocalHost);
    connectTo(silent.serverPort());
    post("silence");
    EXPECT_EQ(outcomes(), QStringList{"silence failed"});

    silent.close();
    // Longer than the wait in outcomes(), so the failure has to come from the closed port and not
    // from the deadline.
    server.timeout = 30'000;
    post("no connection");
    EXPECT_EQ(outcomes(), QStringList{"no connection failed"});
}

TEST_F(ServerCalls, OnlyTheNewestFetchOfAListCounts)
{
    connectTo(port);
    post("year 9");
    post("year 10");
    // Calls naming the same list compete even when their scripts differ: 9A is replaced by 9B, and
    // its status 500 is not reported.
    post("9A", {.script = "500", .list = "students"});
    post("9B", {.script = "201", .list = "students"});
    post("unticked", {"202"});
    server.forget("202");
    EXPECT_EQ(outcomes(), (QStringList{"9B", "year 10"}));
}

TEST_F(ServerCalls, ASaveOutlivesAResetButNothingOutlivesASignOut)
{
    connectTo(port);
    const auto postEachKind = [this] {
        post("fetch", {"201"});
        post("failing fetch", {"404"});
        // The saves share script 200, yet both are heard: unlike fetches, a later save does not
        // replace an earlier one.
        post("first save", {.script = "200", .expiry = Expiry::AtSignOut});
        post("second save", {.script = "200", .expiry = Expiry::AtSignOut});
        post("third save", {.script = "500", .expiry = Expiry::AtSignOut});
    };
    postEachKind();
    // Drops both fetches without calling either handler, so even the 404 goes unheard.
    server.screensReset();
    EXPECT_EQ(outcomes(), (QStringList{"first save", "second save", "third save failed"}));

    postEachKind();
    server.signedOut();
    EXPECT_EQ(outcomes(), QStringList());
}

// Global because a Qt message handler is a plain function pointer, so its lambda cannot capture a
// local.
QStringList warnings;

// Where the network module will not load, every call fails at once, rather than at its deadline, and the client says
// why, once.
TEST(ServerWithoutItsModule, FailsEveryCallAtOnceAndSaysWhy)
{
    QTemporaryDir folder;
    const auto cases = test::unloadableModules(folder.path());
    // Checked before the handler is installed, since a failed ASSERT returns at once and would
    // skip restoring it.
    ASSERT_EQ(cases.size(), 2u);
    const QtMessageHandler previous = qInstallMessageHandler(
        [](QtMsgType, const QMessageLogContext&, const QString& text) { warnings.append(text); });
    for (const auto& [path, reason] : cases) {
        warnings.clear();
        Module module(path, makeTransportName);
        Server server(module);
        server.connectTo({QUrl("http://127.0.0.1:9/"), QString(56, '1')});
        QStringList heard;
        for (const QString script : {"200", "201"})
            server.post({.script = script,
                         .onReply = [&](const QString&) { return heard.append("replied"), true; },
                         .onFailure = [&heard, script] { heard.append(script + " failed"); }});
        QObject owner;
        // The outer optional tells whether the callback ran, the inner one whether it brought any
        // text.
        std::optional<std::optional<QString>> fetched;
        server.fetchText(QUrl("http://127.0.0.1:9/page"), &owner, [&](auto text) { fetched = text; });
        EXPECT_TRUE(QTest::qWaitFor([&] { return server.pending() == 0 && fetched; }, 1000));
        EXPECT_EQ(heard, (QStringList{"200 failed", "201 failed"}));
        EXPECT_EQ(fetched, std::optional<std::optional<QString>>(std::in_place)); // fetched, and found nothing
        EXPECT_EQ(warnings, QStringList{"No call can reach the server: the part of Maths Practice that reaches it did "
                                        "not load, and may need to be installed again.\n\n" +
                                        reason});
    }
    qInstallMessageHandler(previous);
}

} // namespace
} // namespace mp
