#pragma once

#include "store/private_files.h"
#include "wire/form.h"
#include "wire/json.h"
#include "wire/secrets.h"

#include <QCoreApplication>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QProcess>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QSslConfiguration>
#include <QSslSocket>
#include <QTemporaryDir>
#include <gmock/gmock.h>
#include <sys/resource.h>

namespace mp::server {

// Limits the size of a file that the program may write, as `ulimit -f` or a service's limit does.
inline std::function<void()> fileSizeLimit(rlim_t bytes)
{
    return [bytes] {
        const rlimit limit{bytes, bytes};
        setrlimit(RLIMIT_FSIZE, &limit);
    };
}

// The real program, reached over the network.
class Program : public testing::Test
{
protected:
    // `inChild` runs in the program's process before the program itself, as to limit what it may open; `prepare` runs
    // on the data folder before the first start.
    explicit Program(QStringList options = {}, std::function<void()> inChild = {},
                     const std::function<void(const QString& folder)>& prepare = {})
        : options(std::move(options))
    {
        if (inChild)
            process.setChildProcessModifier(inChild);
        if (prepare)
            prepare(folder.path());
        start();
    }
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
                      QStringList{"--data", folder.path(), "--exit-with-stdin"} + options);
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

    QNetworkRequest scriptRequest(const QString& script) const
    {
        QSslConfiguration trust;
        trust.setCaCertificates(QSslCertificate::fromPath(settings["certificate"]));
        QNetworkRequest request(settings["server"] + "/Torv2/" + script);
        request.setSslConfiguration(trust);
        request.setHeader(QNetworkRequest::ContentTypeHeader, "application/x-www-form-urlencoded");
        return request;
    }

    // A page for the session of a sign-in's reply.
    QNetworkRequest pageRequest(const QString& page, const QJsonValue& session, const Form& query) const
    {
        QNetworkRequest request = scriptRequest(page);
        QUrl address = request.url();
        address.setQuery(Form{{"schoolid", session["sessionid"].toString()}, {"userid", session["idvalue"].toString()}}
                             .add(query)
                             .encode());
        request.setUrl(address);
        return request;
    }

    static QString replyOf(QNetworkReply& reply) { return Form::decode(reply.readAll()).variables.value(0).second; }

    QString post(const QString& script, const Form& variables)
    {
        return replyOf(finished(network.post(scriptRequest(script), variables.encode())));
    }

    Form signInVariables(const QString& user, const QString& password, const QString& school = "DEMO") const
    {
        return {{"schoolname", school},
                {"userid", user},
                {"passwordid", PasswordScrambler(settings["key"]).scramble(password)}};
    }

    QJsonValue signIn()
    {
        return json::parse(post("QuenSloginsecure2.php", signInVariables("DEV", "COMET93"))).value_or(QJsonValue());
    }

    // A save of one question for the session of a sign-in's reply, whose results are `feed`.
    static Form saveVariables(const QJsonValue& session, const QString& feed)
    {
        const QString userid = session["idvalue"].toString();
        return {{"schoolid", session["sessionid"].toString()},
                {"userid", userid},
                {"questiontosave", "bidmas"},
                {"scorefromquestion", "1"},
                {"jsonfeed", feed},
                {"token123", rollingToken(userid, session["token"].toString())}};
    }

    quint16 scriptPort() const { return QUrl(settings["server"]).port(); }

    // A connection of its own to the secure port, its handshake done; the certificate is not checked.
    std::unique_ptr<QSslSocket> secureConnection() const
    {
        auto socket = std::make_unique<QSslSocket>();
        socket->setPeerVerifyMode(QSslSocket::VerifyNone);
        socket->connectToHostEncrypted("127.0.0.1", scriptPort());
        EXPECT_TRUE(socket->waitForEncrypted(5'000)) << socket->errorString().toStdString();
        return socket;
    }

    int residentKiB() const
    {
        const QString status = readFile(QString("/proc/%1/status").arg(process.processId()));
        static const QRegularExpression line(R"(VmRSS:\s*(\d+))");
        return line.match(status).captured(1).toInt();
    }

    const QStringList options;
    QTemporaryDir folder;
    QProcess process;
    QMap<QString, QString> settings;
    QNetworkAccessManager network;
};

} // namespace mp::server
