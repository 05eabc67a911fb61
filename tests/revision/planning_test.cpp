/*
 * Checks how skills are chosen for revision, spread over dates and rated day by day. Stored
 * results and a tier or paper give the list, placement turns skills into dated entries, and a
 * day's plan is rated from results and the entries on that day. A schedule entry reads day, month
 * counted from 0, year and skill id, so {4, 0, 2027, 5} puts skill 5 on 4 January 2027.
 */
#include "revision/planning.h"

#include <gtest/gtest.h>

namespace mp {
namespace {

const QDate monday(2026, 12, 28);

// The key must name a skill, since the looked-up entry supplies the other fields.
SkillResult result(const char* key, int score)
{
    const PlcEntry& skill = *skillByQuestion(key);
    return {std::string(skill.plc), std::string(skill.topic), std::string(skill.keyarea), {{key, score}}};
}

Skills skills(std::initializer_list<int> plcids)
{
    Skills found;
    for (const int plcid : plcids)
        found.push_back(skillById(plcid));
    return found;
}

} // namespace

TEST(RevisionList, OffersTheSkillsOfTheTier)
{
    const std::tuple<const char*, int, std::size_t> cases[] = {{"I", 0, 241}, {"F", 0, 180}, {"F", 1, 155},
                                                               {"H", 0, 187}, {"H", 1, 229}, {"0", 0, 0}};
    for (const auto& [tier, region, count] : cases)
        EXPECT_EQ(generaterevisionlist({}, tier, region).all().size(), count) << tier << region;
}

TEST(RevisionList, SetsGreenApartListsEachOnceAndEndsOnTheHardest)
{
    // 4 of 4 is green, whatever a repeated entry says; 3 of 4 is only amber.
    const Results results{result("arithmetic10", 4), result("arithmetic10", 0), result("arithmetic11", 3)};
    const RevisionList list = generaterevisionlist(results, "I", 1);
    EXPECT_EQ(list.revisionschedulegreenlist, Skills{skillByQuestion("arithmetic10")});
    EXPECT_EQ(list.revisionschedulelist.size(), 240u);
    EXPECT_EQ(list.revisionschedulelist.back()->welshgrade, 10);
}

TEST(RevisionList, APaperListsEachSkillWithAStoredResultOnce)
{
    // Grades 6, 4 and 4.
    const Results results{result("algebraicfractions1", 5), result("changesubject1", notAttempted),
                          result("equations1", 0)};
    const QuestionKeys paper{"algebraicfractions1", "changesubject1", "unknown",
                             "equations1",          "bidmas",         "changesubject1"};
    // Lower grades come first. The unknown key and bidmas, which has no stored result, drop out;
    // changesubject1 stays although unattempted, and once although listed twice.
    EXPECT_EQ(generategaprevisionlist(paper, results, 0).revisionschedulelist, skills({3, 16, 1}));
}

TEST(Placement, FillsTheChosenWeekdaysFromTodayAcrossTheNewYear)
{
    Schedule schedule;
    // The flags run from Monday, so Mondays and Thursdays take two skills each and the fifth waits
    // for 4 January.
    placeAutomatically(schedule, skills({1, 2, 3, 4, 5}), {{true, false, false, true}, 2}, monday);
    EXPECT_EQ(schedule,
              (Schedule{{28, 11, 2026, 1}, {28, 11, 2026, 2}, {31, 11, 2026, 3}, {31, 11, 2026, 4}, {4, 0, 2027, 5}}));
}

TEST(Placement, CountsWhatStaysOnADayButNotWhatIsAboutToMove)
{
    Schedule schedule{{28, 11, 2026, 1}, {4, 0, 2027, 99}};
    // Skill 1 is itself being placed, so its old entry does not fill 28 December; 99 does fill 4
    // January, which pushes skill 2 on to the 11th.
    placeAutomatically(schedule, skills({1, 2}), {{true}, 1}, monday);
    EXPECT_EQ(schedule, (Schedule{{4, 0, 2027, 99}, {28, 11, 2026, 1}, {11, 0, 2027, 2}}));
}

TEST(Placement, KnowsThat2100IsNoLeapYear)
{
    Schedule schedule;
    placeAutomatically(schedule, skills({1, 2}), {{true, true, true, true, true, true, true}, 1}, QDate(2100, 2, 28));
    EXPECT_EQ(schedule, (Schedule{{28, 1, 2100, 1}, {1, 2, 2100, 2}}));
}

TEST(DayPlan, IsRatedOnTheMarksOfAllItsSkills)
{
    const auto ratingOf = [](const Results& results, std::initializer_list<int> plcids) {
        Schedule schedule;
        for (const int plcid : plcids)
            addtorevisionlist(schedule, monday, plcid);
        return planFor(schedule, results, monday).rating;
    };
    // Skill 16 has 4 marks and skill 1 has 5.
    EXPECT_EQ(ratingOf({}, {}), std::nullopt);
    EXPECT_EQ(ratingOf({result("equations1", 3)}, {16}), Rating::Amber);
    EXPECT_EQ(ratingOf({result("equations1", 2)}, {16}), Rating::Amber);
    EXPECT_EQ(ratingOf({result("algebraicfractions1", 4)}, {1, 999}), Rating::Green);
    // 4 of 5 alone is green, but the unattempted skill brings its 4 marks into the total, and 4 of
    // 9 is red.
    EXPECT_EQ(ratingOf({result("algebraicfractions1", 4), result("equations1", notAttempted)}, {1, 16}), Rating::Red);
    // An unknown id adds no marks, yet a day holding nothing else is red, where an empty day has
    // no rating.
    EXPECT_EQ(ratingOf({}, {999}), Rating::Red);
}

} // namespace mp
