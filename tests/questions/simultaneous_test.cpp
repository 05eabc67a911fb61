#include "questions/worked_by_hand.h"

#include <gtest/gtest.h>

namespace mp::test {

TEST(Simultaneous, LinearPairsWorkedByHand)
{
    // Draws: a, b, c, d, e of pair 1; h, i, f, g, j of pair 2; k, l, m, n, o, p of pair 3.
    expectHandWorked({
        // 6x + 2y = 20 and 4x + 2y = 14; 3x + 2y = -8 and 2x - 2y = -2; 3x + 2y = 7 and 5x + 4y = 13.
        {"simultaneous1",
         {3, 1, 6, 4, 2, -2, -1, 3, 2, 2, 1, 2, 3, 2, 5, 4},
         {"3|1", "-2|-1", "1|2"},
         {"6x + 2y = 20",
          "4x + 2y = 14",
          "To do this, subtract (since the y coefficients are both positive) equation 2 from equation 1 to leave a "
          "positive coefficient of x:",
          "6x - 4x + 2y - 2y = 20 - 14",
          "2x = 6",
          "x = 3",
          "Now that we have found x, let's find y. Substitute x = 3 into either equation 1 or 2 then solve the "
          "equation (I will use 1):",
          "6(3) + 2y = 20",
          "Work out 6 × 3. Subtract 18 from both sides, to leave the y term on its own.",
          "2y = 2",
          "Therefore x = 3 and y = 1",
          "3x + 2y = -8",
          "2x - 2y = -2",
          "3x + 2x + 2y - 2y = -8 - 2",
          "5x = -10",
          "x = -2",
          "3(-2) + 2y = -8",
          "Work out 3 × (-2). Add 6 to both sides, to leave the y term on its own.",
          "2y = -2",
          "y = -1",
          "3x + 2y = 7",
          "5x + 4y = 13",
          "Equation 1 x 4",
          "Equation 2 x 2",
          "12x + 8y = 28",
          "10x + 8y = 26",
          "To do this, subtract (y coefficients signs are the same) equation 4 from equation 3 to leave a positive "
          "coefficient of x:",
          "12x - 10x + 8y - 8y = 28 - 26",
          "2x = 2",
          "x = 1",
          "Now that we have found x, let's find y. Substitute x = 1 into equation 1, 2, 3 or 4 and solve the equation "
          "(I will use 3):",
          "12(1) + 8y = 28",
          "8y = 16",
          "Therefore x = 1 and y = 2"},
         // x and y at their own steps, since the answer line holds both.
         {{389, 3, "2x = 6"},
          {389, 4, "Divide both sides by 2, to find x."},
          {389, 4, "x = 3"},
          {389, 5, "6(3) + 2y = 20"},
          {389, 6, "2y = 2"},
          {389, 7, "Divide both sides by 2, to find y."},
          {389, 7, "y = 1"},
          {389, answerStep, "Therefore x = 3 and y = 1"},
          {390, 3, "5x = -10"},
          {390, 4, "x = -2"},
          {390, 5, "3(-2) + 2y = -8"},
          {390, 6, "Work out 3 × (-2). Add 6 to both sides, to leave the y term on its own."},
          {390, 6, "2y = -2"},
          {390, 7, "y = -1"},
          {390, answerStep, "Therefore x = -2 and y = -1"},
          {391, 4, "2x = 2"},
          {391, 5, "x = 1"},
          {391, 6, "12(1) + 8y = 28"},
          {391, 7, "With x = 1, the x term is just 12. Subtract 12 from both sides, to leave the y term on its own."},
          {391, 7, "8y = 16"},
          {391, 8, "Divide both sides by 8, to find y."},
          {391, 8, "y = 2"}}},
        // x = 1 on pages 389 and 390 leaves nothing to multiply; x = -1 on page 391 is worked out.
        // 5x + 2y = 9 and 3x + 2y = 7; 4x + 3y = -5 and 2x - 3y = 11; 3x + 2y = 3 and 5x + 4y = 7.
        {"simultaneous1",
         {1, 2, 5, 3, 2, 1, -3, 4, 2, 3, -1, 3, 3, 2, 5, 4},
         {"1|2", "1|-3", "-1|3"},
         {},
         {{389, 3, "2x = 2"},
          {389, 4, "x = 1"},
          {389, 5, "5(1) + 2y = 9"},
          {389, 6, "With x = 1, the x term is just 5. Subtract 5 from both sides, to leave the y term on its own."},
          {389, 6, "2y = 4"},
          {390, 3, "6x = 6"},
          {390, 6, "With x = 1, the x term is just 4. Subtract 4 from both sides, to leave the y term on its own."},
          {390, 6, "3y = -9"},
          {390, 7, "y = -3"},
          {391, 4, "2x = -2"},
          {391, 6, "12(-1) + 8y = 12"},
          {391, 7, "Work out 12 × (-1). Add 12 to both sides, to leave the y term on its own."},
          {391, 7, "8y = 24"},
          {391, answerStep, "Therefore x = -1 and y = 3"}}},
        // Equal x coefficients, zero solutions and a pair of pair 3 with equal coefficients are each drawn again.
        // 4x + 3y = 20 and 5x + 3y = 22 differ by one x; so do 15x + 6y = -27 and 16x + 6y = -28.
        {"simultaneous1",
         {2, 4, 3, 3, 4, 5, 3, 0, 3, 0, -4, 5, 5, 5, 2, 3, 0, -1, -2, 2, 2, 3, 4, 5, 2, 8, 3},
         {"2|4", "3|-4", "-1|-2"},
         {"To do this, subtract (since the y coefficients are both positive) equation 1 from equation 2 to leave a "
          "positive coefficient of x:",
          "5x - 4x + 3y - 3y = 22 - 20",
          "The y terms cancel, and one x is left. Work out the right-hand side.",
          "4(2) + 3y = 20",
          "3y = 12",
          "y = 4",
          "5x + 3y = 3",
          "2x - 3y = 18",
          "5x + 2x + 3y - 3y = 3 + 18",
          "7x = 21",
          "5(3) + 3y = 3",
          "3y = -12",
          "5x + 2y = -9",
          "8x + 3y = -14",
          "Equation 1 x 3",
          "15x + 6y = -27",
          "16x + 6y = -28",
          "To do this, subtract (y coefficients signs are the same) equation 3 from equation 4 to leave a positive "
          "coefficient of x:",
          "16x - 15x + 6y - 6y = -28 - (-27)",
          "x = -1",
          "15(-1) + 6y = -27",
          "Work out 15 × (-1). Add 15 to both sides, to leave the y term on its own.",
          "6y = -12",
          "Therefore x = -1 and y = -2"}},
    });
}

TEST(Simultaneous, CurveAndLineWorkedByHand)
{
    // Draw: the system. Its two solutions may come in either order.
    expectHandWorked({
        {"simultaneous2",
         {1},
         {"0|-5|4|3"},
         {"x^2 + y^2 = 25", "2x - y = 5", "y = 2x - 5", "x^2 + (2x - 5)^2 = 25", "5x(x - 4) = 0",
          "y = 2(0) - 5 = -5  and  y = 2(4) - 5 = 3"}},
        {"simultaneous2", {2}, {"-2|-1|1|2"}, {"y - x = 1", "y = x + 1", "x^2 + x - 2 = 0", "(x + 2)(x - 1) = 0"}},
        {"simultaneous2",
         {3},
         {"5|2|-1|-4"},
         {"x^2 + 2y^2 = 33", "x = y + 3", "(y + 3)^2 + 2y^2 = 33", "(y + 4)(y - 2) = 0",
          "x = 2 + 3 = 5  and  x = -4 + 3 = -1"}},
        {"simultaneous2",
         {4},
         {"4|1|3|-1"},
         {"x^2 + y^2 = 13 + xy", "x^2 + (2x - 7)^2 = 13 + x(2x - 7)", "x^2 + 4x^2 - 28x + 49 = 13 + 2x^2 - 7x",
          "(x - 3)(x - 4) = 0"}},
        {"simultaneous2",
         {5},
         {"0|5|3|-4"},
         {"3x + y = 5", "y = 5 - 3x", "x^2 + 25 - 30x + 9x^2 = 25", "10x(x - 3) = 0",
          "y = 5 - 3(0) = 5  and  y = 5 - 3(3) = -4"}},
    });
}

TEST(Simultaneous, EachSolutionIsJudgedWhole)
{
    // x and y swapped, or one solution's x with the other's y, is wrong; a decimal spelling of the value is right.
    EXPECT_EQ(marksFor("simultaneous2", {1}, {"-5|0|3|4"}), "X");
    EXPECT_EQ(marksFor("simultaneous2", {1}, {"0|3|4|-5"}), "X");
    EXPECT_EQ(marksFor("simultaneous2", {1}, {"4.0|3|0|-5"}), "T");
    EXPECT_EQ(marksFor("simultaneous2", {1}, {"0|-5|4|"}), "-");
    const std::vector<int> draws{3, 1, 6, 4, 2, -2, -1, 3, 2, 2, 1, 2, 3, 2, 5, 4};
    EXPECT_EQ(marksFor("simultaneous1", draws, {"1|3", "-2.0|-1.", "-|2"}), "XTX");
    EXPECT_EQ(marksFor("simultaneous1", draws, {"3|", ".|1", "1|2.5"}), "-XX");
}

} // namespace mp::test
