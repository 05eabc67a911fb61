/*
 * Checks that the demo school is given only to a data folder that has no school yet. takeIn first
 * runs the server program by itself to store a school in one folder. The test then opens that
 * folder and an unused one through LocalServer, and answerOf turns the asynchronous calls into
 * plain return values.
 */
#include "app/local_server.h"
#include "support/user.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <gmock/gmock.h>

namespace mp {
namespace {

constexpr const char* ownSchool = R"({"id": "HILL", "name": "Hill School", "membershipType": 4, "region": 0,
    "adminPassword": "KEY1", "notice": "Mocks start on Monday.", "staff": [{"id": "JONES", "password": "DESK12"}]})";

// Sets a school up in the folder, as a school does by running the server alone.
void takeIn(const QString& folder, const QString& schoolFile)
{
    QProcess alone;
    alone.start(QCoreApplication::applicationDirPath() + "/maths-practice-server",
                {"--data", folder, "--school", schoolFile, "--exit-with-stdin"});
    QByteArray printed;
    // The loop ends at a blank line in the output, or when the program stops or 30 seconds pass
    // with nothing new.
    while (!printed.endsWith("\n\n") && alone.waitForReadyRead(30'000))
        printed += alone.readAllStandardOutput();
    // With --exit-with-stdin the server is to stop when its input closes, so this must come before
    // the wait.
    alone.closeWriteChannel();
    ASSERT_TRUE(alone.waitForFinished(30'000));
    ASSERT_EQ(alone.exitCode(), 0) << alone.readAllStandardError().toStdString();
}

// The one variable of the reply, or "failed".
QString answerOf(Server& server, ServerCall call)
{
    std::optional<QString> answer;
    // The assignment leaves the optional holding a value, so the callback returns true even for an
    // empty reply.
    call.onReply = [&](const QString& value) { return bool(answer = value); };
    call.onFailure = [&] { answer = "failed"; };
    server.post(std::move(call));
    // qWaitFor keeps the event loop running while it waits, and the reply needs that loop to
    // arrive.
    EXPECT_TRUE(QTest::qWaitFor([&] { return answer.has_value(); }, 30'000));
    return answer.value_or("");
}

TEST(LocalServer, GivesTheDemoSchoolOnlyToAFolderWithNoSchool)
{
    const QTemporaryDir folder;
    const QString schoolFile = folder.filePath("hill.json");
    QFile file(schoolFile);
    ASSERT_TRUE(file.open(QFile::WriteOnly) && file.write(ownSchool) > 0);
    // Closed before the server reads it, so that no text is left in the buffer.
    file.close();
    takeIn(folder.filePath("hill"), schoolFile);

    for (const auto& [name, notice, demoIsThere] : {std::tuple("hill", QString("Mocks start on Monday."), false),
                                                    std::tuple("new", QString("No message"), true)}) {
        SCOPED_TRACE(name);
        // Declared before local, whose callback uses it, and so destroyed after it.
        Server server;
        const LocalServer local(
            folder.filePath(name), [&](ServerAddress address) { server.connectTo(address); },
            [](const QString& reason) { ADD_FAILURE() << reason.toStdString(); });
        EXPECT_EQ(
            answerOf(server, {.script = "QuenENSloginnoticemessage.php", .variables = {{"versionnumber", "5.47"}}}),
            notice);
        const QString demoTeacher =
            answerOf(server, {.script = "QuenSloginsecure2.php",
                              .variables = {{"schoolname", "DEMO"}, {"userid", "TEACHER"}, {"passwordid", "CHALK31"}},
                              .password = "passwordid"});
        // One comparison covers both folders: the demo teacher's sign-in must succeed in the new
        // folder and must not in the one with its own school.
        EXPECT_EQ(demoTeacher.contains(R"("status":"success")"), demoIsThere) << demoTeacher.toStdString();
    }
}

} // namespace
} // namespace mp
