#include "server/server_test.h"
#include "store/private_files.h"
#include "wire/json.h"
#include "wire/secrets.h"

#include <QCoreApplication>
#include <QDirIterator>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QProcess>
#include <QSignalSpy>
#include <QSslConfiguration>
#include <QTest>

namespace mp::server {
namespace {

// The real program, reached over the network.
class Program : public testing::Test
{
protected:
    Program() { start(); }
    ~Program() override
    {
        process.closeWriteChannel();
        EXPECT_TRUE(process.waitForFinished());
        EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(process.exitCode(), 0);
    }

    void start()
    {
        process.start(QCoreApplication::applicationDirPath() + "/maths-practice-server",
                      {"--data", folder.path(), "--exit-with-stdin"});
        QString printed;
        while (!printed.endsWith("\n\n") && process.waitForReadyRead())
            printed += process.readAll();
        for (const QString& line : printed.split('\n'))
            settings[line.section('=', 0, 0)] = line.section('=', 1);
    }

    static QNetworkReply& finished(QNetworkReply* reply)
    {
        EXPECT_TRUE(QSignalSpy(reply, &QNetworkReply::finished).wait(30'000));
        return *reply;
    }

    QString post(const QString& script, const Form& variables)
    {
        QSslConfiguration trust;
        trust.setCaCertificates(QSslCertificate::fromPath(settings["certificate"]));
        QNetworkRequest request(settings["server"] + "/Torv2/" + script);
        request.setSslConfiguration(trust);
        request.setHeader(QNetworkRequest::ContentTypeHeader, "application/x-www-form-urlencoded");
        return Form::decode(finished(network.post(request, variables.encode())).readAll()).variables.value(0).second;
    }

    QJsonValue signIn()
    {
        const QString password = PasswordScrambler(settings["key"]).scramble("COMET93");
        return json::parse(
                   post("QuenSloginsecure2.php", {{"schoolname", "DEMO"}, {"userid", "DEV"}, {"passwordid", password}}))
            .value_or(QJsonValue());
    }

    QTemporaryDir folder;
    QProcess process;
    QMap<QString, QString> settings;
    QNetworkAccessManager network;
};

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

} // namespace
} // namespace mp::server
