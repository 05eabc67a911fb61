#include "ui/scroll_pane.h"
#include "window/keyboard_walk.h"
#include "window/learning_test.h"

#include <QApplication>
#include <QGraphicsScene>
#include <QTest>

namespace mp::test {
namespace {

using testing::ElementsAre;

// The whole window driven by the keyboard alone. Each test counts its key presses.
class Keyboard : public KeyboardWalk<LearningTest>
{
protected:
    void SetUp() override { AppTest::SetUp(); }

    // Whether the keyboard is on the item of that name or inside it.
    bool isFocusedIn(const QString& name) const
    {
        for (const QGraphicsItem* each = app.canvas.scene()->focusItem(); each; each = each->parentItem())
            if (const auto* item = dynamic_cast<const ui::Item*>(each); item && item->objectName() == name)
                return true;
        return false;
    }

    // Presses the key until the condition holds; false after 300 presses.
    bool pressUntil(Qt::Key which, const std::function<bool()>& done)
    {
        for (int n = 0; n < 300 && !done(); ++n)
            key(which);
        return done();
    }
    bool tabTo(const QString& name)
    {
        return pressUntil(Qt::Key_Tab, [&] { return isFocusedIn(name); });
    }
    // Tabs to the control and presses Space.
    void pressByKeys(const QString& name)
    {
        ASSERT_TRUE(tabTo(name));
        key(Qt::Key_Space);
    }
    // Into the list of rows on that screen or panel.
    bool tabToRows(const QString& holder)
    {
        return pressUntil(Qt::Key_Tab, [&] { return isFocusedIn(holder) && focused()->objectName() == "row"; });
    }
    // Moves down the focused list to the row of those words, from the top unless it is found first.
    bool arrowTo(const QString& words)
    {
        const auto found = [&] { return focused() && focused()->text() == words; };
        if (!found())
            key(Qt::Key_Home);
        return pressUntil(Qt::Key_Down, found);
    }
    void printFocus(int tabs)
    {
        for (int n = 0; n < tabs; ++n) {
            key(Qt::Key_Tab);
            std::cerr << (focused() ? (focused()->objectName() + " " + focused()->text()).toStdString() : "-") << "\n";
        }
    }

    // From the menu to the skill's run, through the lists.
    void beginByKeys(const PlcEntry* skill)
    {
        pressByKeys("takeatest");
        for (const auto& [list, words] : {std::pair{"topicselection", skill->topic},
                                          {"subtopicselection", skill->keyarea},
                                          {"plcselection", skill->plc}}) {
            ASSERT_TRUE(tabToRows(list));
            ASSERT_TRUE(arrowTo(ui::qs(words)));
            key(Qt::Key_Space);
        }
        pressByKeys("begintest");
        ASSERT_TRUE(user.sees("quno"));
    }

    // Goes into a group and along it to the member of that name.
    void pick(const QString& name)
    {
        ASSERT_TRUE(pressUntil(Qt::Key_Tab, [&] {
            return focused() && !focused()->keyGroup().isEmpty() &&
                   focused()->parentItem() == user.find(name)->parentItem();
        }));
        if (focused()->objectName() != name)
            key(Qt::Key_Home);
        ASSERT_TRUE(pressUntil(Qt::Key_Right, [&] { return focused()->objectName() == name; }));
        key(Qt::Key_Space);
    }

    // Every judged input of the question, from the keyboard: typed, picked with the arrows, or a card sent to its
    // place. Wrongly, the first input holds another value. Enter in the last box marks, or Tab goes to Mark it.
    void answerByKeys(bool rightly)
    {
        bool wrong = !rightly;
        bool typedLast = false;
        for (const Part& part : view().question().parts()) {
            const auto inputs = part.inputs();
            for (std::size_t n = 0; n < inputs.size() && n < part.model.size(); ++n) {
                const Input& input = *inputs[n];
                if (!input.judged)
                    continue;
                std::string value = part.model[n];
                if (std::exchange(wrong, false))
                    value = input.another ? input.another(value) : value == "7" ? "8" : "7";
                typedLast = input.isTyped();
                if (typedLast) {
                    ASSERT_TRUE(tabTo(ui::qs(input.name)));
                    typeKeys(ui::qs(value));
                } else {
                    pick(ui::qs(input.optionName ? input.optionName(std::stoi(value)) : "decimal" + value));
                }
            }
        }
        if (!typedLast) {
            ASSERT_TRUE(tabTo("markit"));
        }
        key(typedLast ? Qt::Key_Return : Qt::Key_Space);
    }

    // A wrong answer, its page and back, a right answer, and on to the end.
    void practiseByKeys(const char* question)
    {
        SCOPED_TRACE(question);
        beginByKeys(skillByQuestion(question));
        user.screenshot(QString("walk-%1-1-open").arg(question));
        // A disc to sort, which no mark reads, goes on from region to region.
        if (std::string(question) == "probability5") {
            // Sent to a region, a disc gives the keyboard to the next still waiting.
            pick("circle1");
            EXPECT_EQ(focusName(), "circle2");
            key(Qt::Key_Left);
            key(Qt::Key_Space);
            const auto& inputs = view().question().inputs();
            EXPECT_EQ(std::ranges::find(inputs, "circle1", [](const auto& input) { return input->name; })->get()->value,
                      "both");
            user.screenshot("walk-probability5-discs");
        }
        answerByKeys(false);
        user.screenshot(QString("walk-%1-2-wrong").arg(question));
        pressByKeys("exampleworking1");
        EXPECT_TRUE(user.sees("workingout"));
        user.screenshot(QString("walk-%1-3-page").arg(question));
        key(Qt::Key_Escape);
        pressByKeys("resetquestion");
        answerByKeys(true);
        user.screenshot(QString("walk-%1-4-right").arg(question));
        ASSERT_TRUE(user.sees("greatjob"));
        pressByKeys("submitbutton");
    }

    // A run of the one question for DEV, with the keyboard on the first of its controls whose name starts so.
    void openAt(const char* question, const QString& control)
    {
        signIn("DEV");
        begin({skillByQuestion(question)});
        ASSERT_TRUE(pressUntil(Qt::Key_Tab, [&] { return focused() && focused()->objectName().startsWith(control); }));
    }

    const ui::QuestionView& view() { return dynamic_cast<ui::QuestionView&>(*user.find("quno")->parentObject()); }
    Mark markOf(int index) { return view().question().parts().at(index).mark; }
};

TEST_F(Keyboard, TheSignInTakesTypingAtOnceAndEnterSignsIn)
{
    // With no click first: the school box has the keyboard.
    signInByKeys("RUBY");
    EXPECT_TRUE(session.isSignedIn());

    // The search box takes the typing as soon as the search opens.
    pressByKeys("takeatest");
    ASSERT_TRUE(tabToRows("topicselection"));
    ASSERT_TRUE(arrowTo("Search For A Specific Question"));
    key(Qt::Key_Space);
    typeKeys("BIDMAS");
    EXPECT_EQ(user.text("searchplclist.studentname"), "BIDMAS");

    // After signing out the boxes that were kept are passed over, and the password takes the typing.
    signOut();
    typeKeys(passwordOf("RUBY"));
    EXPECT_EQ(user.text("loginscreen.passwordid"), passwordOf("RUBY"));
}

TEST_F(Keyboard, EveryNewScreenPutsTheKeyboardInItsContent)
{
    signInByKeys("DEV");
    // A menu button pressed by a key gives the keyboard to the screen that it opens, with the ring, and Shift and
    // Tab goes back to the menu bar.
    const auto keyboardIn = [&](const QString& content) {
        EXPECT_TRUE(isFocusedIn(content)) << focusName().toStdString();
        EXPECT_TRUE(showsRing());
    };
    pressByKeys("summaryprofile");
    keyboardIn("dailychallenge");
    key(Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_TRUE(isFocusedIn("mainmenu"));
    // Opened by the pointer, nothing has the keyboard, and the first Tab passes the menu bar for the content.
    choose("takeatest");
    key(Qt::Key_Tab);
    keyboardIn("topicselection");
    // A row chosen by a key gives the keyboard to the next list.
    ASSERT_TRUE(arrowTo(ui::qs(bidmas->topic)));
    key(Qt::Key_Space);
    keyboardIn("subtopicselection");
    EXPECT_TRUE(dynamic_cast<ui::Row*>(focused())) << focusName().toStdString();

    // A new question takes typing at once.
    begin({bidmas});
    const auto& parts = view().question().parts();
    typeKeys("999");
    EXPECT_EQ(user.text(ui::qs(parts[0].inputs().front()->name)), "999");
    for (std::size_t n = 1; n < parts.size(); ++n) {
        key(Qt::Key_Return);
        typeKeys(ui::qs(parts[n].model.front()));
    }
    key(Qt::Key_Return);
    // Marked, the keyboard is on the first cross's page; the page gives it back there.
    ASSERT_EQ(markOf(0), Mark::Cross);
    EXPECT_EQ(focusName(), "exampleworking1");
    EXPECT_TRUE(showsRing());
    key(Qt::Key_Space);
    ASSERT_TRUE(user.sees("workingout"));
    key(Qt::Key_Escape);
    EXPECT_EQ(focusName(), "exampleworking1");
    EXPECT_TRUE(showsRing());
    user.screenshot("keyboard-back-from-page");

    // A page of the web view, closed, gives the keyboard back to the link that opened it.
    pressByKeys("privacypolicybutton");
    ASSERT_TRUE(isPageOpen());
    key(Qt::Key_Escape);
    EXPECT_EQ(focusName(), "privacypolicybutton");
    EXPECT_TRUE(showsRing());
    // Try again: the fresh question takes typing at once. With every part right but one left blank, Next has the
    // keyboard.
    pressByKeys("resetquestion");
    const auto& fresh = view().question().parts(); // of the new question, since the old one has gone
    for (std::size_t n = 0; n + 1 < fresh.size(); ++n) {
        typeKeys(ui::qs(fresh[n].model.front()));
        key(Qt::Key_Return);
    }
    pressByKeys("markit");
    EXPECT_EQ(markOf(0), Mark::Tick);
    EXPECT_EQ(focusName(), "nextqu");
    EXPECT_TRUE(showsRing());
}

// A form opened by a key takes the typing in its first box; cancelled, it gives the keyboard back to its opener.
TEST_F(Keyboard, AFormOpensInItsFirstBoxAndGivesTheKeyboardBackToItsOpener)
{
    signIn("TEACHER");
    pressByKeys("classlists");
    for (const auto& [opener, form, box] : {std::tuple{"addastudent", "addastudentmenu", "userid"},
                                            {"admincontrol", "admincontrolscreen", "staffpass"}}) {
        SCOPED_TRACE(opener);
        pressByKeys(opener);
        EXPECT_EQ(focusName(), box);
        user.screenshot(QString("keyboard-form-%1").arg(form));
        typeKeys("AB");
        EXPECT_EQ(user.text(QString("%1.%2").arg(form, box)), "AB");
    }
    pressByKeys("addastudent");
    key(Qt::Key_Escape);
    EXPECT_FALSE(user.sees("addastudentmenu.cancelbutton"));
    EXPECT_EQ(focusName(), "addastudent");
    EXPECT_TRUE(showsRing());
    user.screenshot("keyboard-form-cancelled");
}

TEST_F(Keyboard, OnTheSignInScreenEnterPressesWhatHasTheKeyboard)
{
    const QString login = "QuenSloginsecure2.php";
    const QString forgotten = "QuenSforgottenemailsecure.php";
    typeKeys("DEMO");
    key(Qt::Key_Tab);
    typeKeys("RUBY");
    key(Qt::Key_Tab);
    typeKeys(passwordOf("RUBY"));
    key(Qt::Key_Tab);
    EXPECT_EQ(focusName(), "loginbutton");
    EXPECT_TRUE(showsRing());
    user.screenshot("keyboard-sign-in-button");

    // The links and the footer press themselves, with the whole sign-in typed behind them.
    key(Qt::Key_Tab);
    EXPECT_EQ(focusName(), "forgotpassword");
    key(Qt::Key_Return);
    ASSERT_TRUE(user.sees("forgottenpasswordscreen.card"));
    // The form sends its own boxes, never the sign-in hidden behind it.
    typeKeys("DEMO");
    key(Qt::Key_Return);
    EXPECT_EQ(user.text("forgottenpasswordscreen.message"), "Please complete all fields.");
    // Enter again, from the box that is still empty, still signs nobody in.
    key(Qt::Key_Return);
    EXPECT_TRUE(requests(login).empty());
    typeKeys("ruby@example.org");
    key(Qt::Key_Return);
    EXPECT_EQ(requests(forgotten).size(), 1u);
    EXPECT_TRUE(requests(login).empty());
    ASSERT_TRUE(pressUntil(Qt::Key_Tab, [&] { return focusName() == "closebutton"; }));
    key(Qt::Key_Return);
    EXPECT_FALSE(user.sees("forgottenpasswordscreen.card"));
    for (const char* link : {"disclaimerbutton", "privacypolicybutton"}) {
        ASSERT_TRUE(tabTo(link));
        user.press(Qt::Key_Return);
        user.wait(1000);
        EXPECT_TRUE(isPageOpen() || user.sees("disclaimer")) << link;
        key(Qt::Key_Escape);
    }
    // And again, Escape takes the form away.
    ASSERT_TRUE(tabTo("forgotpassword"));
    key(Qt::Key_Return);
    key(Qt::Key_Escape);
    EXPECT_FALSE(user.sees("forgottenpasswordscreen.card"));
    EXPECT_TRUE(requests(login).empty());

    // From a box, Enter signs in.
    ASSERT_TRUE(tabTo("passwordid"));
    key(Qt::Key_Return);
    EXPECT_TRUE(session.isSignedIn());
}

TEST_F(Keyboard, AControlCanBeTabbedToWhileItComesIn)
{
    signIn("DEV");
    openListOf(bidmas);
    ASSERT_TRUE(tabToRows("plcselection"));
    // No time passes between the keys: Begin and the sign-in screen are still on their way.
    user.press(Qt::Key_Space);
    user.press(Qt::Key_Tab);
    EXPECT_EQ(focusName(), "begintest");
    finish();

    pressByKeys("logout");
    ASSERT_TRUE(tabTo("yesbutton"));
    user.press(Qt::Key_Space);
    ASSERT_TRUE(user.find("loginscreen")->isAnimating());
    QTest::keyClicks(&app.canvas, passwordOf("DEV"));
    user.press(Qt::Key_Tab);
    EXPECT_EQ(focusName(), "loginbutton");
    EXPECT_TRUE(showsRing());
    user.press(Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_EQ(user.text("loginscreen.passwordid"), passwordOf("DEV"));
    EXPECT_EQ(focusName(), "passwordid");
}

TEST_F(Keyboard, TheHomeworkScreenReadsLeftToRightAndATeacherSetsAHomework)
{
    signIn("TEACHER");
    presses = 0;
    pressByKeys("skillsoverview");
    ASSERT_TRUE(tabTo("topicselection2"));
    ASSERT_TRUE(arrowTo("Homework task"));
    key(Qt::Key_Space);
    ASSERT_TRUE(user.sees("homeworkset1"));

    // The columns read from the left: years, classes, students, each list one stop; then the results; the footer last.
    ASSERT_TRUE(tabTo("backtomenu"));
    key(Qt::Key_Tab);
    EXPECT_TRUE(isFocusedIn("yeargroups"));
    ASSERT_TRUE(arrowTo("Year 11"));
    key(Qt::Key_Space);
    key(Qt::Key_Tab);
    EXPECT_TRUE(isFocusedIn("classnames"));
    ASSERT_TRUE(arrowTo("11B"));
    key(Qt::Key_Space);
    std::vector<QString> stops;
    for (int n = 0; n < 3; ++n) {
        key(Qt::Key_Tab);
        stops.push_back(focused()->objectName());
    }
    EXPECT_THAT(stops, ElementsAre("selectall", "deselectall", "row"));
    EXPECT_TRUE(isFocusedIn("studentnames"));
    ASSERT_TRUE(arrowTo("BEN"));
    key(Qt::Key_Space);
    EXPECT_TRUE(showsRing());
    user.screenshot("keyboard-homework-students");
    stops.clear();
    for (int n = 0; n < 9; ++n) {
        key(Qt::Key_Tab);
        stops.push_back(focused()->objectName());
    }
    EXPECT_THAT(stops, ElementsAre("clearlastset", "setnewtask", "lasttask", "alltasks", "reporttask", "exceltask",
                                   "privacypolicybutton", "disclaimerbutton", "classlists"));
    user.screenshot("keyboard-menu-focus");
    pressByKeys("setnewtask");

    // The search box, then the skills as one stop.
    pressByKeys("scrollPaneworm");
    pressByKeys("settask");
    EXPECT_TRUE(user.sees("homeworkset1"));
    EXPECT_EQ(requests("QuenSsethomework.php").size(), 1u);
    std::cout << "The teacher set a homework in " << presses << " key presses.\n";
}

TEST_F(Keyboard, AChoiceIsAnsweredWithTheArrowKeys)
{
    openAt("probability1", "word");
    EXPECT_EQ(focused()->objectName(), "word1");
    key(Qt::Key_End);
    EXPECT_EQ(focused()->objectName(), "word5");
    key(Qt::Key_Home);
    const int right = std::stoi(view().question().parts().front().model.front());
    for (int n = 1; n < right; ++n)
        key(Qt::Key_Right);
    EXPECT_EQ(focused()->objectName(), QString("word%1").arg(right));
    EXPECT_TRUE(showsRing());
    key(Qt::Key_Space);
    // Tab leaves the options for the button that marks them.
    pressByKeys("markit");
    EXPECT_EQ(markOf(0), Mark::Tick);
}

TEST_F(Keyboard, EnterGoesFromBoxToBoxAndMarksFromTheLast)
{
    openAt("bidmas", "U2qu1ansbox");
    const auto& parts = view().question().parts();
    for (std::size_t n = 0; n < parts.size(); ++n) {
        typeKeys(ui::qs(parts[n].model.front()));
        const ui::Item* box = focused();
        key(Qt::Key_Return);
        if (n + 1 < parts.size()) {
            EXPECT_TRUE(dynamic_cast<ui::TextBox*>(focused()) && focused() != box) << n;
            EXPECT_EQ(markOf(static_cast<int>(n)), Mark::Blank) << n;
        }
    }
    for (std::size_t n = 0; n < parts.size(); ++n)
        EXPECT_EQ(markOf(static_cast<int>(n)), Mark::Tick) << n;
}

TEST_F(Keyboard, EnterGoesOnToCardsAfterABoxAndMarksOnlyFromTheLastInput)
{
    signIn("DEV");
    begin({skillByQuestion("arithmetic2")});
    // The boxes come before the cards; Enter from the last box goes on to them.
    while (dynamic_cast<ui::TextBox*>(focused())) {
        typeKeys("1");
        key(Qt::Key_Return);
    }
    EXPECT_EQ(focusName(), "decimal1");
    EXPECT_TRUE(user.sees("markit"));
    EXPECT_EQ(markOf(0), Mark::Blank);
}

TEST_F(Keyboard, EscapeClosesAWorkedPageAReportAVideoAndADialogAndCancelsAForm)
{
    signIn("DEV");
    pressByKeys("logout");
    ASSERT_TRUE(user.sees("logoutoptions"));
    key(Qt::Key_Escape);
    EXPECT_FALSE(user.sees("logoutoptions"));
    EXPECT_TRUE(session.isSignedIn());
    pressByKeys("editprofile");
    ASSERT_TRUE(user.sees("editingprofile.form"));
    key(Qt::Key_Escape);
    EXPECT_FALSE(user.sees("editingprofile.form"));
    EXPECT_TRUE(user.sees("takeatest"));

    begin({bidmas});
    ASSERT_TRUE(pressUntil(Qt::Key_Tab, [&] { return dynamic_cast<ui::TextBox*>(focused()); }));
    typeKeys("1");
    pressByKeys("markit");
    pressByKeys("exampleworking1");
    // The page gives the keyboard to its close button, with the ring shown.
    EXPECT_TRUE(user.sees("workingout"));
    EXPECT_EQ(focused()->objectName(), "closebacktoquestion");
    EXPECT_TRUE(showsRing());
    user.screenshot("keyboard-worked-page");
    key(Qt::Key_Escape);
    EXPECT_FALSE(user.sees("workingout"));

    // Once loaded, the page has the keyboard; Tab and Shift and Tab go between it and its bar, and Escape closes it
    // from either.
    app.canvas.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&app.canvas));
    pressByKeys("privacypolicybutton");
    ASSERT_TRUE(isPageOpen());
    EXPECT_EQ(QApplication::focusWidget(), webView);
    QTest::keyClick(webView, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), &app.canvas);
    EXPECT_EQ(focusName(), "closewebviewview");
    EXPECT_TRUE(showsRing());
    user.screenshot("keyboard-close-bar");
    key(Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_EQ(QApplication::focusWidget(), webView);
    QTest::keyClick(webView, Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_EQ(focusName(), "closewebviewview");
    key(Qt::Key_Tab);
    QTest::keyClick(webView, Qt::Key_Escape);
    EXPECT_FALSE(isPageOpen());

    ASSERT_TRUE(tabTo("disclaimerbutton"));
    // Before it fades by itself.
    user.press(Qt::Key_Space);
    user.wait(1500);
    ASSERT_TRUE(user.sees("disclaimer"));
    key(Qt::Key_Escape);
    EXPECT_FALSE(user.sees("disclaimer"));

    pressByKeys("therapyvideo");
    ASSERT_TRUE(user.sees("webplayer5"));
    // Its own controls come first.
    key(Qt::Key_Tab);
    EXPECT_TRUE(isFocusedIn("webplayer5"));
    EXPECT_TRUE(showsRing());
    user.screenshot("keyboard-video");
    key(Qt::Key_Escape);
    EXPECT_FALSE(user.sees("webplayer5"));
}

TEST_F(Keyboard, TheCalendarIsOneTabFromTheListOfSkills)
{
    signIn("DEV");
    choose("summaryprofile");
    choose("dailychallenge.revisionschedulebutton");
    presses = 0;
    ASSERT_TRUE(pressUntil(Qt::Key_Tab, [&] { return isFocusedIn("scrollPaneworm"); }));
    const int toList = presses;
    key(Qt::Key_Tab);
    EXPECT_TRUE(isFocusedIn("settingmonth"));
    ASSERT_TRUE(pressUntil(Qt::Key_Tab, [&] { return focused()->objectName().startsWith("day"); }));
    std::cout << "From the list to the calendar's days: " << presses - toList << " key presses; " << presses
              << " from the opening.\n";

    // The days are entered on today, and go by the arrows: a week down, a day back, on into the next month.
    const QDate today = clock.now().date();
    EXPECT_EQ(focusName(), QString("day%1").arg(today.day()));
    for (int week = 0; week < 5; ++week)
        key(Qt::Key_Down);
    key(Qt::Key_Left);
    const QDate reached = today.addDays(34);
    EXPECT_EQ(focusName(), QString("day%1").arg(reached.day()));
    EXPECT_EQ(user.text("settingmonth.monthtext"), QLocale::c().monthName(reached.month()));
    EXPECT_TRUE(showsRing());
    user.screenshot("keyboard-calendar");
    // Back from the month's first day to the last of the month before.
    key(Qt::Key_Home);
    key(Qt::Key_Left);
    const QDate last = reached.addDays(-reached.day());
    EXPECT_EQ(focusName(), QString("day%1").arg(last.day()));
    EXPECT_EQ(user.text("settingmonth.monthtext"), QLocale::c().monthName(last.month()));
}

TEST_F(Keyboard, CardsKeepOneOrderAndTheKeysGoOnToThoseStillWaiting)
{
    openAt("arithmetic2", "decimal");
    EXPECT_EQ(focusName(), "decimal1");
    key(Qt::Key_Right);
    key(Qt::Key_Right);
    // The third card goes to the top place, and the keyboard to the next card still waiting.
    key(Qt::Key_Space);
    EXPECT_EQ(focusName(), "decimal4");
    user.screenshot("keyboard-cards");
    // The cards keep their order wherever they stand; End and Home go to the ends of those still waiting.
    std::vector<QString> order;
    const auto press = [&](Qt::Key which) {
        key(which);
        order.push_back(focusName());
    };
    for (const Qt::Key which :
         {Qt::Key_Left, Qt::Key_Left, Qt::Key_End, Qt::Key_Space, Qt::Key_Space, Qt::Key_Home, Qt::Key_Down})
        press(which);
    EXPECT_THAT(order, ElementsAre("decimal3", "decimal2", "decimal6", "decimal1", "decimal2", "decimal2", "decimal4"));
    // Tab leaves the cards for the buttons under them, Mark it first, and Shift and Tab come back to the card last
    // used.
    key(Qt::Key_Tab);
    EXPECT_EQ(focusName(), "markit");
    key(Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_EQ(focusName(), "decimal4");
    EXPECT_EQ(markOf(2), Mark::Blank);
}

TEST_F(Keyboard, SavingIsReadableAsSoonAsItShows)
{
    openAt("bidmas", "U2qu1ansbox");
    inject(save, Fault::late());
    for (int box = 1; box < 3; ++box) {
        typeKeys("1");
        key(Qt::Key_Return);
    }
    typeKeys("1");
    user.press(Qt::Key_Return);
    // The clock stands still, so a notice that faded in would not have begun to show.
    EXPECT_EQ(user.find("saving")->alpha(), 1);
    user.screenshot("keyboard-saving");
    releaseLateReply();
    finish();
}

// The walk that a student makes most, counted: to a first question, typing and marking it, and a worked page. The
// walk below counts a teacher's homework.
TEST_F(Keyboard, TheCommonWalksTakeFewKeys)
{
    signIn("DEV");
    choose("summaryprofile");
    std::vector<std::pair<std::string, int>> counts;
    const auto count = [&](const char* walk) {
        counts.emplace_back(walk, presses);
        presses = 0;
    };
    presses = 0;
    beginByKeys(bidmas);
    count("from the dashboard to a first question");

    const auto& parts = view().question().parts();
    int typed = 0;
    for (std::size_t n = 0; n < parts.size(); ++n) {
        const QString answer = n == 0 ? "999" : ui::qs(parts[n].model.front());
        ASSERT_TRUE(pressUntil(Qt::Key_Tab, [&] { return isFocusedIn(ui::qs(parts[n].inputs().front()->name)); }));
        typeKeys(answer);
        typed += static_cast<int>(answer.size());
        key(Qt::Key_Return);
    }
    ASSERT_EQ(markOf(0), Mark::Cross);
    counts.emplace_back("to type a question and mark it, less the characters typed", presses - typed);
    presses = 0;

    pressByKeys("exampleworking1");
    ASSERT_TRUE(user.sees("workingout"));
    key(Qt::Key_Escape);
    ASSERT_FALSE(user.sees("workingout"));
    pressByKeys("nextqu");
    ASSERT_TRUE(user.sees("greatjob"));
    count("to open its worked page, close it and go on");

    for (const auto& [walk, keys] : counts)
        std::cout << keys << " keys " << walk << ".\n";
}

// With SCREENSHOTS set, every screen of the walk is kept.
TEST_F(Keyboard, StudentsAndATeacherWalkWithTheKeyboardAlone)
{
    signInByKeys("DEV");
    ASSERT_TRUE(session.isSignedIn());
    for (const char* question : {"simplify1", "scatter3", "probability5", "arithmetic2"})
        practiseByKeys(question);

    pressByKeys("summaryprofile");
    user.screenshot("walk-dashboard");
    pressByKeys("logout");
    pressByKeys("yesbutton");

    // The password box takes the keyboard, since the school and the user are kept; another user goes back a box.
    key(Qt::Key_Tab, Qt::ShiftModifier);
    key(Qt::Key_A, Qt::ControlModifier);
    typeKeys("TEACHER");
    key(Qt::Key_Tab);
    typeKeys(passwordOf("TEACHER"));
    key(Qt::Key_Return);
    ASSERT_TRUE(session.isSignedIn());
    presses = 0;
    pressByKeys("skillsoverview");
    ASSERT_TRUE(tabToRows("topicselection2"));
    ASSERT_TRUE(arrowTo("Homework task"));
    key(Qt::Key_Space);
    for (const auto& [list, words] :
         {std::pair{"yeargroups", "Year 11"}, {"classnames", "11B"}, {"studentnames", "BEN"}}) {
        ASSERT_TRUE(tabToRows(list));
        ASSERT_TRUE(arrowTo(words));
        key(Qt::Key_Space);
    }
    user.screenshot("walk-homework-students");
    pressByKeys("setnewtask");
    pressByKeys("scrollPaneworm");
    user.screenshot("walk-homework-task");
    pressByKeys("settask");
    EXPECT_EQ(requests("QuenSsethomework.php").size(), 1u);
    std::cout << "The teacher set a homework for Ben in " << presses << " key presses.\n";
}

// Dialogs and panels that take the keyboard as they open, and give it back as they close.

TEST_F(Keyboard, ADialogOpensWithTheKeyboardInItAndGivesItBackToItsOpener)
{
    // Opened by a key, the dialog has the keyboard on its first input or its default button, with the ring; closed by
    // Escape, its opener has it again, with the ring.
    const auto opensAndGivesBack = [&](const QString& opener, const QString& dialog, const QString& first) {
        SCOPED_TRACE(dialog.toStdString());
        pressByKeys(opener);
        EXPECT_TRUE(isFocusedIn(dialog)) << focusName().toStdString();
        EXPECT_EQ(focusName(), first);
        EXPECT_TRUE(showsRing());
        user.screenshot("dialog-" + dialog);
        key(Qt::Key_Escape);
        EXPECT_FALSE(user.sees(dialog));
        EXPECT_EQ(focusName(), opener);
        EXPECT_TRUE(showsRing());
        user.screenshot("dialog-" + dialog + "-closed");
    };

    // The forgotten-password form takes typing at once, and an incomplete send puts the keyboard in the empty box.
    ASSERT_TRUE(tabTo("forgotpassword"));
    key(Qt::Key_Return);
    EXPECT_EQ(focusName(), "schoolname");
    EXPECT_TRUE(isFocusedIn("forgottenpasswordscreen"));
    user.screenshot("dialog-forgottenpasswordscreen");
    typeKeys("DEMO");
    EXPECT_EQ(user.text("forgottenpasswordscreen.schoolname"), "DEMO");
    key(Qt::Key_Return);
    EXPECT_EQ(user.text("forgottenpasswordscreen.message"), "Please complete all fields.");
    EXPECT_EQ(focusName(), "username");
    key(Qt::Key_Escape);
    EXPECT_EQ(focusName(), "forgotpassword");
    EXPECT_TRUE(showsRing());
    user.screenshot("dialog-forgottenpasswordscreen-closed");
    opensAndGivesBack("forgotpassword", "forgottenpasswordscreen", "schoolname");

    signIn("DEV");
    opensAndGivesBack("logout", "logoutoptions", "yesbutton");
    opensAndGivesBack("editprofile", "editingprofile", "emailaddress");
    // Opened by a click, the opener has the keyboard back without the ring.
    user.click("logout");
    key(Qt::Key_Escape);
    EXPECT_EQ(focusName(), "logout");
    EXPECT_FALSE(showsRing());

    installVideo({.seconds = 20});
    begin({bidmas});
    // The video plays as it opens, so its default button is Pause.
    opensAndGivesBack("therapyvideo", "webplayer5", "pauseBtn");
    pressByKeys("privacypolicybutton");
    ASSERT_TRUE(isPageOpen());
    key(Qt::Key_Escape);
    EXPECT_EQ(focusName(), "privacypolicybutton");
    EXPECT_TRUE(showsRing());
    user.screenshot("dialog-privacy-closed");

    // The last question's dialog, on its default button.
    for (const Part& part : view().question().parts()) {
        ASSERT_TRUE(tabTo(ui::qs(part.inputs().front()->name)));
        typeKeys(ui::qs(part.model.front()));
    }
    key(Qt::Key_Return);
    ASSERT_TRUE(user.sees("greatjob"));
    EXPECT_EQ(focusName(), "submitbutton");
    EXPECT_TRUE(showsRing());
    user.screenshot("dialog-greatjob");
}

TEST_F(Keyboard, AClassAnalysisPageGivesTheKeyboardBackToItsButton)
{
    signIn("TEACHER");
    choose("classanalysis");
    choose(user.row("yeargroupselect.scrollPaneworm", "11"));
    choose(user.row("groupselect2.scrollPaneworm", "11A"));
    // Down the rows to the first analysis's On screen, and along it by Tab to its CSV.
    ASSERT_TRUE(tabToRows("topicselection4"));
    ASSERT_TRUE(pressUntil(Qt::Key_Down, [&] { return focusName() == "activity1"; }));
    for (const char* button : {"activity1", "activity3"}) {
        ASSERT_TRUE(tabTo(button));
        key(Qt::Key_Space);
        ASSERT_TRUE(isPageOpen()) << button;
        key(Qt::Key_Escape);
        EXPECT_FALSE(isPageOpen());
        EXPECT_EQ(focusName(), button);
        EXPECT_TRUE(showsRing());
    }
    user.screenshot("dialog-class-analysis-closed");
}

// The page has the keyboard once loaded, but a click on the e-mail box takes it back for the typing.
TEST_F(Keyboard, AClickOnTheEmailBoxTakesTheTypingFromThePage)
{
    signIn("TEACHER");
    app.canvas.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&app.canvas));
    choose("scoreboard");
    choose(user.row("yeargroupselect.scrollPaneworm", "11"));
    choose(partOf(user.row("groupselect.scrollPaneworm", "11A"), "pdf"));
    ASSERT_TRUE(isPageOpen());
    ASSERT_EQ(QApplication::focusWidget(), webView);
    user.click("emailittome");
    // Into the window, as the keyboard types, which hands the keys to whichever of its widgets has the focus.
    QTest::keyClicks(app.canvas.window()->focusWidget(), "abc");
    EXPECT_EQ(user.text("emailittome"), "abc");
    EXPECT_EQ(focusName(), "emailittome");
    user.screenshot("dialog-email-typed");
}

// A press that moves 3 pixels is a drag, also where the list stands at its end and cannot follow.
TEST_F(Keyboard, ADragAtTheTopOfAListIsNoClick)
{
    signIn("DEV");
    const PlcEntry* fractions = skillByQuestion("fdp5b");
    openListOf(fractions);
    const QString skill = "I can add or subtract fractions with different denominators";
    const auto dragDown = [&](const ui::Item* item, double pixels) {
        const QPointF middle = item->sceneBoundingRect().center();
        user.drag(middle, middle + QPointF(0, pixels));
        finish();
    };
    ASSERT_EQ(user.find<ui::ScrollPane>("plcselection.scrollPaneworm")->position(), 0);
    dragDown(row("plcselection", skill.toStdString()), 10);
    EXPECT_NE(row("plcselection", skill.toStdString())->state(), ui::Row::Chosen);
    EXPECT_FALSE(user.sees("begintest"));
    // A press that moves less is a click.
    dragDown(row("plcselection", skill.toStdString()), 2);
    EXPECT_EQ(row("plcselection", skill.toStdString())->state(), ui::Row::Chosen);
    EXPECT_TRUE(user.sees("begintest"));

    signOut();
    signIn("TEACHER");
    choose("classlists");
    choose("classlistmenu.editastudent");
    const QStringList students = user.rows("editastudentmenu.scrollPaneworm");
    ASSERT_FALSE(students.isEmpty());
    dragDown(user.row("editastudentmenu.scrollPaneworm", students.front()), 3);
    EXPECT_TRUE(user.sees("editastudentmenu"));
    EXPECT_FALSE(user.sees("editasinglestudent"));
    dragDown(user.row("editastudentmenu.scrollPaneworm", students.front()), 2);
    EXPECT_TRUE(user.sees("editasinglestudent"));
}

} // namespace
} // namespace mp::test
