#include "server/program.h"
#include "server/server_test.h"

#include <QTest>
#include <QThread>

namespace mp::server {
namespace {

using Apart = ServerTest;

const Form yearAnalysis{{"yeargroup", "11"}, {"chosentopic", "ALL"}, {"classname", "ALL"}};

TEST_F(Apart, AReportIsBuiltOffTheEventThreadWhileSavesAreAnswered)
{
    const Caller teacher = this->teacher();
    const Response atOnce = get(teacher, "QuenSclassanalysispdf.php", yearAnalysis);
    ASSERT_EQ(atOnce.status, 200);

    QObject receiver;
    QList<Response> later;
    for (int teacherAsking = 0; teacherAsking < 3; ++teacherAsking)
        getLater(teacher, "QuenSclassanalysispdf.php", yearAnalysis, &receiver,
                 [&](Response response) { later.append(std::move(response)); });
    EXPECT_TRUE(later.isEmpty());

    // A student's change is answered meanwhile.
    const Caller student = this->student();
    EXPECT_EQ(post(student, "QuenSvidpowerpointcount.php", {{"vidcount", "60"}, {"therapypp", "0"}}), "true");
    ASSERT_TRUE(QTest::qWaitFor([&] { return later.size() == 3; }, 30'000));
    for (const Response& response : later) {
        EXPECT_EQ(response.status, 200);
        EXPECT_EQ(response.document.type, "application/pdf");
        EXPECT_GT(response.document.content.size(), atOnce.document.content.size() / 2);
    }

    // The e-mail bar sends the page that was built last.
    EXPECT_EQ(post(teacher, "QuenSemailittome.php", {{"emailaddress", "t@demo.example"}}), "true");
    EXPECT_EQ(outbox().size(), 1);
}

TEST_F(Apart, ARefusalOrAFailureApartIsAnsweredAsOnTheEventThread)
{
    const Caller teacher = this->teacher();
    QObject receiver;
    QList<int> statuses;
    const Reply note = [&](Response response) { statuses.append(response.status); };
    getLater(teacher, "QuenSclassanalysis.php", {{"yeargroup", "11"}, {"chosentopic", "NONE"}, {"classname", "ALL"}},
             &receiver, note);
    getLater({"not a session", teacher.id}, "QuenSclassanalysis.php", yearAnalysis, &receiver, note);
    EXPECT_THAT(statuses, testing::ElementsAre(403));
    ASSERT_TRUE(QTest::qWaitFor([&] { return statuses.size() == 2; }, 10'000));
    EXPECT_THAT(statuses, testing::ElementsAre(403, 403));
}

TEST_F(Apart, NoReportIsDeliveredToAConnectionThatHasGone)
{
    const Caller teacher = this->teacher();
    auto receiver = std::make_unique<QObject>();
    bool delivered = false;
    getLater(teacher, "QuenSclassanalysispdf.php", yearAnalysis, receiver.get(), [&](Response) { delivered = true; });
    receiver.reset();
    QObject stays;
    bool kept = false;
    getLater(teacher, "QuenSclassanalysispdf.php", yearAnalysis, &stays, [&](Response) { kept = true; });
    ASSERT_TRUE(QTest::qWaitFor([&] { return kept; }, 30'000));
    EXPECT_FALSE(delivered);
}

// Replies go out in the order in which their requests came, though the first is built apart.
TEST_F(Program, RepliesOnAConnectionKeepTheOrderOfItsRequests)
{
    const QJsonValue teacher =
        json::parse(post("QuenSloginsecure2.php", signInVariables("TEACHER", "CHALK31"))).value_or(QJsonValue());
    ASSERT_EQ(teacher["status"], "success");
    const Form identity{{"schoolid", teacher["sessionid"].toString()}, {"userid", teacher["idvalue"].toString()}};
    const QByteArray page =
        "GET /Torv2/QuenSclassanalysispdf.php?" +
        Form(identity).add("yeargroup", "11").add("chosentopic", "ALL").add("classname", "ALL").encode() +
        " HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n";
    const QByteArray notice = "versionnumber=5.47";
    const QByteArray script = "POST /Torv2/QuenENSloginnoticemessage.php HTTP/1.1\r\nHost: 127.0.0.1\r\n"
                              "Content-Type: application/x-www-form-urlencoded\r\nContent-Length: " +
                              QByteArray::number(notice.size()) + "\r\n\r\n" + notice;
    const auto socket = secureConnection();
    socket->write(page + script);
    QByteArray replies;
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            replies += socket->readAll();
            return replies.contains("var1=");
        },
        30'000));
    EXPECT_TRUE(replies.startsWith("HTTP/1.1 200 OK")) << replies.left(200).toStdString();
    EXPECT_LT(replies.indexOf("%PDF"), replies.indexOf("var1="));
}

} // namespace
} // namespace mp::server
