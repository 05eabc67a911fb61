#include "window/learning_test.h"

#include "sheet/input.h"

namespace mp::test {
namespace {

// A student of each tier practises skills of the chart, graph, ratio and probability families from the lists,
// answering wrongly, reading the page and answering rightly; then runs a grade challenge to its end. With
// SCREENSHOTS set, every screen of the walk is kept.
class WalkTest : public LearningTest
{
protected:
    void SetUp() override { AppTest::SetUp(); }

    const ui::QuestionView& view() { return dynamic_cast<ui::QuestionView&>(*user.find("quno")->parentObject()); }

    // Types into a box, or presses a control to the value.
    void enter(const Input& input, const std::string& value)
    {
        if (input.another)
            const_cast<Input&>(input).enter(value);
        else
            user.type(view().objectName() + "." + ui::qs(input.name), ui::qs(value));
    }

    // Every part wrong: its first judged box holds another value than the right one, and the others theirs.
    void answerWrongly()
    {
        for (const Part& part : view().question().parts()) {
            const auto inputs = part.inputs();
            bool wrong = false;
            for (std::size_t n = 0; n < inputs.size() && n < part.model.size(); ++n) {
                if (!inputs[n]->judged)
                    continue;
                const std::string& right = part.model[n];
                const std::string other = inputs[n]->another ? inputs[n]->another(right) : right == "7" ? "8" : "7";
                enter(*inputs[n], std::exchange(wrong, true) ? right : other);
            }
        }
    }

    void answerRightly()
    {
        for (const Part& part : view().question().parts()) {
            const auto inputs = part.inputs();
            for (std::size_t n = 0; n < inputs.size() && n < part.model.size(); ++n)
                if (inputs[n]->judged)
                    enter(*inputs[n], part.model[n]);
        }
    }

    // Whether every part of the question on show has that mark.
    bool allMarked(Mark mark)
    {
        return std::ranges::all_of(view().question().parts(), [mark](const Part& part) { return part.mark == mark; });
    }

    // From the skill's list: a wrong answer, its page, and a right answer to a fresh draw.
    void practise(const QString& student, const char* key)
    {
        SCOPED_TRACE(key);
        const PlcEntry* skill = skillByQuestion(key);
        ASSERT_TRUE(skill);
        const QString shot = student + "-" + key;
        openListOf(skill);
        chooseRow("plcselection", skill->plc);
        choose("begintest");
        ASSERT_EQ(asked(), QString(key) + ": Question 1 out of 1");
        user.screenshot(shot + "-1-open");

        answerWrongly();
        choose("markit");
        EXPECT_EQ(offered(), "resetquestion nextqu");
        EXPECT_TRUE(allMarked(Mark::Cross));
        user.screenshot(shot + "-2-wrong");

        // The first part that has a page opens it from its cross.
        const auto& parts = view().question().parts();
        const auto withPage = std::ranges::find_if(parts, [](const Part& part) { return part.pageNumber != 0; });
        if (withPage != parts.end()) {
            const QString link =
                view().objectName() + ".exampleworking" + QString::number(std::distance(parts.begin(), withPage) + 1);
            ASSERT_TRUE(user.sees(link));
            choose(link);
            EXPECT_FALSE(user.text("workingout.heading").isEmpty());
            user.screenshot(shot + "-3-page");
            choose("closebacktoquestion");
        }

        choose("resetquestion");
        answerRightly();
        choose("markit");
        EXPECT_TRUE(allMarked(Mark::Tick));
        user.screenshot(shot + "-4-right");
        ASSERT_TRUE(user.sees("greatjob"));
        choose("greatjob.submitbutton");
    }

    // A challenge from the menu, every question answered rightly, to the end of the run.
    void runChallenge(const QString& student, const QString& name)
    {
        SCOPED_TRACE(name.toStdString());
        choose("skillsoverview");
        chooseRow("topicselection2", name.toStdString());
        int asked = 0;
        while (user.sees("quno") && !user.sees("greatjob") && asked < 300) {
            if (++asked == 1)
                user.screenshot(student + "-challenge-1-open");
            const QString question = this->asked();
            answerRightly();
            choose("markit");
            // A question answered rightly gives way to the next at once; one that stays must show its ticks.
            if (user.sees("quno") && this->asked() == question) {
                EXPECT_TRUE(allMarked(Mark::Tick)) << question.toStdString();
                if (user.sees("nextqu"))
                    choose("nextqu");
            }
        }
        EXPECT_GT(asked, 0);
        ASSERT_TRUE(user.sees("greatjob"));
        user.screenshot(student + "-challenge-2-end");
        choose("greatjob.submitbutton");
    }
};

TEST_F(WalkTest, AFoundationStudentWalksTheNewFamilies)
{
    signIn("BEN");
    for (const char* key : {"arithmetic24", "straightline1", "ratio10", "ratio4", "probability6", "piecharts2"})
        practise("ben", key);
    runChallenge("ben", "Grade 4 challenge");
}

TEST_F(WalkTest, AHigherStudentWalksTheNewFamilies)
{
    signIn("AMIRA");
    for (const char* key : {"bounds2", "graphtransformations1", "ratio11", "ratio7", "probability11", "histogram3"})
        practise("amira", key);
    runChallenge("amira", "Maths in Science");
    runChallenge("amira", "Grade 7/8/9 challenge");
}

TEST_F(WalkTest, AStudentOfEverySkillWalksTheNewFamilies)
{
    signIn("CHLOE");
    for (const char* key : {"arithmetic26", "areaundergraph2", "ratio11", "ratio15", "probability7", "cumulative2"})
        practise("chloe", key);
    runChallenge("chloe", "Problem solving");
    runChallenge("chloe", "Grade 6 challenge");
}

} // namespace
} // namespace mp::test
