#include "server/server_test.h"
#include "service/outbox.h"
#include "store/private_files.h"

#include <QDir>
#include <sys/mount.h>

namespace mp::server {
namespace {

using testing::HasSubstr;

class Mail : public ServerTest
{
protected:
    QString forgotten(const QString& address)
    {
        return post({}, "QuenSforgottenemailsecure.php", {{"schoolname", "DEMO"}, {"emailaddress", address}});
    }
    QString mailPage(const Caller& caller)
    {
        return post(caller, "QuenSemailittome.php", {{"emailaddress", "m@s.example"}});
    }
    // A page to mail.
    void showAnalysis(const Caller& teacher)
    {
        ASSERT_EQ(
            get(teacher, "QuenSclassanalysis.php", {{"yeargroup", "11"}, {"chosentopic", "ALL"}, {"classname", "ALL"}})
                .status,
            200);
    }
    QString mailedPassword()
    {
        const QStringList mails = outbox().filter("New password: ");
        return mails.isEmpty() ? QString() : mails.first().section("New password: ", 1).section('\n', 0, 0).trimmed();
    }
};

TEST_F(Mail, EachAccountGetsOneForgottenPasswordMailInAFewMinutes)
{
    // Reminding one account must not let another have its next mail at once.
    const QStringList students{"amira@demo.example", "ben@demo.example", "ella@demo.example"};
    for (const QString& address : students)
        EXPECT_EQ(forgotten(address), "true") << address.toStdString();
    EXPECT_EQ(forgotten("teacher@demo.example"), "true");
    const QString mailed = mailedPassword();
    for (const QString& address : students + QStringList{"teacher@demo.example"})
        EXPECT_THAT(forgotten(address).toStdString(), HasSubstr("sent a few minutes ago")) << address.toStdString();
    EXPECT_EQ(outbox().size(), 4);
    // A teacher's mailed password is not replaced by a stranger's next request.
    EXPECT_EQ(signIn("TEACHER", mailed).reply["status"], "success");

    now = now.addSecs(5 * 60);
    EXPECT_EQ(forgotten("amira@demo.example"), "true");
    EXPECT_EQ(outbox().size(), 5);
}

// A service whose users may mail three pages, and 64 KiB, an hour.
class FewMails : public Mail
{
protected:
    FewMails()
    {
        guarded.clock = [this] { return now; };
    }

    QString mailAfter(const Caller& caller, const QString& page, Form query = {})
    {
        const Form identity{{"schoolid", caller.session}, {"userid", caller.id}};
        const QString userName = Pages::all().at(Pages::pathOf(page)).identity.user;
        EXPECT_EQ(
            guarded.get(Pages::pathOf(page), query.add("schoolid", caller.session).add(userName, caller.id).encode())
                .status,
            200);
        const Response mailed = guarded.post(Scripts::pathOf("QuenSemailittome.php"),
                                             Form(identity).add("emailaddress", "m@s.example").encode());
        return Form::decode(mailed.document.content).variables.value(0).second;
    }

    Service guarded{store, SignInTurns::usual, {3, 64 << 10, 300}};
};

TEST_F(FewMails, AUserMailsABoundedNumberOfPagesAndBytesAnHour)
{
    const Caller student = this->student();
    const Form presentation{{"therapypp", "1001"}};
    writePrivateFile(store.path("media/presentations/1001.pdf"), "small");
    for (int n = 0; n < 3; ++n)
        EXPECT_EQ(mailAfter(student, "QuenSloadPowerPoint.php", presentation), "true") << n;
    EXPECT_EQ(mailAfter(student, "QuenSloadPowerPoint.php", presentation), "false");
    // Another user has their own.
    EXPECT_EQ(mailAfter(signIn("BEN", "RIVER17"), "QuenSloadPowerPoint.php", presentation), "true");

    // Presentations of 40 KiB: the second would pass what an hour may take.
    now = now.addSecs(3600);
    writePrivateFile(store.path("media/presentations/1001.pdf"), QByteArray(40 << 10, 'p'));
    EXPECT_EQ(mailAfter(student, "QuenSloadPowerPoint.php", presentation), "true");
    EXPECT_EQ(mailAfter(student, "QuenSloadPowerPoint.php", presentation), "false");
    // The file itself is attached, though only its path was kept.
    EXPECT_EQ(
        std::ranges::count_if(
            outbox(), [](const QString& mail) { return mail.contains(QByteArray(40 << 10, 'p').toBase64().left(76)); }),
        1);
}

TEST_F(Mail, TheOutboxHoldsABoundedAmount)
{
    // With what looks like a gigabyte of mail that nobody has read.
    QFile unread(store.path("outbox/unread.eml"));
    ASSERT_TRUE(unread.open(QFile::WriteOnly) && unread.resize(outboxBytes));
    const Caller teacher = this->teacher();
    showAnalysis(teacher);
    EXPECT_EQ(mailPage(teacher), "false");
    EXPECT_EQ(forgotten("amira@demo.example"), "The mail could not be sent. Please try again later.");
    EXPECT_EQ(outbox().size(), 1);
}

// The outbox on a disk of its own that is full, where a write fails only once the file is flushed.
class FullDisk : public Mail
{
protected:
    FullDisk()
    {
        isMounted = mount("tmpfs", QFile::encodeName(store.path("outbox")), "tmpfs", 0, "size=16k,mode=0700") == 0;
        if (isMounted) {
            QFile filler(store.path("outbox/filler"));
            filler.open(QFile::WriteOnly);
            while (filler.write(QByteArray(1024, 'f')) > 0 && filler.flush()) {
            }
        }
    }
    ~FullDisk() override
    {
        if (isMounted)
            umount2(QFile::encodeName(store.path("outbox")), MNT_DETACH);
    }

    bool isMounted = false;
};

TEST_F(FullDisk, AMailThatCannotBeWrittenIsAnsweredAsAFailureAndLeavesNothing)
{
    if (!isMounted)
        GTEST_SKIP() << "a disk of its own needs the right to mount one";
    const QString before = everything();
    EXPECT_EQ(forgotten("teacher@demo.example"), "The mail could not be sent. Please try again later.");
    // Its new password is not kept, and a request later is not taken for one that was sent.
    EXPECT_TRUE(everything() == before);
    EXPECT_EQ(forgotten("teacher@demo.example"), "The mail could not be sent. Please try again later.");

    const Caller teacher = this->teacher();
    showAnalysis(teacher);
    EXPECT_EQ(mailPage(teacher), "false");
    EXPECT_THAT(QDir(store.path("outbox")).entryList(QDir::Files | QDir::Hidden), testing::ElementsAre("filler"));
}

} // namespace
} // namespace mp::server
