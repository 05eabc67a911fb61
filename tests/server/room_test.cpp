#include "server/program.h"
#include "store/database.h"
#include "store/private_files.h"

#include <QDir>
#include <QFileInfo>
#include <csignal>
#include <sys/resource.h>

namespace mp::server {
namespace {

// Under a lowered limit on the size of a file, as the server runs under one, and with the signal of a write past it
// ignored, as the server ignores it.
class LowerFileSizeLimit
{
public:
    explicit LowerFileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &before);
        const rlimit lower{bytes, before.rlim_max};
        setrlimit(RLIMIT_FSIZE, &lower);
        signalBefore = std::signal(SIGXFSZ, SIG_IGN);
    }
    ~LowerFileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &before);
        std::signal(SIGXFSZ, signalBefore);
    }

private:
    rlimit before{};
    void (*signalBefore)(int) = nullptr;
};

TEST(PrivateFiles, OneWrittenPastTheFileSizeLimitIsToldSoAndLeavesTheOldFile)
{
    const QTemporaryDir folder;
    const QString path = folder.filePath("outbox.eml");
    writePrivateFile(path, "old");
    {
        const LowerFileSizeLimit limit(4096);
        try {
            writePrivateFile(path, QByteArray(8192, 'm'));
            ADD_FAILURE() << "the write was taken";
        } catch (const FileSizeLimit& error) {
            EXPECT_THAT(error.what(), testing::HasSubstr("past the limit of 4096 bytes"));
            EXPECT_THAT(error.what(), testing::HasSubstr("(ulimit -f)"));
        } catch (const std::exception& error) {
            ADD_FAILURE() << "told as another failure: " << error.what();
        }
    }
    EXPECT_EQ(readFile(path), "old");
    EXPECT_THAT(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), testing::ElementsAre("outbox.eml"));
}

// The program under a limit of 1 MiB on the size of a file, which the demo school's database fits many times over.
class UnderAFileSizeLimit : public Program
{
protected:
    static constexpr rlim_t limit = 1 << 20;

    UnderAFileSizeLimit() : Program({}, fileSizeLimit(limit))
    {
        session = signIn();
        token = rollingToken(session["idvalue"].toString(), session["token"].toString());
    }

    // A save of some 2 KB of results: its status, and the token rolls on when it is taken.
    int save()
    {
        const Form variables{
            {"schoolid", session["sessionid"].toString()},
            {"userid", session["idvalue"].toString()},
            {"questiontosave", "bidmas"},
            {"scorefromquestion", "1"},
            {"jsonfeed", R"([{"plc":"save )" + QString::number(saves++) + QString(2000, 'x') + R"("}])"},
            {"token123", token}};
        QNetworkReply& reply = finished(network.post(scriptRequest("QuenSsavesecure3.php"), variables.encode()));
        const int status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        lastPage = reply.readAll();
        if (const QString next = Form::decode(lastPage).variables.value(0).second; status == 200 && next != "false") {
            token = rollingToken(session["idvalue"].toString(), next);
            ++taken;
        }
        reply.deleteLater();
        return status;
    }

    qint64 logSize() const { return QFileInfo(folder.filePath("school.db-wal")).size(); }

    QJsonValue session;
    QString token;
    QByteArray lastPage;
    int saves = 0;
    int taken = 0;
};

// SQLite folds its log into the database only once the log holds some 4 MB, so under a smaller limit the log met the
// limit long before the database did, and then every save failed until a restart.
TEST_F(UnderAFileSizeLimit, TheLogIsFoldedInLongBeforeItMeetsTheLimit)
{
    ASSERT_EQ(session["status"], "success");
    const int attempts = session["plcsumattempt"].toInt();
    qint64 largestLog = 0;
    for (int n = 0; n < 150; ++n) {
        ASSERT_EQ(save(), 200) << "save " << n << ", with the log at " << logSize() << " bytes";
        largestLog = std::max(largestLog, logSize());
    }
    EXPECT_LE(largestLog, qint64(limit / 4));
    EXPECT_EQ(signIn()["plcsumattempt"].toInt(), attempts + taken);
}

// A reader of its own keeps the log from being folded in past what it reads, so the log grows to the limit.
TEST_F(UnderAFileSizeLimit, AWriteThatMeetsTheLimitFoldsTheLogInAndIsTriedOnceMore)
{
    ASSERT_EQ(session["status"], "success");
    const int attempts = session["plcsumattempt"].toInt();
    {
        Database reader(folder.filePath("school.db"), Database::Use::Reading);
        const Transaction snapshot(reader, Database::Use::Reading);
        ASSERT_GT(reader.value("SELECT count(*) FROM users").toInt(), 0);
        int status = 200;
        for (int n = 0; n < 500 && status == 200; ++n)
            status = save();
        // What cannot be written while the log cannot be folded in is refused as before.
        ASSERT_EQ(status, 507);
        EXPECT_THAT(lastPage.toStdString(), testing::HasSubstr("file-size limit"));
        EXPECT_GT(logSize(), qint64(limit * 3 / 4));
    }
    for (int n = 0; n < 3; ++n)
        EXPECT_EQ(save(), 200) << "after the reader has gone, save " << n;
    EXPECT_LE(logSize(), qint64(limit / 4));
    EXPECT_EQ(signIn()["plcsumattempt"].toInt(), attempts + taken);
}

} // namespace
} // namespace mp::server
