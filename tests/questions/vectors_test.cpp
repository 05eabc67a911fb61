#include "questions/worked_by_hand.h"

#include <gmock/gmock.h>

namespace mp::test {

TEST(Vectors, VectorArithmeticWorkedByHand)
{
    expectHandWorked({
        // x = (3, 4), y = (2, 5); 5x, -7y, 2x + 3y, 1x - 2y.
        {"vector2",
         {3, 4, 2, 5, 5, 7, 2, 3, 1, 2},
         {"15|20", "-14|-35", "12|23", "-1|-6"},
         {"5x",
          "-7y",
          "2x + 3y",
          "1x - 2y",
          "x = (3; 4)",
          "y = (2; 5)",
          "(15; 20)",
          "(-14; -35)",
          "5x = 5(3; 4)",
          "= (5 x 3; 5 x 4)",
          "5x = (15; 20)",
          "-7y = -7(2; 5)",
          "= (-7 x 2; -7 x 5)",
          "-7y = (-14; -35)",
          "2x + 3y = 2(3; 4) + 3(2; 5)",
          "= (2 x 3; 2 x 4) + (3 x 2; 3 x 5)",
          "= (6 + 6; 8 + 15)",
          "2x + 3y = (12; 23)",
          "1x - 2y = 1(3; 4) - 2(2; 5)",
          "= (3 - 4; 4 - 10)",
          "1x - 2y = (-1; -6)"}},
        // x = (2, 6), y = (4, 3); 1x, -1y, 9x + 9y, and 2x - 1y, whose top is 0.
        {"vector2",
         {2, 6, 4, 3, 1, 1, 9, 9, 2, 1},
         {"2|6", "-4|-3", "54|81", "0|9"},
         {"1x", "-1y", "= (-1 x 4; -1 x 3)", "= (18 + 36; 54 + 27)", "= (4 - 4; 12 - 3)", "2x - 1y = (0; 9)"}},
        // Every draw at its largest.
        {"vector2", {9, 9, 9, 9, 9, 9, 9, 9, 9, 9}, {"81|81", "-81|-81", "162|162", "0|0"}, {"= (81 - 81; 81 - 81)"}},
    });
}

TEST(Vectors, AColumnVectorIsJudgedAsAWhole)
{
    const std::vector<int> draws{3, 4, 2, 5, 5, 7, 2, 3, 1, 2};
    // A half-filled vector is wrong, not blank; so is one cut to whole numbers, or the right pair upside down.
    EXPECT_EQ(marksFor("vector2", draws, {"15|", "", "12.9|23", "-6|-1"}), "X-XX");
    EXPECT_EQ(marksFor("vector2", draws, {"15.0|20", "-14|-35.00", "|23", "-1|-6"}), "TTXT");
}

} // namespace mp::test
