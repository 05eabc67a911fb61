#include "questions/worked_by_hand.h"

#include <gtest/gtest.h>

namespace mp::test
{

TEST(IntegersAndDecimals, AnswersWorkedByHand)
{
    expectHandWorked({
        // The first four draws repeat the 7, so all four are drawn again.
        {"arithmetic10",
         {7, 30, 7, 40, 7, 35, 12, 81},
         {"13", "65", "8", "19"},
         {"What would you add to 7 to make 20?"}},
        {"bidmas",
         {3, 2, 4, 2, 4, 3, 5, 6, 2, 3, 4},
         {"11", "15", "101"},
         {"2 + 16 - 3", "6 ÷ 2 + 2 x (49)", "3 + 98"}},
    });
}

TEST(IntegersAndDecimals, ReadsAnotherSpellingButNotAnotherValue)
{
    const std::vector draws{3, 2, 4, 2, 4, 3, 6, 2, 3, 4};
    EXPECT_EQ(marksFor("bidmas", draws, {"011.0", "15.7", "-"}), "TXX");
    EXPECT_EQ(marksFor("bidmas", draws, {"11-5", "", "101."}), "T-T");
}

} // namespace mp::test
