/*
 * Checks the built-in catalogue's lookups, its sorting and the choice of skills by tier.
 */
#include "catalogue/catalogue.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace mp {

TEST(Catalogue, EachSkillIsFoundByItsNumberKeyAndStatement)
{
    ASSERT_EQ(builtInCatalogue().size(), 246u);
    // Ids run from 1 in catalogue order. Addresses are compared, so a lookup must return the entry
    // itself and not an equal copy.
    int plcid = 0;
    for (const PlcEntry& skill : builtInCatalogue()) {
        EXPECT_EQ(skillById(++plcid), &skill);
        EXPECT_EQ(skillByQuestion(skill.question), &skill);
        EXPECT_EQ(skillByStatement(skill.plc), &skill);
    }
    EXPECT_EQ(skillByQuestion("numberops4"), nullptr);
    EXPECT_EQ(skillByQuestion("probability4")->marks, 3);
    EXPECT_EQ(std::ranges::count(builtInCatalogue(), 2, &PlcEntry::marks), 80);
    EXPECT_EQ(std::ranges::count(builtInCatalogue(), 3, &PlcEntry::marks), 50);
}

TEST(Catalogue, SortsRanksAsTextAndKeepsTiesInOrder)
{
    Catalogue skills = builtInCatalogue();
    sortCatalogue(skills, {SortField::Welshgrade});
    // As text the ranks run 1, 10, 2 and so on to 9, so the first 10 follows a 1 and the last
    // entry is a 9. Among the tens, plcid 2 stays in front because ties keep their order.
    const auto firstTen = std::ranges::find(skills, 10, &PlcEntry::welshgrade);
    EXPECT_EQ(std::prev(firstTen)->welshgrade, 1);
    EXPECT_EQ(firstTen->plcid, 2);
    EXPECT_EQ(skills.back().welshgrade, 9);
}

TEST(Catalogue, TiersGoByTheRegionsGrade)
{
    const PlcEntry& grade5Rank8 = *skillByQuestion("equations3");
    const PlcEntry& grade3Rank4 = *skillByQuestion("sequences1");
    // Region 0 goes by the grade and region 1 by the rank: tier F takes grade 5 but not rank 8,
    // and tier H takes rank 4 but not grade 3.
    EXPECT_TRUE(tierTakes("F", 0, grade5Rank8));
    EXPECT_FALSE(tierTakes("F", 1, grade5Rank8));
    EXPECT_FALSE(tierTakes("H", 0, grade3Rank4));
    EXPECT_TRUE(tierTakes("H", 1, grade3Rank4));
    EXPECT_TRUE(tierTakes("I", 0, grade3Rank4));
    EXPECT_FALSE(tierTakes("0", 0, grade3Rank4));
}

} // namespace mp
