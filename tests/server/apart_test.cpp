#include "catalogue/catalogue.h"
#include "server/program.h"
#include "server/server_test.h"

#include <QJsonArray>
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

// A year group of 200 students, each of whom has practised every skill.
class LargeYear : public Program
{
protected:
    LargeYear() : Program({"--school", schoolFile()}) {}

    static QString schoolFile()
    {
        static const QTemporaryDir folder;
        static const bool isMade = [] {
            QJsonObject scores;
            for (const PlcEntry& skill : builtInCatalogue())
                scores[QString::fromUtf8(skill.question.data(), qsizetype(skill.question.size()))] = skill.marks;
            QJsonArray students;
            for (int n = 0; n < 200; ++n)
                students.append(QJsonObject{{"id", "S" + QString::number(n)},
                                            {"password", "PASS1"},
                                            {"year", 11},
                                            {"class", "11L" + QString::number(n % 10)},
                                            {"tier", "H"},
                                            {"practice", QJsonArray{QJsonObject{{"daysAgo", 1}, {"scores", scores}}}}});
            writePrivateFile(
                folder.filePath("school.json"),
                json::write(QJsonObject{{"id", "LARGE"},
                                        {"name", "Large School"},
                                        {"membershipType", 4},
                                        {"region", 0},
                                        {"adminPassword", "ADMIN1"},
                                        {"staff", QJsonArray{QJsonObject{{"id", "HEAD"}, {"password", "PASS1"}}}},
                                        {"students", students}})
                    .toUtf8());
            return true;
        }();
        EXPECT_TRUE(isMade);
        return folder.filePath("school.json");
    }
};

// Each worker keeps what it frees for the next job that it runs, so the program would hold the memory of its largest
// reports all its life. No connection closes here, which would have the allocator give back what it holds as well.
TEST_F(LargeYear, TheMemoryThatAReportTookApartIsGivenBack)
{
    const QJsonValue head =
        json::parse(post("QuenSloginsecure2.php", signInVariables("HEAD", "PASS1", "LARGE"))).value_or(QJsonValue());
    ASSERT_EQ(head["status"], "success");
    const QNetworkRequest page = pageRequest("QuenSclassanalysispdf.php", head, yearAnalysis);
    const auto build = [&](int atOnce) {
        std::vector<QNetworkReply*> reports;
        for (int n = 0; n < atOnce; ++n)
            reports.push_back(network.get(page));
        ASSERT_TRUE(QTest::qWaitFor(
            [&] { return std::ranges::all_of(reports, [](QNetworkReply* reply) { return reply->isFinished(); }); },
            60'000));
        for (QNetworkReply* reply : reports) {
            EXPECT_EQ(reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), 200);
            EXPECT_GT(reply->readAll().size(), 100'000);
            reply->deleteLater();
        }
        QTest::qWait(200);
    };
    // The first loads what every report needs, as fonts, and leaves the event thread what it took to send it.
    build(1);
    const int quiet = residentKiB();
    // Then each on a worker of its own.
    build(Service::reportsAtOnce);
    EXPECT_LT(residentKiB(), quiet + 8 * 1024) << "KiB, from " << quiet;
}

} // namespace
} // namespace mp::server
