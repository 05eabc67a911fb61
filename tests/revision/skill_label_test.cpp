/*
 * Pins the text that a skill is listed under: its grade, then its title or shortened statement,
 * with region 0 giving a number and region 1 a letter.
 */
#include "session/skill_label.h"

#include <gtest/gtest.h>

namespace mp {

TEST(SkillLabel, ShortensStatementsButNotTitles)
{
    const auto label = [](const char* key, int region) { return skillLabel(*skillByQuestion(key), region); };
    EXPECT_EQ(label("simplify7", 0), "7. Expand the product of two or more binomials");
    EXPECT_EQ(label("sequences5", 0), "7. Find and use a rule for a geometric sequence...");
    // The cut goes by length and may fall inside a word.
    EXPECT_EQ(label("trigonometry7", 0), "7. Apply the cosine rule to calculate an unknown sid...");
    EXPECT_EQ(label("problemsolving3", 0), "4. Boxed in");
    EXPECT_EQ(label("algebraicfractions2", 1), "A*. Operate with algebraic fractions");
    EXPECT_EQ(label("arithmetic10", 1).substr(0, 3), "G. ");
}

} // namespace mp
