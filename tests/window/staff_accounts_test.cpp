#include "window/staff_test.h"

namespace mp::test {
namespace {

// Drives the staff's student account screens through the window and checks both what they show and
// which requests reach the server scripts. The helpers lead to a screen in steps: one opens an
// entry of the class lists menu, another builds on it to open a student's record. A fault is
// injected for a script before the press that calls it, so a refused, broken or held reply meets
// that very request. Several tests then sign out and in again, to see whether the change reached
// the server or whether anything leaked into the next session.
const QString add = "QuenScreatenewb.php";
const QString search = "QuenSeditsearch.php";
const QString save = "QuenSeditsearchsave.php";
const QString reset = "createnewpasswordandsave.php";
const QString admin = "QuenSadmincontrol.php";

class Accounts : public StaffTest
{
protected:
    using StaffTest::StaffTest;

    void open(const QString& entry)
    {
        choose("classlists");
        choose("classlistmenu." + entry);
    }

    // Fills four boxes and leaves the email address empty for a test to add. The name and class
    // are typed in lower case, yet the form holds "UNA", so later steps must look for the
    // capitals.
    void fillNewStudent()
    {
        open("addastudent");
        user.type("addastudentmenu.userid", "una");
        user.type("addastudentmenu.classname", "9c");
        user.type("addastudentmenu.yeargroup", "9");
        user.type("addastudentmenu.adminnumber", "5001");
    }

    void edit(const QString& name)
    {
        open("editastudent");
        pick("editastudentmenu", name);
    }

    // Replaces whoever is signed in and leaves the new session open on success, so callers go
    // straight on to read it or use its screens. The name is compared as the session holds it and
    // must be given in capitals.
    bool signsIn(const QString& name, const QString& password)
    {
        // After a refused attempt nobody is signed in, so a second attempt skips the sign out and
        // types straight away.
        if (session.isSignedIn())
            signOut();
        typeLogin(name, password);
        choose("loginscreen.loginbutton");
        return session.username == name;
    }

    void typeAdminPasswords(const QString& authentication = "OFFICE64")
    {
        user.type("staffpass", passwordOf("TEACHER"));
        user.type("authentpass", authentication);
    }

    // The same box shows the stored password, a new one, and the messages of a running or failed
    // reset, so its text is a password only when no reset is waiting or has just failed.
    ui::TextBox* passwordBox() const { return user.find<ui::TextBox>("editasinglestudent.password"); }
};

TEST_F(Accounts, AStudentIsAddedSignsInIsEditedAndGetsANewPassword)
{
    fillNewStudent();
    // The apostrophe, plus sign and hyphen are characters that encoding or escaping could alter;
    // the student's session must later hold the same text.
    user.type("addastudentmenu.emailaddress", "o'neil+1@st-marys.example");
    user.screenshot("add-student");
    user.click("addastudentmenu.savebutton");
    awaitReplies();
    // The second press lands on the same spot once the reply is in but before the window has
    // settled, so it falls into the change from form to result and must not disturb it.
    user.clickAgain(middleOf("addastudentmenu.savebutton"));
    finish();
    user.screenshot("add-student-done");
    // Read now, because the button for another student puts the placeholder sentence back into
    // this box.
    const QString first = user.text("addastudentmenu.password");
    EXPECT_EQ(user.text("addastudentmenu.tier"), "I");
    EXPECT_FALSE(user.sees("addastudentmenu.savebutton"));
    choose("createanotherbutton");
    EXPECT_EQ(user.text("addastudentmenu.userid"), "");
    EXPECT_EQ(user.text("addastudentmenu.password"), "The password will be automatically generated.");

    ASSERT_TRUE(signsIn("UNA", first));
    EXPECT_EQ(session.yeargroup, "9");
    EXPECT_EQ(session.emailaddress, "o'neil+1@st-marys.example");

    ASSERT_TRUE(signsIn("TEACHER", passwordOf("TEACHER")));
    edit("UNA");
    user.screenshot("edit-student");
    EXPECT_TRUE(passwordBox()->isMasked());
    // Of "xHI" only "H" may reach the student's session, which is checked after the last sign in.
    user.type("editasinglestudent.tier", "xHI");
    user.type("editasinglestudent.classname", "9D");
    choose("resetpassword");
    user.screenshot("edit-student-reset");
    // A freshly made password stands unmasked so that it can be passed on. Once the record is
    // saved and opened again it is masked like any stored one, and a second reset is not offered.
    const QString second = passwordBox()->text();
    EXPECT_FALSE(passwordBox()->isMasked());
    choose("editasinglestudent.savebutton");
    EXPECT_EQ(partOf(rowOf("editastudentmenu", "UNA"), "classname")->text(), "9D");
    pick("editastudentmenu", "UNA");
    EXPECT_TRUE(passwordBox()->isMasked());
    EXPECT_FALSE(user.sees("resetpassword"));

    // The first password must have stopped working before the second is tried. The year is read
    // back too, since an edit of tier and class must leave it at 9.
    EXPECT_FALSE(signsIn("UNA", first));
    ASSERT_TRUE(signsIn("UNA", second));
    EXPECT_EQ(session.chosentier, "H");
    EXPECT_EQ(session.yeargroup, "9");
}

// Starts the clock one hour before midnight on 31 August, so that a test can cross into September
// while a form is open.
class AccountsAtSummersEnd : public Accounts
{
protected:
    AccountsAtSummersEnd() : Accounts(QDateTime(QDate(2026, 8, 31), QTime(23, 0))) {}
};

TEST_F(AccountsAtSummersEnd, TheCohortYearIsThatOfTheDayOfTheSave)
{
    fillNewStudent();
    // Two hours in milliseconds take the clock from 23:00 to 01:00 on 1 September, between filling
    // the form and saving it. The year sent must be worked out at the save: the request carries
    // 2029 while the box still reads 9.
    user.wait(2 * 60 * 60 * 1000);
    choose("addastudentmenu.savebutton");
    EXPECT_EQ(sent(add, "yeargroup"), "2029");
    EXPECT_EQ(user.text("addastudentmenu.yeargroup"), "9");
}

TEST_F(Accounts, AnIncompleteRefusedOrFailedSaveKeepsTheFormAndFreesTheWindow)
{
    fillNewStudent();
    user.type("addastudentmenu.classname", "");
    // The resting place is read before the press and compared 30 ms after it, while the shake is
    // still moving the box. An incomplete form must also send nothing.
    const QPointF home = user.find("addastudentmenu.classnameshake")->pos();
    user.click("addastudentmenu.savebutton");
    user.wait(30);
    EXPECT_NE(user.find("addastudentmenu.classnameshake")->pos(), home);
    user.screenshot("add-student-incomplete");
    EXPECT_THAT(requests(add), IsEmpty());
    user.type("addastudentmenu.classname", "9C");

    // Each failure must block the window while the call is out, flash its message, then free the
    // window with the form and its contents kept. That the name still stands in its box shows that
    // the form was not cleared.
    const auto expectFailuresToChangeNothing = [this](const QString& form, const QString& script, const QString& name) {
        for (const Fault& fault : failures()) {
            inject(script, fault);
            user.click(form + ".savebutton");
            EXPECT_TRUE(app.overlays.isBlocking());
            // Only a refusal by the server has its own message; an error status, an unreadable
            // reply and no reply at all count as connection trouble.
            EXPECT_TRUE(flashes(fault.body == Fault::refusal().body ? "erroruploading" : "connectionerror"));
            EXPECT_FALSE(user.sees("fadedbackground") || app.overlays.isBlocking());
            EXPECT_TRUE(user.sees(form + ".savebutton"));
            EXPECT_EQ(user.text(form + ".userid"), name);
        }
    };
    expectFailuresToChangeNothing("addastudentmenu", add, "UNA");
    // Reaching this record also needs a window that the four failures before it left usable.
    edit("BEN");
    expectFailuresToChangeNothing("editasinglestudent", save, "BEN");
}

TEST_F(Accounts, TheListIsFilteredWithoutARequestAndOpensOnlyOnAGoodReply)
{
    open("editastudent");
    user.screenshot("student-list");
    // Both names hold "LA" at their end, so the filter looks inside a name and not just at its
    // start, and ignores the case typed.
    user.type("editastudentmenu.studentname", "la");
    EXPECT_THAT(rowsOf("editastudentmenu"), ElementsAre("ELLA", "ISLA"));
    // It takes what a user id holds.
    user.type("editastudentmenu.studentname", "s0099");
    EXPECT_EQ(user.find<ui::TextBox>("editastudentmenu.studentname")->text(), "S0099");
    EXPECT_THAT(rowsOf("editastudentmenu"), IsEmpty());
    user.type("editastudentmenu.studentname", "");
    EXPECT_EQ(rowsOf("editastudentmenu").size(), 21);
    // Three changes of the filter text have cost no request beyond the one that opened the list.
    // This is counted before the presses below add theirs.
    EXPECT_EQ(requests(search).size(), 1u);

    for (const Fault& fault : fetchFailures()) {
        inject(search, fault);
        user.click("editastudent");
        EXPECT_TRUE(flashes());
        EXPECT_FALSE(user.sees("editastudentmenu"));
    }
    // An empty array is a good reply, unlike broken JSON: the list opens without a flash, just
    // with no rows.
    inject(search, Fault::reply({{"var1", "[]"}}));
    user.click("editastudent");
    EXPECT_FALSE(flashes());
    EXPECT_TRUE(user.sees("editastudentmenu"));

    // The reply is held until the teacher has signed out, and must not open the list over the
    // login screen.
    inject(search, Fault::late());
    choose("editastudent");
    signOut();
    releaseLateReply();
    finish();
    EXPECT_FALSE(user.sees("editastudentmenu"));
}

// While a new search waits for its reply, the list is out of sight, from the menu and after a save alike, so that no
// row of the last search stands on show; the reply brings it into view, filled.
TEST_F(Accounts, ANewSearchShowsNoRowOfTheLastUntilItsReply)
{
    // Presses the control with the search's reply held, looks while it waits, then lets the reply come.
    const auto searchFrom = [this](const QString& control) {
        inject(search, Fault::late());
        choose(control);
        EXPECT_FALSE(user.sees("editastudentmenu"));
        EXPECT_THAT(rowsOf("editastudentmenu"), IsEmpty());
        EXPECT_TRUE(user.sees("checkingdetails"));
        releaseLateReply();
        finish();
        EXPECT_TRUE(user.sees("editastudentmenu"));
        EXPECT_EQ(rowsOf("editastudentmenu").size(), 21);
    };
    open("editastudent");
    // Without rows here, the later check that none are left over would pass and prove nothing.
    ASSERT_EQ(rowsOf("editastudentmenu").size(), 21);
    searchFrom("classlistmenu.editastudent");
    pick("editastudentmenu", "BEN");
    // Only the search is held, so the save goes through and the search that it starts is the one
    // left waiting.
    searchFrom("editasinglestudent.savebutton");
}

TEST_F(Accounts, AResetActsOnlyOnTheRecordThatWasSent)
{
    edit("BEN");
    inject(reset, Fault::late());
    choose("resetpassword");
    EXPECT_EQ(passwordBox()->text(), "...Generating new password...");
    // While the reset is out the box holds a waiting message instead of a password, so a save must
    // not be sent.
    choose("editasinglestudent.savebutton");
    EXPECT_THAT(requests(save), IsEmpty());

    choose("editasinglestudent.cancelbutton");
    // Ben's reply comes while Finn's record is open, and must leave Finn's password, its mask and
    // his reset button as they were.
    pick("editastudentmenu", "FINN");
    releaseLateReply();
    EXPECT_EQ(passwordBox()->text(), passwordOf("FINN"));
    EXPECT_TRUE(passwordBox()->isMasked() && user.sees("resetpassword"));

    // Escape cancels as the button does.
    user.press(Qt::Key_Escape);
    finish();
    // The reset did take place on the server, so Ben's record must have taken the new password
    // although it was closed: the text in the box signs him in, and no further reset is offered.
    pick("editastudentmenu", "BEN");
    EXPECT_FALSE(user.sees("resetpassword"));
    EXPECT_TRUE(signsIn("BEN", passwordBox()->text()));
}

TEST_F(Accounts, ACallStillOutAtSignOutIsNotAnsweredIntoTheNextSession)
{
    edit("BEN");
    // The held reply is a failure, so if it were taken up it would show both in the password box
    // and as a connection error.
    inject(reset, {.status = 500, .timing = Fault::Late});
    choose("resetpassword");
    signOut();
    signIn("TEACHER");
    // The same record is opened again on purpose: comparing students alone would not tell the old
    // call from the new session. The pending count proves that the old call is still out at this
    // point.
    edit("BEN");
    EXPECT_EQ(app.server.pending(), 1);
    releaseLateReply();
    finish();
    EXPECT_EQ(requests(reset).size(), 1u);
    EXPECT_EQ(app.server.pending(), 0);
    EXPECT_NE(passwordBox()->text(), "Failed to create a new password");
    EXPECT_FALSE(user.sees("connectionerror"));
}

TEST_F(Accounts, AfterAFailedResetTheStoredPasswordReturnsWithTheButton)
{
    edit("BEN");
    for (const Fault& fault : {Fault::refusal(), Fault::errorStatus()}) {
        inject(reset, fault);
        user.click("resetpassword");
        awaitReplies();
        // The failure message still stands 1999 ms after the reply, and a press on save then sends
        // nothing. By one millisecond more the stored password is back, masked, with the reset
        // button; the second round of the loop presses that button again.
        user.wait(1999);
        user.screenshot("edit-student-reset-failed");
        EXPECT_EQ(passwordBox()->text(), "Failed to create a new password");
        user.click("editasinglestudent.savebutton");
        user.wait(1);
        EXPECT_EQ(passwordBox()->text(), passwordOf("BEN"));
        EXPECT_TRUE(passwordBox()->isMasked() && user.sees("resetpassword"));
    }
    EXPECT_THAT(requests(save), IsEmpty());
}

TEST_F(Accounts, AdminJobsNeedBothPasswordsAndRunOneAtATime)
{
    open("admincontrol");
    user.screenshot("admin");
    EXPECT_TRUE(user.find<ui::TextBox>("staffpass")->isMasked() && user.find<ui::TextBox>("authentpass")->isMasked());
    choose("admincontrolscreen.button1");
    EXPECT_EQ(user.text("servermessage"), "Please ensure all boxes are complete before continuing.");
    typeAdminPasswords("WRONG");
    choose("admincontrolscreen.button1");
    EXPECT_THAT(user.text("servermessage"), HasQText("not right"));
    EXPECT_EQ(user.text("authentpass"), "WRONG");
    user.screenshot("admin-refused");

    // The boxes still hold the refused passwords, but the injected status decides the outcome. The
    // earlier message must give way to the cross and not stand beside it.
    inject(admin, Fault::errorStatus());
    user.click("admincontrolscreen.button1");
    EXPECT_TRUE(flashes());
    EXPECT_EQ(user.text("servermessage"), "");
    EXPECT_EQ(user.text("admincontrolscreen.tick"), "✗");

    typeAdminPasswords();
    inject(admin, Fault::late());
    choose("admincontrolscreen.button2");
    // Pressed while the second job is still waiting. The request must read "2", the job pressed
    // first, and not that of the fourth button.
    choose("admincontrolscreen.button4");
    EXPECT_EQ(user.text("servermessage"), "Processing job. Please wait.");
    releaseLateReply();
    EXPECT_EQ(sent(admin, "adminfunction"), "2");
    EXPECT_EQ(user.text("servermessage"), "All engagement points have now been cleared.");
    EXPECT_EQ(user.text("admincontrolscreen.tick"), "✓");
    // Success empties both boxes, whereas a refusal kept them, so the passwords are typed anew for
    // every job below.
    EXPECT_EQ(user.text("staffpass") + user.text("authentpass"), "");

    // The removal of the students stands last, because the list opened after the loop must then be
    // empty.
    const std::pair<QString, QString> others[] = {{"button1", "All progress data has been cleared."},
                                                  {"button3", "All 'Deleted' students have now been cleared."},
                                                  {"button4", "All students have been removed from your account."}};
    for (const auto& [button, message] : others) {
        typeAdminPasswords();
        choose("admincontrolscreen." + button);
        EXPECT_EQ(user.text("servermessage"), message);
    }
    user.screenshot("admin-done");
    choose("editastudent");
    EXPECT_THAT(rowsOf("editastudentmenu"), IsEmpty());
    user.screenshot("student-list-empty");
}

TEST_F(Accounts, TheBulkScreensHandTheConfiguredAddressToTheBrowser)
{
    open("bulkedit");
    user.screenshot("class-list-menu");
    EXPECT_FALSE(user.sees("bulkeditstudents"));
    // The entry's name also builds the panel's, as "bulkadd" gives "bulkaddstudents". The edit
    // panel comes last and is still open for the press without an address.
    for (const QString entry : {"bulkadd", "bulkedit"}) {
        choose(entry);
        choose(entry + "students.bulklink");
    }
    EXPECT_EQ(openedInBrowser, QList<QUrl>(2, QUrl("https://administration.example")));

    // The address is cleared while the panel is open, so it has to be looked up at the press. The
    // browser count staying at two shows that nothing was handed over.
    app.desktop.userAdministration.clear();
    choose("bulkeditstudents.bulklink");
    user.screenshot("bulk-no-address");
    EXPECT_THAT(user.text("bulkeditstudents.message"), HasQText("No address"));
    EXPECT_EQ(openedInBrowser.size(), 2);
}

TEST_F(Accounts, SignOutEmptiesEveryBoxAndList)
{
    // Every holder is given contents first, as an empty one would pass unseen: the save brings a
    // generated password, the admin passwords are typed but not sent, and a record is left open.
    fillNewStudent();
    choose("addastudentmenu.savebutton");
    choose("admincontrol");
    typeAdminPasswords();
    edit("BEN");
    signOut();
    for (const char* box : {"addastudentmenu.password", "addastudentmenu.userid", "staffpass", "authentpass",
                            "editasinglestudent.password", "editasinglestudent.emailaddress"})
        EXPECT_EQ(user.text(box), "") << box;
    EXPECT_THAT(rowsOf("editastudentmenu"), IsEmpty());
    EXPECT_FALSE(user.sees("classlistmenu"));
}

} // namespace
} // namespace mp::test
