#include "questions/worked_by_hand.h"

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
          "6x^2 - 1x - 2 = 0",
          "Since 3 + -5 = -2 and 3 x -5 = -15",
          "(x + 3)(x - 5) = 0",
          "x - 5 = 0",
          "Add 5 to both sides",
          "Subtract 3 from both sides",
          "x = 5",
          "-4 x 3 = -12 and -4 + 3 = -1",
          "(6x - 4)(6x + 3) = 0",
          "2(3x - 2) x 3(2x + 1) = 0",
          "(3x - 2)(2x + 1) = 0",
          "3x - 2 = 0",
          "Add 2 to both sides",
          "Divide both sides by 3",
          "x = 0.67",
          "x = -0.50",
          "(3x - 2)(2x + 1)",
          "0.67, -0.50"}},
        // Both numbers negative, after a pair that sums to 0 is drawn again; brackets (3x - 3)(2x + 1) after e + g = 0.
        {"factorisation1",
         {4, -4, -2, -3, 3, 3, 2, 1, -1, -3, 1},
         {"-3|-2", "2|3", "3|-3", "3|-3", "6|3|-3|3", "1|-0.5"},
         {"x^2 - 5x + 6 = 0", "x^2 - 9 = 0", "6x^2 - 3x - 3 = 0", "(x - 2)(x - 3) = 0", "Subtract -2 from both sides",
          "x^2 + 0x - 9 = 0", "Since 3 + -3 = 0 and 3 x -3 = -9", "(x - 3)(x + 3) = 0", "Add 3 to both sides", "x = -3",
          "3 x -6 = -18 and 3 + -6 = -3", "(6x + 3)(6x - 6) = 0", "3(2x + 1) x 2(3x - 3) = 0", "x = 1.00"}},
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
        // 5x^2 + 9x + 1: b^2 - 4ac = 81 - 20 = 61; (-9 ± 7.8102...)/10 = -0.1189..., -1.6810...
        {"quadform1",
         {5, 9, 1},
         {"-9|9|5|1|5", "-9|61|10", "-1.681|-0.119"},
         {"5x^2 + 9x + 1 = 0", "With the quadratic 5x^2 + 9x + 1 = 0, the values of a, b and c are:", "b = 9",
          "81 - 20", "-9 ± √(61)", "[(] [(−)] [9] [+] [√] [6] [1] [)] [÷] [(] [1] [0] [)] [=]", "x = -0.12",
          "x = -1.68", "-0.12, -1.68"}},
        // 8x^2 - 9x + 1: 81 - 32 = 49, so the solutions (9 ± 7)/16 are 1 and the half 0.125, which rounds up.
        // First b = 0, then 9x^2 + 6x + 1 with b^2 - 4ac = 0, are drawn again.
        {"quadform1",
         {5, 0, 1, 9, 6, 1, 8, -9, 1},
         {"9|9|8|1|8", "9|49|16", "0.125|1"},
         {"8x^2 - 9x + 1 = 0", "b = -9", "(-9)^2", "-9 x -9 = 81. A negative number squared is positive.",
          "[(] [(−)] [(] [-9] [)] [+] [√] [4] [9] [)] [÷] [(] [1] [6] [)] [=]", "x = 0.125", "x = 0.13", "x = 1.00",
          "1.00, 0.13"}},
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
         {"x^2 + 4x - 20 = 0", "2x^2 + 8x - 44 = 0", "(x + 2)^2 - 20 - 4 = 0", "(x + 2)^2 - 24 = 0",
          "Add 24 to both sides", "x + 2 = ±√(24)", "Subtract 2 from both sides", "x = -2 ± √(24)", "x = -2 + √(24)",
          "x = 2.90", "x = -6.90", "x^2 + 4x - 22 = 0", "(x + 2)^2 - 22 - 4 = 0", "x = -2 ± √(26)", "x = 3.10",
          "x = -7.10", "2.90", "-7.10"}},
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
          "Divide both sides by 2", "y = x^2 + 4x - 22", "y = (x + 2)^2 - 22 - 4", "(-2, -26)"}},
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
         {"f(x) = 1x + 4", "g(x) = 2x - 3", "f(2) = 1(2) + 4", "f(2) = 6", "Substitute x for -3", "f(-3) = 1(-3) + 4",
          "f(-3) = -3 + 4", "f(-3) = 1", "g(5) = 2(5) - 3", "g(5) = 10 - 3", "g(5) = 7"}},
        // fg(1) = f(-1) = 3, fg(-2) = f(-7) = -3, gf(3) = g(7) = 11.
        {"functions3",
         {1, 4, 2, 3, 1, 2, 3},
         {"3", "-3", "11"},
         {"fg(1)", "Substitute x = 1 into g(x)", "g(1) = 2(1) - 3", "g(1) = -1", "Substitute x = -1 into f(x)",
          "f(-1) = 1(-1) + 4", "f(-1) = 3", "g(-2) = -7", "f(-7) = -3", "gf(3)", "f(3) = 7", "g(7) = 2(7) - 3",
          "g(7) = 11"}},
        // f(x) = 3x + 5 and g(x) = 3x - 7: f(4) = 17 and g(2) = -1.
        {"functions4",
         {3, 5, 3, 7, 4, 2},
         {"x-5|3", "4", "2"},
         {"f^-1(17) =", "g^-1(-1) =", "y = 3x + 5", "Subtract 5 from both sides", "y - 5 = 3x",
          "Divide both sides by 3", "Replace x with 17", "17 - 5", "f^-1(17) = 4", "Replace x with -1", "-1 + 7",
          "g^-1(-1) = 2"}},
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
