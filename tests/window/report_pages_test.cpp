/*
 * Checks the report pages that open over the main window: the address built for an opener, the bar
 * shown with the page, closing, failure, and sending by mail. The first test runs a table of
 * openers whose page can depend on the session and on its selection, `menuscreen` above all, so
 * these are set before the opener is called. The others work the window as a user would, some with
 * proxy faults that hold or refuse a reply. `lastPage` gives the address asked for last, and
 * `webView` the view that shows it.
 */
#include "screen/report_pages.h"
#include "window/app_test.h"

namespace mp::test {
namespace {

class Reports : public AppTest
{
protected:
    ReportPages& reports = *app.context.reports;
    const QString mail = "QuenSemailittome.php";
};

TEST_F(Reports, EachOpenerAddressesItsPageAndShowsItsBar)
{
    using R = ReportPages;
    // The order counts: those up to `StaffInColour` are signed in as staff, the two after it are
    // not.
    enum Who { Staff, StaffInColour, Student, FeedForward };
    struct Case {
        void (ReportPages::*open)();
        const char* menuscreen;
        const char* bar;
        QString address;
        Who who = Staff;
    };
    // The rows use these two variables and not literals of their own, because the loop compares
    // `bar` with `email` as pointers.
    const char* close = "closewebviewview";
    const char* email = "emailme";
    const QString classList = "?yeargroup=9&userid=U&topic=Passwords&classname=9A&schoolid=S";
    // The topic is "A/A* &", escaped so that its ampersand does not start a new parameter.
    const QString analysis = "?yeargroup=9&userid=U&chosentopic=A%2FA%2A%20%26&classname=9A&schoolid=S";
    // The classes go as a percent-encoded JSON array of "8B" and "8C". The year is the homework's
    // own 8, not the 9 that the other pages get.
    const QString homework = "chosenyeargroup=8&classname=%5B%228B%22%2C%228C%22%5D";
    const QString gap = "?yeargroup=9&userid=U&gapanalysisnumber=4&classname=9A&schoolid=S";
    const QString ids = "?userid=U&schoolid=S";
    const Case cases[] = {
        {&R::transitiontoonscreen, "Passwords", close, "QuenSonscreenanalysistest.php" + classList},
        {&R::transitiontoonscreen, "Class analysis", close,
         "QuenSclassanalysis.php?yeargroup=9&activity=1&userid=U&chosentopic=A%2FA%2A%20%26&classname=9A&schoolid=S"},
        {&R::transitiontoonscreen, "Mysummary", close, "QuenSmysummary.php" + ids},
        {&R::transitiontoonscreen, "consultationsummary", email,
         "QuenSconsultationsummary.php" + ids + "&selectedstudent=7"},
        {&R::transitiontoonscreen, "homeworkresults", close, "QuenShomeworkresultsarray.php" + ids + '&' + homework},
        {&R::transitiontoonscreen, "homeworkresultsall", close,
         "QuenShomeworkresultsallarray.php" + ids + '&' + homework},
        {&R::transitiontoonscreen, "effortquadrant", close,
         "QuenSeffortquadrant.php" + ids + "&chosenyeargroup=9&classname=9A"},
        {&R::transitiontoonscreen, "revisionplanmonitor", close,
         "revisionschedulemonitor.php" + ids + "&yearanalysis=9&classname=9A"},
        {&R::transitiontoleaguetableanalysis, "", close, "Quenleaguetable.php?yeargroup=9&userid=U&schoolid=S"},
        {&R::transitiontoexporttopdf, "Gap analysis", "closewebview2",
         "QuenStherapygapworksheet.php?worksheetname=12.pdf&schoolid=S&userid=U", FeedForward},
        {&R::transitiontoexporttopdf, "Gap analysis", email,
         "QuenSexportgapanalysispdf2.php?gapanalysisnumber=4&schoolid=S&userid=U", Student},
        {&R::transitiontoexporttopdf, "Gap analysis", email, "QuenSexportgapanalysispdf.php" + gap},
        {&R::transitiontoexporttopdf, "Gap analysis", email, "QuenSexportgapanalysispdfrag.php" + gap, StaffInColour},
        {&R::transitiontoexporttopdf, "Class analysis", email, "QuenSclassanalysispdf.php" + analysis},
        {&R::transitiontoexporttopdf, "homeworkresults", email,
         "QuenShomeworkresultspdfarray.php?" + homework + "&userid=U&schoolid=S"},
        {&R::transitiontoexporttopdf, "Passwords", email, "QuenSexporttopdf.php" + classList},
        {&R::transitiontoexporttogapworksheet, "", email,
         "QuenSgapworksheet.php?gapnumber=4&schoolid=S&userid=U&yeargroup=9&classname=9A"},
        {&R::transitiontoexporttogapworksheet, "", email, "QuenSgapworksheet2.php?gapnumber=4&schoolid=S&userid=U",
         Student},
        {&R::transitiontoexporttopdfworksheet, "", email, "QuenSexporttopdfworksheet.php" + analysis},
        {&R::transitiontoclassanalysisusagedata, "", email, "QuenSclassanalysisusagedata.php" + ids + "&yeargroup=9"},
        {&R::transitiontoclassanalysisusagedatab, "", email, "QuenSgapanalysisusagedata.php" + ids + "&yeargroup=9"},
        {&R::transitiontoexporttocsv, "Gap analysis", email, "QuenSexportgapanalysiscsv.php" + gap},
        {&R::transitiontoexporttocsv, "Class analysis", email, "QuenSclassanalysiscsv.php" + analysis},
        {&R::transitiontoexporttocsv, "homeworkresults", email,
         "QuenShomeworkresultscsvarray.php?" + homework + "&userid=U&schoolid=S"},
        {&R::transitiontoexporttocsv, "Passwords", email, "QuenSexporttocsv.php" + classList},
        {&R::gotohomeworkresults, "", close, "QuenShomeworkresultsallindividual.php" + ids, Student},
    };
    // Opening the page of one of these sets `menuscreen` to the class analysis; in the other rows
    // it stays as it was.
    const QStringList backToClassAnalysis{"consultationsummary", "effortquadrant", "revisionplanmonitor"};

    for (const Case& each : cases) {
        SCOPED_TRACE(each.address.toStdString());
        // Replaces the whole session and then the selection, so that no row sees what an earlier
        // one left.
        session = {.userid = "U", .schoolid = "S", .staffmember = each.who <= StaffInColour};
        session.selection = {.menuscreen = each.menuscreen,
                             .selectedyeargroup = 9,
                             .selectedgroup = "9A",
                             .chosentopic = "A/A* &",
                             .chosensubtopic = "1",
                             .chosenstudent = "7",
                             .chosenhomeworkyeargroup = 8,
                             .homeworkclassnames = {"8B", "8C"},
                             .chosengapanalysis = "4",
                             .displayragonreport = each.who == StaffInColour,
                             .therapygapshow = each.who == FeedForward,
                             .therapyworksheet = "12.pdf"};
        // A `QPointer` turns null when its object is deleted, which shows that the page before was
        // destroyed and not just hidden.
        const QPointer previous = webView;
        (reports.*each.open)();
        user.wait(0);
        EXPECT_EQ(QString(lastPage.toEncoded(QUrl::RemoveScheme | QUrl::RemoveAuthority)), "/Torv2/" + each.address);
        EXPECT_FALSE(previous);
        EXPECT_TRUE(user.sees(each.bar));
        EXPECT_EQ(user.sees(email), each.bar == email);
        EXPECT_EQ(session.selection.menuscreen,
                  backToClassAnalysis.contains(each.menuscreen) ? "Class analysis" : each.menuscreen);
    }
}

TEST_F(Reports, APageOpenedDuringASignInCanStillBeClosed)
{
    inject("QuenSloginsecure2.php", Fault::late());
    typeLogin("RUBY", passwordOf("RUBY"));
    user.click("loginscreen.loginbutton");
    user.click("privacypolicybutton");
    // The sign-in finishes while the policy page is still open.
    releaseLateReply();
    finish();
    // A second page is refused while one is open, and the first stays with its address and
    // content.
    EXPECT_FALSE(reports.openPage("QuenSgapeditcsv.php", {}, PageBar::Email));
    EXPECT_EQ(lastPage.path(), "/Privacypolicy.php");
    EXPECT_THAT(pageText().toStdString(), testing::HasSubstr("Privacy policy"));

    app.canvas.resize(1000, 640);
    user.wait(0);
    // The view is centred, as 180 + 640 + 180 make 1000, and it leaves the lowest 40 of the 640
    // free.
    EXPECT_EQ(webView->geometry(), QRect(180, 0, 640, 600));
    // This press meets an open page and must do nothing: once the page is closed, no logout dialog
    // is there.
    choose("logout");
    closePage();
    EXPECT_FALSE(isPageOpen() || user.sees("logoutoptions"));
    signOut();
    EXPECT_FALSE(session.isSignedIn());
}

TEST_F(Reports, APageThatFailsClosesWithTheBanner)
{
    user.click("privacypolicybutton");
    // The copy stays tied to the first page. Called again when the second is open, it plays a
    // failure that comes too late, and must not close the newer page.
    const auto failEarlierPage = failPage;
    failPage();
    EXPECT_TRUE(flashes());
    EXPECT_FALSE(isPageOpen() || user.sees("closewebviewview"));

    user.click("privacypolicybutton");
    failEarlierPage();
    EXPECT_TRUE(isPageOpen());
}

TEST_F(Reports, TheSendButtonComesBackUnlessTheMailWasAccepted)
{
    signIn("TEACHER");
    reports.transitiontoexporttocsv();
    // No address has been typed yet, so the press sends nothing.
    choose("emailme");
    EXPECT_TRUE(requests(mail).empty());

    user.type("emailittome", "head@demo.example");
    // The button hides while a mail is on its way, which prevents a second one, and its return is
    // the sign of failure: no banner appears.
    for (const Fault& fault : {Fault::refusal(), Fault::errorStatus(), Fault::noReply()}) {
        inject(mail, fault);
        user.click("emailme");
        EXPECT_FALSE(user.sees("emailme"));
        EXPECT_FALSE(flashes());
        EXPECT_TRUE(user.sees("emailme"));
    }
    inject(mail, Fault::reply({{"success", "true"}}));
    choose("emailme");
    EXPECT_EQ(sent(mail, "emailaddress"), "head@demo.example");
    EXPECT_FALSE(user.sees("emailme"));
}

TEST_F(Reports, TheAddressIsKeptFromPageToPageButNotForAConsultationOrTheNextUser)
{
    signIn("TEACHER");
    reports.transitiontoexporttocsv();
    user.type("emailittome", "head@demo.example");
    closePage();
    reports.transitiontoexporttopdf();
    EXPECT_EQ(user.text("emailittome"), "head@demo.example");

    // `transitiontoonscreen` picks its page by this value, so it is set first. A consultation
    // starts with an empty box, although the teacher's address was kept up to here.
    session.selection.menuscreen = "consultationsummary";
    reports.transitiontoonscreen();
    EXPECT_EQ(user.text("emailittome"), "");
    user.type("emailittome", "parent@home.example");
    closePage();
    signOut();
    // Signing out empties the box, so the next user does not find the parent's address.
    EXPECT_EQ(user.text("emailittome"), "");
}

} // namespace
} // namespace mp::test
