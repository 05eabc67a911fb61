#include "questions/registry.h"
#include "questions/worked_by_hand.h"
#include "sheet/even_metrics.h"
#include "worked/worked_solution_steps.h"

#include <gtest/gtest.h>

namespace mp::test {

// Draws: a and b, c, then d and f, then e and g, each pair drawn again until it fits.
TEST(Quadratics, FactorisingWorkedByHand)
{
    expectHandWorked({
        // (x + 3)(x - 5): one number of each sign; (2x + 1)(3x - 2) has solutions -0.5 and 0.666...
        {"factorisation1",
         {3, -5, 8, 2, 3, 1, -2},
         {"-5|3", "-3|5", "8|-8", "-8|8", "3|-2|2|1", "0.666|-0.50"},
         {"x^2 - 2x - 15 = 0",
          "x^2 - 64 = 0",
          "6x^2 - x - 2 = 0",
          "Since 3 + (-5) = -2 and 3 x (-5) = -15",
          "(x + 3)(x - 5) = 0",
          "x - 5 = 0",
          "Add 5 to both sides",
          "Subtract 3 from both sides",
          "x = 5",
          "64 is 8 squared, so the left-hand side is one square take away another: a difference of two squares.",
          "x^2 - 8^2 = (x - 8)(x + 8)",
          "-4 x 3 = -12 and -4 + 3 = -1",
          "(6x - 4)(6x + 3) = 0",
          "So that the 6 can be divided out, take out the highest common factor of each bracket: 2 from 6x - 4, and 3 "
          "from 6x + 3.",
          "2(3x - 2) x 3(2x + 1) = 0",
          "The brackets gave 6 times the equation, so divide both sides by 6: 2 x 3 ÷ 6 = 1.",
          "(3x - 2)(2x + 1) = 0",
          "3x - 2 = 0",
          "Add 2 to both sides",
          "Divide both sides by 3",
          "x = 0.67  or  x = -0.50",
          "x = -0.50"},
         // Each root under its own bracket, since the answer line holds both.
         {{110, 3, "x + 3 = 0"},
          {110, 3, "x - 5 = 0"},
          {110, 4, "Subtract 3 from both sides, to get x alone."},
          {110, 4, "x = -3"},
          {110, 5, "Add 5 to both sides, to get x alone."},
          {110, 5, "x = 5"},
          {110, answerStep, "x = -3  or  x = 5"},
          {114, 4, "3x - 2 = 0"},
          {114, 5, "Add 2 to both sides, to leave the x term alone."},
          {114, 5, "3x = 2"},
          {114, 6, "Divide both sides by 3, to find x, and round to 2 decimal places."},
          // 2/3 is rounded, so it is about 0.67; -1/2 is exactly -0.50.
          {114, 6, "x ≈ 0.67"},
          {114, 8, "2x + 1 = 0"},
          {114, 9, "Subtract 1 from both sides, to leave the x term alone."},
          {114, 9, "2x = -1"},
          {114, 10, "x = -0.50"}}},
        // x^2 + 5x + 4 = (x + 1)(x + 4), and 4x^2 + 10x + 6 = (2x + 3)(2x + 2), whose roots are -1.5 and -1.
        {"factorisation1",
         {1, 4, 8, 2, 2, 2, 3},
         {"1|4", "-1|-4", "8|-8", "-8|8", "2|3|2|2", "-1.5|-1"},
         {},
         {{110, 2, "(x + 1)(x + 4) = 0"},
          {110, 3, "x + 1 = 0"},
          {110, 3, "x + 4 = 0"},
          {110, 4, "Subtract 1 from both sides, to get x alone."},
          {110, 4, "x = -1"},
          {110, 5, "Subtract 4 from both sides, to get x alone."},
          {110, 5, "x = -4"},
          {110, answerStep, "x = -1  or  x = -4"},
          {114, 1, "4x^2 + 10x + 6 = 0"},
          {114, 2, "(2x + 3)(2x + 2) = 0"},
          {114, 4, "2x + 3 = 0"},
          {114, 5, "Subtract 3 from both sides, to leave the x term alone."},
          {114, 5, "2x = -3"},
          {114, 6, "Divide both sides by 2, to find x, and round to 2 decimal places."},
          {114, 6, "x = -1.50"},
          {114, 8, "2x + 2 = 0"},
          {114, 9, "2x = -2"},
          {114, 10, "x = -1.00"},
          {114, answerStep, "x = -1.50  or  x = -1.00"}}},
        // Both numbers negative, after a pair that sums to 0 is drawn again; brackets (3x - 3)(2x + 1) after e + g = 0.
        {"factorisation1",
         {4, -4, -2, -3, 3, 3, 2, 1, -1, -3, 1},
         {"-3|-2", "2|3", "3|-3", "3|-3", "6|3|-3|3", "1|-0.5"},
         {"x^2 - 5x + 6 = 0",
          "x^2 - 9 = 0",
          "6x^2 - 3x - 3 = 0",
          "(x - 2)(x - 3) = 0",
          "Add 2 to both sides, to get x alone.",
          "x^2 - 3^2 = 0",
          "a^2 - b^2 = (a - b)(a + b)",
          "x^2 - 3^2 = (x - 3)(x + 3)",
          "(x - 3)(x + 3) = x^2 + 3x - 3x - 9 = x^2 - 9",
          "(x - 3)(x + 3) = 0",
          "Add 3 to both sides",
          "x = -3",
          "3 x (-6) = -18 and 3 + (-6) = -3",
          "(6x + 3)(6x - 6) = 0",
          "So that the 6 can be divided out, take out the highest common factor of each bracket: 3 from 6x + 3, and 6 "
          "from 6x - 6.",
          "3(2x + 1) x 6(x - 1) = 0",
          "The brackets gave 6 times the equation, so divide both sides by 6: 3 x 6 ÷ 6 = 3.",
          "3(2x + 1)(x - 1) = 0",
          "(2x + 1)(3x - 3) = 0",
          "x = 1.00"},
         {{113, 4,
           "Write two brackets that each begin with 6x, since 6 is the number in front of x^2, and put one of "
           "the two numbers in each. Multiplied out, they give 6 times the equation."},
          {113, 7, "The answer is two brackets with no number in front, so multiply the 3 into the second bracket."},
          {113, 7, "3(x - 1) = 3x - 3"},
          {110, 4, "Add 2 to both sides, to get x alone."},
          {110, 4, "x = 2"},
          {110, 5, "Add 3 to both sides, to get x alone."},
          {110, 5, "x = 3"},
          {112, 3, "x - 3 = 0"},
          {112, 3, "x + 3 = 0"},
          {112, 4, "Add 3 to both sides, to get x alone."},
          {112, 4, "x = 3"},
          {112, 5, "Subtract 3 from both sides, to get x alone."},
          {112, 5, "x = -3"},
          {112, answerStep, "x = 3  or  x = -3"},
          {114, 4, "2x + 1 = 0"},
          {114, 5, "2x = -1"},
          {114, 6, "x = -0.50"},
          {114, 8, "3x - 3 = 0"},
          {114, 9, "Add 3 to both sides, to leave the x term alone."},
          {114, 9, "3x = 3"},
          {114, 10, "x = 1.00"}}},
        // (x + 4)(x + 4) and (3x - 2)(3x - 2): the second bracket is the first again, with nothing more to work out.
        {"factorisation1",
         {4, 4, 5, 3, 3, -2, -2},
         {"4|4", "-4|-4", "-5|5", "5|-5", "3|-2|3|-2", "0.67|0.67"},
         {},
         {{110, 4, "Subtract 4 from both sides, to get x alone."},
          {110, 4, "x = -4"},
          {110, 5, "The second bracket is the same as the first, so it gives the same solution."},
          {110, 5, "x = -4"},
          {110, answerStep, "x = -4  or  x = -4"},
          {114, 6, "x ≈ 0.67"},
          {114, 7, "The second bracket is the same as the first, so it gives the same solution."},
          {114, 7, "x ≈ 0.67"},
          {114, answerStep, "x = 0.67  or  x = 0.67"}}},
        // (2x + 2)(2x - 1): only the first bracket keeps a factor, 2.
        {"factorisation1",
         {1, 2, 1, 2, 2, -1, 2},
         {"1|2", "-1|-2", "1|-1", "1|-1", "2|2|2|-1", "-1.00|0.50"},
         {"4x^2 + 2x - 2 = 0", "(4x + 4)(4x - 2) = 0",
          "So that the 4 can be divided out, take out the highest common factor of each bracket: 4 from 4x + 4, and 2 "
          "from 4x - 2.",
          "4(x + 1) x 2(2x - 1) = 0",
          "The brackets gave 4 times the equation, so divide both sides by 4: 4 x 2 ÷ 4 = 2.", "2(x + 1)(2x - 1) = 0",
          "(2x + 2)(2x - 1) = 0"},
         {{113, 7, "The answer is two brackets with no number in front, so multiply the 2 into the first bracket."},
          {113, 7, "2(x + 1) = 2x + 2"}}},
        // (2x - 2)(3x + 1): only the first bracket keeps a factor, 2, which goes back into x - 1 as 2x - 2, two
        // numbers that differ. x^2 + 5x + 6 = (x + 2)(x + 3), and x^2 - 16; the roots are 1 and -1/3.
        {"factorisation1",
         {2, 3, 4, 3, 2, 1, -2},
         {"2|3", "-2|-3", "4|-4", "-4|4", "2|-2|3|1", "1.00|-0.33"},
         {"x^2 + 5x + 6 = 0", "x^2 - 16 = 0", "6x^2 - 4x - 2 = 0",
          "Factorising a quadratic with a number in front of x²"},
         {{113, 2, "6 x (-2) = -12"},
          {113, 3, "-6 x 2 = -12 and -6 + 2 = -4"},
          {113, 4, "(6x - 6)(6x + 2) = 0"},
          {113, 5,
           "So that the 6 can be divided out, take out the highest common factor of each bracket: 6 from 6x - 6, and "
           "2 from 6x + 2."},
          {113, 5, "6(x - 1) x 2(3x + 1) = 0"},
          {113, 6, "The brackets gave 6 times the equation, so divide both sides by 6: 6 x 2 ÷ 6 = 2."},
          {113, 6, "2(x - 1)(3x + 1) = 0"},
          {113, 7, "The answer is two brackets with no number in front, so multiply the 2 into the first bracket."},
          {113, 7, "2(x - 1) = 2x - 2"},
          {113, answerStep, "(2x - 2)(3x + 1) = 0"},
          {114, answerStep, "x = 1.00  or  x = -0.33"}}},
        // (2x - 2)(3x - 3): the 6 left over is 2 x 3, one into each bracket x - 1, each giving its own numbers.
        {"factorisation1",
         {2, 3, 4, 3, 2, -3, -2},
         {"2|3", "-2|-3", "4|-4", "-4|4", "2|-2|3|-3", "1|1"},
         {"6x^2 - 12x + 6 = 0"},
         {{113, 2, "6 x 6 = 36"},
          {113, 3, "-6 x (-6) = 36 and -6 + (-6) = -12"},
          {113, 4, "(6x - 6)(6x - 6) = 0"},
          {113, 5, "6(x - 1) x 6(x - 1) = 0"},
          {113, 6, "6(x - 1)(x - 1) = 0"},
          {113, 7,
           "The answer is two brackets with no number in front, so write the 6 as 2 x 3, and multiply 2 into the "
           "first bracket and 3 into the second."},
          {113, 7, "2(x - 1) = 2x - 2"},
          {113, 7, "3(x - 1) = 3x - 3"},
          {113, answerStep, "(2x - 2)(3x - 3) = 0"},
          {114, answerStep, "x = 1.00  or  x = 1.00"}}},
        // (2x + 2)(3x + 3): each bracket keeps a factor, 2 and 3, so 6 is left once 6 is divided out; x^2 - 1.
        {"factorisation1",
         {1, 2, 1, 2, 3, 2, 3},
         {"1|2", "-1|-2", "1|-1", "1|-1", "3|3|2|2", "-1|-1"},
         {"1 is 1 squared, so the left-hand side is one square take away another: a difference of two squares.",
          "x^2 - 1^2 = (x - 1)(x + 1)", "(x - 1)(x + 1) = x^2 + x - x - 1 = x^2 - 1", "6x^2 + 12x + 6 = 0",
          "(6x + 6)(6x + 6) = 0",
          "So that the 6 can be divided out, take out the highest common factor of each bracket: 6 from 6x + 6, and 6 "
          "from 6x + 6.",
          "6(x + 1) x 6(x + 1) = 0",
          "The brackets gave 6 times the equation, so divide both sides by 6: 6 x 6 ÷ 6 = 6.", "6(x + 1)(x + 1) = 0",
          "(3x + 3)(2x + 2) = 0"},
         {{113, 7,
           "The answer is two brackets with no number in front, so write the 6 as 3 x 2, and multiply 3 into the "
           "first bracket and 2 into the second."},
          {113, 7, "3(x + 1) = 3x + 3"},
          {113, 7, "2(x + 1) = 2x + 2"}}},
    });
}

TEST(Quadratics, FactorisingJudgesEachPartAsAWhole)
{
    // 6x^2 - x - 2 = (2x + 1)(3x - 2)
    const std::vector<int> draws{3, -5, 8, 2, 3, 1, -2};
    // A number cut to a whole number is another number; one empty box leaves a part blank.
    EXPECT_EQ(marksFor("factorisation1", draws, {"3.7|-5", "-3|", "", "", "", ""}), "X-----");
    // Brackets multiplied through by -1, or by 2, give the same solutions; an x-coefficient of 0 gives none.
    EXPECT_EQ(marksFor("factorisation1", draws, {"", "", "", "", "-2|-1|3|-2", ""}), "----T-");
    EXPECT_EQ(marksFor("factorisation1", draws, {"", "", "", "", "4|2|3|-2", ""}), "----T-");
    EXPECT_EQ(marksFor("factorisation1", draws, {"", "", "", "", "0|1|3|-2", ""}), "----X-");
    // Solutions are rounded before they are compared: 0.66 is not 0.67.
    EXPECT_EQ(marksFor("factorisation1", draws, {"", "", "", "", "", "-0.5|0.66"}), "-----X");
    EXPECT_EQ(marksFor("factorisation1", draws, {"", "", "", "", "", "|0.67"}), "------");
    // The solutions of the student's own wrong brackets are right too, whole or not.
    EXPECT_EQ(marksFor("factorisation1", draws, {"", "", "", "", "1|2|1|-3", "-2|3"}), "----XT");
    EXPECT_EQ(marksFor("factorisation1", draws, {"", "", "", "", "2|1|1|-3", "3|-0.5"}), "----XT");
    EXPECT_EQ(marksFor("factorisation1", draws, {"", "", "", "", "2|1|1|-3", "3|-1"}), "----XX");
}

} // namespace mp::test

namespace mp::test {

// Draws: a, b and c, drawn again until b is not 0 and b^2 - 4ac is above 0.
TEST(Quadratics, QuadraticFormulaWorkedByHand)
{
    expectHandWorked({
        // 5x^2 + 9x + 1: b^2 - 4ac = 81 - 20 = 61; (-9 ± 7.8102496759...)/10 = -0.11897503240..., -1.68102496759...
        {"quadform1",
         {5, 9, 1},
         {"-9|9|5|1|5", "-9|61|10", "-1.681|-0.119"},
         {"5x^2 + 9x + 1 = 0", "With the quadratic 5x^2 + 9x + 1 = 0, the values of a, b and c are:", "b = 9",
          "81 - 20", "x = (-9 ± √(61))/(2 x 5)", "[(] [(−)] [9] [+] [√] [6] [1] [)] [)] [÷] [(] [1] [0] [)] [=]",
          // Endless, so the calculator's display shows ten digits, cut and not rounded, and runs on.
          "x = -0.1189750324…", "x = -1.681024967…", "x = -0.12", "x = -1.68", "x = -0.12  or  x = -1.68"},
         // Each solution in full, then rounded, at its own step, since the answer line holds both. The keys close
         // the root's bracket and then the top's, and the words say so.
         {{281, 2,
           "On a calculator, put the top in brackets, so that all of it is divided by 10. The √ key opens a bracket, "
           "so the first ) closes the root and the second closes the top."},
          {281, 2, "[(] [(−)] [9] [+] [√] [6] [1] [)] [)] [÷] [(] [1] [0] [)] [=]"},
          {281, 3,
           "For the other solution press - in place of + before the root. Where the calculator draws the root's bar "
           "over the number instead, press → to leave the root in place of the first )."},
          {281, 4, "x = -0.1189750324…"},
          {281, 4, "x = -1.681024967…"},
          {281, 5, "Round each to 2 decimal places: look at the third decimal."},
          {281, 5, "x = -0.12"},
          {281, 5, "x = -1.68"},
          {281, answerStep, "x = -0.12  or  x = -1.68"}}},
        // 8x^2 - 9x + 1: 81 - 32 = 49, so the solutions (9 ± 7)/16 are 1 and the half 0.125, which rounds up.
        // First b = 0, then 9x^2 + 6x + 1 with b^2 - 4ac = 0, are drawn again.
        {"quadform1",
         {5, 0, 1, 9, 6, 1, 8, -9, 1},
         {"9|9|8|1|8", "9|49|16", "0.125|1"},
         {"8x^2 - 9x + 1 = 0", "b = -9", "x = (9 ± √((-9)^2 - 4 x 8 x 1))/(2 x 8)",
          "Square b: (-9) x (-9) = 81. A negative number squared is positive.",
          "[(] [9] [+] [√] [4] [9] [)] [)] [÷] [(] [1] [6] [)] [=]", "x = 0.125", "x = 0.13", "x = 1.00",
          "x = 1.00  or  x = 0.13"},
         {{281, 4, "x = 1"},
          {281, 4, "x = 0.125"},
          {281, 5, "x = 1.00"},
          {281, 5, "x = 0.13"},
          {281, answerStep, "x = 1.00  or  x = 0.13"}}},
    });
}

TEST(Quadratics, QuadraticFormulaParts)
{
    // The size of a negative b may be squared; for a positive b only b itself.
    EXPECT_EQ(marksFor("quadform1", {8, -9, 1}, {"9|-9|8|1|8", "", ""}), "T--");
    EXPECT_EQ(marksFor("quadform1", {5, 9, 1}, {"-9|-9|5|1|5", "", ""}), "X--");
    // A half at the third decimal goes away from zero for the typed and the true value alike.
    EXPECT_EQ(marksFor("quadform1", {8, 9, 1}, {"", "", "-0.13|-1"}), "--T");
    EXPECT_EQ(marksFor("quadform1", {8, 9, 1}, {"", "", "-0.12|-1"}), "--X");
    EXPECT_EQ(marksFor("quadform1", {8, 9, 1}, {"", "", "-1.00|-0.125"}), "--T");
    EXPECT_EQ(marksFor("quadform1", {5, 9, 1}, {"", "", "-0.11|-1.68"}), "--X");
    EXPECT_EQ(marksFor("quadform1", {5, 9, 1}, {"", "|61|10", "-0.12|"}), "---");
}

} // namespace mp::test

namespace mp::test {

// Draws: c and d, then e and f, each pair drawn again while what is left under the root has a square factor.
TEST(Quadratics, CompletingTheSquareWorkedByHand)
{
    expectHandWorked({
        // x^2 + 4x - 20 = 0: (x + 2)^2 = 24, x = -2 ± 4.898...; 2x^2 + 8x - 44 = 0 halves to (x + 2)^2 = 26.
        {"completingthesquare1",
         {2, 10, 2, 11},
         {"-2|24", "2.9", "-6.90", "-2|26", "3.10", "-7.1"},
         {"x^2 + 4x - 20 = 0", "2x^2 + 8x - 44 = 0", "(x + 2)^2 - 20 - 4 = 0",
          "Collect the numbers, keeping their signs: -20 - 4 = -24.", "(x + 2)^2 - 24 = 0", "Add 24 to both sides",
          "x + 2 = ±√(24)", "Subtract 2 from both sides", "x = -2 ± √(24)", "x = -2 + √(24)", "x = 2.90", "x = -6.90",
          "x^2 + 4x - 22 = 0", "(x + 2)^2 - 22 - 4 = 0", "x = -2 ± √(26)", "x = 3.10", "x = -7.10",
          "x = 2.90  or  x = -6.90", "x = 3.10  or  x = -7.10"},
         // √24 = 4.898979485..., √26 = 5.099019513...: each solution at its own step, in full and then rounded.
         {{75, 1, "x = -2 ± √(24)"},
          {75, 2, "The solution with +."},
          {75, 2, "x = -2 + √(24)"},
          {75, 4, "x = 2.898979485…"},
          {75, 4, "x = 2.90"},
          {75, 5, "The solution with -."},
          {75, 5, "x = -2 - √(24)"},
          {75, 7, "x = -6.898979485…"},
          {75, 7, "x = -6.90"},
          {75, answerStep, "x = 2.90  or  x = -6.90"},
          {77, 4, "x = 3.099019513…"},
          {77, 4, "x = 3.10"},
          {77, 7, "x = -7.099019513…"},
          {77, 7, "x = -7.10"}}},
        // The first pair 2, 12 leaves 8 and the second 2, 10 leaves 4, so both are drawn again. 49 is a square, so
        // the solutions 4 and -10 are exact.
        {"completingthesquare1",
         {2, 12, 3, 20, 2, 10, 3, 19},
         {"-3|49", "4", "-10.00", "-3|47", "3.86", "-9.86"},
         {"x^2 + 6x - 40 = 0", "2x^2 + 12x - 76 = 0", "(x + 3)^2 - 40 - 9 = 0", "x = 4", "x = 4.00", "x = -10",
          "x = -10.00", "(x + 3)^2 - 38 - 9 = 0", "x = -3 ± √(47)", "x = 3.86", "x = -9.86"}},
        // The second curve is 2y, so its minimum is that of y = x^2 + 4x - 22.
        {"completingthesquare2",
         {2, 10, 2, 11},
         {"-2|-24", "-2|-26"},
         {"y = x^2 + 4x - 20", "2y = 2x^2 + 8x - 44", "y = (x + 2)^2 - 20 - 4", "y = (x + 2)^2 - 24", "(-2, -24)",
          "Divide both sides by 2, to find y.", "y = x^2 + 4x - 22", "y = (x + 2)^2 - 22 - 4",
          "Collect the numbers, keeping their signs: -22 - 4 = -26.", "(-2, -26)"}},
    });
}

TEST(Quadratics, CompletingTheSquareSolutions)
{
    const std::vector<int> draws{2, 10, 2, 11}; // x = -2 ± √24, then -2 ± √26
    const std::vector<std::string> none(4, "");
    const auto firstThree = [&](std::string p, std::string plus, std::string minus) {
        std::vector<std::string> entries{std::move(p), std::move(plus), std::move(minus), "|", "", ""};
        return marksFor("completingthesquare1", draws, entries).substr(0, 3);
    };
    // The typed value is not rounded, and the solutions have their own boxes.
    EXPECT_EQ(firstThree("-2|24", "2.899", "-6.9"), "TXT");
    EXPECT_EQ(firstThree("-2|24", "-6.90", "2.90"), "TXX");
    // While a box of the form is empty, a solution is blank unless it is right.
    EXPECT_EQ(firstThree("-2|", "5", "-6.90"), "--T");
    // The student's own p and q are followed where q is a square; no decimal is exactly -2 + √26.
    EXPECT_EQ(firstThree("-2|25", "3", "-7"), "XTT");
    EXPECT_EQ(firstThree("-2|26", "3.10", "-7.10"), "XXX");
    EXPECT_EQ(firstThree("-2|-4", "0", "-2"), "XXX");
    EXPECT_EQ(firstThree("-2|25.0", "3", "-7"), "XTT");
    // A minimum point is judged as a whole: its coordinates with the wrong signs are wrong.
    EXPECT_EQ(marksFor("completingthesquare2", draws, {"2|24", "-2|-26"}), "XT");
    EXPECT_EQ(marksFor("completingthesquare2", draws, {"-2|", "-26|-2"}), "-X");
}

} // namespace mp::test

namespace mp::test {

TEST(Functions, WorkedByHand)
{
    expectHandWorked({
        // Draws: input, times, plus; then input, times, minus. 3 x 3 - 12 comes out below 0.
        {"functions1",
         {3, 4, 5, 3, 3, 12},
         {"17", "3"},
         {"x 4", "+ 5", "- 12", "-3", "3 x 4 = 12", "12 + 5 = 17", "+ 12", "÷ 3", "-3 + 12 = 9", "9 ÷ 3 = 3"}},
        // Draws: a, b, c, d of f(x) = ax + b and g(x) = cx - d, then the three numbers. A coefficient 1 is written.
        {"functions2",
         {1, 4, 2, 3, 2, 3, 5},
         {"6", "1", "7"},
         {"f(x) = x + 4", "g(x) = 2x - 3",
          "f(2) = 2 + 4\nThere is no number before x, so there is nothing to multiply: add 4.\n", "f(2) = 6",
          "f(-3) = -3 + 4", "f(-3) = 1", "g(5) = 2(5) - 3", "g(5) = 10 - 3", "g(5) = 7"},
         {{165, 2, "Put 2 in place of every x."},
          {165, 2, "f(2) = 2 + 4"},
          {165, 3, "There is no number before x, so there is nothing to multiply: add 4."},
          {166, 2, "Put -3 in place of every x."},
          {166, 2, "f(-3) = -3 + 4"},
          {167, 2, "Put 5 in place of every x."},
          {167, 2, "g(5) = 2(5) - 3"},
          {167, 3, "Multiply first: 2 x 5 = 10."},
          {167, 3, "g(5) = 10 - 3"},
          {167, answerStep, "g(5) = 7"}}},
        // f(x) = 3x + 1 and g(x) = 2x - 5 at 1, -1 and 1: one lot of the number before x is that number, with nothing
        // to multiply, while 3 x (-1) is worked out.
        {"functions2",
         {3, 1, 2, 5, 1, 1, 1},
         {"4", "-2", "-3"},
         {},
         {{165, 2, "f(1) = 3(1) + 1"},
          {165, 3, "With x = 1, the x term is just 3."},
          {165, 3, "f(1) = 3 + 1"},
          {165, answerStep, "f(1) = 4"},
          {166, 3, "Multiply first: 3 x (-1) = -3."},
          {166, 3, "f(-1) = -3 + 1"},
          {167, 3, "With x = 1, the x term is just 2."},
          {167, 3, "g(1) = 2 - 5"},
          {167, answerStep, "g(1) = -3"}}},
        // fg(1) = f(-1) = 3, fg(-2) = f(-7) = -3, gf(3) = g(7) = 11.
        {"functions3",
         {1, 4, 2, 3, 1, 2, 3},
         {"3", "-3", "11"},
         {"fg(1)", "Substitute x = 1 into g(x)", "g(1) = 2(1) - 3", "g(1) = -1", "Substitute x = -1 into f(x)",
          "f(-1) = -1 + 4", "f(-1) = 3", "g(-2) = -7", "f(-7) = -3", "gf(3)", "f(3) = 7", "g(7) = 2(7) - 3",
          "g(7) = 11"}},
        // f(x) = 3x + 5 and g(x) = 3x - 7: f(4) = 17 and g(2) = -1.
        {"functions4",
         {3, 5, 3, 7, 4, 2},
         {"x-5|3", "4", "2"},
         {"f^-1(17) = (17 - 5)/(3)", "g^-1(-1) = (-1 + 7)/(3)", "y = 3x + 5", "Subtract 5 from both sides",
          "y - 5 = 3x", "Divide both sides by 3", "Replace x with 17", "17 - 5", "f^-1(17) = 4", "Replace x with -1",
          "-1 + 7", "g^-1(-1) = 2"}},
        // x 5 + 6, run twice: 7 -> 41 -> 211 and 5 -> 31 -> 161.
        {"functions5",
         {5, 6, 7, 5},
         {"7", "161"},
         {"When x_2 = 211, what is x_0?", "When x_0 = 5, what is x_2?", "211 - 6 = 205", "205 ÷ 5 = 41", "41 - 6 = 35",
          "35 ÷ 5 = 7", "5 x 5 = 25", "25 + 6 = 31", "31 x 5 = 155", "155 + 6 = 161"}},
    });
}

TEST(Functions, AnInverseIsTypedAlgebraOverANumber)
{
    const std::vector<int> draws{3, 5, 3, 7, 4, 2}; // f^-1(x) = (x - 5)/3
    const auto inverse = [&](std::string entry) {
        return marksFor("functions4", draws, {std::move(entry), "", ""}).substr(0, 1);
    };
    EXPECT_EQ(inverse("-5+x|3"), "T");
    EXPECT_EQ(inverse("x - 5.0|3.0"), "T");
    EXPECT_EQ(inverse("x+5|3"), "X");
    EXPECT_EQ(inverse("5-x|3"), "X");
    EXPECT_EQ(inverse("x-5|"), "X");
    EXPECT_EQ(inverse("x-5|3.5"), "X");
    EXPECT_EQ(inverse("|3"), "-");
    // A number cut to a whole number is another number.
    EXPECT_EQ(marksFor("functions4", draws, {"", "4.5", "2.0"}), "-XT");
}

} // namespace mp::test

namespace mp::test {

// areaundergraph draws the interval, the stretch, e and v; areaundergraph2 the curve and the strips.
TEST(AreasUnderGraphs, WorkedByHand)
{
    expectHandWorked({
        // 0 to 10 s: ½ x 5 x 2 + ½ x (2 + 8) x 5 = 30; 5v = 35 over the first 5 seconds.
        {"areaundergraph",
         {1, 1, 4, 7},
         {"30", "7"},
         {"Calculate the distance travelled between 0 and 10 seconds.",
          "If the car travelled 35 between 0 and 5 seconds, what is v?", "Triangle from 0 to 5 seconds: ½ x 5 x 2 = 5",
          "Trapezium from 5 to 10 seconds: ½ x (2 + 8) x 5 = 25", "5 + 25 = 30", "distance = velocity × time",
          "velocity = 35 ÷ 5", "velocity = 7"}},
        // 5 to 15 s: the trapezium 25 and the rectangle 5 x 8 = 40 make 65; 7v = 42 from 8 to 15 seconds.
        {"areaundergraph",
         {2, 2, 3, 6},
         {"65.0", "6"},
         {"Rectangle from 10 to 15 seconds: 5 x 8 = 40", "25 + 40 = 65", "velocity = 42 ÷ 7"}},
        // 10 to 20 s: 40 + ½ x 5 x 8 = 60; the triangle from 15 to 25 seconds holds ½ x 10 x v = 50m.
        {"areaundergraph",
         {3, 3, 5, 10},
         {"60", "10"},
         {"If the car travelled 50m between 15 and 25 seconds, what is v?",
          "Triangle from 15 to 20 seconds: ½ x 5 x 8 = 20", "40 + 20 = 60", "distance = ½ × velocity × time",
          "velocity = 2 × 50 ÷ 10", "velocity = 10"}},
        // t(8 - t)/4 is 0, 3, 4, 3, 0 every 2 seconds: 3 + 7 + 7 + 3 = 20, under the curve.
        {"areaundergraph2",
         {1, 1},
         {"20", "1"},
         {"Calculate an estimate of the distance travelled between 0 and 8 seconds using 4 strips.",
          "From 0 to 2 seconds: ½ x (0 + 3) x 2 = 3", "From 6 to 8 seconds: ½ x (3 + 0) x 2 = 3", "3 + 7 + 7 + 3 = 20",
          "Since the area made by each of the strip is smaller than that which lies beneath the graph, it is an "
          "under-estimate."}},
        {"areaundergraph2",
         {1, 2},
         {"17", "1"},
         {"Calculate an estimate of the distance travelled between 0 and 6 seconds using 3 strips.", "3 + 7 + 7 = 17"}},
        // 1 + (t - 4)^2/4 is 5, 2, 1, 2, 5: 7 + 3 + 3 = 13 over 6 seconds, above the curve.
        {"areaundergraph2",
         {2, 1},
         {"20", "2"},
         {"7 + 3 + 3 + 7 = 20", "Since the area made by each of the strip is greater than that which lies beneath the "
                                "graph, it is an over-estimate."}},
        {"areaundergraph2", {2, 2}, {"13", "2"}, {"From 4 to 6 seconds: ½ x (1 + 2) x 2 = 3", "7 + 3 + 3 = 13"}},
    });
}

TEST(AreasUnderGraphs, AChoiceIsJudgedAsMade)
{
    EXPECT_EQ(marksFor("areaundergraph2", {2, 2}, {"13", ""}), "T-");
    EXPECT_EQ(marksFor("areaundergraph2", {2, 2}, {"13.5", "1"}), "XX");
    EXPECT_EQ(marksFor("areaundergraph", {2, 1, 3, 5}, {"65.4", "5.0"}), "XT");
}

} // namespace mp::test

namespace mp::test {

TEST(Sequences, WorkedByHand)
{
    expectHandWorked({
        // Diagram k has k triangles, 2k + 1 sticks; squares after one stick, 3(k - 1) + 1; triangles after one, 2k - 1.
        {"sequences1", {1}, {"11"}, {"How many matchsticks are in diagram 5?", "+2", "11 matchsticks"}},
        {"sequences1", {2}, {"13"}, {"+3", "13 matchsticks"}},
        {"sequences1", {3}, {"9"}, {"9 matchsticks"}},
        // 3n + 2 and 5 - 4n.
        {"sequences2",
         {3, 2, 4, 5},
         {"2+3n", "302", "5-4n", "-395"},
         {"5, 8, 11, 14, ...", "1, -3, -7, -11, ...", "3n + 2",
          "The step is 3 and the zeroth term, one step before the first, is 2. So the nth term is", "3 x 100 + 2 = 302",
          "-4n + 5", "The step is -4 and the zeroth term, one step before the first, is 5. So the nth term is",
          "-4 x 100 + 5 = -395"}},
        // Draws: b; c and d; e; f and g.
        {"sequences3",
         {5, 2, 3, 2, 1, 4},
         {"80", "14", "50", "23", "21"},
         {"5, 10, 20, 40, ...", "2, 5, 8, 11, ...", "2, 8, 18, 32, ...", "1, 4, 5, 9, 14, ...", "1, 3, 6, 10, 15, ...",
          "40 x 2 = 80", "Add 3 to the previous term to get the next", "11 + 3 = 14",
          "Looking at the sequence, this is based on the doubling of square numbers (the position multiplied by itself "
          "× 2).",
          "5 x 5 x 2 = 50", "Add 9 and 14 together", "9 + 14 = 23", "15 + 6 = 21"}},
        {"sequences3",
         {2, 2, 2, 1, 3, 7},
         {"32", "10", "25", "44", "21"},
         {"5 x 5 = 25", "We are after the 5th term so 5 squared", "3, 7, 10, 17, 27, ...", "17 + 27 = 44"}},
        // n^2 - 3n + 2 and -n^2 + 2n - 5, after a draw with a 0 in it. The first differences of the first are -2,
        // 0, 2, 4 from its zeroth term 2.
        {"sequences4",
         {1, 0, 2, 1, 1, 1, 1, -3, 2, -1, 2, -5},
         {"1|-3|2", "-1|2|-5"},
         {"0, 0, 2, 6, 12, ...", "-4, -5, -8, -13, -20, ...", "½ of 2 =", "When n = 2, the term is 0.",
          "\n2^2 + b × 2 + 2 = 0\n", "So b = -3 and the rule is n^2 - 3n + 2",
          "½ of -2 =", "So b = 2 and the rule is -n^2 + 2n - 5", "-1 × 2^2 + b × 2 - 5 = -5"}},
        // Halving from 4; the powers of 4; 5, 5√5, 25, 25√5, 125.
        {"sequences5",
         {2, 4, 4, 5},
         {"2", "4|16|64", "25|125"},
         {"4, 2, 1, 0.5, ...", "The rule between terms is: × 0.5", "4 x 4 x 4 = 64", "4 x 4 x 4 x 4 = 256",
          "The third term is 5√(5) x √(5) = 25", "The fifth term is 25√(5) x √(5) = 125"}},
        {"sequences5", {4, 2, 2, 2}, {"4", "2|4|8", "4|8"}, {"2, -6, 18, -54, ...", "× (-3)"}},
    });
}

TEST(Sequences, RulesAreJudgedAsWholes)
{
    const std::vector<int> linear{3, 2, 4, 5}; // 3n + 2 and 5 - 4n
    const auto first = [&](std::string entry) {
        return marksFor("sequences2", linear, {std::move(entry), "", "", ""}).substr(0, 1);
    };
    EXPECT_EQ(first("3n+2.0"), "T");
    EXPECT_EQ(first("+3n+2"), "X");
    EXPECT_EQ(first("2n+3"), "X");
    EXPECT_EQ(marksFor("sequences2", linear, {"", "302.9", "5+-4n", "-395"}), "-XXT");
    // All three coefficients or none: one filled box is a cross, a cut 2.9 is not 2.
    const std::vector<int> quadratic{1, -3, 2, -1, 2, -5};
    EXPECT_EQ(marksFor("sequences4", quadratic, {"1||", "||"}), "X-");
    EXPECT_EQ(marksFor("sequences4", quadratic, {"1|-3|2.9", "-1|2|-5"}), "XT");
    // With no rule chosen the other parts are still judged; two of three powers leave that part blank.
    EXPECT_EQ(marksFor("sequences5", {2, 4, 4, 5}, {"", "4|16|", "25|125"}), "--T");
    EXPECT_EQ(marksFor("sequences5", {2, 4, 4, 5}, {"1", "4|16|64", "25|"}), "XT-");
}

} // namespace mp::test

namespace mp::test {

// n^2 - 3n + 2 goes 2, 0, 0, 2, 6 from its zeroth term, so one first difference is 0, written without a sign.
// -2n^2 + n + 1 has the second difference -4, which is halved with its sign.
TEST(Sequences, QuadraticDifferencesKeepTheirSigns)
{
    RandomSource random(1, {1, -3, 2, -2, 1, 1});
    const auto question = createQuestion("sequences4", random);
    const auto textOf = [](const Page& page, const std::string& name) {
        for (const NamedText& each : page.texts())
            if (each.name == name)
                return each.text;
        return std::string("none");
    };
    const auto first = WorkedSolutionSteps::runanswersetup(349, *question);
    ASSERT_TRUE(first);
    EXPECT_EQ(textOf(*first, "working6"), "-2");
    EXPECT_EQ(textOf(*first, "working7"), "0");
    EXPECT_EQ(textOf(*first, "working8"), "+2");
    const auto second = WorkedSolutionSteps::runanswersetup(350, *question);
    ASSERT_TRUE(second);
    EXPECT_EQ(textOf(*second, "working10"), "-4");
    EXPECT_EQ(textOf(*second, "working12"), "½ of -4 =");
    EXPECT_EQ(textOf(*second, "working13"), "-2");
    EXPECT_EQ(textOf(*second, "working17"), "-2n^2");
    EXPECT_EQ(textOf(*second, "working19"), "+ 1");
}

// fg and gf are two variables side by side, so they lean as f and g do alone: no run of the pages sets them upright.
TEST(Functions, CompositeNamesAreItalicOnTheirPages)
{
    const EvenMetrics metrics;
    RandomSource random(1, {1, 4, 2, 3, 1, 2, 3});
    const auto question = createQuestion("functions3", random);
    for (const int number : {168, 169, 170}) {
        const auto page = WorkedSolutionSteps::runanswersetup(number, *question);
        ASSERT_TRUE(page);
        int composites = 0;
        for (const mp::Run& run : page->layout(metrics).runs)
            if (run.text.find("fg") != std::string::npos || run.text.find("gf") != std::string::npos) {
                EXPECT_TRUE(run.font.variable) << "page " << number << ": " << run.text;
                ++composites;
            }
        EXPECT_EQ(composites, 2) << "page " << number; // the line that says what it means, and the answer
    }
}

} // namespace mp::test
