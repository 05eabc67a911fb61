#include "learning/question_queue.h"
#include "session/scores.h"
#include "support/results.h"

#include <gmock/gmock.h>

namespace mp {
namespace {

using testing::ElementsAre;

// Each of these three has four marks.
const PlcEntry* const complements = skillByQuestion("arithmetic10");
const PlcEntry* const circle = skillByQuestion("circle1");
const PlcEntry* const equations = skillByQuestion("equations1");

SkillResult entryOf(const PlcEntry* skill, std::string topic, std::vector<TaskScore> data)
{
    return {std::string(skill->plc), std::move(topic), std::string(skill->keyarea), std::move(data), "as it came"};
}

} // namespace

TEST(QuestionQueue, CompletingFillsTheEntryThatIsThereAndLeavesOthersAlone)
{
    Results results = {entryOf(complements, "An old topic", {}),
                       entryOf(equations, "Algebra", {{"retired", 2}}),
                       {"A skill of another day", "Number", "Integers", {{"gone", 1}}, "as it came"}};
    checkallplcsareindataarray(results, {complements, circle, equations, circle});

    ASSERT_EQ(results.size(), 4u);
    EXPECT_EQ(results[0].topic, "Number");
    EXPECT_THAT(results[0].data, ElementsAre(TaskScore{"arithmetic10", notAttempted}));
    EXPECT_EQ(results[0].asReceived, "");
    EXPECT_THAT(results[1].data, ElementsAre(TaskScore{"retired", 2}, TaskScore{"equations1", notAttempted}));
    EXPECT_EQ(results[2].asReceived, "as it came");
    EXPECT_EQ(results[3].topic, "Algebra");
    EXPECT_EQ(results[3].keyarea, "Equation of a circle");
    EXPECT_THAT(results[3].data, ElementsAre(TaskScore{"circle1", notAttempted}));
}

TEST(QuestionQueue, ALowerScoreOverwritesEveryCopyOfAHigherOne)
{
    Results results(2, entryOf(complements, "Number", {{"arithmetic10", 4}}));
    results[0].keyarea = "An old key area";
    results.push_back(entryOf(circle, "Algebra", {{"circle1", 3}}));
    checkallplcsareindataarray(results, {complements});
    storeScore(results, *complements, 1);

    ASSERT_EQ(results.size(), 3u);
    EXPECT_EQ(scoreOf(results, *complements), 1);
    EXPECT_EQ(results[0].asReceived, "");
    EXPECT_EQ(results[1].data[0].score, 1);
    EXPECT_EQ(scoreOf(results, *circle), 3);
}

TEST(QuestionQueue, TheThresholdRisesUntilAQuestionIsBelowIt)
{
    const struct {
        int scores[3];
        Skills weak;
    } cases[] = {
        {{0, 2, 4}, {complements}}, {{1, 3, notAttempted}, {complements, equations}}, {{3, 2, 2}, {circle, equations}},
        {{4, 4, 3}, {equations}},   {{4, 4, 4}, {complements, circle, equations}},    {{6, 5, 2'000'000'000}, {circle}},
    };
    const Skills choice = {complements, circle, complements, equations};
    for (const auto& [scores, weak] : cases) {
        const Results results =
            test::resultsOf({{"arithmetic10", scores[0]}, {"circle1", scores[1]}, {"equations1", scores[2]}});
        EXPECT_EQ(buildtransitionquestionarray(results, choice, Asking::WeakOnly), weak) << scores[0] << scores[1];
        EXPECT_THAT(buildtransitionquestionarray(results, choice, Asking::Every),
                    ElementsAre(complements, circle, equations));
    }
    EXPECT_TRUE(buildtransitionquestionarray({}, {}, Asking::WeakOnly).empty());
}

TEST(QuestionQueue, BlanksAreStrippedFromAScoreUnlessNothingWasRight)
{
    const std::pair<int, std::optional<int>> cases[] = {{0, 0}, {4, 4}, {2000, {}}, {4000, {}}, {4003, 3}, {22001, 1}};
    for (const auto& [total, score] : cases)
        EXPECT_EQ(decodeScore(total), score) << total;
}

} // namespace mp
