#include "questions/worked_by_hand.h"

#include <gtest/gtest.h>

namespace mp::test {

TEST(AlgebraA, ExpandingWorkedByHand)
{
    // Draws: the entry of part 1, the entry of part 2, and the draw that with part 2's entry picks part 3.
    expectHandWorked({
        {"simplify2",
         {1, 1, 1},
         {"3x+6", "2x^2+3x", "7x-2"},
         {"3(x + 2)", "3 × x + 3 × 2", "x × 2x + x × 3", "3x + 6 + 4x - 8", "3x + 4x = 7x", "6 - 8 = -2",
          "Type ^ for a power"}},
        {"simplify2",
         {2, 2, 2},
         {"-8+4x", "3x^2-2x", "5x+8"},
         {"4x - 8", "4 × x + 4 × (-2)", "x × 3x + x × (-2)", "2x - 4 + 3x + 12", "-4 + 12 = 8"}},
        // Part 2's third entry brings the third expression, whether the draw is 3 or 4.
        {"simplify2",
         {3, 3, 3},
         {"15+5x", "3x+4x^2", "5x+2"},
         {"5x + 15", "5 × x + 5 × 3", "4x^2 + 3x", "8x - 16 - 3x + 18", "-3 × (-6) = +18", "-16 + 18 = 2"}},
        {"simplify2", {1, 3, 4}, {"3x + 6", "4x^2 + 3x", "2+5x"}, {"8(x - 2) - 3(x - 6)", "5x + 2"}},
        // Any other entry brings the fourth, whose page collects to -2x + 4 and ends as the question shows it.
        {"simplify2",
         {4, 4, 3},
         {"6x+4", "6x^2+4x", "4-2x"},
         {"2 × 3x + 2 × 2", "2x × 3x + 2x × 2", "3(x - 2) - 5(x - 2)", "3x - 6 - 5x + 10", "3x - 5x = -2x",
          "-6 + 10 = 4", "-2x + 4", "4 - 2x"}},
        {"simplify2",
         {5, 5, 4},
         {"-12+8x", "-9x+6x^2", "-2x+4"},
         {"8x - 12", "4 × 2x + 4 × (-3)", "6x^2 - 9x", "3x × 2x + 3x × (-3)"}},
    });
}

TEST(AlgebraA, FactorisingWorkedByHand)
{
    // Draws: i and j of iy + ij, then k and l of ky^2 + kly.
    expectHandWorked({
        {"simplify4",
         {3, 4, 3, 4},
         {"3(y+4)", "3y(4+y)"},
         {"3y + 12", "3y = 3 × y", "12 = 3 × 4", "3(y + 4)", "3y^2 + 12y", "3y^2 = 3y × y", "12y = 3y × 4",
          "3y(y + 4)"}},
        {"simplify4",
         {7, 8, 2, 3},
         {"7(8+y)", "2y(y+3)"},
         {"7y + 56", "56 = 7 × 8", "7(y + 8)", "2y^2 + 6y", "6y = 2y × 3", "2y(y + 3)"}},
    });
}

TEST(AlgebraA, TypedExpressionsAreJudgedAsAWhole)
{
    // 3y + 12 and 3y^2 + 12y: an entry that only holds the factorised form, or equals it in value, is wrong.
    EXPECT_EQ(marksFor("simplify4", {3, 4, 3, 4}, {"13(y+4)", "3(y^2+4y)"}), "XX");
    EXPECT_EQ(marksFor("simplify4", {3, 4, 3, 4}, {"3(y+4)+1", "y(3y+12)"}), "XX");
    EXPECT_EQ(marksFor("simplify4", {3, 4, 3, 4}, {"-3(y+4)", ""}), "X-");
    EXPECT_EQ(marksFor("simplify4", {3, 4, 3, 4}, {"3y+12", "3y(y+4"}), "XX");
    // Spaces are only spelling; a number spelt otherwise is not the simplest form.
    EXPECT_EQ(marksFor("simplify2", {1, 1, 1}, {"3x + 6", "2x^2 + 3x", "7x - 2"}), "TTT");
    EXPECT_EQ(marksFor("simplify2", {1, 1, 1}, {"3x+6.0", "2.0x^2+3x", "7x-02"}), "XXX");
    EXPECT_EQ(marksFor("simplify2", {1, 1, 1}, {"3x+2x+6", "2x2+3x", ""}), "XX-");
}

} // namespace mp::test
