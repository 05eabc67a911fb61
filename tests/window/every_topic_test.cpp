#include "questions/registry.h"
#include "screen/progress.h"
#include "window/learning_test.h"

namespace mp::test {
namespace {

// A student of each tier, in a fresh window, goes through a skill of every topic.
class EveryTopicTest : public LearningTest, public testing::WithParamInterface<const char*>
{
protected:
    void SetUp() override
    {
        AppTest::SetUp();
        signIn(GetParam());
    }

    // The number of questions of the run on show.
    int asked() { return user.text("quno").section(' ', -1).toInt(); }

    ui::QuestionView& view() { return dynamic_cast<ui::QuestionView&>(*user.find("quno")->parentObject()); }

    // Whether each part of the question on show is typed into boxes, which a person can fill from the keyboard.
    bool isTyped()
    {
        return std::ranges::all_of(view().question().inputs(), [](const auto& in) { return in->isTyped(); });
    }

    // Types the model entry of every box, or a wrong one.
    void typeEveryBox(bool rightly)
    {
        for (const Part& part : view().question().parts())
            for (std::size_t i = 0; i < part.inputs().size(); ++i)
                user.type(ui::qs(view().question().key() + "." + part.inputs()[i]->name),
                          rightly ? ui::qs(part.model[i]) : "99999");
    }

    // A skill of the topic that the student is offered and whose question has boxes to type in.
    const PlcEntry* typedSkillOf(std::string_view topic)
    {
        for (const PlcEntry& skill : builtInCatalogue())
            if (skill.topic == topic && tierTakes(session.chosentier, session.region, skill)) {
                RandomSource random(1);
                const auto question = createQuestion(skill.question, random);
                if (std::ranges::all_of(question->inputs(), [](const auto& in) { return in->isTyped(); }) &&
                    std::ranges::any_of(question->parts(), [](const Part& part) { return part.pageNumber != 0; }))
                    return &skill;
            }
        return nullptr;
    }

    // Wrong, and its page: the question on show.
    void answerWrongly(const QString& shot)
    {
        const QString key = ui::qs(view().question().key());
        typeEveryBox(false);
        choose("markit");
        user.screenshot(shot + "-wrong");
        const auto& parts = view().question().parts();
        EXPECT_TRUE(std::ranges::all_of(parts, [](const Part& part) { return part.mark == Mark::Cross; }))
            << key.toStdString();
        const auto paged = std::ranges::find_if(parts, [](const Part& part) { return part.pageNumber != 0; });
        if (paged != parts.end()) {
            choose(key + ".exampleworking" + QString::number(paged - parts.begin() + 1));
            EXPECT_FALSE(user.text("workingout.heading").isEmpty()) << key.toStdString();
            user.screenshot(shot + "-page");
            choose("closebacktoquestion");
        }
    }

    // Wrong, its page, then right: the only question of a run.
    void walkQuestion(const QString& shot)
    {
        answerWrongly(shot);
        const QString key = ui::qs(view().question().key());
        choose("resetquestion");
        typeEveryBox(true);
        choose("markit");
        EXPECT_EQ(view().question().totalscore, skillByQuestion(view().question().key())->marks) << key.toStdString();
        user.screenshot(shot + "-right");
        finish();
    }
};

} // namespace

TEST_P(EveryTopicTest, ASkillOfEachListedTopicIsAnsweredWronglyThenRightly)
{
    for (std::string_view topic : pieTopics) {
        const PlcEntry* skill = typedSkillOf(topic);
        ASSERT_NE(skill, nullptr) << topic;
        if (!user.sees("topicselection"))
            choose("takeatest");
        chooseRow("topicselection", skill->topic);
        chooseRow("subtopicselection", skill->keyarea);
        chooseRow("plcselection", skill->plc);
        choose("begintest");
        walkQuestion(QString("%1-%2").arg(GetParam(), ui::qs(skill->question)));
        ASSERT_TRUE(user.sees("greatjob")) << skill->question;
        choose("greatjob.submitbutton");
        choose("plcselection.backtomenu");
        choose("subtopicselection.backtomenu");
    }
}

// The two topics without a list are reached through their challenges.
TEST_P(EveryTopicTest, TheTopicChallengesAskEachOfTheirSkills)
{
    for (const char* topic : {"Maths in Science", "Problem solving"}) {
        choose("skillsoverview");
        chooseRow("topicselection2", topic);
        const int count = asked();
        for (int n = 1; n <= count; ++n) {
            EXPECT_THAT(user.text("quno").toStdString(),
                        testing::EndsWith(QString("Question %1 out of %2").arg(n).arg(count).toStdString()));
            user.screenshot(QString("%1-%2").arg(GetParam(), ui::qs(view().question().key())));
            if (!isTyped() || n > 1) {
                choose("skipquestion");
                continue;
            }
            answerWrongly(QString("%1-%2").arg(GetParam(), ui::qs(view().question().key())));
            choose("nextqu");
        }
        ASSERT_TRUE(user.sees("greatjob")) << topic;
        choose("greatjob.submitbutton");
    }
}

INSTANTIATE_TEST_SUITE_P(EachTier, EveryTopicTest, testing::Values("BEN", "AMIRA", "CHLOE"));

} // namespace mp::test
