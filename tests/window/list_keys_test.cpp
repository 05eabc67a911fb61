#include "gap/mark_row.h"
#include "screen/learning_flow.h"
#include "window/gap_test.h"
#include "window/keyboard_walk.h"
#include "wire/json.h"

namespace mp::test {
namespace {

// Lists driven by the keyboard alone: a sheet of marks as a column of boxes, rows of buttons read along and down,
// the skill search, and the buttons under a question.
class ListKeys : public KeyboardWalk<GapTest>
{
protected:
    // The row of the list that holds the keyboard, or null.
    ui::Item* focusedRow(const ui::List* list) const
    {
        for (QGraphicsItem* each = app.canvas.scene()->focusItem(); each; each = each->parentItem())
            if (each->parentItem() == list->content())
                return dynamic_cast<ui::Item*>(each);
        return nullptr;
    }
    // The question whose box, or other control, has the keyboard, counted from 1; 0 for none. It scrolls nothing.
    int focusedQuestion()
    {
        const ui::Item* row = focusedRow(sheet());
        return row ? static_cast<int>(std::lround(row->y() / gap::MarkRow::pitch)) + 1 : 0;
    }
    // Whether the focused row stands whole in what its list shows, with its focus ring: so on the sheet, clear of
    // the column headings.
    bool focusedRowIsWhole(ui::List* list = nullptr)
    {
        list = list ? list : sheet();
        const ui::Item* row = focusedRow(list);
        const QRectF shown = list->mapRectToScene(list->shape().boundingRect());
        return row && shown.contains(row->mapRectToScene(row->rect()).adjusted(0, -6, 0, 6));
    }

    void openPapers()
    {
        signIn("AMIRA");
        choose("gapanalysis");
        choose("edexcel");
    }

    // A sheet of that many questions, each with material to feed forward, in place of the paper's own.
    void openLongSheet(int count)
    {
        inject("QuenSgrabgap2secure.php", Fault::editedJson([count](QJsonObject& reply) {
                   QJsonArray questions;
                   for (int number = 1; number <= count; ++number)
                       questions.append(QJsonObject{{"questionno", QString::number(number)},
                                                    {"skill", "I can simplify a fraction"},
                                                    {"mark", 4}});
                   reply["gapanalysis"] = questions;
               }));
        choose(button(practice, "dataentry"));
    }
};

// Ten marks typed down the sheet by the keyboard alone, saved, and read back from the server.
TEST_F(ListKeys, MarksAreTypedDownTheSheetAndComeBackFromTheServer)
{
    openPapers();
    choose(button(mock, "dataentry"));
    ASSERT_EQ(sheet()->count(), 10);
    ASSERT_TRUE(tabTo(box(1)));
    const QStringList typed = {"1", "0", "3", "1", "2", "0", "1", "3", "0", "1"};
    for (int number = 1; number <= 10; ++number) {
        EXPECT_EQ(focusedQuestion(), number);
        EXPECT_TRUE(focusedRowIsWhole()) << number;
        if (number == 9)
            user.screenshot("list-keys-sheet-scrolled");
        typeKeys(typed[number - 1]);
        key(Qt::Key_Tab);
    }
    EXPECT_EQ(focusName(), "savebutton");
    key(Qt::Key_Return);
    EXPECT_EQ(sent("QuenSgapstudentsavesecure.php", "gapoutcome10"), "1");

    choose("gapsheetcomplete.backtomenu");
    choose(button(mock, "dataentry"));
    EXPECT_EQ(marks(), typed.join(' '));
}

// Tab, Enter and Down go down the column of boxes, Shift and Tab and Up back; the feed-forward is in the row.
TEST_F(ListKeys, TheSheetIsAColumnOfBoxesWithTheRowsOtherControlsBesideThem)
{
    openPapers();
    openLongSheet(20);
    ASSERT_TRUE(tabTo(box(1)));
    std::vector<int> walk;
    for (const Qt::Key each : {Qt::Key_Tab, Qt::Key_Return, Qt::Key_Down, Qt::Key_Down, Qt::Key_Up}) {
        key(each);
        walk.push_back(focusedQuestion());
        EXPECT_EQ(focusName(), "datavalue");
    }
    EXPECT_THAT(walk, testing::ElementsAre(2, 3, 4, 5, 4));
    key(Qt::Key_PageDown);
    EXPECT_EQ(focusName(), "datavalue");
    EXPECT_GT(focusedQuestion(), 8);
    EXPECT_TRUE(focusedRowIsWhole());
    EXPECT_GT(sheet()->position(), 0);

    // Shift and Tab goes back through the row: its feed-forward, then the box above.
    const int at = focusedQuestion();
    key(Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_EQ(focusName(), "feedforward");
    EXPECT_EQ(focusedQuestion(), at);
    EXPECT_TRUE(showsRing());
    user.screenshot("list-keys-feed-forward");
    // Up and Down keep to its column, and Tab goes on along the row to the box.
    key(Qt::Key_Down);
    EXPECT_EQ(focusName(), "feedforward");
    EXPECT_EQ(focusedQuestion(), at + 1);
    key(Qt::Key_Tab);
    EXPECT_EQ(focusName(), "datavalue");
    EXPECT_EQ(focusedQuestion(), at + 1);
    key(Qt::Key_Tab, Qt::ShiftModifier);
    key(Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_EQ(focusName(), "datavalue");
    EXPECT_EQ(focusedQuestion(), at);

    // From the last box, Enter goes on to Save marks; Home and End move the cursor in a box.
    key(Qt::Key_PageDown);
    key(Qt::Key_PageDown);
    EXPECT_EQ(focusedQuestion(), 20);
    EXPECT_TRUE(focusedRowIsWhole());
    key(Qt::Key_Home);
    EXPECT_EQ(focusedQuestion(), 20);
    key(Qt::Key_Return);
    EXPECT_EQ(focusName(), "savebutton");
    key(Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_EQ(focusedQuestion(), 20);
}

// The sheet opens ready for its first mark. Save marks takes the keyboard from the sheet while it saves, and has it
// again once the server has answered, whatever the answer, with its ring where a key pressed it.
TEST_F(ListKeys, TheSheetOpensOnItsFirstBoxAndSaveMarksHasTheKeyboardAgainAfterTheReply)
{
    openPapers();
    choose(button(mock, "dataentry"));
    EXPECT_EQ(focused(), box(1));
    typeKeys("2");
    EXPECT_EQ(box(1)->text(), "2");
    user.screenshot("list-keys-sheet-opens");

    ASSERT_TRUE(tabTo([this] { return focusName() == "savebutton"; }));
    const QString save = "QuenSgapstudentsavesecure.php";
    inject(save, Fault::late());
    key(Qt::Key_Return);
    EXPECT_EQ(focused(), nullptr);
    releaseLateReply();
    finish();
    EXPECT_EQ(sent(save, "gapoutcome1"), "2");
    EXPECT_EQ(focusName(), "savebutton");
    EXPECT_TRUE(showsRing());
    user.screenshot("list-keys-saved-by-key");
    for (Fault fault : {Fault::refusal(), Fault::lostReply()}) {
        inject(save, std::move(fault));
        key(Qt::Key_Return);
        EXPECT_EQ(focusName(), "savebutton");
        EXPECT_TRUE(showsRing());
    }
    // Pressed by the pointer, it has the keyboard back with no ring, as a click leaves it.
    user.click("savebutton");
    finish();
    EXPECT_EQ(focusName(), "savebutton");
    EXPECT_FALSE(showsRing());
}

// Page Down goes a page down the sheet, to a box that was out of sight, and Page Up the same page back up; Enter on
// the keypad goes down as Return does.
TEST_F(ListKeys, PagesAndTheKeypadsEnterMoveDownTheSheet)
{
    openPapers();
    openLongSheet(20);
    ASSERT_EQ(focusedQuestion(), 1);
    key(Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(focusedQuestion(), 2);
    EXPECT_EQ(focusName(), "datavalue");
    key(Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(focusedQuestion(), 3);

    key(Qt::Key_PageDown);
    const int paged = focusedQuestion();
    EXPECT_GT((paged - 1) * gap::MarkRow::pitch, sheet()->height());
    EXPECT_TRUE(focusedRowIsWhole());
    key(Qt::Key_PageUp);
    EXPECT_EQ(focusedQuestion(), 3);
    EXPECT_EQ(focusName(), "datavalue");
    key(Qt::Key_PageDown);
    key(Qt::Key_PageDown);
    key(Qt::Key_PageUp);
    EXPECT_EQ(focusedQuestion(), paged);
}

// A paper of 20 questions, each row with its feed-forward: the keys from the open sheet to the marks saved.
TEST_F(ListKeys, TwentyMarksTakeATabEachBesideWhatIsTyped)
{
    openPapers();
    openLongSheet(20);
    presses = 0;
    ASSERT_TRUE(tabTo(box(1)));
    const int toFirstBox = presses;
    int typed = 0;
    for (int number = 1; number <= 20; ++number) {
        ASSERT_EQ(focusedQuestion(), number);
        const QString mark = QString::number(number % 5);
        typeKeys(mark);
        typed += static_cast<int>(mark.size());
        key(Qt::Key_Tab);
    }
    ASSERT_EQ(focusName(), "savebutton");
    key(Qt::Key_Return);
    EXPECT_EQ(sent("QuenSgapstudentsavesecure.php", "gapoutcome20"), "0");
    EXPECT_EQ(sent("QuenSgapstudentsavesecure.php", "gapoutcome19"), "4");
    EXPECT_EQ(presses - typed, toFirstBox + 20 + 1);
    std::cout << presses - typed << " keys besides the " << typed << " typed, " << toFirstBox
              << " of them to the first box, to enter and save the marks of 20 questions.\n";
}

// Along a row of buttons with Left and Right, down their column with Up and Down.
TEST_F(ListKeys, RowsOfButtonsAreReadAlongAndDown)
{
    signIn("TEACHER");
    choose("classanalysis");
    choose(user.row("yeargroupselect.scrollPaneworm", "11"));
    choose(user.row("groupselect2.scrollPaneworm", "11A"));
    // The control that has the keyboard, and the words of its row.
    const auto where = [this](const QString& list) {
        const ui::Item* row = focusedRow(user.find<ui::List>(list));
        return focusName() + (row ? " in " + row->text() : " outside the list");
    };
    const QString menu = "topicselection4.scrollPaneworm";
    ASSERT_TRUE(tabTo([&] { return focused() && focused()->text() == "Consultation"; }));
    std::vector<QString> walk;
    for (const Qt::Key each :
         {Qt::Key_Right, Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Right, Qt::Key_Right, Qt::Key_Left,
          Qt::Key_Down, Qt::Key_Down, Qt::Key_Right, Qt::Key_Right, Qt::Key_Right, Qt::Key_Up}) {
        key(each);
        walk.push_back(where(menu));
        if (walk.size() == 5)
            user.screenshot("list-keys-analysis-pdf");
    }
    const QString all = " in Analysis of all PLC skills", algebra = " in Analysis of all algebra PLC skills",
                  geometry = " in Analysis of all geometry and measure PLC skills";
    EXPECT_THAT(walk, testing::ElementsAre("row in Consultation", "row in Effort and attainment",
                                           "row in Revision plan monitor", "activity1" + all, "activity2" + all,
                                           "activity3" + all, "activity2" + all, "activity2" + algebra,
                                           "activity2" + geometry, "activity3" + geometry, "activity4" + geometry,
                                           "activity4" + geometry, "activity4" + algebra));
    key(Qt::Key_Space);
    EXPECT_EQ(pageScript(), "QuenSexporttopdfworksheet.php");
    EXPECT_EQ(pageQuery().find("chosentopic"), "Algebra");
    closePage();

    // The same in the list of templates.
    choose("gapanalysis");
    choose("edittemplate");
    const QString templates = "gapeditlist.scrollPaneworm";
    walk.clear();
    ASSERT_TRUE(tabTo([&] { return focusName() == "templatecsv"; }));
    for (const Qt::Key each : {Qt::Key_Right, Qt::Key_Right, Qt::Key_Down, Qt::Key_Left, Qt::Key_Up}) {
        key(each);
        walk.push_back(where(templates));
    }
    EXPECT_THAT(walk, testing::ElementsAre("uploadtemplate in Year 10 number test",
                                           "deletebutton in Year 10 number test", "deletebutton in " + mock,
                                           "uploadtemplate in " + mock, "uploadtemplate in Year 10 number test"));
}

// The skill search takes typing at once; Down goes into what it finds, and Enter opens the first.
TEST_F(ListKeys, TheSearchGoesDownIntoWhatItFindsAndEnterOpensTheFirst)
{
    signIn("DEV");
    choose("takeatest");
    choose(user.row("topicselection.scrollPaneworm", "Search For A Specific Question"));
    const QString found = "searchplclist.scrollPaneworm";
    typeKeys("fraction");
    const QStringList results = user.rows(found);
    ASSERT_GT(results.size(), 1);
    key(Qt::Key_Down);
    EXPECT_EQ(focused(), user.row(found, results[0]));
    EXPECT_TRUE(showsRing());
    user.screenshot("list-keys-search-first");
    key(Qt::Key_Down);
    EXPECT_EQ(focused(), user.row(found, results[1]));

    // Back in the box, Enter starts the first skill found.
    key(Qt::Key_Tab, Qt::ShiftModifier);
    ASSERT_EQ(focusName(), "studentname");
    key(Qt::Key_Return);
    ASSERT_TRUE(user.sees("quno"));
    const auto first = std::ranges::find(app.context.allplc, results[0].toStdString(), &PlcEntry::plc);
    ASSERT_NE(first, app.context.allplc.end());
    EXPECT_EQ(user.find("quno")->parentObject()->objectName(), ui::qs(first->question));
}

// The homework task search, as the skill search: Down goes into what it finds, and Enter on a result ticks it.
TEST_F(ListKeys, TheTaskSearchGoesDownIntoWhatItFindsAndEnterTicksAResult)
{
    signIn("TEACHER");
    choose("skillsoverview");
    choose(user.row("topicselection2.scrollPaneworm", "Homework task"));
    choose(user.row("yeargroups.scrollPaneworm", "Year 11"));
    choose(user.row("classnames.scrollPaneworm", "11B"));
    choose(user.row("studentnames.scrollPaneworm", "BEN"));
    choose("setnewtask");
    user.click("homeworkset2.studentname");
    typeKeys("fraction");
    const QString found = "homeworkset2.scrollPaneworm";
    const QStringList results = user.rows(found);
    ASSERT_GT(results.size(), 1);
    key(Qt::Key_Down);
    EXPECT_EQ(focused(), user.row(found, results[0]));
    EXPECT_TRUE(showsRing());
    key(Qt::Key_Down);
    ASSERT_EQ(focused(), user.row(found, results[1]));
    key(Qt::Key_Return);
    const auto stateOf = [&](int result) { return dynamic_cast<ui::Row*>(user.row(found, results[result]))->state(); };
    EXPECT_EQ(stateOf(1), ui::Row::Chosen);
    EXPECT_EQ(stateOf(0), ui::Row::Plain);
    EXPECT_THAT(user.text("homeworkset2.subtitle").toStdString(), testing::StartsWith("1 task chosen"));
    user.screenshot("list-keys-task-ticked");
    // The keyboard stays on the row, so that Enter unticks it.
    EXPECT_TRUE(showsRing());
    key(Qt::Key_Return);
    EXPECT_EQ(stateOf(1), ui::Row::Plain);
}

// Back from a run, the keyboard is on the skill that was practised, scrolled into view.
TEST_F(ListKeys, AfterARunTheKeyboardIsOnTheSkillJustPractised)
{
    signIn("DEV");
    choose("takeatest");
    choose(user.row("topicselection.scrollPaneworm", "Number"));
    choose(user.row("subtopicselection.scrollPaneworm", "Fractions"));
    const QString list = "plcselection.scrollPaneworm";
    // The last of the key area's skills, so that the list must scroll to it.
    const QStringList skills = user.rows(list);
    ASSERT_GT(skills.size(), 6);
    const auto skill = std::ranges::find(app.context.allplc, skills.back().toStdString(), &PlcEntry::plc);
    ASSERT_NE(skill, app.context.allplc.end());
    choose(user.row(list, ui::qs(skill->plc)));
    choose("begintest");
    ASSERT_TRUE(user.sees("quno"));
    choose(ui::qs(skill->question) + ".backtomenu");
    ASSERT_TRUE(user.sees("plcselection"));
    EXPECT_TRUE(focusedRowIsWhole(user.find<ui::List>(list)));
    ASSERT_EQ(focused(), user.row(list, ui::qs(skill->plc)));
    EXPECT_TRUE(showsRing());
    user.screenshot("list-keys-skill-practised");
    // The arrows go on from it.
    key(Qt::Key_Up);
    EXPECT_EQ(focused()->text(), skills[skills.size() - 2]);
}

// After the last card is placed, Tab goes to Mark it before Skip, so that Enter marks.
TEST_F(ListKeys, AfterTheLastCardTabGoesToMarkItBeforeSkip)
{
    signIn("DEV");
    choose("skillsoverview");
    app.context.learning->transitiontochoosenchallenge({skillByQuestion("arithmetic2")}, RunOrigin::ChallengeMenu,
                                                       Asking::Every);
    finish();
    ASSERT_TRUE(tabTo([&] { return focusName().startsWith("decimal"); }));
    for (int card = 0; card < 6; ++card)
        key(Qt::Key_Space);
    key(Qt::Key_Tab);
    EXPECT_EQ(focusName(), "markit");
    EXPECT_TRUE(showsRing());
    user.screenshot("list-keys-mark-it");
    key(Qt::Key_Tab);
    EXPECT_EQ(focusName(), "skipquestion");
    key(Qt::Key_Tab, Qt::ShiftModifier);
    key(Qt::Key_Return);
    EXPECT_TRUE(user.sees("nextqu") || user.sees("resetquestion"));
    EXPECT_FALSE(user.sees("markit"));
}

} // namespace
} // namespace mp::test
