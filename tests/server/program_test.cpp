#include "server/program.h"
#include "server/server_test.h"
#include "store/database.h"
#include "store/private_files.h"
#include "store/progress.h"
#include "wire/json.h"
#include "wire/secrets.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QProcess>
#include <QSignalSpy>
#include <QSslConfiguration>
#include <QSslSocket>
#include <QStorageInfo>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <algorithm>
#include <iostream>
#include <openssl/pem.h>
#include <openssl/rsa.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace mp::server {
namespace {

// The application's network sends a large request in pieces, and holds back the last until the rest is acknowledged: a
// save, which carries all of a student's results, waited some 40 ms each time for the acknowledgement.
TEST_F(Program, ASaveOfAllOfAStudentsResultsIsAnsweredWithoutWaitingForAnAcknowledgement)
{
    const QJsonValue session = signIn();
    ASSERT_EQ(session["status"], "success");
    const QString userid = session["idvalue"].toString();
    QString token = session["token"].toString();
    QString results;
    for (int skill = 0; skill < 400; ++skill)
        results +=
            QString(R"(,{"data":[{"score":1,"task":"bidmas"}],"plc":"the statement of skill %1, as long as most"})")
                .arg(skill);
    results = '[' + results.mid(1) + ']';
    ASSERT_GT(results.size(), 30'000);
    std::vector<qint64> times;
    for (int save = 0; save < 5; ++save) {
        QElapsedTimer timer;
        timer.start();
        token = post("QuenSsavesecure3.php", {{"schoolid", session["sessionid"].toString()},
                                              {"userid", userid},
                                              {"questiontosave", "bidmas"},
                                              {"scorefromquestion", "1"},
                                              {"jsonfeed", results},
                                              {"token123", rollingToken(userid, token)}});
        times.push_back(timer.elapsed());
        ASSERT_NE(token, "false");
    }
    std::ranges::sort(times);
    EXPECT_LT(times[2], 30) << times[0] << " to " << times[4] << " ms";
}

TEST_F(Program, WhatWasSavedSurvivesAKill)
{
    const QJsonValue session = signIn();
    ASSERT_EQ(session["status"], "success");
    const QString userid = session["idvalue"].toString();
    const QString results = R"([{"plc":")" + QString(200'000, '+') + R"("}])";
    post("QuenSsavesecure3.php", {{"schoolid", session["sessionid"].toString()},
                                  {"userid", userid},
                                  {"questiontosave", "bidmas"},
                                  {"scorefromquestion", "1"},
                                  {"jsonfeed", results},
                                  {"token123", rollingToken(userid, session["token"].toString())}});
    const QString key = settings["key"];
    const QByteArray certificate = readFile(settings["certificate"]);
    process.kill();
    process.waitForFinished();

    start();
    EXPECT_TRUE(signIn()["datajson1"] == results);
    EXPECT_EQ(settings["key"], key);
    EXPECT_EQ(readFile(settings["certificate"]), certificate);
}

TEST_F(Program, EndsCleanlyOnSigtermLeavingNoLogBeside)
{
    ASSERT_EQ(signIn()["status"], "success");
    EXPECT_TRUE(QFile::exists(folder.filePath("school.db-wal")));
    process.terminate();
    ASSERT_TRUE(process.waitForFinished());
    EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(process.exitCode(), 0);
    EXPECT_FALSE(QFile::exists(folder.filePath("school.db-wal")));
    start();
    EXPECT_EQ(signIn()["status"], "success");
}

TEST_F(Program, AllThatItMakesIsTheUsersAlone)
{
    ASSERT_EQ(signIn()["status"], "success");
    const auto others =
        QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther | QFile::WriteOther | QFile::ExeOther;
    QStringList made;
    for (QDirIterator each(folder.path(), QDir::AllEntries | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
         each.hasNext();) {
        const QFileInfo file = each.nextFileInfo();
        made.append(file.fileName());
        EXPECT_FALSE(file.permissions() & others) << file.filePath().toStdString();
    }
    EXPECT_THAT(made, testing::IsSupersetOf({"certificate.pem", "certificate.key", "scrambler.key", "password.key",
                                             "school.db", "media", "videos", "outbox"}));
}

TEST_F(Program, LogsAFailureButNoSecret)
{
    const QJsonValue session = signIn();
    ASSERT_EQ(session["status"], "success");
    post("QuenSsavesecure3.php", {{"schoolid", session["sessionid"].toString()},
                                  {"userid", session["idvalue"].toString()},
                                  {"token123", "not the token"}});
    // A mail that holds a password cannot be written.
    ASSERT_TRUE(QDir(folder.path()).rmdir("outbox"));
    writePrivateFile(folder.filePath("outbox"), {});
    post("QuenSforgottenemailsecure.php", {{"schoolname", "DEMO"}, {"emailaddress", "amira@demo.example"}});

    QString log;
    EXPECT_TRUE(QTest::qWaitFor([&] { return (log += process.readAllStandardError()).contains("failed"); }, 10'000));
    for (const QString& secret :
         {QString("COMET93"), QString("MAPLE42"), PasswordScrambler(settings["key"]).scramble("COMET93"),
          session["sessionid"].toString(), session["token"].toString(), settings["key"]})
        EXPECT_FALSE(log.contains(secret)) << log.toStdString();
}

TEST_F(Program, PlainHttpServesVideosByRangeAndNothingElse)
{
    const QByteArray video = QByteArray("0123456789").repeated(100'000);
    for (const char* number : {"6", "152"})
        writePrivateFile(folder.filePath(QString("media/videos/Skill %1_qtp.mp4").arg(number)), video);
    // Out of the media folder.
    QFile::link("../../scrambler.key", folder.filePath("media/videos/Skill 8_qtp.mp4"));

    const QString six = "/mathsinstruction/Skill%206_qtp.mp4";
    const std::tuple<QString, QByteArray, int, QByteArray, QByteArray> cases[] = {
        {six, "", 200, "", video},
        {six, "bytes=2-4", 206, "bytes 2-4/1000000", "234"},
        {six, "bytes=5-", 206, "bytes 5-999999/1000000", video.mid(5)},
        {six, "bytes=-2", 206, "bytes 999998-999999/1000000", "89"},
        {six, "bytes=999999-2000000", 206, "bytes 999999-999999/1000000", "9"},
        {six, "bytes=1000000-", 416, "bytes */1000000", ""},
        {six, "bytes=4-2", 200, "", video},
        {"/mathsinstruction/Skill%207_qtp.mp4", "", 404, "", ""},
        {"/mathsinstruction/Skill%208_qtp.mp4", "", 404, "", ""},
        {"/mathsinstruction/Skill%20152_qtp.mp4", "", 404, "", ""},
        {"/mathsinstruction/..%2F..%2Fscrambler.key", "", 404, "", ""},
        {"/Privacypolicy.php", "", 404, "", ""},
    };
    for (const auto& [path, range, status, contentRange, content] : cases) {
        SCOPED_TRACE(path.toStdString() + ' ' + range.toStdString());
        QNetworkRequest request(settings["video"] + path);
        if (!range.isEmpty())
            request.setRawHeader("Range", range);
        QNetworkReply& reply = finished(network.get(request));
        EXPECT_EQ(reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), status);
        EXPECT_EQ(reply.rawHeader("Content-Range"), contentRange);
        EXPECT_TRUE(reply.readAll() == content);
    }
}

TEST_F(Program, ALargePresentationFetchedInManySessionsIsNotKeptInEach)
{
    const QByteArray presentation(5 << 20, 'p');
    writePrivateFile(folder.filePath("media/presentations/1001.pdf"), presentation);
    const int before = residentKiB();
    for (int n = 0; n < 30; ++n) {
        const QJsonValue session = signIn();
        const Form query{{"therapypp", "1001"},
                         {"schoolid", session["sessionid"].toString()},
                         {"myuserid", session["idvalue"].toString()}};
        QNetworkReply& reply = finished(network.get(scriptRequest("QuenSloadPowerPoint.php?" + query.encode())));
        ASSERT_EQ(reply.readAll().size(), presentation.size());
        reply.deleteLater();
    }
    // Each session would have kept 5 MiB.
    EXPECT_LT(residentKiB() - before, 60 << 10) << "KiB, from " << before;
}

TEST_F(Program, StrayConnectionsNeitherHoldNorStopTheSecurePort)
{
    // Connections that say nothing, not even the start of a handshake.
    const auto strays = [this](int count) {
        std::vector<std::unique_ptr<QTcpSocket>> opened;
        for (int n = 0; n < count; ++n) {
            opened.push_back(std::make_unique<QTcpSocket>());
            opened.back()->connectToHost(QHostAddress::LocalHost, scriptPort());
            if (!opened.back()->waitForConnected(5'000)) {
                ADD_FAILURE() << "the port took only " << n << " connections";
                break;
            }
        }
        return opened;
    };
    // Those that close are let go at once, well before a handshake would be given up.
    const auto openFiles = [this] { return QDir(QString("/proc/%1/fd").arg(process.processId())).count(); };
    const auto before = openFiles();
    strays(100).clear();
    EXPECT_TRUE(QTest::qWaitFor([&] { return openFiles() <= before; }, 2'000));
    EXPECT_EQ(signIn()["status"], "success");

    // Those that stay are dropped once they have had the time for a handshake.
    const auto staying = strays(100);
    EXPECT_EQ(signIn()["status"], "success");
    const auto isDropped = [](const auto& stray) { return stray->state() == QAbstractSocket::UnconnectedState; };
    EXPECT_TRUE(QTest::qWaitFor([&] { return std::ranges::all_of(staying, isDropped); }, 10'000));
}

TEST_F(Program, ABodyOverTheLimitIsRefusedBeforeItIsRead)
{
    const QByteArray head = "POST /Torv2/QuenENSloginnoticemessage.php HTTP/1.1\r\nHost: 127.0.0.1\r\n"
                            "Content-Type: application/x-www-form-urlencoded\r\n";
    const QByteArray piece = QByteArray(64 * 1024, 'a');
    const std::tuple<const char*, QByteArray, QByteArray> cases[] = {
        // Its length is declared, and none of it is sent.
        {"declared", head + "Content-Length: 20971520\r\n\r\n", ""},
        // Its length is not declared, and it runs on past the limit.
        {"chunked", head + "Transfer-Encoding: chunked\r\n\r\n",
         ("10000\r\n" + piece + "\r\n").repeated(32) + "0\r\n\r\n"},
    };
    for (const auto& [name, request, body] : cases) {
        SCOPED_TRACE(name);
        QSslSocket socket;
        socket.setPeerVerifyMode(QSslSocket::VerifyNone);
        socket.connectToHostEncrypted("127.0.0.1", scriptPort());
        ASSERT_TRUE(socket.waitForEncrypted(5'000));
        socket.write(request + body);
        QByteArray reply;
        EXPECT_TRUE(QTest::qWaitFor(
            [&] {
                reply += socket.readAll();
                return socket.state() == QAbstractSocket::UnconnectedState;
            },
            10'000));
        // The refusal may be lost when the connection is cut under a body still on its way, but no answer is given.
        EXPECT_THAT(reply.toStdString(), testing::AnyOf("", testing::StartsWith("HTTP/1.1 413 ")));
    }
    EXPECT_EQ(signIn()["status"], "success");
    const QByteArray largest = "versionnumber=" + QByteArray(Service::largestBody - 14, '5');
    QNetworkReply& answered = finished(network.post(scriptRequest("QuenENSloginnoticemessage.php"), largest));
    EXPECT_EQ(answered.attribute(QNetworkRequest::HttpStatusCodeAttribute), 200);
}

// The data folder on a disk of its own, which the test fills while the server runs.
class FilledDisk : public Program
{
protected:
    FilledDisk()
        : Program({}, {}, [](const QString& folder) {
              mount("tmpfs", QFile::encodeName(folder), "tmpfs", 0, "size=64m,mode=0700");
          })
    {
        isMounted = QStorageInfo(folder.path()).rootPath() == QDir(folder.path()).absolutePath();
    }
    ~FilledDisk() override
    {
        QFile::remove(folder.filePath("filler"));
        if (isMounted)
            umount2(QFile::encodeName(folder.path()), MNT_DETACH);
    }

    void fill()
    {
        QFile filler(folder.filePath("filler"));
        ASSERT_TRUE(filler.open(QFile::WriteOnly));
        while (filler.write(QByteArray(64 << 10, 'f')) > 0 && filler.flush()) {
        }
        while (filler.write(QByteArray(1024, 'f')) > 0 && filler.flush()) {
        }
    }

    bool isMounted = false;
};

TEST_F(FilledDisk, ASaveOrSignInThatItHasNoRoomForSaysSoAndTheServerStillStarts)
{
    if (!isMounted)
        GTEST_SKIP() << "a disk of its own needs the right to mount one";
    const QJsonValue session = signIn();
    ASSERT_EQ(session["status"], "success");
    fill();
    const Form save = saveVariables(session, R"([{"plc":")" + QString(200'000, 'p') + R"("}])");
    for (const auto& [script, variables] : {std::pair("QuenSsavesecure3.php", save),
                                            std::pair("QuenSloginsecure2.php", signInVariables("DEV", "COMET93"))}) {
        SCOPED_TRACE(script);
        QNetworkReply& reply = finished(network.post(scriptRequest(script), variables.encode()));
        EXPECT_EQ(reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), 507);
        EXPECT_THAT(reply.readAll().toStdString(), testing::HasSubstr("disk is full"));
    }

    // A start writes nothing that it has already, so it needs no room.
    struct stat certificate {
    };
    ASSERT_EQ(stat(QFile::encodeName(settings["certificate"]), &certificate), 0);
    process.kill();
    process.waitForFinished();
    settings.clear();
    start();
    ASSERT_FALSE(settings["server"].isEmpty()) << process.readAllStandardError().toStdString();
    struct stat again {
    };
    ASSERT_EQ(stat(QFile::encodeName(settings["certificate"]), &again), 0);
    EXPECT_EQ(again.st_ino, certificate.st_ino);
    QFile::remove(folder.filePath("filler"));
    EXPECT_EQ(signIn()["status"], "success");
}

// There is no room to fold the database's log into it, so the log must stay, and the next start with room fold it in.
TEST_F(FilledDisk, AStopOnAFullDiskLeavesTheLogBesideTheDatabaseUntilAStartWithRoom)
{
    if (!isMounted)
        GTEST_SKIP() << "a disk of its own needs the right to mount one";
    const QJsonValue session = signIn();
    ASSERT_EQ(session["status"], "success");
    ASSERT_NE(post("QuenSsavesecure3.php", saveVariables(session, "[{}]")), "false");
    fill();
    const auto stop = [this] {
        process.closeWriteChannel();
        ASSERT_TRUE(process.waitForFinished());
        EXPECT_EQ(process.exitCode(), 0);
    };
    const auto logFiles = [this] {
        return QDir(folder.path()).entryList({"school.db-*"}, QDir::Files | QDir::Hidden | QDir::System);
    };
    stop();
    EXPECT_THAT(logFiles(), testing::UnorderedElementsAre("school.db-wal", "school.db-shm"));

    QFile::remove(folder.filePath("filler"));
    start();
    EXPECT_EQ(signIn()["plcsumattempt"].toInt(), session["plcsumattempt"].toInt() + 1);
    stop();
    EXPECT_THAT(logFiles(), testing::IsEmpty());
    start();
}

// The index of the database's log is a file that SQLite makes and sizes as it opens the log, and a stop removes it.
TEST_F(FilledDisk, AStartOnAFullDiskServesAndLeavesNoFileThatWasNotThere)
{
    if (!isMounted)
        GTEST_SKIP() << "a disk of its own needs the right to mount one";
    const int attempts = signIn()["plcsumattempt"].toInt();
    const QJsonValue teacher =
        json::parse(post("QuenSloginsecure2.php", signInVariables("TEACHER", "CHALK31"))).value_or(QJsonValue());
    ASSERT_EQ(teacher["status"], "success");
    const auto stop = [this] {
        process.closeWriteChannel();
        ASSERT_TRUE(process.waitForFinished());
        EXPECT_EQ(process.exitCode(), 0);
    };
    const auto files = [this] {
        return QDir(folder.path()).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
    };
    stop();
    const QStringList before = files();
    ASSERT_THAT(before, testing::Not(testing::Contains("school.db-wal")));
    fill();
    const QStringList full = files();
    settings.clear();
    start();
    ASSERT_FALSE(settings["server"].isEmpty()) << process.readAllStandardError().toStdString();
    QNetworkReply& refused =
        finished(network.post(scriptRequest("QuenSloginsecure2.php"), signInVariables("DEV", "COMET93").encode()));
    EXPECT_EQ(refused.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), 507);
    EXPECT_THAT(refused.readAll().toStdString(), testing::HasSubstr("disk is full"));
    // No connection of its own can open the database meanwhile, so a report is built as its request comes.
    const Form year{{"yeargroup", "11"}, {"chosentopic", "ALL"}, {"classname", "ALL"}};
    QNetworkReply& built = finished(network.get(pageRequest("QuenSclassanalysispdf.php", teacher, year)));
    EXPECT_EQ(built.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), 200);
    EXPECT_TRUE(built.readAll().startsWith("%PDF"));
    stop();
    EXPECT_EQ(files(), full);

    // Once there is room, it saves again without a restart.
    start();
    QFile::remove(folder.filePath("filler"));
    const QJsonValue session = signIn();
    ASSERT_EQ(session["status"], "success");
    EXPECT_NE(post("QuenSsavesecure3.php", saveVariables(session, "[{}]")), "false");
    stop();
    EXPECT_EQ(files(), before);
    start();
    EXPECT_EQ(signIn()["plcsumattempt"].toInt(), attempts + 1);
}

// A write past the limit would end the program, and with it every connection and the reply to the save.
TEST_F(Program, AWritePastTheFileSizeLimitIsRefusedAsOnAFullDiskAndTheServerGoesOn)
{
    // The demo school is in the database, and its log is folded in, so the log is all that the program writes.
    const int attempts = signIn()["plcsumattempt"].toInt();
    process.closeWriteChannel();
    ASSERT_TRUE(process.waitForFinished());
    process.setChildProcessModifier(fileSizeLimit(64 << 10));
    start();
    const QJsonValue session = signIn();
    ASSERT_EQ(session["status"], "success");

    const Form save = saveVariables(session, R"([{"plc":")" + QString(100'000, 'p') + R"("}])");
    QNetworkReply& refused = finished(network.post(scriptRequest("QuenSsavesecure3.php"), save.encode()));
    EXPECT_EQ(refused.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), 507);
    EXPECT_THAT(refused.readAll().toStdString(), testing::HasSubstr("file-size limit"));

    // It still serves, and has stored nothing of the save, then or at its next start.
    EXPECT_EQ(signIn()["plcsumattempt"].toInt(), attempts);
    process.closeWriteChannel();
    ASSERT_TRUE(process.waitForFinished());
    EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
    EXPECT_THAT(process.readAllStandardError().toStdString(),
                testing::HasSubstr("QuenSsavesecure3.php failed: " + folder.filePath("school.db").toStdString()));
    process.setChildProcessModifier({});
    start();
    EXPECT_EQ(signIn()["plcsumattempt"].toInt(), attempts);
}

constexpr uid_t nobody = 65534;

// A folder that has served the demo school, and copies of it to damage.
class DataFolder : public testing::Test
{
protected:
    DataFolder() { EXPECT_EQ(run(made.path()).first, -1); } // it was still serving when it was ended

    // The exit code, or -1 for a server that was still serving, and what it said on its standard error.
    static std::pair<int, QString> run(const QString& folder, const std::function<void()>& inChild = {})
    {
        QProcess process;
        if (inChild)
            process.setChildProcessModifier(inChild);
        process.start(QCoreApplication::applicationDirPath() + "/maths-practice-server", {"--data", folder});
        process.waitForReadyRead(30'000);
        process.kill();
        process.waitForFinished();
        return std::pair(process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
                         QString(process.readAllStandardError()));
    }

    // With what the database's journal holds written into the database itself.
    void copyInto(const QTemporaryDir& folder) const
    {
        for (const QString& file : QDir(made.path()).entryList({"*.key", "*.pem", "school.db*"}))
            QFile::copy(made.filePath(file), folder.filePath(file));
        Database(folder.filePath("school.db")).run("PRAGMA wal_checkpoint(TRUNCATE)");
    }

    QTemporaryDir made;
};

TEST_F(DataFolder, OneThatHoldsASchoolButLacksItsDatabaseOrKeyIsRefusedAndKeptAsItIs)
{
    for (const char* damage : {"remove school.db", "empty school.db", "remove password.key", "empty password.key"}) {
        SCOPED_TRACE(damage);
        QTemporaryDir folder;
        const auto [action, name] = std::pair(QString(damage).section(' ', 0, 0), QString(damage).section(' ', 1));
        copyInto(folder);
        action == "remove" ? QFile::remove(folder.filePath(name)) : QFile::resize(folder.filePath(name), 0);
        const QStringList before = QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);

        const auto [exitCode, said] = run(folder.path());
        EXPECT_EQ(exitCode, 1);
        EXPECT_THAT(said.toStdString(), testing::HasSubstr(folder.filePath(name).toStdString()));
        EXPECT_THAT(said.toStdString(), testing::HasSubstr("backup"));
        EXPECT_EQ(QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), before);
        EXPECT_EQ(QFileInfo(folder.filePath(name)).size(), 0);
    }
}

// Whatever makes it fail, a first start leaves the folder as it found it, so that the next starts anew.
TEST_F(DataFolder, AFirstStartThatFailsLeavesTheFolderAsItFoundIt)
{
    QTcpServer taken;
    ASSERT_TRUE(taken.listen(QHostAddress::LocalHost));
    const QString port = QString::number(taken.serverPort());
    const QString videoPort = QString::number(taken.serverPort() - 1); // whose videos take the port after it
    QTemporaryDir parent;
    const QDir inside(parent.path());
    ASSERT_TRUE(inside.mkdir("kept"));
    writePrivateFile(inside.filePath("kept/notes.txt"), "the user's own");
    const std::tuple<const char*, QString, QStringList> cases[] = {
        {"a new folder and one above it", inside.filePath("new/data"), {"--port", port}},
        {"a folder of the user's own", inside.filePath("kept"), {"--port", port}},
        {"the videos' port", inside.filePath("kept"), {"--port", videoPort}},
        {"a faulty school file", inside.filePath("new/data"), {"--school", inside.filePath("kept/notes.txt")}},
    };
    for (const auto& [name, folder, options] : cases) {
        SCOPED_TRACE(name);
        QProcess server;
        server.start(QCoreApplication::applicationDirPath() + "/maths-practice-server",
                     QStringList{"--data", folder} + options);
        ASSERT_TRUE(server.waitForFinished(30'000));
        EXPECT_EQ(server.exitCode(), 1) << server.readAllStandardError().toStdString();
        QStringList left;
        for (QDirIterator each(parent.path(), QDir::AllEntries | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
             each.hasNext();)
            left.append(inside.relativeFilePath(each.next()));
        EXPECT_THAT(left, testing::UnorderedElementsAre("kept", "kept/notes.txt"));
        EXPECT_EQ(readFile(inside.filePath("kept/notes.txt")), "the user's own");
    }
}

QByteArray rsaKey()
{
    EVP_PKEY* key = EVP_RSA_gen(2048);
    BIO* text = BIO_new(BIO_s_mem());
    PEM_write_bio_PrivateKey(text, key, nullptr, nullptr, 0, nullptr, nullptr);
    char* start = nullptr;
    const QByteArray pem(start, BIO_get_mem_data(text, &start));
    BIO_free(text);
    EVP_PKEY_free(key);
    return pem;
}

// Each file is damaged in a way that leaves it the size that it should be, or one that its reader cannot tell apart
// from a new start; the server names it and says what to do, rather than serve a school that it would harm.
TEST_F(DataFolder, ADamagedFileIsNamedWithWhatToDo)
{
    const auto overwritePage = [](const QString& path) {
        QFile file(path);
        ASSERT_TRUE(file.open(QFile::ReadWrite));
        constexpr qint64 page = 4096;
        ASSERT_GE(file.size() / page, 8); // so that the middle is a page of tables, not the header
        file.seek(file.size() / page / 2 * page);
        file.write(QByteArray("damaged ").repeated(page / 8));
    };
    const std::tuple<const char*, const char*, std::function<void(const QString&)>> cases[] = {
        {"school.db", "back from its backup", overwritePage},
        {"password.key", "back from the folder's backup", [](const QString& path) { QFile::resize(path, 20); }},
        // The right size, but another folder's key.
        {"password.key", "back from the folder's backup",
         [](const QString& path) { writePrivateFile(path, QByteArray(32, 'k')); }},
        {"certificate.key", "Delete it and certificate.pem", [](const QString& path) { writePrivateFile(path, {}); }},
        {"certificate.key", "Delete it and certificate.pem",
         [](const QString& path) { writePrivateFile(path, QByteArray("-----BEGIN PRIVATE KEY-----\nnot a key\n")); }},
        {"certificate.key", "Delete it and certificate.pem",
         [](const QString& path) {
             const QByteArray identity = readFile(path);
             writePrivateFile(path, rsaKey() + identity.sliced(identity.indexOf("-----BEGIN CERTIFICATE")));
         }},
    };
    for (const auto& [name, whatToDo, damage] : cases) {
        SCOPED_TRACE(name);
        QTemporaryDir folder;
        copyInto(folder);
        damage(folder.filePath(name));
        const QByteArray database = readFile(folder.filePath("school.db"));

        const auto [exitCode, said] = run(folder.path());
        EXPECT_EQ(exitCode, 1);
        EXPECT_THAT(said.toStdString(), testing::HasSubstr(folder.filePath(name).toStdString()));
        EXPECT_THAT(said.toStdString(), testing::HasSubstr(whatToDo));
        EXPECT_TRUE(readFile(folder.filePath("school.db")) == database);
    }
}

TEST_F(DataFolder, OneWhoseDatabaseCannotBeWrittenIsRefused)
{
    QTemporaryDir folder;
    copyInto(folder);
    QFile::setPermissions(folder.filePath("school.db"), QFile::ReadOwner);
    // The owner of every file may write it anyway, so the server runs as another user.
    const bool isRoot = geteuid() == 0;
    if (isRoot) {
        for (const QString& name : QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotDot)) {
            ASSERT_EQ(chown(QFile::encodeName(QDir(folder.path()).absoluteFilePath(name)), nobody, nobody), 0);
        }
    }
    QProcess process;
    process.setChildProcessModifier([isRoot] {
        if (isRoot && (setgid(nobody) != 0 || setuid(nobody) != 0))
            _exit(3);
    });
    process.start(QCoreApplication::applicationDirPath() + "/maths-practice-server", {"--data", folder.path()});
    ASSERT_TRUE(process.waitForFinished(30'000));
    EXPECT_EQ(process.exitCode(), 1);
    const std::string said = process.readAllStandardError().toStdString();
    EXPECT_THAT(said, testing::HasSubstr(folder.filePath("school.db").toStdString() + " cannot be written"));
    EXPECT_THAT(said, testing::HasSubstr("readonly"));
}

// A folder on a disk of its own, as small as the test makes it.
class SmallDisk : public DataFolder
{
protected:
    SmallDisk() { isMounted = mount("tmpfs", QFile::encodeName(folder.path()), "tmpfs", 0, "size=16k,mode=0700") == 0; }
    ~SmallDisk() override
    {
        if (isMounted)
            umount2(QFile::encodeName(folder.path()), MNT_DETACH);
    }

    QTemporaryDir folder;
    bool isMounted = false;
};

TEST_F(SmallDisk, AFirstStartThatFillsItSaysSoAndLeavesNothingThatBlocksTheNext)
{
    if (!isMounted)
        GTEST_SKIP() << "a disk of its own needs the right to mount one";
    // First nothing fits, then the keys but not the database.
    for (const bool isFull : {true, false}) {
        SCOPED_TRACE(isFull ? "full" : "small");
        QFile filler(folder.filePath("filler"));
        if (isFull) {
            ASSERT_TRUE(filler.open(QFile::WriteOnly));
            while (filler.write(QByteArray(1024, 'f')) > 0 && filler.flush()) {
            }
            filler.close();
        }
        const auto [exitCode, said] = run(folder.filePath("data"));
        EXPECT_EQ(exitCode, 1);
        EXPECT_THAT(said.toLower().toStdString(), testing::HasSubstr("no space left on device"));
        EXPECT_THAT(said.toStdString(), testing::Not(testing::HasSubstr("damaged")));
        filler.remove();
        // Not even the folder that it made.
        EXPECT_THAT(QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), testing::IsEmpty());
    }
    // With room, the folder starts as new.
    ASSERT_EQ(mount("tmpfs", QFile::encodeName(folder.path()), "tmpfs", MS_REMOUNT, "size=64m,mode=0700"), 0);
    EXPECT_EQ(run(folder.filePath("data")).first, -1);
}

TEST_F(DataFolder, AFirstStartUnderASmallFileSizeLimitSaysSoAndLeavesTheFolderAsItFoundIt)
{
    QTemporaryDir parent;
    QDir().mkdir(parent.filePath("empty"));
    // Under the smaller, not even the database's first page can be written.
    for (const rlim_t limit : {rlim_t(16 << 10), rlim_t(512)})
        for (const char* name : {"missing", "empty"}) {
            SCOPED_TRACE(std::string(name) + " under " + std::to_string(limit));
            const QString folder = parent.filePath(name);
            const auto [exitCode, said] = run(folder, fileSizeLimit(limit));
            EXPECT_EQ(exitCode, 1);
            EXPECT_THAT(said.toStdString(),
                        testing::HasSubstr("the size of a file that the server runs under (ulimit -f). Raise the "
                                           "limit, or lift it, and start again."));
            EXPECT_EQ(said.count(folder), 1) << said.toStdString();
            EXPECT_THAT(said.toStdString(), testing::Not(testing::HasSubstr("damaged")));
            EXPECT_EQ(QFileInfo::exists(folder), QString(name) == "empty");
            EXPECT_THAT(QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), testing::IsEmpty());
        }
}

TEST_F(DataFolder, OneWhoseDatabaseIsNotADatabaseIsRefused)
{
    QTemporaryDir folder;
    copyInto(folder);
    QFile::remove(folder.filePath("school.db-wal"));
    writePrivateFile(folder.filePath("school.db"), QByteArray("not SQLite").repeated(1000));
    const auto [exitCode, said] = run(folder.path());
    EXPECT_EQ(exitCode, 1);
    EXPECT_THAT(said.toStdString(), testing::HasSubstr(folder.filePath("school.db").toStdString()));
}

// The demo school as version 3 kept it, with a log of a million saves, as a large school's year would have: its upgrade
// packs the log, and then makes the file anew without the space that the old log took.
class LargeEarlierSchool : public testing::Test
{
protected:
    LargeEarlierSchool()
    {
        static const QTemporaryDir made;
        static const bool isMade = [] {
            for (const char* name : {"school.db", "password.key", "scrambler.key"})
                writePrivateFile(made.filePath(name), readFile(QString(DEMO_VERSION3) + '/' + name));
            Database earlier(made.filePath("school.db"));
            const int students = earlier.value("SELECT count(*) FROM users WHERE staff = 0").toInt();
            earlier.run("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < ?) "
                        "INSERT INTO saves (user_id, at, plcid, score, points) "
                        "SELECT users.id, 1700000000 + i * 60, 1 + i % 246, i % 3, 1 FROM users, n WHERE staff = 0",
                        {1'000'000 / students});
            earlier.run("PRAGMA wal_checkpoint(TRUNCATE)");
            return true;
        }();
        EXPECT_TRUE(isMade);
        for (const QString& name : QDir(made.path()).entryList(QDir::Files))
            QFile::copy(made.filePath(name), folder.filePath(name));
    }

    // The server on the folder, once it has printed its settings, or once `isEnough` holds on the way.
    void start(const std::function<bool()>& isEnough = [] { return false; })
    {
        server.start(QCoreApplication::applicationDirPath() + "/maths-practice-server", {"--data", folder.path()});
        QByteArray printed;
        QDeadlineTimer deadline(60'000);
        while (!printed.endsWith("\n\n") && !deadline.hasExpired() && server.state() != QProcess::NotRunning &&
               !isEnough()) {
            server.waitForReadyRead(2);
            printed += server.readAllStandardOutput();
        }
    }

    void stop()
    {
        server.terminate();
        EXPECT_TRUE(server.waitForFinished());
    }

    int residentMiB() const
    {
        static const QRegularExpression line(R"(VmRSS:\s*(\d+))");
        return line.match(readFile(QString("/proc/%1/status").arg(server.processId()))).captured(1).toInt() >> 10;
    }

    QTemporaryDir folder;
    QProcess server;
};

TEST_F(LargeEarlierSchool, AnUpgradeGivesBackTheMemoryThatItTook)
{
    start();
    const int afterUpgrade = residentMiB();
    stop();
    start();
    const int afterStart = residentMiB();
    stop();
    // The upgrade's cache held the old log whole, some 80 MiB here, and the server would keep it all its life.
    EXPECT_LT(afterUpgrade, afterStart + 15) << "MiB, against " << afterStart << " MiB after a start";
}

TEST_F(LargeEarlierSchool, AFileThatWasNotMadeAnewAfterItsUpgradeIsAtTheNextStart)
{
    // Stopped as soon as the upgrade is stored, while the file is made anew.
    start([&] {
        return Database(folder.filePath("school.db"), Database::Use::Reading).value("PRAGMA user_version") == 4;
    });
    server.kill();
    server.waitForFinished();
    const auto freePages = [&] {
        return Database(folder.filePath("school.db")).value("PRAGMA freelist_count").toInt();
    };
    ASSERT_GT(freePages(), 1000);

    start();
    stop();
    EXPECT_EQ(freePages(), 0);
}

// A school of many students, who all sign in and save at once, each on a connection of their own.
class Load : public Program
{
protected:
    static constexpr int clients = 50;
    static constexpr int longestRun = 99; // saves by one student: each carries its number as its score

    Load() : Program({"--school", schoolFile()}) {}

    static QString schoolFile()
    {
        static QTemporaryDir folder;
        QJsonArray students;
        for (int n = 0; n < clients; ++n)
            students.append(QJsonObject{{"id", nameOf(n)},
                                        {"password", "PASS" + QString::number(n)},
                                        {"year", 10},
                                        {"class", "10L"},
                                        {"tier", "I"}});
        writePrivateFile(folder.filePath("school.json"), json::write(QJsonObject{{"id", "LOAD"},
                                                                                 {"name", "Load School"},
                                                                                 {"membershipType", 4},
                                                                                 {"region", 0},
                                                                                 {"adminPassword", "ADMIN1"},
                                                                                 {"students", students}})
                                                             .toUtf8());
        return folder.filePath("school.json");
    }

    static QString nameOf(int n) { return "S" + QString::number(n); }

    // One student's run: signs in, then saves until the time is up.
    struct Client {
        int number = 0;
        QNetworkAccessManager network;
        QString userid, session, token;
        QList<int> acknowledged; // the scores, which are the numbers of the saves
        QString lastResults;
        int failed = 0; // refused, or with no reply
        bool isDone = false;
    };

    static QString resultsOf(int save)
    {
        return QString(R"([{"data":[{"score":%1,"task":"bidmas"}],"plc":"save %1"}])").arg(save);
    }

    void saveNext(Client& client, QDeadlineTimer end)
    {
        const int save = client.acknowledged.size() + client.failed;
        if (end.hasExpired() || save == longestRun) {
            client.isDone = true;
            return;
        }
        const Form variables{{"schoolid", client.session},  {"userid", client.userid},
                             {"questiontosave", "bidmas"},  {"scorefromquestion", QString::number(save)},
                             {"jsonfeed", resultsOf(save)}, {"token123", client.token}};
        QNetworkReply* reply = client.network.post(scriptRequest("QuenSsavesecure3.php"), variables.encode());
        QObject::connect(reply, &QNetworkReply::finished, reply, [=, this, &client] {
            reply->deleteLater();
            const QString success = reply->error() == QNetworkReply::NoError ? replyOf(*reply) : "false";
            if (success == "false") {
                ++client.failed;
            } else {
                client.acknowledged.append(save);
                client.lastResults = resultsOf(save);
                client.token = rollingToken(client.userid, success);
            }
            saveNext(client, end);
        });
    }

    void begin(Client& client, QDeadlineTimer end)
    {
        const Form variables = signInVariables(nameOf(client.number), "PASS" + QString::number(client.number), "LOAD");
        QNetworkReply* reply = client.network.post(scriptRequest("QuenSloginsecure2.php"), variables.encode());
        QObject::connect(reply, &QNetworkReply::finished, reply, [=, this, &client] {
            reply->deleteLater();
            const QJsonValue session = json::parse(replyOf(*reply)).value_or(QJsonValue());
            client.userid = session["idvalue"].toString();
            client.session = session["sessionid"].toString();
            client.token = rollingToken(client.userid, session["token"].toString());
            if (session["status"] == "success")
                saveNext(client, end);
            else
                client.isDone = true;
        });
    }
};

TEST_F(Load, EverySaveThatWasAcknowledgedIsStoredOnceUnderItsOwnStudent)
{
    std::array<Client, clients> all;
    const QDeadlineTimer end(3'000);
    for (int n = 0; n < clients; ++n) {
        all[n].number = n;
        begin(all[n], end);
    }
    ASSERT_TRUE(QTest::qWaitFor([&] { return std::ranges::all_of(all, &Client::isDone); }, 60'000));

    int saves = 0;
    Database stored(folder.filePath("school.db"));
    for (const Client& client : all) {
        SCOPED_TRACE(nameOf(client.number).toStdString());
        ASSERT_FALSE(client.acknowledged.isEmpty());
        EXPECT_EQ(client.failed, 0);
        saves += client.acknowledged.size();

        const QJsonValue again =
            json::parse(post("QuenSloginsecure2.php",
                             signInVariables(nameOf(client.number), "PASS" + QString::number(client.number), "LOAD")))
                .value_or(QJsonValue());
        EXPECT_EQ(again["plcsumattempt"].toInt(), client.acknowledged.size());
        EXPECT_EQ(again["datajson1"], client.lastResults);
        QList<int> scores;
        for (const Save& save : savesSince(stored, client.userid.toInt(), 0))
            scores.append(save.score);
        std::ranges::sort(scores);
        EXPECT_EQ(scores, client.acknowledged);
    }
    std::cout << "[          ] " << saves << " saves by " << clients << " students in 3 seconds\n";
}

} // namespace
} // namespace mp::server
