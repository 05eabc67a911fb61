/*
 * Checks the staff rules by calling them with plain values and comparing what they return, with no
 * window involved. The date is an argument of cohortYear, so its cases hold on whatever day the
 * tests run.
 */
#include "staff/rules.h"
#include "support/user.h"

#include <gmock/gmock.h>

namespace mp::staff {

using testing::ElementsAre;

TEST(StaffRules, TheMembershipTypeDecidesTheYearGroups)
{
    EXPECT_THAT(yearsOffered(2), ElementsAre(1, 2, 3, 4, 5, 6));
    EXPECT_THAT(yearsOffered(3), ElementsAre(7, 8, 9, 10, 11, 12, 13));
    EXPECT_THAT(yearsOffered(5), ElementsAre(12, 13));
    EXPECT_EQ(yearsOffered(7).size(), 13u);
    EXPECT_TRUE(yearsOffered(0).empty());
    EXPECT_TRUE(yearsOffered(8).empty());
}

TEST(StaffRules, TheCohortYearTurnsOnTheFirstOfSeptember)
{
    const QDate august(2026, 8, 31);
    const QDate september(2026, 9, 1);
    // The school year counts from its September: year 9 on 1 September 2026 gives 2026 + 12 - 9 =
    // 2029, and a day earlier, still in the year begun in 2025, 2028. March 2027 belongs to the
    // year begun in 2026. What is not a year from 5 to 13, such as 4, 14 or a cohort already
    // written as 2029, comes back as typed.
    const std::tuple<QString, QDate, QString> cases[] = {
        {"9", august, "2028"},  {"9", september, "2029"}, {"9", {2027, 3, 1}, "2029"}, {"5", september, "2033"},
        {"13", august, "2024"}, {"4", september, "4"},    {"14", september, "14"},     {"2029", september, "2029"},
    };
    for (const auto& [typed, today, sent] : cases)
        EXPECT_EQ(cohortYear(typed, today), sent);
}

TEST(StaffRules, TheAnalysesAreAllSkillsThenTopicsThenChallenges)
{
    const auto numbers = analyses(0);
    // Stops the test here when the list is short, since the lines below index into it.
    ASSERT_EQ(numbers.size(), 15u);
    EXPECT_EQ(numbers[0].chosentopic, "ALL");
    EXPECT_EQ(numbers[7].caption, "Analysis of all ratio and proportion PLC skills");
    EXPECT_EQ(numbers[7].chosentopic, "Ratio and Proportion");
    EXPECT_EQ(numbers[10].chosentopic, "Grade 1/2/3 challenge");
    EXPECT_EQ(analyses(1).back().caption, "Analysis of the grade A/A* challenge");
}

TEST(StaffRules, TasksRunFromEasyToHardAndAreSearchedByStatementAndTopic)
{
    const auto letters = homeworkTasks(1, {});
    EXPECT_EQ(letters.size(), 246u);
    EXPECT_TRUE(std::ranges::is_sorted(letters, {}, &PlcEntry::welshgrade));
    EXPECT_EQ(homeworkTasks(0, "PROBLEM SOLV").size(), 5u);
    EXPECT_THAT(homeworkTasks(0, "brotherly"), ElementsAre(skillByQuestion("problemsolving4")));
    EXPECT_TRUE(homeworkTasks(0, "Area and coordinates").empty()) << "a key area";
}

TEST(StaffRules, OnlyAShortStatementKeepsItsOpeningInAFilteredList)
{
    const std::tuple<const char*, int, bool, QString> cases[] = {
        {"I can simplify algebraic fractions", 1, false, "B. Simplify algebraic fractions"},
        {"I can simplify algebraic fractions", 0, true, "6. I can simplify algebraic fractions"},
        {"I can solve an equation with unknowns on both sides", 0, true,
         "5. Solve an equation with unknowns on both sides..."},
        {"Troublesome triangles", 1, true, "C. Troublesome triangles"},
    };
    for (const auto& [statement, region, filtered, label] : cases)
        EXPECT_EQ(taskLabel(*skillByStatement(statement), region, filtered), label);
}

TEST(StaffRules, AFlagNeedsBothLimitsToBePassed)
{
    // The total has to be over 100 and the achievement score low: 28 passes, 30 does not. Each of
    // the two unflagged cases misses just one limit.
    EXPECT_TRUE(isFlagged({.totalscore = 101, .achievementscore = 28}));
    EXPECT_FALSE(isFlagged({.totalscore = 100, .achievementscore = 0}));
    EXPECT_FALSE(isFlagged({.totalscore = 105, .achievementscore = 30}));
}

} // namespace mp::staff
