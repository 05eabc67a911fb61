/*
 * Drives a student's side of gap analysis: finding a paper, entering marks on its sheet, going
 * from a question to the material and test of a skill, and opening the paper's own test, schedule
 * and reports. The tests reach the papers through openPapers or openSheet, then swap single server
 * replies for refused, broken or late ones and check what is shown and what is sent. Several leave
 * a screen and come back, to see which state is kept and which is dropped.
 */
#include "window/gap_test.h"
#include "wire/json.h"

namespace mp::test {
namespace {

using testing::ElementsAre;
using ui::Row;

class GapStudent : public GapTest
{
protected:
    // Signs in every time, so it needs a signed-out window: the last test signs out before calling
    // it again for LEO.
    void openPapers(const QString& student = "AMIRA")
    {
        signIn(student);
        choose("gapanalysis");
        choose("edexcel");
    }

    void openSheet()
    {
        openPapers();
        choose(button(mock, "dataentry"));
    }

    const QString stored = "0 1 2 2 3 2 3 2 3 2";
    const QString sheetScript = "QuenSgrabgap2secure.php";
    const QString saveScript = "QuenSgapstudentsavesecure.php";
    // Requested by both documents and revisionschedule, which differ on an empty list: the test
    // does not start from one, but the schedule opens.
    const QString keysScript = "QuenSgaphomework2.php";
};

TEST_F(GapStudent, FindsAPaperByBoardNameAndSchool)
{
    signIn("AMIRA");
    choose("gapanalysis");
    EXPECT_FALSE(user.sees("dailychallenge") || user.sees("gapanalysissteps") || user.sees("gapsheetselection"));
    user.screenshot("gap-boards");

    choose("edexcel");
    EXPECT_THAT(user.rows(papers), ElementsAre(practice, mock));
    EXPECT_THAT(buttonsOf(user.row(papers, mock)),
                ElementsAre("dataentry", "documents", "revisionschedule", "report", "worksheet"));
    EXPECT_FALSE(user.sees("gapsheetselection.backtomenu"));
    EXPECT_TRUE(user.find<ui::Button>("edexcel")->isLit() && !user.find<ui::Button>("aqa")->isLit());
    user.screenshot("gap-papers");

    user.type("gapsheetselection.searchname", "paper f");
    EXPECT_THAT(user.rows(papers), ElementsAre());
    user.type("gapsheetselection.searchname", "11 aut!");
    EXPECT_THAT(user.rows(papers), ElementsAre(mock));
    // Typing in the search narrows the list already fetched: after two searches there has still
    // been just one request for it.
    EXPECT_EQ(requests(listScript).size(), 1u);

    // Turning the filter on empties the search as well. It keeps only the school's own papers, so
    // practice leaves the list.
    choose("filteronoff");
    EXPECT_EQ(user.text("gapsheetselection.searchname"), "");
    EXPECT_THAT(user.rows(papers), ElementsAre(mock));

    // The filter outlasts a visit elsewhere, and OCR has only a shared paper.
    choose("takeatest");
    EXPECT_FALSE(user.sees("examboardchoice") || user.sees("gapsheetselection"));
    choose("gapanalysis");
    choose("ocr");
    EXPECT_THAT(user.rows(papers), ElementsAre());
    EXPECT_TRUE(user.sees(papers));
    EXPECT_THAT(user.text(papers).toStdString(), testing::HasSubstr("Turn off “Our school's papers only”"));
    user.screenshot("gap-no-papers");
    choose("filteronoff");
    EXPECT_THAT(user.rows(papers), ElementsAre("Practice paper, Higher"));
}

TEST_F(GapStudent, OnlyTheNewestListCountsAndAFailedOneShowsTheBanner)
{
    openPapers();
    inject(listScript, Fault::late());
    user.click("ocr");
    // OCR's reply is held back until AQA has been chosen and its papers have come. Let go at last,
    // it must not replace the newer list.
    awaitReplies();
    choose("aqa");
    releaseLateReply();
    EXPECT_THAT(user.rows(papers), ElementsAre("Year 11 geometry test"));

    for (const Fault& fault : {Fault::refusal(), Fault::brokenJson(), Fault::errorStatus()}) {
        inject(listScript, fault);
        user.click("edexcel");
        EXPECT_TRUE(flashes());
        // After a failure nothing may be left over, neither the papers of the board before nor the
        // checkingdetails notice.
        EXPECT_FALSE(user.sees("gapsheetselection") || user.sees("checkingdetails"));
    }
    user.click("wjec");
    EXPECT_FALSE(flashes());
    EXPECT_TRUE(user.sees("gapsheetselection"));
}

TEST_F(GapStudent, EntersMarksSeesThemColouredAndFindsThemAgain)
{
    openSheet();
    EXPECT_EQ(user.text("gapsheetcomplete.titlebox"), mock);
    EXPECT_EQ(marks(), stored);
    EXPECT_EQ(part(question(3), "questionno")->text(), "Qu : 2b");
    EXPECT_FALSE(user.sees("takeatest") || user.sees("logout") || user.sees("examboardchoice"));

    // "x2" becomes 2, as the letter is dropped, and "0071" becomes 007, as a box stops at three
    // digits. Box 6, emptied below by Backspace, is saved as 0.
    enterMark(1, "x2");
    enterMark(4, "0071");
    enterMark(5, "1");
    user.click(box(6));
    user.press(Qt::Key_Backspace);
    choose("gapsheetcomplete.savebutton");
    EXPECT_EQ(marks(), "2 1 2 007 1 0 3 2 3 2");
    // The colour depends on the mark against the question's maximum: 2 is green on question 1 but
    // amber on question 3, and 1 is red on question 5. The 7 on question 4 is over its maximum, so
    // the row stays plain and shows overmaximum.
    EXPECT_THAT((std::vector{question(1)->state(), question(3)->state(), question(4)->state(), question(5)->state()}),
                ElementsAre(Row::Green, Row::Amber, Row::Plain, Row::Red));
    EXPECT_TRUE(part(question(4), "overmaximum")->isVisible());
    // A save sends 64 marks however few questions the sheet has, here ten, with 0 for the places
    // past the last, and three variables besides.
    EXPECT_EQ(requests(saveScript).back().variables.size(), 3 + 64);
    EXPECT_EQ(sent(saveScript, "gapoutcome64"), "0");
    sheet()->scrollTo(0);
    user.screenshot("gap-sheet");

    // What is not saved is dropped.
    enterMark(2, "9");
    choose("gapsheetcomplete.backtomenu");
    EXPECT_TRUE(user.sees("logout") && user.sees("examboardchoice"));
    EXPECT_TRUE(user.find<ui::Button>("edexcel")->isLit());
    choose(button(mock, "dataentry"));
    // Question 2 is back at 1, since the 9 was typed after the save, and 007 returns as the number
    // 7.
    EXPECT_EQ(marks(), "2 1 2 7 1 0 3 2 3 2");
}

TEST_F(GapStudent, NoMarkIsLostToTheFocusAFailedSaveOrALateClick)
{
    openSheet();
    user.click(box(1));
    // Nothing is typed here: the focus merely passing through the boxes must not change a mark.
    for (int presses = 0; presses < 25; ++presses)
        user.press(Qt::Key_Tab);
    EXPECT_EQ(marks(), stored);

    // The pointer slips a little during the click, and the mark is still typed over.
    sheet()->scrollTo(0);
    const QPointF middle = box(1)->sceneBoundingRect().center();
    user.drag(middle - QPointF(14, 0), middle - QPointF(12, 0));
    // If the 0 in the box were not replaced, the digit would join it as 20 or 02, and the marks
    // below would not begin with a plain 2.
    user.press(Qt::Key_2);
    for (const Fault& fault : {Fault::refusal(), Fault::errorStatus(), Fault::noReply()}) {
        inject(saveScript, fault);
        user.click("gapsheetcomplete.savebutton");
        EXPECT_TRUE(flashes());
        EXPECT_EQ(marks(), "2" + stored.mid(1));
    }

    // The sheet is empty as it slides away, and must not be saved so.
    user.click("gapsheetcomplete.backtomenu");
    choose("gapsheetcomplete.savebutton");
    // The three are the failed saves above, so the press made while the sheet slid away sent
    // nothing.
    EXPECT_EQ(requests(saveScript).size(), 3u);
}

TEST_F(GapStudent, ASheetOpensOnlyWithQuestionsAndIsSavedUnderItsOwnPaper)
{
    openPapers();
    // The middle reply arrives whole but holds no questions. It is treated like the two failures:
    // the list stays and no sheet opens.
    for (const Fault& fault : {Fault::refusal(), Fault::reply({{"var1", "{}"}}), Fault::errorStatus()}) {
        inject(sheetScript, fault);
        user.click(button(mock, "dataentry"));
        EXPECT_TRUE(flashes());
        EXPECT_TRUE(user.sees("gapsheetselection") && user.sees("logout") && !user.sees("gapsheetcomplete"));
    }

    inject(sheetScript, Fault::late());
    choose(button(mock, "dataentry"));
    // Presses another paper while the mock's sheet is still on its way. The save must go out under
    // the number that the sheet was requested with, not that of the row pressed last.
    user.click(button(practice, "worksheet"));
    releaseLateReply();
    choose(button(practice, "worksheet"));
    EXPECT_FALSE(isPageOpen());
    choose("gapsheetcomplete.savebutton");
    EXPECT_EQ(sent(saveScript, "gapid"), sent(sheetScript, "gapnumber"));
}

TEST_F(GapStudent, QuestionsPastTheSixtyFourthShowButTakeNoMark)
{
    openPapers();
    // Builds a sheet of 70 questions, six more than a save has places for. Questions 1 to 60 take
    // the skill of their own number; from 61 on, 49 is taken off, so 61 uses skill 12 and 70 uses
    // skill 21.
    inject(sheetScript, Fault::editedJson([](QJsonObject& reply) {
               QJsonArray questions;
               for (int number = 1; number <= 70; ++number)
                   questions.append(QJsonObject{{"questionno", QString("%1b(ii)").arg(number)},
                                                {"skill", ui::qs(skillById(number - 49 * (number > 60))->plc)},
                                                {"mark", 12}});
               reply["gapanalysis"] = questions;
           }));
    choose(button(mock, "dataentry"));
    EXPECT_EQ(sheet()->count(), 70);
    enterMark(64, "11");
    enterMark(65, "4");
    // The 4 is ignored and the row stays unrated, because question 64 is the last whose mark is
    // sent; a mark accepted here would be lost on saving.
    EXPECT_EQ(box(65)->text(), "0");
    EXPECT_EQ(question(65)->state(), Row::Unrated);
    choose("gapsheetcomplete.savebutton");
    user.screenshot("gap-long-sheet");
    EXPECT_EQ(sent(saveScript, "gapoutcome64"), "11");
    EXPECT_EQ(sent(saveScript, "gapoutcome65"), "(no such variable)");
}

TEST_F(GapStudent, OpensAQuestionsMaterialAndThatOfAnotherSkill)
{
    openSheet();
    EXPECT_EQ(part(question(10), "feedforward"), nullptr);
    choose(part(question(2), "feedforward"));
    EXPECT_EQ(user.text("plcelement"), "I can simplify a fraction");
    EXPECT_FALSE(user.sees("gapsheetcomplete.savebutton"));
    user.screenshot("gap-feed-forward");
    EXPECT_EQ(dynamic_cast<Row*>(user.row("listDp5", "I can simplify a fraction"))->state(), Row::Chosen);

    choose("downloadmarkscheme");
    EXPECT_EQ(pageQuery().find("worksheetname"), "2130_sol.pdf");
    EXPECT_FALSE(user.sees("emailme") || user.sees("emailittome"));
    expectPage("QuenStherapygapworksheet.php");
    choose("downloadvideo");
    choose("webplayer5.closewebview");
    EXPECT_EQ(sent("QuenSvidpowerpointcount.php", "therapyvid"), "130");

    // Reads the buttons afresh at each call, since they follow the chosen skill: none for
    // algebraic fractions, and all but the video for y=mx+c.
    const auto offered = [this] { return buttonsOf(user.find("completefeedforward")).filter("download"); };
    choose(user.row("listDp5", "I can operate with algebraic fractions"));
    EXPECT_THAT(offered(), ElementsAre());
    choose(user.row("listDp5", "I can use y=mx+c"));
    EXPECT_THAT(offered(), ElementsAre("downloadpowerpoint", "downloadworksheet", "downloadmarkscheme"));
    choose("downloadworksheet");
    EXPECT_EQ(pageQuery().find("worksheetname"), "2007.pdf");
    closePage();
    choose("downloadpowerpoint");
    EXPECT_EQ(sent("QuenSvidpowerpointcount.php", "therapypp"), "7");
    expectPage("QuenSloadPowerPoint.php", "closewebviewview");

    // The paper's own pages are not taken for the skill's worksheet.
    choose("completefeedforward.backtomenu");
    choose("gapsheetcomplete.backtomenu");
    choose(button(mock, "report"));
    // The email controls were hidden for the skill's own pages above. They must be back for the
    // paper's report, or the skill's state has outlived its screen.
    EXPECT_TRUE(user.sees("emailme") && user.sees("emailittome"));
    expectPage("QuenSexportgapanalysispdf2.php");
    choose(button(mock, "worksheet"));
    expectPage("QuenSgapworksheet2.php");
}

TEST_F(GapStudent, TheTestOfOneSkillReturnsToTheSheetAsItWasLeft)
{
    openSheet();
    enterMark(1, "1");
    choose(part(question(1), "feedforward"));
    choose(user.row("listDp5", "I can use y=mx+c"));
    choose("takeatestbutton");
    ASSERT_TRUE(user.sees("bidmas"));
    EXPECT_FALSE(user.sees("completefeedforward"));

    choose("bidmas.backtomenu");
    // After the test, logout does not lead out of the sheet: neither logoutoptions nor takeatest
    // appears, and the skill's worksheet can still be opened.
    choose("logout");
    EXPECT_FALSE(user.sees("logoutoptions") || user.sees("takeatest"));
    choose("downloadworksheet");
    expectPage("QuenStherapygapworksheet.php");
    choose("completefeedforward.backtomenu");
    choose("gapsheetcomplete.savebutton");
    // The 1 was typed before the detour and not saved until now, so it is here only because the
    // sheet kept its boxes all the while.
    EXPECT_EQ(marks(), "1" + stored.mid(1));
    EXPECT_EQ(sent(saveScript, "gapoutcome1"), "1");
    choose("gapsheetcomplete.backtomenu");
    EXPECT_TRUE(user.sees("logout") && user.sees("gapsheetselection"));
}

TEST_F(GapStudent, ThePapersTestAsksItsWeakQuestionsAndReturnsToTheList)
{
    openPapers();
    // An empty list, a value that is no list, an unknown key and text that is not JSON all leave
    // nothing to ask. Each shows noactivity and stays on the list of papers.
    for (const char* keys : {"[]", "false", R"(["unknown"])", "Error"}) {
        inject(keysScript, Fault::reply({{"var1", keys}}));
        user.click(button(mock, "documents"));
        EXPECT_TRUE(flashes("noactivity")) << keys;
        EXPECT_TRUE(user.sees("gapsheetselection") && user.sees("logout"));
    }

    // She has full marks for the first of these, and has never tried the second.
    inject(keysScript, Fault::reply({{"var1", R"(["fdp5", "bidmas"])"}}));
    choose(button(mock, "documents"));
    // Two keys give one question: fdp5, which has full marks, is left out, and bidmas, never
    // tried, counts as weak.
    EXPECT_EQ(user.text("bidmas.quno"), "Question 1 out of 1");
    EXPECT_FALSE(user.sees("gapsheetselection") || user.sees("examboardchoice"));
    choose("bidmas.backtomenu");
    EXPECT_TRUE(user.sees("examboardchoice") && user.sees("logout"));
    choose(button(mock, "report"));
    expectPage("QuenSexportgapanalysispdf2.php");

    choose(button(mock, "documents"));
    EXPECT_TRUE(user.sees("markit"));
}

TEST_F(GapStudent, ThePapersScheduleOpensOnlyOnAListOfQuestions)
{
    openPapers();
    inject(keysScript, Fault::refusal());
    user.click(button(mock, "revisionschedule"));
    EXPECT_TRUE(flashes("noactivity"));
    // An error status shows the usual banner, where the refusal above showed noactivity. Neither
    // opens the schedule.
    inject(keysScript, Fault::errorStatus());
    user.click(button(mock, "revisionschedule"));
    EXPECT_TRUE(flashes());
    EXPECT_FALSE(user.sees("gaprevisionschedule"));

    inject(keysScript, Fault::reply({{"var1", "[]"}}));
    choose(button(mock, "revisionschedule"));
    EXPECT_TRUE(user.sees("gaprevisionschedule"));
    user.screenshot("gap-schedule");
}

TEST_F(GapStudent, SignOutLeavesNothingForTheNextStudent)
{
    openPapers();
    choose("filteronoff");
    user.type("gapsheetselection.searchname", "MOCK");
    signOut();
    EXPECT_THAT(user.rows(papers), ElementsAre());
    EXPECT_EQ(user.text("gapsheetselection.searchname"), "");

    openPapers("LEO");
    // The practice paper is listed again, so the filter that AMIRA turned on is off for LEO.
    EXPECT_THAT(user.rows(papers), ElementsAre(practice, mock));
    choose(button(mock, "dataentry"));
    EXPECT_EQ(marks(), "0 0 0 0 0 0 0 0 0 0");

    choose(part(question(1), "feedforward"));
    choose("downloadworksheet");
    // Called directly, with no sign-out, while a skill's worksheet is open over the sheet. It must
    // empty the sheet and clear therapygapshow by itself.
    app.resetpositions();
    EXPECT_EQ(sheet()->count(), 0);
    EXPECT_FALSE(session.selection.therapygapshow);
}

} // namespace
} // namespace mp::test
