/*
 * The tests type, click and press keys through the on-screen controls, then check what was posted
 * to the login script, what the session holds and what the user sees. A fault given to inject()
 * alters the reply to a later request, so it has to be set before the press that posts. It is used
 * up by one request, which is why a second press can succeed after a failure. Two tests need other
 * beginnings: the notice is injected as its fixture is built, and the splash test builds the
 * application itself.
 */
#include "net/account_calls.h"
#include "window/app_test.h"

#include "ui/text_box.h"

#include <QJsonObject>
#include <QTemporaryDir>

namespace mp::test {
namespace {

using testing::HasSubstr;
using SignIn = AppTest;

const QString login = "QuenSloginsecure2.php";
const QString message = "loginscreen.card.message";

TEST_F(SignIn, FillsTheSessionAndShowsTheMenuOfTheRole)
{
    user.screenshot("sign-in");
    user.click("logout");
    EXPECT_FALSE(user.sees("logoutoptions"));

    // The name goes in as small letters and still signs RUBY in. The box turns what is typed into
    // capitals, as "under" becoming "UNDER" shows in the last test.
    typeLogin("ruby", passwordOf("RUBY"));
    user.press(Qt::Key_Return);
    // Read before finish(), while the reply is still pending.
    EXPECT_EQ(user.text(message), "Checking details...");
    finish();
    EXPECT_EQ(sent(login, "versionnumber"), "5.47");
    // What is posted as the password must differ from what was typed.
    EXPECT_NE(sent(login, "passwordid"), passwordOf("RUBY"));
    EXPECT_EQ(session.classname, "10B");
    EXPECT_EQ(session.chosentier, "F");
    EXPECT_EQ(session.therapyvideologincount, 26);
    EXPECT_EQ(session.revisionschedulearray.size(), 6);
    EXPECT_FALSE(session.taskdata.empty());
    // Success empties the password box, while a refusal leaves the typed text there, as the next
    // test checks.
    EXPECT_EQ(user.text("passwordid"), "");
    for (const char* shown : {"dailychallenge", "takeatest", "scoreboard", "editprofile", "summaryprofile", "logout"})
        EXPECT_TRUE(user.sees(shown)) << shown;
    for (const char* hidden : {"loginscreen", "classlists", "classanalysis", "firsttimeuser", "newversion"})
        EXPECT_FALSE(user.sees(hidden)) << hidden;

    // The same running application goes from a student to a teacher, so the student's menu entries
    // have to give way, editprofile among them.
    signOut();
    signIn("TEACHER");
    user.screenshot("welcome-staff");
    for (const char* shown : {"takeatest", "classlists", "classanalysis", "firsttimeuser"})
        EXPECT_TRUE(user.sees(shown)) << shown;
    EXPECT_FALSE(user.sees("editprofile"));
}

TEST_F(SignIn, AnEmptyBoxOrARefusalIsExplainedAndEnterTriesAgain)
{
    typeLogin("RUBY", "");
    user.press(Qt::Key_Return);
    EXPECT_EQ(user.text(message), "PLEASE COMPLETE ALL OF THE FIELDS ABOVE TO LOGIN");
    // An empty box is caught before anything is posted, so the script has no request at all.
    EXPECT_TRUE(requests(login).empty());

    user.type("passwordid", "wrong");
    choose("loginscreen.loginbutton");
    user.screenshot("sign-in-refused");
    EXPECT_THAT(user.text(message).toStdString(), HasSubstr("not right"));
    EXPECT_EQ(user.text("passwordid"), "wrong");
    EXPECT_FALSE(session.isSignedIn());

    user.type("passwordid", passwordOf("RUBY"));
    // Qt::Key_Enter is the key of the number pad and Qt::Key_Return the main one; both must submit
    // the form.
    user.press(Qt::Key_Enter);
    finish();
    EXPECT_TRUE(session.isSignedIn());
}

TEST_F(SignIn, AReplyThatFailsChangesNothing)
{
    typeLogin("RUBY", passwordOf("RUBY"));
    // The reply itself is valid JSON, but the text inside this one field breaks off, so the
    // failure comes only when that inner text is parsed.
    const auto brokenResults = [](QJsonObject& reply) { reply["datajson1"] = R"([{"plc":)"; };
    // A reply that came but cannot be read is explained, since trying again would not help.
    const std::pair<Fault, bool> faults[] = {
        {Fault::brokenJson(), true},   {Fault::refusal(), true},   {Fault::editedJson(brokenResults), true},
        {Fault::errorStatus(), false}, {Fault::diskFull(), false}, {Fault::brokenReply(), false},
        {Fault::noReply(), false},
    };
    // An explained fault puts unreadableLogin in the message and does not flash; any other flashes
    // and leaves the message empty.
    for (const auto& [fault, isExplained] : faults) {
        inject(login, fault);
        user.click("loginscreen.loginbutton");
        EXPECT_EQ(flashes(), !isExplained);
        if (!isExplained) {
            // The text about a full disk may appear only for the status that diskFull() carries,
            // not for the other failures that flash.
            EXPECT_EQ(user.text("connectionerror").contains("disk is full"), fault.status == Fault::diskFull().status);
        }
        EXPECT_EQ(user.text(message), isExplained ? unreadableLogin : "");
        // This holds for the broken inner field too: a reply that is readable in part must not
        // leave a user id behind.
        EXPECT_EQ(session.userid, "");
        if (isExplained)
            user.screenshot("sign-in-unreadable");
    }
    user.press(Qt::Key_Return);
    finish();
    // Seven faults make seven requests, so the count also says that the Return just pressed posts
    // nothing; the button then signs in.
    EXPECT_EQ(requests(login).size(), 7);
    choose("loginscreen.loginbutton");
    EXPECT_TRUE(session.isSignedIn());
}

TEST_F(SignIn, OnlyOneIsPendingAndItKeepsTheValuesThatWerePosted)
{
    // The reply is held until releaseLateReply(), so the second click and the Return both fall
    // while the first request is pending.
    inject(login, Fault::late());
    typeLogin("RUBY", passwordOf("RUBY"));
    user.click("loginscreen.loginbutton");
    typeLogin("SAM", "other");
    user.click("loginscreen.loginbutton");
    user.press(Qt::Key_Return);
    releaseLateReply();
    EXPECT_EQ(requests(login).size(), 1);
    // The session takes the password that was posted, not what the boxes held when the reply came:
    // SAM was typed meanwhile, yet RUBY is signed in and shown.
    EXPECT_EQ(session.passwordid, passwordOf("RUBY"));
    EXPECT_EQ(user.text("loginscreen.username"), "RUBY");
}

TEST_F(SignIn, TheGuideOfAFirstUseStaysUntilTheMenuIsUsed)
{
    // A last access of "0" marks a first use; the guide then stands where the daily challenge
    // would be.
    inject(login, Fault::editedJson([](QJsonObject& reply) { reply["lastaccess"] = "0"; }));
    signIn("RUBY");
    user.screenshot("welcome-student");
    EXPECT_TRUE(user.sees("firsttimeuser"));
    EXPECT_FALSE(user.sees("dailychallenge"));
    choose("editprofile");
    EXPECT_FALSE(user.sees("firsttimeuser"));
}

TEST_F(SignIn, AScreenChosenBeforeTheMenuHasFadedInStays)
{
    typeLogin("RUBY", passwordOf("RUBY"));
    user.press(Qt::Key_Return);
    // Only the reply is awaited here. The presses come 300 and 400 ms later, during the fade,
    // whose end must bring back neither the dashboard nor the topics chosen first.
    awaitReplies();
    user.wait(300);
    user.click("takeatest");
    user.wait(100);
    choose("skillsoverview");
    EXPECT_TRUE(user.sees("topicselection2"));
    EXPECT_FALSE(user.sees("topicselection") || user.sees("dailychallenge"));
}

TEST_F(SignIn, VersionsCompareAsDecimals)
{
    const auto signInTo = [&](const QString& version) {
        inject(login, Fault::editedJson([=](QJsonObject& reply) { reply["version"] = version; }));
        signIn("RUBY");
    };
    // The running version is 5.47. As a decimal 5.100 is 5.1 and so older, though comparing the
    // parts as whole numbers would put 100 above 47. An empty version gives no notice either.
    for (const char* notNewer : {"5.100", "5.47", ""}) {
        signInTo(notNewer);
        EXPECT_FALSE(user.sees("newversion")) << notNewer;
        signOut();
    }
    signInTo("5.50");
    user.screenshot("new-version");
    // 5.50 is read as a number, so the message shows it as 5.5.
    EXPECT_THAT(user.text("newversion.message").toStdString(), HasSubstr("Version 5.5 can now"));
    choose("newversion.closebutton");
    EXPECT_FALSE(user.sees("newversion"));
}

TEST_F(SignIn, AForgottenPasswordIsMailed)
{
    const QString script = "QuenSforgottenemailsecure.php";
    const QString form = "forgottenpasswordscreen";
    choose("forgotpassword");
    user.type(form + ".schoolname", "DEMO");
    choose(form + ".submitbutton");
    EXPECT_EQ(user.text(form + ".message"), "Please complete all fields.");
    EXPECT_TRUE(requests(script).empty());

    user.type(form + ".username", "nobody@demo.example");
    choose(form + ".submitbutton");
    user.screenshot("forgotten-password");
    EXPECT_THAT(user.text(form + ".message").toStdString(), HasSubstr("No account"));

    user.type(form + ".username", "teacher@demo.example");
    inject(script, Fault::errorStatus());
    user.click(form + ".submitbutton");
    EXPECT_TRUE(flashes());
    // The failed call leaves the form filled in, so the same button works again without retyping.
    choose(form + ".submitbutton");
    EXPECT_EQ(user.text(form + ".message"), "Please check your email inbox.");
    EXPECT_FALSE(user.sees(form));
}

TEST(StartUp, TheWindowShowsTheSplashFirstAndTheSignInScreenOneSecondLater)
{
    // Declared before the application, so the folder is deleted only after the application is
    // gone.
    const QTemporaryDir folder;
    ui::Clock clock{QDate(2026, 1, 5).startOfDay()};
    RandomSource random{1};
    // Whether the band of the footer shows nothing but the splash's colour.
    const auto onlySplash = [](const ui::Canvas& canvas) {
        // Samples every second pixel of a band 30 pixels high, 400 across by 15 down; one pixel of
        // another colour is enough to answer no.
        const QImage picture = canvas.picture();
        for (int x = 0; x < 800; x += 2)
            for (int y = 760; y < 790; y += 2)
                if (picture.pixelColor(x, y) != ui::theme::colour(Ink::Banner))
                    return false;
        return true;
    };
    // Both begin at the failing value, so the test also fails if showWindow is never called.
    bool splashShown = false;
    bool signInMade = true;
    const Desktop desktop{.storageFolder = folder.path(), .showWindow = [&](QWidget& window) {
                              auto& canvas = static_cast<ui::Canvas&>(window);
                              splashShown = onlySplash(canvas);
                              // Looks for the item itself rather than what is visible, so a
                              // sign-in screen made early but hidden would count.
                              signInMade = std::ranges::any_of(canvas.root()->children(), [](const ui::Item* item) {
                                  return item->objectName() == "loginscreen";
                              });
                          }};
    AppShell app(clock, random, desktop);
    User user(app.canvas);
    EXPECT_TRUE(splashShown);
    EXPECT_FALSE(signInMade);
    EXPECT_TRUE(onlySplash(app.canvas));

    user.wait(1600);
    EXPECT_TRUE(user.sees("loginscreen.loginbutton") && user.sees("copyrightmessage"));
    EXPECT_FALSE(user.sees("splashscreen") || onlySplash(app.canvas));
}

class WithANotice : public AppTest
{
protected:
    // GoogleTest builds the fixture before it calls SetUp(), so the reply is in place by then. The
    // notice member is initialised before this body runs, although it is declared below.
    WithANotice() { inject("QuenENSloginnoticemessage.php", Fault::reply({{"var1", notice}})); }

    const QString notice =
        "The server is closed on <b>Friday</b> from 5 to 6.\nPlease finish your homework before then.";
};

TEST_F(WithANotice, TheSignInScreenShowsItAsItCame)
{
    user.screenshot("sign-in-notice");
    EXPECT_TRUE(user.sees("noticemessage"));
    // The text must come back whole, with its tags and its line break.
    EXPECT_EQ(user.text("noticemessage.message"), notice);
}

TEST_F(SignIn, TheScreenOffersItsLinksAndNoNotice)
{
    // The screen opens in the school id's box, with the prompt that the store wrote for it.
    auto* schoolname = user.find<ui::TextBox>("loginscreen.schoolname");
    EXPECT_EQ(schoolname->prompt(), "Please enter your Tessel id");
    EXPECT_FALSE(user.sees("noticemessage"));
    EXPECT_EQ(user.text("copyrightmessage"), "Version 5.47.");
    choose("loginscreen.button1");
    EXPECT_EQ(openedInBrowser, QList{QUrl("https://social.example")});

    user.click("disclaimerbutton");
    // The disclaimer is still fully opaque after 2900 ms and gone by 4100 ms; between the two,
    // typing must reach the box beneath it.
    user.wait(2900);
    user.screenshot("disclaimer");
    EXPECT_EQ(user.find("disclaimer")->alpha(), 1);
    user.type("loginscreen.username", "under");
    EXPECT_EQ(user.text("loginscreen.username"), "UNDER");
    user.wait(1200);
    EXPECT_FALSE(user.sees("disclaimer"));

    // Left empty, as the user went on to the user id, a box takes back its own prompt.
    EXPECT_EQ(schoolname->prompt(), "Please enter your school id");
}

} // namespace
} // namespace mp::test
