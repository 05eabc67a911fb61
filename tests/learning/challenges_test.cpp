/*
 * Checks which challenges a session is offered and which skills they ask. The offer depends on
 * region, tier, year group, homework, predicted papers and whether the user is staff; challengeFor
 * then turns a name into an ordered list of skills and a way of asking them.
 */
#include "learning/challenges.h"

#include <gmock/gmock.h>
#include <set>

namespace mp {
namespace {

using testing::ElementsAre;

std::string itemsOf(const Session& session)
{
    // remove takes the word out wherever it occurs in the joined text, so "Grade 4 challenge" is
    // compared as "Grade 4".
    return challengeItems(session).join(", ").remove(" challenge").toStdString();
}

std::vector<std::string_view> keysOf(const Challenge& challenge)
{
    std::vector<std::string_view> keys;
    for (const PlcEntry* skill : challenge.designtestarray)
        keys.push_back(skill->question);
    return keys;
}

} // namespace

TEST(Challenges, RegionAndTierChooseTheGradeRows)
{
    // Region 0 names its grades by number and region 1 by letter; the last two cases add no grade
    // rows. homeworkdataall alone offers no homework item, as homeworkdata is empty here.
    const std::tuple<int, const char*, const char*> cases[] = {
        {0, "H", ", Grade 4, Grade 5, Grade 6, Grade 7/8/9"},
        {0, "F", ", Grade 1/2/3, Grade 4, Grade 5"},
        {1, "F", ", Grade G/F/E, Grade D, Grade C"},
        {1, "0", ", Grade G/F/E, Grade D, Grade C, Grade B, Grade A/A*"},
        {2, "I", ""},
        {0, "", ""}};
    for (const auto& [region, tier, grades] : cases)
        EXPECT_EQ(itemsOf({.region = region, .chosentier = tier, .homeworkdataall = {"bidmas"}}),
                  std::string("Arithmetic, Maths in Science, Problem solving") + grades);
}

TEST(Challenges, HomeworkAndPapersComeFirstForThoseTheyAreMeantFor)
{
    Session session{.yeargroup = "10", .chosentier = "H", .homeworkdata = {"bidmas"}};
    // For a student of year 10 and tier H only the second paper fits: the first is for tier F, the
    // third for year 11 and the last has no questions.
    session.predictedpaperchallenges = {{"Mock", "Foundation", {"bidmas"}, "10", "F"},
                                        {"Mock", "Good luck", {"circle1", "gone", "bidmas"}, "10", "H"},
                                        {"Older", {}, {"bidmas"}, "11", "H"},
                                        {"Empty", {}, {}, "10", "H"}};
    EXPECT_THAT(itemsOf(session),
                testing::StartsWith("Homework task, Past homework tasks, Homework results, Mock, Arith"));
    // Two papers are called Mock, and the one for the student's tier supplies the message. The
    // unknown key is skipped and the order of the others is kept.
    const Challenge mock = challengeFor("Mock", session, builtInCatalogue());
    EXPECT_THAT(keysOf(mock), ElementsAre("circle1", "bidmas"));
    EXPECT_EQ(mock.message.toStdString(), "Good luck");
    EXPECT_EQ(mock.cyclethrough, Asking::WeakOnly);

    // Staff are offered papers of other years and tiers too, but still not the empty one.
    session.staffmember = true;
    session.chosentier = "I";
    EXPECT_THAT(itemsOf(session), testing::StartsWith("Homework task, Mock, Mock, Older, Arith"));
}

TEST(Challenges, PastHomeworkFollowsTheLatestAndAsksOnlyWhatIsWeak)
{
    const Session session{.homeworkdata = {"bidmas", "circle1"},
                          .homeworkdataall = {"circle1", "physics1", "bidmas", "physics2"}};
    // The latest homework comes first, then the rest of homeworkdataall in its own order, with
    // repeats left out.
    const Challenge past = challengeFor(pastHomeworkTasks, session, builtInCatalogue());
    EXPECT_THAT(keysOf(past), ElementsAre("bidmas", "circle1", "physics1", "physics2"));
    EXPECT_EQ(past.cyclethrough, Asking::WeakOnly);
    EXPECT_EQ(challengeFor(homeworkTask, session, builtInCatalogue()).cyclethrough, Asking::Every);
}

TEST(Challenges, EachTakesItsSkillsWhateverTheTier)
{
    // The numbered grades add up to the whole catalogue, 54 + 90 + 41 + 21 + 40 = 246, and so do
    // the letters, 92 + 28 + 39 + 29 + 58. Tier F is set, yet grades 7 to 9 still give their 40
    // skills.
    const std::pair<const char*, std::size_t> cases[] = {
        {"Grade 1/2/3 challenge", 54}, {"Grade 4 challenge", 90},     {"Grade 5 challenge", 41},
        {"Grade 6 challenge", 21},     {"Grade 7/8/9 challenge", 40}, {"Grade G/F/E challenge", 92},
        {"Grade D challenge", 28},     {"Grade C challenge", 39},     {"Grade B challenge", 29},
        {"Grade A/A* challenge", 58},  {"Arithmetic challenge", 48},  {"Maths in Science", 2},
        {"Problem solving", 5}};
    for (const auto& [item, count] : cases)
        EXPECT_EQ(challengeFor(item, {.chosentier = "F"}, builtInCatalogue()).designtestarray.size(), count) << item;
}

TEST(Challenges, TheDailyChoiceCanBeginWithAnySkillOfTheTier)
{
    // The fixed seed makes the run repeatable. With even chances, 3000 draws would miss a given
    // one of 185 skills about once in ten million runs.
    RandomSource random(1);
    std::set<const PlcEntry*> firsts;
    for (int day = 0; day < 3000; ++day)
        firsts.insert(dailyChallengeChoice({.chosentier = "F"}, builtInCatalogue(), random).front());
    // 185 is 54 + 90 + 41, the counts for grades 1 to 5 in the test above.
    EXPECT_EQ(firsts.size(), 185u);
    EXPECT_TRUE(dailyChallengeChoice({}, builtInCatalogue(), random).empty());
}

} // namespace mp
