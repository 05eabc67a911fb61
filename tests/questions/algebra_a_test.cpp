#include "questions/worked_by_hand.h"

#include <gtest/gtest.h>

namespace mp::test {

TEST(AlgebraA, SimplifyingWorkedByHand)
{
    // Draws: the entries of the five parts. Part 4 takes the term, then its power in the raised box.
    expectHandWorked({
        {"simplify1",
         {1, 1, 1, 1, 1},
         {"6x", "5x", "5x+2y", "6y|2", "7y"},
         {"x + x + x + x + x + x", "There are 6 x's added together", "2x + 3x", "2 + 3 = 5", "2x + 3x = 5x", "5x + 2y",
          "2y × 3y", "(2 × 3) × (y × y)", "14y ÷ 2", "(14 ÷ 2) × (y)"}},
        // The second order of the two terms is right too; the cross shows the first.
        {"simplify1",
         {2, 2, 2, 2, 2},
         {"5x", "3y", "2x+6y", "2y|2", "5y"},
         {"There are 5 x's added together", "5 - 2 = 3", "-2x + 4x = 2x", "6y + 2x", "(2) × (y × y)", "15y^2 ÷ 3y",
          "(15 ÷ 3) × (y^2 ÷ y^1)",
          "To divide powers of the same letter, take away the powers: y^2 ÷ y^1 = y^1, which is written y."}},
        {"simplify1",
         {3, 3, 3, 3, 3},
         {"3y", "3x", "2x+3y", "14y|2", "8y"},
         {"There are 3 y's added together", "6 - 3 = 3", "4x - 2x = 2x", "3y + 2x", "(7 × 2) × (y × y)",
          "(16 ÷ 2) × (y^2 ÷ y^1)"}},
        {"simplify1",
         {4, 4, 4, 4, 1},
         {"2x", "4x", "6x+4y", "24y|3", "7y"},
         {"There are 4 x's added together and 2 x's taken away: 4 - 2 = 2", "7 - 3 = 4", "7y - 3y + 6x", "4y + 6x",
          "2y × 3y × 4y", "(2 × 3 × 4) × (y × y × y)"}},
        {"simplify1",
         {5, 5, 5, 5, 2},
         {"3x", "7y", "-4x+5y", "12y|3", "5y"},
         {"There are 4 x's added together and 1 x taken away: 4 - 1 = 3", "8 - 3 + 2 = 7", "3y + 2y - 4x", "5y - 4x",
          "4y × 3y × y", "(4 × 3 × 1) × (y × y × y)"}},
        {"simplify1",
         {6, 6, 1, 1, 3},
         {"2y", "7x", "2y+5x", "6y|2", "8y"},
         {"y - y + y + y", "There are 3 y's added together and 1 y taken away: 3 - 1 = 2", "2x + x + 4x",
          "2 + 1 + 4 = 7"}},
    });
}

TEST(AlgebraA, ExpandingWorkedByHand)
{
    // Draws: the entry of part 1, the entry of part 2, and the draw that with part 2's entry picks part 3.
    expectHandWorked({
        {"simplify2",
         {1, 1, 1},
         {"3x+6", "2x^2+3x", "7x-2"},
         {"3(x + 2)", "3(x + 2) = 3 × x + 3 × 2", "x(2x + 3) = x × 2x + x × 3", "3x + 6 + 4x - 8", "3x + 4x = 7x",
          "6 - 8 = -2", "Type ^ for a power: x^2 for x^2."}},
        {"simplify2",
         {2, 2, 2},
         {"-8+4x", "3x^2-2x", "5x+8"},
         {"4x - 8", "4(x - 2) = 4 × x + 4 × (-2)", "x(3x - 2) = x × 3x + x × (-2)", "2x - 4 + 3x + 12", "-4 + 12 = 8"}},
        // Part 2's third entry brings the third expression, whether the draw is 3 or 4.
        {"simplify2",
         {3, 3, 3},
         {"15+5x", "3x+4x^2", "5x+2"},
         {"5x + 15", "5(x + 3) = 5 × x + 5 × 3", "4x^2 + 3x", "8x - 16 - 3x + 18",
          "Expand each bracket in turn. Multiply the first bracket by 8. The second is taken away, so multiply it by "
          "-3: -3 × (-6) = +18.",
          "-16 + 18 = 2"}},
        {"simplify2", {1, 3, 4}, {"3x + 6", "4x^2 + 3x", "2+5x"}, {"8(x - 2) - 3(x - 6)", "5x + 2"}},
        // Any other entry brings the fourth, whose page collects to -2x + 4 and ends as the question shows it.
        {"simplify2",
         {4, 4, 3},
         {"6x+4", "6x^2+4x", "4-2x"},
         {"2(3x + 2) = 2 × 3x + 2 × 2", "2x(3x + 2) = 2x × 3x + 2x × 2", "3(x - 2) - 5(x - 2)", "3x - 6 - 5x + 10",
          "3x - 5x = -2x", "-6 + 10 = 4", "-2x + 4", "4 - 2x"}},
        {"simplify2",
         {5, 5, 4},
         {"-12+8x", "-9x+6x^2", "-2x+4"},
         {"8x - 12", "4(2x - 3) = 4 × 2x + 4 × (-3)", "6x^2 - 9x", "3x(2x - 3) = 3x × 2x + 3x × (-3)"}},
    });
}

TEST(AlgebraA, ExpandingTwoBracketsWorkedByHand)
{
    // Draws: a, b, c, d of (x + a)(x + b) and (x + c)(x + d); the answers are a + b and a × b.
    expectHandWorked({
        {"simplify3",
         {3, 4, 2, -5},
         {"7|12", "-3|-10"},
         {"x(x + 4) = x^2 + 4x", "3(x + 4) = 3x + 12", "x^2 + 7x + 12", "x(x - 5) = x^2 - 5x", "2(x - 5) = 2x - 10",
          "x^2 - 3x - 10"}},
        // a = -b is drawn again; so are both pairs.
        {"simplify3",
         {3, -3, 1, 1, -3, -5, -2, 5},
         {"-8|15", "3|-10"},
         {"-3(x - 5) = -3x + 15", "x^2 - 8x + 15", "-2(x + 5) = -2x - 10", "x^2 + 3x - 10"}},
        {"simplify3",
         {1, 2, -1, -1},
         {"3|2", "-2|1"},
         {"The second row: the number in the first bracket is 1, and 1 times a bracket leaves its terms as they "
          "are.\nx + 2\n",
          "x^2 + 3x + 2", "-(x - 1) = -x + 1", "x^2 - 2x + 1"}},
    });
    // Draws: c, d, e, f of (cx + e)(dx + f), then g, h, i, j, k, l of (gx + j)(hx + k)(ix + l).
    expectHandWorked({
        // The terms in x cancel: the answer line still writes 0x, as the three boxes hold it.
        {"simplify7",
         {2, 3, -2, 3, 2, 3, 2, 1, 2, 3},
         {"6|0|-6", "12|32|25|6"},
         {"2x(3x + 3) = 6x^2 + 6x", "-2(3x + 3) = -6x - 6",
          "Collect the two terms in x: 6x and -6x cancel, so no term in x is left. Where the answer has a box for the "
          "number in front of x, write 0 in it.",
          "6x^2 - 6", "(6x^2 + 4x + 3x + 2)(2x + 3)", "(6x^2 + 7x + 2)(2x + 3)", "12x^3 + 18x^2 + 14x^2 + 21x + 4x + 6",
          "12x^3 + 32x^2 + 25x + 6"}},
        // c × d of 15 is drawn again.
        {"simplify7",
         {5, 3, 1, 1, 5, 2, 1, -4, 3, 3, 3, 3, 3, 3},
         {"10|-18|-4", "27|81|81|27"},
         {"5x(2x - 4) = 10x^2 - 20x",
          "The second row: the number in the first bracket is 1, and 1 times a bracket leaves its terms as they "
          "are.\n2x - 4\n",
          "10x^2 - 18x - 4", "(9x^2 + 18x + 9)(3x + 3)", "27x^3 + 27x^2 + 54x^2 + 54x + 27x + 27",
          "27x^3 + 81x^2 + 81x + 27"}},
        {"simplify7",
         {2, 2, -3, 5, 2, 2, 2, 1, 1, 1},
         {"4|4|-15", "8|12|6|1"},
         {"2x(2x + 5) = 4x^2 + 10x", "-3(2x + 5) = -6x - 15", "4x^2 + 4x - 15", "(4x^2 + 2x + 2x + 1)(2x + 1)",
          "8x^3 + 12x^2 + 6x + 1"}},
        {"simplify7",
         {2, 2, -3, -3, 3, 2, 3, 3, 2, 1},
         {"4|-12|9", "18|42|30|6"},
         {"2x(2x - 3) = 4x^2 - 6x", "-3(2x - 3) = -6x + 9", "4x^2 - 12x + 9", "(6x^2 + 6x + 6x + 6)(3x + 1)",
          "(6x^2 + 12x + 6)(3x + 1)", "18x^3 + 6x^2 + 36x^2 + 12x + 18x + 6", "18x^3 + 42x^2 + 30x + 6"}},
        {"simplify7",
         {3, 2, 2, 1, 2, 2, 2, 1, 1, 1},
         {"6|7|2", "8|12|6|1"},
         {"3x(2x + 1) = 6x^2 + 3x", "2(2x + 1) = 4x + 2", "6x^2 + 7x + 2"}},
    });
}

TEST(AlgebraA, ExpandedCoefficientsAreReadAsNumbers)
{
    // A trailing caret and a leading zero read as the number; a lone minus is wrong, and an empty box is blank.
    EXPECT_EQ(marksFor("simplify3", {3, 4, 2, -5}, {"7^2|012", "-3|"}), "T-");
    EXPECT_EQ(marksFor("simplify3", {3, 4, 2, -5}, {"-|12", "3|-10"}), "XX");
    EXPECT_EQ(marksFor("simplify7", {2, 3, -2, 3, 2, 3, 2, 1, 2, 3}, {"6||-6", "12|32|25|-6"}), "-X");
    EXPECT_EQ(marksFor("simplify7", {2, 3, -2, 3, 2, 3, 2, 1, 2, 3}, {"6|-0|-6", "12|32|52|6"}), "TX");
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

TEST(AlgebraA, FactorisingQuadraticsWorkedByHand)
{
    // Draws: a, b of (x + a)(x + b), c, d of (x + c)(x - d), and e, f of (x - e)(x - f).
    expectHandWorked({
        {"simplify5",
         {3, 4, 2, 5, 2, 5},
         {"4|3", "2|-5", "-2|-5"},
         {"x^2 + 7x + 12", "Since 3 + 4 = 7 and 3 × 4 = 12", "(x + 3)(x + 4)", "x^2 - 3x - 10",
          "Since 2 + (-5) = -3 and 2 × (-5) = -10", "(x + 2)(x - 5)", "x^2 - 7x + 10",
          "Since -2 + (-5) = -7 and -2 × (-5) = 10", "(x - 2)(x - 5)"}},
        // c equal to d is drawn again, with all six.
        {"simplify5",
         {2, 2, 4, 4, 6, 6, 6, 6, 5, 2, 3, 3},
         {"6|6", "-2|5", "-3|-3"},
         {"x^2 + 12x + 36", "x^2 + 3x - 10", "Since 5 + (-2) = 3 and 5 × (-2) = -10", "(x + 5)(x - 2)", "x^2 - 6x + 9",
          "(x - 3)(x - 3)"}},
    });
    // Draws: a of x^2 - a^2, then b, c, d, e of (bx + c)(dx + e).
    expectHandWorked({
        {"simplify6",
         {7, 2, 1, 5, 3},
         {"7|-7", "2|1|5|3"},
         {"x^2 - 49",
          "49 is 7 squared, so the expression is one square take away another: a difference of two squares.",
          "x^2 - 7^2", "a^2 - b^2 = (a + b)(a - b)", "x^2 - 7^2 = (x + 7)(x - 7)",
          "(x + 7)(x - 7) = x^2 - 7x + 7x - 49 = x^2 - 49", "(x + 7)(x - 7)",
          "10x^2 + 11x + 3, here a = 10, b = 11 and c = 3. ac = 30",
          "We need to find 2 factors of 30 that sum to the value of b.", "The 2 factors are: 6 and 5",
          "10x^2 + 6x + 5x + 3", "2x(5x + 3) + (5x + 3)", "(2x + 1)(5x + 3)"}},
        // b × d under 10, d and e both even, then both multiples of 3, are each drawn again. A common factor left
        // inside a bracket still multiplies out to the quadratic.
        {"simplify6",
         {1, 2, 1, 2, 1, 2, 2, 4, 2, 4, 2, 3, 3, 2, 2, 5, 1},
         {"-1|1", "1|1|10|2"},
         {"x^2 - 1", "x^2 - 1^2 = (x + 1)(x - 1)", "(x + 1)(x - 1) = x^2 - x + x - 1 = x^2 - 1", "10x^2 + 12x + 2",
          "The 2 factors are: 2 and 10", "10x^2 + 2x + 10x + 2", "2x(5x + 1) + 2(5x + 1)", "(2x + 2)(5x + 1)"}},
    });
}

TEST(AlgebraA, FactorisedNumbersAreJudgedAsBrackets)
{
    // Either order of the two brackets, or of the four numbers as two brackets, or every sign changed, is right.
    EXPECT_EQ(marksFor("simplify5", {3, 4, 2, 5, 2, 5}, {"3-|4", "-5|2", "-2|"}), "TT-");
    EXPECT_EQ(marksFor("simplify5", {3, 4, 2, 5, 2, 5}, {"-|4", "-2|5", "2|5"}), "XXX");
    EXPECT_EQ(marksFor("simplify6", {7, 2, 1, 5, 3}, {"-7|7", "5|3|2|1"}), "TT");
    EXPECT_EQ(marksFor("simplify6", {7, 2, 1, 5, 3}, {"7|7", "-2|-1|-5|-3"}), "XT");
    EXPECT_EQ(marksFor("simplify6", {1, 2, 1, 5, 3}, {"1|1", "2|3|5|1"}), "XX");
    EXPECT_EQ(marksFor("simplify6", {1, 2, 1, 5, 3}, {"1|", "2|1|5|"}), "--");
}

TEST(AlgebraA, RectangleFormulaeWorkedByHand)
{
    // Draws: b, a, c, d of the sides (ax + b) and (cx + d). (2x + 3)(3x + 5) = 6x^2 + 19x + 15, 77 at x = 2;
    // the perimeter is 2(5x + 8) = 10x + 16, 36 at x = 2.
    expectHandWorked({
        {"formulae",
         {3, 2, 3, 5},
         {"6|19|15", "77", "10|16", "36"},
         {"(2x + 3)", "(3x + 5)", "(2x + 3)(3x + 5)", "6x^2 + 10x + 9x + 15", "Area = 6x^2 + 19x + 15",
          "Area = 6(2)^2 + 19(2) + 15", "Area = 6(4) + 19(2) + 15", "Area = 24 + 38 + 15", "Area = 77",
          "(2x + 3) + (3x + 5)", "5x + 8", "Perimeter = 10x + 16", "Perimeter = 10(2) + 16", "Perimeter = 20 + 16",
          "Perimeter = 36"}},
        {"formulae",
         {9, 3, 3, 9},
         {"9|54|81", "225", "12|36", "60"},
         {"Area = 9x^2 + 54x + 81", "Area = 36 + 108 + 81", "Area = 225", "6x + 18", "Perimeter = 24 + 36"}},
    });
}

TEST(AlgebraA, RectangleValuesFollowTheStudentsOwnFormula)
{
    const std::vector<int> draws{3, 2, 3, 5};
    // 4 × 6 + 2 × 17 + 15 = 73 follows from a wrong area; 2 × 10 + 14 = 34 from a wrong perimeter. The true values
    // stay right.
    EXPECT_EQ(marksFor("formulae", draws, {"6|17|15", "73", "10|14", "34"}), "XTXT");
    EXPECT_EQ(marksFor("formulae", draws, {"6|17|15", "77", "10|14", "36"}), "XTXT");
    EXPECT_EQ(marksFor("formulae", draws, {"6|17|15", "75", "10|14", "35"}), "XXXX");
    // While an earlier box is empty, only the true value is right; anything else is blank.
    EXPECT_EQ(marksFor("formulae", draws, {"||", "77", "10|", "36"}), "-T-T");
    EXPECT_EQ(marksFor("formulae", draws, {"6|19|", "70", "|", "30"}), "----");
    // A decimal is its own value, in the boxes and in what follows from them: 4 × 6.5 + 38 + 15 = 79.
    EXPECT_EQ(marksFor("formulae", draws, {"6.5|19|15", "79", "10|16.0", "36.0"}), "XTTT");
    EXPECT_EQ(marksFor("formulae", draws, {"6.5|19|15", "76", "10|16", "36.9"}), "XXTX");
}

TEST(AlgebraA, SubstitutionWorkedByHand)
{
    // Draws: a, b, c; then C of the first and second conversions, and the C that the third one gives back.
    // F = 9C/5 + 32, worked exactly: 12 gives 53.6, -19 gives -2.2, and 6 comes from 42.8.
    expectHandWorked({
        {"substitute",
         {5, -4, 3, 12, -19, 6},
         {"-7", "-5", "-8", "53.6", "-2.2", "6"},
         {"If a = 5, b = -4 and c = 3, calculate the value of the following:",
          "F = (9C)/(5) + 32",
          "a = 5, b = -4 and c = 3",
          "5 + 3 × (-4)",
          "5 - 12",
          "5 × (-4 + 3)",
          "5 × (-1)",
          "5 × (-4) - (-4) × 3",
          "-20 + 12",
          "C = 12",
          "The formula multiplies C by 9 and divides by 5. Dividing by 5 first gives the same, so start there.",
          "12 ÷ 5 = 2.4",
          "Then multiply by 9.",
          "2.4 × 9 = 21.6",
          "Then add 32.",
          "21.6 + 32 = 53.6",
          "F = 53.6 °F",
          "Calculate the temperature in F, when C = -19.",
          "-19 ÷ 5 = -3.8",
          "-3.8 × 9 = -34.2",
          "-34.2 + 32 = -2.2",
          "F = -2.2 °F",
          "Calculate the temperature in C, when F = 42.8.",
          "The formula multiplies C by 9, divides by 5, then adds 32. Undo these steps in the opposite order. It added "
          "32 last, so take 32 away first.",
          "42.8 - 32 = 10.8",
          "Before that it divided by 5, so multiply by 5.",
          "10.8 × 5 = 54",
          "It multiplied by 9 first, so divide by 9 last.",
          "54 ÷ 9 = 6",
          "C = 6 °C"}},
        // The second conversion is shown to one place, 14.0, and the third starts from 50.0.
        {"substitute",
         {8, -3, 8, 10, -10, 10},
         {"-1", "40", "0", "50", "14", "10"},
         {"8 - 9", "8 × (-3 + 8)", "8 × 5", "-24 + 24", "F = 50 °F", "-10 ÷ 5 = -2", "-2 × 9 = -18", "-18 + 32 = 14",
          "F = 14.0 °F", "Calculate the temperature in C, when F = 50.0.", "50.0 - 32 = 18", "18 × 5 = 90",
          "90 ÷ 9 = 10", "C = 10 °C"}},
        {"substitute",
         {2, -7, 5, 20, -18, 5},
         {"-19", "-4", "21", "68", "-0.4", "5"},
         {"Calculate the temperature in C, when F = 41.0.", "F = -0.4 °F"}},
    });
    // Any spelling of the value is right; a decimal of another value is not cut to it.
    EXPECT_EQ(marksFor("substitute", {8, -3, 8, 10, -10, 10}, {"-1.0", "40", "-0", "50.0", "14.0", "10.0"}), "TTTTTT");
    EXPECT_EQ(marksFor("substitute", {8, -3, 8, 10, -10, 10}, {"-1.5", "40.4", "0", "50.4", ".", ""}), "XXTXX-");
    EXPECT_EQ(marksFor("substitute", {2, -7, 5, 20, -18, 5}, {"", "", "", "68.00", "-.4", "5.9"}), "---TTX");
}

TEST(AlgebraA, TypedExpressionsAreJudgedAsAWhole)
{
    // Only the simplest form, as the bank writes it, is right: no other spelling of a number, no extra term or sign.
    const std::vector<int> firstEntries{1, 1, 1, 1, 1};
    EXPECT_EQ(marksFor("simplify1", firstEntries, {"x6", "5.0x", "+5x+2y", "6y|", "7y^1"}), "XXXXX");
    EXPECT_EQ(marksFor("simplify1", firstEntries, {"06x", "5x+0", "5x+2y+0", "y6|2", ""}), "XXXX-");
    EXPECT_EQ(marksFor("simplify1", firstEntries, {"6x", "5x", "2y+5x+0y", "|2", "7y"}), "TTX-T");
    EXPECT_EQ(marksFor("simplify1", {1, 1, 5, 1, 1}, {"", "", "5y+-4x", "6y|02", ""}), "--XX-");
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
