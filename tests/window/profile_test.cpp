/*
 * Tests the profile form and signing out through the real window against a test server. Form tests
 * start signed in as RUBY with the form open, while the sign-out tests start signed out and sign
 * in for themselves. Input goes in through the simulated user; results are read from the screen,
 * the session and the requests the server received. Injected faults replace or delay replies, and
 * a delayed one stays pending until releaseLateReply is called, which lets a test act while a
 * request is under way.
 */
#include "window/app_test.h"
#include "window/keyboard_walk.h"

#include <QGraphicsProxyWidget>
#include <QJsonObject>
#include <QLineEdit>

namespace mp::test {
namespace {

const QString save = "QuenSeditprofilesecure2.php";

class Profile : public AppTest
{
protected:
    // The base set-up must come first, since signing in needs the window and the server it
    // prepares.
    void SetUp() override
    {
        AppTest::SetUp();
        signIn("RUBY");
        choose("editprofile");
    }

    void fill(const QString& oldpassword, const QString& newpassword, const QString& emailaddress)
    {
        user.type("editingprofile.oldpassword", oldpassword);
        user.type("editingprofile.newpassword", newpassword);
        user.type("editingprofile.emailaddress", emailaddress);
    }

    const QString savebutton = "editingprofile.savebutton";
};

// Passwords are compared without regard to case, and a new one loses its signs: "new-1" is
// accepted afterwards as "NEW1".
TEST_F(Profile, ChangesThePasswordAndThenOnlyTheAddress)
{
    EXPECT_EQ(user.text("editingprofile.schoolid"), "DEMO");
    EXPECT_EQ(user.text("editingprofile.classname"), "10B");
    // With the form open, the sign-out button behind it must not respond.
    user.click("logout");
    EXPECT_FALSE(user.sees("logoutoptions"));

    fill(passwordOf("RUBY").toLower(), "new-1", "");
    choose(savebutton);
    EXPECT_FALSE(user.sees("editingprofile"));
    // The boxes are emptied even though the form is already hidden, so reopening it shows no
    // earlier password.
    EXPECT_EQ(user.text("editingprofile.newpassword"), "");

    choose("editprofile");
    // An empty new password leaves the password as it is. The address has a quote, a plus and a
    // trailing space: the signs must survive the journey and the space must go.
    fill("NEW1", "", "r.o'neil+m@st-marys.example ");
    user.screenshot("profile");
    choose(savebutton);
    EXPECT_EQ(sent(save, "newpassword"), "");
    EXPECT_EQ(session.emailaddress, "r.o'neil+m@st-marys.example");

    // Signing in afresh shows that the server kept both the password and the address, not just the
    // session.
    signOut();
    typeLogin("RUBY", "NEW1");
    choose("loginscreen.loginbutton");
    EXPECT_EQ(session.emailaddress, "r.o'neil+m@st-marys.example");
}

TEST_F(Profile, NeedsTheOldPasswordWhateverItsSigns)
{
    // Changing only the session's password shows that the old one is checked in the window. The
    // hyphen counts, so "AB12" is refused, but case does not, so "Ab-12" passes below.
    session.passwordid = "ab-12";
    for (const auto& [wrong, said] : {std::pair{"", "Type your current password to save."},
                                      std::pair{"AB12", "That is not your current password."}}) {
        fill(wrong, "NEW1", "");
        user.click(savebutton);
        EXPECT_EQ(user.text("oldpasswordshake"), said);
        // The resting place is read before any time passes; 50 ms later the shaking message must
        // be elsewhere. The finish below ends the shake before the next pass.
        const QPointF home = user.find("oldpasswordshake")->pos();
        user.wait(50);
        EXPECT_NE(user.find("oldpasswordshake")->pos(), home);
        finish();
    }
    user.screenshot("profile-wrong-password");
    // Both refusals happened before anything was sent.
    EXPECT_TRUE(requests(save).empty());

    fill("Ab-12", "NEW1", "");
    choose(savebutton);
    EXPECT_EQ(session.passwordid, "NEW1");
    choose("editprofile");
    EXPECT_EQ(user.text("oldpasswordshake"), "Needed to save any change.");
}

using ProfileKeys = KeyboardWalk<Profile>;

// Saved by the keyboard with the old password's box empty, the form says so in red; typing in the box takes that back.
TEST_F(ProfileKeys, TheOldPasswordsWarningGoesOnceItIsTyped)
{
    // Ten presses at most, so a button that cannot be reached fails the assertion below instead of
    // looping for ever.
    for (int n = 0; n < 10 && focusName() != "savebutton"; ++n)
        key(Qt::Key_Tab);
    ASSERT_EQ(focusName(), "savebutton");
    key(Qt::Key_Space);
    EXPECT_EQ(user.text("oldpasswordshake"), "Type your current password to save.");
    for (int n = 0; n < 10 && focusName() != "oldpassword"; ++n)
        key(Qt::Key_Tab, Qt::ShiftModifier);
    ASSERT_EQ(focusName(), "oldpassword");
    typeKeys("A");
    EXPECT_EQ(user.text("oldpasswordshake"), "Needed to save any change.");
    user.screenshot("profile-old-password-typed");
    EXPECT_TRUE(requests(save).empty());
}

TEST_F(Profile, ASaveBlocksTheWindowAndAFailureKeepsWhatWasTyped)
{
    // Filled once for all four failures: each later pass relies on the boxes having kept their
    // text.
    fill(passwordOf("RUBY"), "NEW1", "ruby@home.example");
    for (const Fault& fault : {Fault::refusal(), Fault::errorStatus(), Fault::brokenReply(), Fault::noReply()}) {
        inject(save, fault);
        user.click(savebutton);
        EXPECT_TRUE(flashes());
        EXPECT_FALSE(user.sees("saving"));
        EXPECT_EQ(user.text("editingprofile.newpassword"), "NEW1");
        EXPECT_EQ(session.passwordid, passwordOf("RUBY"));
    }

    // While the reply is pending, Cancel must do nothing, so the saving notice and the form both
    // stay.
    inject(save, Fault::late());
    choose(savebutton);
    choose("editingprofile.cancelbutton");
    EXPECT_TRUE(user.sees("saving") && user.sees("editingprofile"));
    releaseLateReply();
    finish();
    // Four failed saves and the late one make five; Cancel added none.
    EXPECT_EQ(requests(save).size(), 5);
    EXPECT_TRUE(user.sees("takeatest"));
}

TEST_F(Profile, ShowsTheNewPasswordForOneSecondOnly)
{
    for (const char* box : {"loginscreen.passwordid", "editingprofile.oldpassword", "editingprofile.newpassword"}) {
        // Neither cast is checked, so the focus target of each box must be a proxy holding a
        // QLineEdit.
        const auto* proxy = static_cast<QGraphicsProxyWidget*>(user.find(box)->focusTarget());
        EXPECT_EQ(static_cast<QLineEdit*>(proxy->widget())->echoMode(), QLineEdit::Password) << box;
    }
    fill("", "NEW1", "");
    user.click("shownewpassword");
    // At 990 ms the password still shows; 10 ms more completes the second, when its text is
    // cleared as well as hidden.
    user.wait(990);
    user.screenshot("profile-password-shown");
    EXPECT_TRUE(user.sees("newpasswordshow") && !user.sees("editingprofile.newpassword"));
    EXPECT_EQ(user.text("newpasswordshow"), "NEW1");
    user.wait(10);
    EXPECT_EQ(user.text("newpasswordshow"), "");
    EXPECT_TRUE(user.sees("editingprofile.newpassword"));
}

using SignOut = AppTest;

TEST_F(SignOut, TheQuestionBlocksEverythingElse)
{
    signIn("RUBY");
    choose("logout");
    user.screenshot("sign-out");
    choose("editprofile");
    EXPECT_FALSE(user.sees("editingprofile"));
    // Tab must stay within the question, so Space presses one of its buttons and not one behind.
    // The profile form opening afterwards shows that the user is still signed in.
    user.press(Qt::Key_Tab);
    user.press(Qt::Key_Space);
    EXPECT_FALSE(user.sees("logoutoptions"));
    EXPECT_FALSE(user.sees("dailychallenge"));
    choose("editprofile");
    EXPECT_TRUE(user.sees("editingprofile"));
}

TEST_F(SignOut, ALateReplyNeitherCoversTheQuestionNorShowsItsScreenAfterwards)
{
    const auto askWhileFetching = [this] {
        signIn("TEACHER");
        choose("classlists");
        inject("QuenSeditsearch.php", Fault::late());
        choose("editastudent");
        choose("logout");
    };
    // First order: the reply arrives while the question is up, so its screen may open beneath.
    // Answering yes then signs out, which the second round needs in order to sign in again.
    askWhileFetching();
    releaseLateReply();
    finish();
    user.screenshot("sign-out-over-a-list");
    EXPECT_TRUE(user.sees("editastudentmenu"));
    choose("logoutoptions.yesbutton");
    EXPECT_FALSE(session.isSignedIn());

    // Second order: the user has gone before the reply arrives, so it must open nothing.
    askWhileFetching();
    choose("logoutoptions.yesbutton");
    releaseLateReply();
    finish();
    EXPECT_FALSE(user.sees("editastudentmenu") || user.sees("checkingdetails"));
}

TEST_F(SignOut, NoPasswordIdTokenOrPageAddressIsLogged)
{
    // Static because Qt takes a plain function pointer as handler, so the lambda cannot capture a
    // local.
    static QString logged;
    const QtMessageHandler previous = qInstallMessageHandler(
        [](QtMsgType, const QMessageLogContext&, const QString& text) { logged += text + '\n'; });
    signIn("RUBY");
    // Collected while signed in, as signing out empties the session. None may be empty, because
    // every string contains the empty one.
    const QStringList secrets{passwordOf("RUBY"), "NEW1", session.schoolid, session.securitycode, realServer->key};

    choose("editprofile");
    user.type("editingprofile.oldpassword", passwordOf("RUBY"));
    user.type("editingprofile.newpassword", "NEW1");
    // Each fault takes a different failure path, any of which might log the request; the save
    // after the loop meets no fault.
    for (const Fault& fault : {Fault::errorStatus(), Fault::brokenReply(), Fault::refusal()}) {
        inject(save, fault);
        choose("editingprofile.savebutton");
    }
    choose("editingprofile.savebutton");
    choose("summaryprofile");
    choose("dailychallenge.plcreportbutton");
    const QString page = lastPage.toString();
    closePage();
    signOut();
    // Restored before the checks, so that their own messages go to the usual handler.
    qInstallMessageHandler(previous);

    for (const QString& secret : secrets + QStringList{page})
        EXPECT_FALSE(logged.contains(secret)) << secret.toStdString();
}

TEST_F(SignOut, LeavesNothingOfTheUserButTheTwoIds)
{
    signIn("RUBY");
    // Given a value so that the check after signing out has something to find cleared.
    session.selection.menuscreen = "Mysummary";
    signOut();
    EXPECT_EQ(session.userid + session.schoolid + session.securitycode + session.passwordid, "");
    EXPECT_EQ(session.selection.menuscreen, "");
    EXPECT_EQ(user.text("loginscreen.schoolname") + user.text("loginscreen.username"), "DEMORUBY");
    // The menu's buttons must do nothing once nobody is signed in.
    for (const char* button : {"takeatest", "editprofile", "logout"})
        choose(button);
    for (const char* hidden : {"greybanner", "topicselection", "editingprofile", "logoutoptions", "dailychallenge"})
        EXPECT_FALSE(user.sees(hidden)) << hidden;

    // With these members gone from SAM's reply, the lists must come out empty and not keep what
    // RUBY's sign-in put there. The sign-in itself must still succeed.
    inject("QuenSloginsecure2.php", Fault::editedJson([](QJsonObject& reply) {
               for (const char* member : {"datajson1", "datajson4", "revisionschedule"})
                   reply.remove(member);
           }));
    typeLogin("SAM", passwordOf("SAM"));
    user.press(Qt::Key_Return);
    finish();
    EXPECT_EQ(session.username, "SAM");
    EXPECT_TRUE(session.taskdata.empty() && session.homeworkdata.empty() && session.revisionschedulearray.empty());
}

} // namespace
} // namespace mp::test
