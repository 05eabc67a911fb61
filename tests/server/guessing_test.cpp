#include "server/program.h"
#include "server/server_test.h"

#include <QElapsedTimer>
#include <QTest>

namespace mp::server {
namespace {

const QString tooMany =
    "There have been too many wrong passwords for this user id. Please wait a minute and try again.";

// A service whose sign-ins give three wrong passwords for free, then wait 0.1 s, 0.2 s, 0.4 s, 0.8 s and at most 1.6 s:
// the ceiling lies four doublings past the first wait, so that waits which stop doubling early fall short of it.
class Guessing : public ServerTest
{
protected:
    Guessing()
    {
        guarded.clock = [this] { return now; };
    }

    struct Try {
        QString status;
        int milliseconds;
    };

    // Sign-ins sent at once, each with its reply and the time until it came.
    std::vector<Try> atOnce(const QList<std::pair<QString, QString>>& tries)
    {
        QObject context;
        QElapsedTimer clock;
        clock.start();
        std::vector<Try> replies(tries.size());
        qsizetype left = tries.size();
        for (qsizetype n = 0; n < tries.size(); ++n) {
            const Form variables{
                {"schoolname", "DEMO"}, {"userid", tries[n].first}, {"passwordid", scrambled(tries[n].second)}};
            guarded.post(
                Scripts::pathOf("QuenSloginsecure2.php"), variables.encode(), &context,
                [&, n](const Response& response) {
                    const QString reply = Form::decode(response.document.content).variables.value(0).second;
                    replies[n] = {json::parse(reply).value_or(QJsonValue())["status"].toString(), int(clock.elapsed())};
                    --left;
                });
        }
        EXPECT_TRUE(QTest::qWaitFor([&] { return left == 0; }, 20'000));
        return replies;
    }

    Try once(const QString& user, const QString& password) { return atOnce({{user, password}}).front(); }

    Service guarded{store, {3, 100, 1'600, 60'000}};
};

TEST_F(Guessing, EachWrongPasswordPastAFewWaitsLongerUpToACeilingAndARightOneStillSignsIn)
{
    // A try waits from the moment that the one before it began to be checked, and each check takes about as long.
    const int waits[] = {0, 0, 0, 100, 200, 400, 800, 1'600, 1'600};
    std::vector<int> times;
    for (const int wait : waits) {
        SCOPED_TRACE(wait);
        const Try wrong = once("TEACHER", "WRONG99");
        EXPECT_THAT(wrong.status.toStdString(), testing::HasSubstr("not right"));
        if (wait == 0)
            EXPECT_LT(wrong.milliseconds, 200);
        else
            EXPECT_GE(wrong.milliseconds, wait - 30);
        times.push_back(wrong.milliseconds);
    }
    EXPECT_LT(times.back(), 2'400);

    const Try right = once("TEACHER", "CHALK31");
    EXPECT_EQ(right.status, "success");
    EXPECT_GE(right.milliseconds, 1'570);
    // Then the wrong ones are forgotten.
    EXPECT_LT(once("TEACHER", "WRONG99").milliseconds, 200);
}

TEST_F(Guessing, TriesAtOnceAreSpacedOutAndThoseThatWouldWaitPastTheCeilingAreRefusedUnchecked)
{
    const QList<std::pair<QString, QString>> tries(12, {"TEACHER", "WRONG99"});
    std::vector<Try> replies = atOnce(tries + QList<std::pair<QString, QString>>{{"AMIRA", "MAPLE42"}});
    // Another id is not held up.
    EXPECT_EQ(replies.back().status, "success");
    EXPECT_LT(replies.back().milliseconds, 250);
    replies.pop_back();

    // Three at once, then one at 0.1 s, 0.3 s, 0.7 s and 1.5 s; the next would wait until 3.1 s.
    std::vector<int> checked;
    for (const Try& reply : replies)
        if (reply.status == tooMany)
            EXPECT_LT(reply.milliseconds, 100);
        else
            checked.push_back(reply.milliseconds);
    std::ranges::sort(checked);
    using testing::AllOf, testing::Ge, testing::Lt;
    EXPECT_THAT(checked, testing::ElementsAre(Lt(200), Lt(200), Lt(200), AllOf(Ge(90), Lt(300)),
                                              AllOf(Ge(290), Lt(700)), AllOf(Ge(690), Lt(1'500)), Ge(1'490)));

    const Try right = once("TEACHER", "CHALK31");
    EXPECT_EQ(right.status, "success");
}

TEST_F(Guessing, AWrongPasswordTakesAsLongForAStudentOrAnUnknownIdAsForStaff)
{
    const auto wrongTime = [&](const QString& user) {
        std::vector<int> times;
        for (int n = 0; n < 3; ++n) {
            QElapsedTimer clock;
            clock.start();
            signIn(user, "WRONG99");
            times.push_back(int(clock.nsecsElapsed() / 1000));
        }
        std::ranges::sort(times);
        return times[1];
    };
    const int staff = wrongTime("TEACHER");
    EXPECT_GT(wrongTime("NOSUCHUSER"), staff / 2) << "microseconds, against " << staff;
    EXPECT_GT(wrongTime("AMIRA"), staff / 2) << "microseconds, against " << staff;
}

// A school of many teachers, each of whose ids can be guessed at without waiting.
class ManyTeachers : public Program
{
protected:
    static constexpr int count = 32;

    ManyTeachers() : Program({"--school", schoolFile()}) {}

    static QString schoolFile()
    {
        static const QTemporaryDir folder;
        QJsonArray staff;
        for (int n = 1; n <= count; ++n)
            staff.append(QJsonObject{{"id", QString("T%1").arg(n)}, {"password", "RIGHT1"}});
        const QString path = folder.filePath("many.json");
        writePrivateFile(path, json::write(QJsonObject{{"id", "MANY"},
                                                       {"name", "Many"},
                                                       {"membershipType", 4},
                                                       {"region", 0},
                                                       {"adminPassword", "ADMIN1"},
                                                       {"staff", staff}})
                                   .toUtf8());
        return path;
    }
};

TEST_F(ManyTeachers, OtherRequestsKeepTheirPaceWhilePasswordsAreChecked)
{
    std::vector<std::unique_ptr<QSslSocket>> guessers;
    for (int n = 1; n <= count; ++n)
        guessers.push_back(secureConnection());
    for (int n = 1; n <= count; ++n) {
        const QByteArray body = signInVariables(QString("T%1").arg(n), "WRONG1", "MANY").encode();
        guessers[n - 1]->write("POST /Torv2/QuenSloginsecure2.php HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: " +
                               QByteArray::number(body.size()) + "\r\n\r\n" + body);
    }
    QElapsedTimer clock;
    clock.start();
    EXPECT_EQ(post("QuenENSloginnoticemessage.php", {{"versionnumber", "5.47"}}), "No message");
    EXPECT_LT(clock.elapsed(), 300);
    for (const auto& guesser : guessers)
        EXPECT_TRUE(QTest::qWaitFor([&] { return guesser->bytesAvailable() > 0; }, 10'000));
}

} // namespace
} // namespace mp::server
