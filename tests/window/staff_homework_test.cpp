/*
 * Takes a homework task from the ticks on classes and students, through the choice and preview of
 * skills, to the student who answers it and the teacher who reads the results. What is offered
 * depends on the ticks, so a helper ticks one student first and the choice of tasks builds on it.
 * The tests press twice, press in haste and hold or spoil replies, to show that a task is set
 * once, that ticks survive a failure and that a preview leaves nothing behind.
 */
#include "questions/question_clip.h"
#include "session/skill_label.h"
#include "ui/question_view.h"
#include "ui/row.h"
#include "window/staff_test.h"

namespace mp::test {
namespace {

const QString studentList = "QuenShomeworkstudentregister.php";
const QString setting = "QuenSsethomework.php";
const QString clearing = "QuenSclearsethomework.php";

class Homework : public StaffTest
{
protected:
    void openClassesOf(const QString& year)
    {
        choose("skillsoverview");
        pick("topicselection2", "Homework task");
        pick("yeargroups", year);
    }

    void tickBen()
    {
        openClassesOf("Year 11");
        pick("classnames", "11B");
        pick("studentnames", "BEN");
    }

    // Goes from a question's key to its skill, and from there to the label by which the row is
    // found. The key must belong to a known skill, since the result is dereferenced unchecked.
    ui::Row* task(std::string_view key)
    {
        return static_cast<ui::Row*>(rowOf("homeworkset2", ui::qs(skillLabel(*skillByQuestion(key), 0))));
    }

    void chooseTasks(std::initializer_list<std::string_view> keys)
    {
        tickBen();
        choose("setnewtask");
        for (const std::string_view key : keys)
            choose(task(key));
    }

    bool isOffered(const QString& path) const { return user.find<ui::Pressable>(path)->isArmed(); }
    // Searches the whole canvas, so it also finds a question that is still there but hidden, which
    // a check of what the user sees would miss.
    bool exists(const QString& name) const { return partOf(app.canvas.root(), name); }
};

TEST_F(Homework, IsPreviewedSetDoneByTheStudentAndSeenInTheResults)
{
    chooseTasks({"trigonometry1", "arithmetic10"});
    EXPECT_FALSE(user.sees("takeatest"));
    user.type("homeworkset2.studentname", "BIDMAS 1");
    user.screenshot("homework-search");
    ASSERT_EQ(rowsOf("homeworkset2").size(), 1);
    // The ticks now change in steps: trigonometry1 and arithmetic10 gain bidmas, found by the
    // search, and then lose arithmetic10. The preview therefore counts two questions and ends with
    // bidmas.
    pick("homeworkset2", rowsOf("homeworkset2").first());
    user.type("homeworkset2.studentname", "");
    choose(task("arithmetic10"));
    user.screenshot("homework-tasks");

    choose("previewtask");
    user.screenshot("homework-preview");
    EXPECT_EQ(user.text("trigonometry1.quno"), "Question 1 out of 2");
    EXPECT_FALSE(user.sees("trigonometry1.backtomenu") || user.sees("markit"));
    choose("nextpreviewtask");
    EXPECT_EQ(user.text("bidmas.quno"), "Question 2 out of 2");
    choose("nextpreviewtask");
    EXPECT_FALSE(exists("trigonometry1") || exists("bidmas"));

    // Pressing a ticked row unticks it, so bidmas alone is set and is all that Ben finds.
    choose(task("trigonometry1"));
    choose("settask");
    EXPECT_TRUE(user.sees("homeworkset1") && user.sees("takeatest"));
    EXPECT_FALSE(isOffered("setnewtask"));

    signOut();
    signIn("BEN");
    EXPECT_THAT(session.homeworkdata, ElementsAre("bidmas"));
    choose("skillsoverview");
    pick("topicselection2", "Homework task");
    // Types the first model answer of every part into that part's first input, so that Ben earns
    // full marks whatever the question asks.
    for (const Part& part : user.find<ui::QuestionView>("bidmas")->question().parts())
        user.type(ui::qs(part.inputs().front()->name), ui::qs(part.model.front()));
    choose("markit");
    user.wait(1000);
    finish();
    choose("greatjob.submitbutton");
    signOut();

    signIn("TEACHER");
    openClassesOf("Year 11");
    pick("classnames", "11B");
    const QString csv = readPage(user.find("exceltask"), "QuenShomeworkresultscsvarray.php");
    EXPECT_THAT(csv, HasQText("Skill,Marks,Average,BEN,"));
    // The columns follow the heading: the skill is worth 3 marks, the average is 78%, and Ben, the
    // first student listed, has 3 of 3.
    EXPECT_THAT(csv, HasQText("order of operations,3,78%,3,"));
    EXPECT_EQ(pageQuery().find("classname"), R"(["11B"])");
    EXPECT_THAT(readPage(user.find("lasttask"), "QuenShomeworkresultsarray.php"), HasQText("BEN"));
    EXPECT_THAT(readPage(user.find("alltasks"), "QuenShomeworkresultsallarray.php"), HasQText("BEN"));
    EXPECT_THAT(readPage(user.find("reporttask"), "QuenShomeworkresultspdfarray.php"), HasQText("%PDF"));
}

TEST_F(Homework, TheClassTicksDecideWhoseNamesAreListed)
{
    openClassesOf("Year 11");
    user.screenshot("homework-classes");
    pick("classnames", "ALL");
    EXPECT_EQ(sent(studentList, "classname"), R"(["ALL","11A","11B"])");
    EXPECT_EQ(rowsOf("studentnames").size(), 11);
    // Ticks all eleven names and then takes Finn's tick away; the ten that remain are enough to
    // offer both buttons.
    choose("selectall");
    pick("studentnames", "FINN");
    user.screenshot("homework-students");
    EXPECT_TRUE(isOffered("setnewtask") && isOffered("clearlastset"));

    // With everything ticked this press unticks 11A, and "ALL" goes with it, so only 11B is sent.
    // The new list of names starts without ticks, hence nothing is offered.
    pick("classnames", "11A");
    EXPECT_EQ(sent(studentList, "classname"), R"(["11B"])");
    EXPECT_FALSE(isOffered("setnewtask") || isOffered("clearlastset"));

    // A reply for classes that are no longer the ticked ones is dropped.
    inject(studentList, Fault::late());
    pick("classnames", "11A");
    pick("classnames", "11A");
    releaseLateReply();
    EXPECT_THAT(rowsOf("studentnames"), ElementsAre("BEN", "JACK", "KEIRA", "LEO", "MAYA"));
    inject(studentList, Fault::late());
    // Ticking and unticking "ALL" ends with no class at all. The held reply must not bring names
    // back, and the waiting notice must not be left standing.
    pick("classnames", "ALL");
    pick("classnames", "ALL");
    releaseLateReply();
    finish();
    EXPECT_THAT(rowsOf("studentnames"), IsEmpty());
    EXPECT_FALSE(user.sees("studentnames") || user.sees("control") || user.sees("checkingdetails"));

    inject(studentList, Fault::refusal());
    user.click(rowOf("classnames", "11A"));
    EXPECT_TRUE(flashes());
    choose("selectall");
    EXPECT_FALSE(isOffered("setnewtask") || isOffered("clearlastset"));

    pick("yeargroups", "Year 11");
    EXPECT_FALSE(user.sees("classnames"));
    choose("homeworkset1.backtomenu");
    EXPECT_TRUE(user.sees("topicselection2"));
}

TEST_F(Homework, ClearingAndSettingAreSentOnceAndKeepTheTicksWhenTheyFail)
{
    // Runs a button through each failure, pressing it again on the same spot once the reply is in,
    // and expects it to be still offered, as the ticks are kept. The last round succeeds with a
    // held reply, after which the ticks are gone.
    const auto pressUntilDone = [this](const QString& button, const QString& script) {
        for (const Fault& fault : failures()) {
            inject(script, fault);
            user.click(button);
            awaitReplies();
            user.clickAgain(middleOf(button));
            EXPECT_TRUE(flashes());
            EXPECT_TRUE(user.sees(button) && isOffered(button));
        }
        inject(script, Fault::late());
        choose(button);
        choose(button);
        releaseLateReply();
        finish();
        // Four failures and one success make five requests from ten presses; the second press of
        // each pair must send nothing.
        EXPECT_EQ(requests(script).size(), failures().size() + 1);
        EXPECT_FALSE(isOffered("clearlastset"));
    };
    tickBen();
    pressUntilDone("clearlastset", clearing);
    chooseTasks({"trigonometry1"});
    pressUntilDone("settask", setting);

    signOut();
    for (const char* list : {"yeargroups", "classnames", "studentnames", "homeworkset2"})
        EXPECT_THAT(rowsOf(list), IsEmpty());
    signIn("BEN");
    // The task stands once at the end of Ben's record, so neither the failed attempts nor the
    // repeated presses set it again.
    EXPECT_THAT(session.homeworkdataall, ElementsAre("fdp1", "fdp5b", "fdp7", "trigonometry1"));
}

TEST_F(Homework, HastyPressesLeaveNoQuestionOfAPreviewBehind)
{
    chooseTasks({"bidmas", "arithmetic10"});
    const QPointF preview = middleOf("previewtask");
    user.click("previewtask");
    user.clickAgain(preview);
    finish();
    // The presses follow after 200 and 400 ms without waiting for the window to settle, so each
    // can land while a question is still on its way in or out.
    user.click("nextpreviewtask");
    user.wait(200);
    user.click("backpreviewtask");
    user.wait(400);
    user.click("previewtask");
    finish();
    EXPECT_FALSE(exists("bidmas") || exists("arithmetic10"));

    choose("previewtask");
    EXPECT_EQ(user.text("bidmas.quno"), "Question 1 out of 2");
    choose("backpreviewtask");
    choose("homeworkset2.backtomenu");
    // Leaving the list of tasks and coming back must drop its ticks, and with them both buttons.
    choose("setnewtask");
    EXPECT_EQ(task("bidmas")->state(), ui::Row::Plain);
    EXPECT_FALSE(isOffered("previewtask") || isOffered("settask"));
}

TEST_F(Homework, EverySkillIsListedAndCanBeTicked)
{
    chooseTasks({});
    auto* list = user.find<ui::List>("homeworkset2.scrollPaneworm");
    ASSERT_EQ(list->count(), 246);
    int offered = 0;
    // Each row is brought into view before it is asked, and a true answer adds one, so the sum
    // reaches 246 only if no skill is left out.
    for (int index = 0; index < list->count(); ++index)
        offered += static_cast<ui::Row*>(list->showRow(index))->isArmed();
    EXPECT_EQ(offered, 246);
}

} // namespace
} // namespace mp::test
