/*
 * Checks maths questions on fractions, formulae, proofs and crossing lines against answers and
 * working done by hand. Each case fixes the numbers a question draws, so its wording and right
 * answers are known in advance. The WorkedByHand tests pass expectHandWorked a question, its
 * draws, right answers and pieces of its text. The others give marksFor different spellings and
 * compare one mark per part: T for right, X for wrong, a dash for blank. Draws are read by
 * position, so a number added or dropped shifts the later parts too. A bar in an answer separates
 * the two boxes of a fraction, numerator first.
 */
#include "questions/worked_by_hand.h"

#include <gtest/gtest.h>

namespace mp::test {

// A 3, B 4; C 2, D 5; E 4, F 5; G 3, H 4; I 2, J 3, K 3, L 4.
const std::vector<int> simplifying{3, 4, 2, 5, 4, 5, 3, 4, 2, 3, 3, 4};
// A 3, B 5, C 4, D 7; E 3, F 5; H 12, I 5; K 4, L 8; then M 2, N 3, O 2, P 5, drawn again since M = O, and
// M 2, N 2, O 4, P 5.
const std::vector<int> operating{3, 5, 4, 7, 3, 5, 12, 5, 4, 8, 2, 3, 2, 5, 2, 2, 4, 5};

// Several right answers are typed in the less usual order on purpose, such as 4+1a for a + 4, so a
// case covers both the arithmetic and the accepted spellings. In part 5 the draws 2, 3, 3, 4 give
// (2f + 3)(3f + 4), whose middle term is 2 x 4 + 3 x 3 = 17; cancelling 2f + 3 leaves 3f + 4.
TEST(AlgebraicFractions, WorkedByHand)
{
    // In the second row, part 4 multiplies K by L for the coefficient 32, so cancelling 4c leaves
    // L, the 8 in 8ad. In part 5 the first four numbers are discarded and 2, 2, 4, 5 are used: x +
    // 2 occurs twice on top and once below, so one x + 2 is left.
    expectHandWorked({
        {"algebraicfractions1",
         simplifying,
         {"4+1a", "b+5", "1+5d", "4+e", "4+3f"},
         {"3 is a factor of both terms of the numerator, so take it out: 3 x 4 = 12.", "3(a + 4)", "2c(b + 5)",
          // The square of the numerator's first term, which stands on the page too.
          "20d^2 + 4d", "4d(5d + 1)", "5d + 1",
          "Factorise the numerator. Find two numbers that add to 7 and multiply to 12: they are 3 and 4.",
          "(e + 3)(e + 4)", "Cancel the common factor (e + 3) from the top and the bottom.", "6f^2 + 17f + 12",
          "(2f + 3)(3f + 4)", "Check by expanding: 2f × 3f = 6f^2, 2f × 4 + 3 × 3f = 17f and 3 x 4 = 12.", "3f + 4"}},
        {"algebraicfractions2",
         operating,
         {"12+7a|c", "-5x+3y|yx", "60hf|ig", "b|8da", "2+x"},
         {"(7a + 12)/(c)", "Collect like terms: 3a + 4a = 7a and 5 + 7 = 12.", "(3y)/(xy) - (5x)/(xy)", "3y - 5x",
          "Multiply the numerators together and the denominators together: 12 x 5 = 60.", "(60fh)/(gi)",
          "(4c)/(a) × (b)/(32cd)", "(4bc)/(32acd)",
          "Cancel the common factor 4c from the top and the bottom: 32c ÷ 4c = 8.", "(b)/(8ad)", "x^2 + 4x + 4",
          "(x + 2)(x + 5)",
          "Factorise each numerator. Two numbers that add to 4 and multiply to 4 are 2 and 2; two that add to 9 and "
          "multiply to 20 are 4 and 5.",
          "(x + 2)(x + 2)(x + 4)(x + 5)", "(x + 4)(x + 2)(x + 5)", "x + 2"}},
    });
}

// Both tests of this group use the same two number lists, so changing a list changes the expected
// answers in each.
TEST(AlgebraicFractions, OnlyTheListedFormsOfTheSimplestFormAreRight)
{
    // A coefficient 1 may be written in parts 1 and 2 only; a spelt-out number is not the simplest form.
    EXPECT_EQ(marksFor("algebraicfractions1", simplifying, {"1a+4", "1b+5", "1d+5", "1e+4", "3f+04"}), "TTXXX");
    // The entry a+4+0 has the right value but a term too many, so it is wrong, whereas swapping
    // the two terms is accepted.
    EXPECT_EQ(marksFor("algebraicfractions1", simplifying, {"a+4+0", "5+b", "5d+1", "e+4", ""}), "XTTT-");
    // Numerators over denominators: the sum's terms and the product's letters in either order.
    EXPECT_EQ(marksFor("algebraicfractions2", operating, {"7a+12|c", "3y+-5x|xy", "60fh|gi", "1b|8ad", "x+2"}),
              "TXTXT");
    // One empty box of two makes the part blank, whatever the other holds.
    EXPECT_EQ(marksFor("algebraicfractions2", operating, {"7a+12|", "|xy", "60fh|2gi", "b|8ad", "x+3"}), "--XTX");
}

} // namespace mp::test

namespace mp::test {

// Redraws make the first list longer than the second: eleven numbers against five. After the
// rejected draws, the first leaves -4, then 3 and -2, then 4 and 1, which give x - 4 = y, y = 3(x
// - 2) and y = x / 4 + 1.
TEST(ChangingTheSubject, WorkedByHand)
{
    // For changesubject2 the first four numbers belong to part 2 and the last three to part 1.
    // From 4, 5, 3, 7 comes b + 4a = 5(3ac + 7d), and from 7, 3, 5 comes 7x + 5 = 3x + y. The
    // first such row types part 2 with both signs turned, (35d-b)|4-15c, which equals (b -
    // 35d)/(15c - 4).
    expectHandWorked({
        // n is drawn again for 0 and 1, the pair o, p for p = -1 and the pair r, s for s = 0; s may be 1.
        {"changesubject1",
         {0, 1, -4, 3, -1, 3, -2, 4, 0, 4, 1},
         {"4+y", "(y+6)/3", "4(-1+y)"},
         {"x - 4 = y", "Add 4 to both sides, to leave x on its own.", "x - 4 + 4 = y + 4", "x = y + 4", "y = 3(x - 2)",
          "y = 3x - 6", "Add 6 to both sides, to leave the x term on its own.", "y + 6 = 3x - 6 + 6", "y + 6 = 3x",
          "Divide both sides by 3, to find x.", "(y + 6) / 3 = x", "y = x / 4 + 1",
          "Subtract 1 from both sides, to leave the x term on its own.", "y - 1 = x / 4 + 1 - 1", "y - 1 = x / 4",
          "Multiply both sides by 4, to undo the division.", "4(y - 1) = x"}},
        {"changesubject1",
         {5, 3, 4, 4, -3},
         {"-5+y", "y/3-4", "4y+12"},
         {"x + 5 = y", "Subtract 5 from both sides, to leave x on its own.", "x + 5 - 5 = y - 5", "x = y - 5",
          "y = 3x + 12", "Subtract 12 from both sides, to leave the x term on its own.", "y - 12 = 3x + 12 - 12",
          "(y - 12) / 3 = x", "y = x / 4 - 3", "Add 3 to both sides, to leave the x term on its own.",
          "y + 3 = x / 4 - 3 + 3", "4(y + 3) = x"}},
        {"changesubject2",
         {4, 5, 3, 7, 7, 3, 5},
         {"-5+y|04", "(35d-b)|4-15c"},
         {"7x + 5 = 3x + y", "Subtract 5 from both sides, so that only x terms stand on the left.", "7x = 3x + y - 5",
          "Subtract 3x from both sides, to gather the x terms on the left.", "4x = y - 5",
          "Divide both sides by 4, to find x.", "b + 4a = 5(3ac + 7d)", "b + 4a = 15ac + 35d",
          "a = (b - 35d)/(15c - 4)"}},
        // a - b is 1, and must be typed.
        {"changesubject2",
         {3, 4, 5, 6, 5, 4, 7},
         {"y-7|1", "b-24d|20c-3"},
         {"5x + 7 = 4x + y", "x = y - 7",
          "The coefficient of x is 1, so x already stands on its own. The question asks for a fraction: y - 7 over 1.",
          "b + 3a = 4(5ac + 6d)", "b + 3a = 20ac + 24d",
          "Subtract 24d from both sides, to gather the terms without a on the left.", "b + 3a - 24d = 20ac",
          "Subtract 3a from both sides, to gather the terms with a on the right.", "b - 24d = 20ac - 3a",
          "b - 24d = a(20c - 3)", "Divide both sides by (20c - 3), to find a.", "a = (b - 24d)/(20c - 3)"}},
    });
}

// The sample with 5, 3, 4, 4, -3 has the right answers y - 5, (y - 12)/3 and 4(y + 3).
TEST(ChangingTheSubject, OnlyTheListedFormsAreRight)
{
    // Numbers compare by value, but another order or form is wrong.
    EXPECT_EQ(marksFor("changesubject1", {5, 3, 4, 4, -3}, {"y-5.0", "(-12+y)/3", "-12+4y"}), "TXX");
    // y/3+-4 equals the accepted y/3-4 but is spelt differently, so it is wrong. The bracketed
    // 4(y+3) and the expanded 4y+12 of the hand-worked case are both accepted.
    EXPECT_EQ(marksFor("changesubject1", {5, 3, 4, 4, -3}, {"", "y/3+-4", "4(y+3)"}), "-XT");
    const std::vector<int> sample{4, 5, 3, 7, 7, 3, 5};
    // This is the other sign choice for part 2; the hand-worked case covers 35d - b over 4 - 15c.
    EXPECT_EQ(marksFor("changesubject2", sample, {"y-5|4", "b-35d|15c-4"}), "TT");
    // An entry must be its key, with or without one pair of brackets round it: merely holding the key is not enough.
    EXPECT_EQ(marksFor("changesubject2", sample, {"5-y|4", "135d-b|4-15c"}), "XX");
    // 15c-45 begins with the right text 15c-4, so a comparison by prefix would let it through.
    EXPECT_EQ(marksFor("changesubject2", sample, {"y-5|3", "b-35d|15c-45"}), "XX");
    // The two pairs cannot be mixed, and the signs cannot be turned one by one.
    EXPECT_EQ(marksFor("changesubject2", sample, {"y-5|", "b-35d|4-15c"}), "-X");
    // Turning both signs keeps the value, yet -b+35d over -15c+4 is wrong because its terms are
    // not in a listed order.
    EXPECT_EQ(marksFor("changesubject2", sample, {"|4", "-b+35d|-15c+4"}), "-X");
    // Parts are marked independently: a blank box in part 2 leaves the mark of part 1 as it was.
    EXPECT_EQ(marksFor("changesubject2", sample, {"y-5|4", "b-35d|"}), "T-");
}

} // namespace mp::test

namespace mp::test {

// The single drawn number selects the statement to prove or the kind of thing to identify.
TEST(Proof, WorkedByHand)
{
    // In algebraicproof the second answer is the number of the chosen reason, and the right one
    // differs between statements: 1 for the first, 2 for the second, 3 for the third. In eefi the
    // right choice equals the drawn number. For statement 2 the working is 12n - 4n = 8n and 36 -
    // 4 = 32, hence 8(n + 4).
    expectHandWorked({
        {"algebraicproof",
         {1},
         {"3(n+1)", "1"},
         {"Prove that the sum of three consecutive integers is divisible by 3. Use n as the unknown.",
          "Write the integers as n, n + 1 and n + 2, add them, and factorise. Give the terms with the highest power "
          "first, and type ^ for a power: n^2 for n^2.",
          "n + (n + 1) + (n + 2)", "3n + 3", "3(n + 1)",
          "n + 1 is an integer, so 3(n + 1) is 3 times an integer: a multiple of 3, which is divisible by 3.",
          "Reason: The factor is multiplied by 3 so the number is divisible by 3."}},
        {"algebraicproof",
         {2},
         {"8(n+4)", "2"},
         {"n^2 + 12n + 36 - (n^2 + 4n + 4)", "8n + 32", "8(n + 4)",
          "n + 4 is an integer, so 8(n + 4) is 8 times an integer: a multiple of 8.",
          "Reason: The factor is multiplied by 8 so the number is a multiple of 8."}},
        {"algebraicproof",
         {3},
         {"2(2n)", "3"},
         {"Write the odd numbers as 2n - 1 and 2n + 1, add them, and write the sum as 2(...). Give the terms with the "
          "highest power first, and type ^ for a power: n^2 for n^2.",
          "(2n - 1) + (2n + 1)", "4n", "2(2n)", "2n is an integer, so 2(2n) is 2 times an integer, which is even."}},
        {"algebraicproof",
         {4},
         {"2(2n^2+2n)", "1"},
         {"Prove the product of two consecutive even numbers is always even. Use n as the unknown.", "2n(2n + 2)",
          "4n^2 + 4n", "2(2n^2 + 2n)", "2n^2 + 2n is an integer, so 2(2n^2 + 2n) is 2 times an integer, which is even.",
          "Reason: The factor is multiplied by 2 so the number is even."}},
        {"algebraicproof",
         {5},
         {"8n^3+12n^2-2n-3", "1"},
         {"(2n - 1)(2n + 1)(2n + 3)", "(4n^2 - 1)(2n + 3)", "8n^3 + 12n^2 - 2n - 3", "Reason: Even - odd = odd"}},
        {"algebraicproof",
         {6},
         {"4n^2-1", "3"},
         {"Prove that the product of two consecutive odd numbers is always odd. Use n as the unknown.",
          "(2n - 1)(2n + 1)", "4n^2 - 1",
          "2n^2 is an integer, so 4n^2 = 2 × 2n^2 is 2 times an integer, which is even, and 1 is odd.",
          "Reason: Even - odd = odd"}},
        {"eefi",
         {2},
         {"2"},
         {"Which of the following is an identity?",
          "4(x + 2) ≡ 4x + 8 is therefore an identity since for any value of x, the 2 expressions are the same."}},
        {"eefi",
         {4},
         {"4"},
         {"Which of the following is a formula?",
          "y = 4x + 8 is therefore a formula since it gives instructions on how to find y given x."}},
        {"eefi",
         {3},
         {"3"},
         {"4x + 8 is therefore an expression since there is not an equals sign: it is terms joined by a sign, not a "
          "statement that two things are equal."}},
    });
}

// Unlike the fraction questions, a proof does not accept its terms swapped: 3(1+n) is wrong where
// 3(n+1) is right.
TEST(Proof, OneTextIsRightAndTheReasonIsMarkedApart)
{
    EXPECT_EQ(marksFor("algebraicproof", {1}, {"3(1+n)", "2"}), "XX");
    // An equal but unfactorised sum is wrong, since the factor 3 is what shows the divisibility.
    EXPECT_EQ(marksFor("algebraicproof", {1}, {"3n+3", ""}), "X-");
    // A wrong expression does not cost the mark for the reason.
    EXPECT_EQ(marksFor("algebraicproof", {1}, {"n+n+1+n+2", "1"}), "XT");
    // A blank expression does not make the reason blank either, unlike the two boxes of one
    // fraction.
    EXPECT_EQ(marksFor("algebraicproof", {1}, {"", "1"}), "-T");
    // The whole product of the two even numbers is 2(2n^2+2n); the text that lost its n is wrong.
    EXPECT_EQ(marksFor("algebraicproof", {4}, {"2(2n^2+2)", "1"}), "XT");
    // Here the factorised product is wrong because statement 5 wants it expanded. Reason 3 is
    // wrong too, although it is right for statement 6.
    EXPECT_EQ(marksFor("algebraicproof", {5}, {"(2n-1)(2n+1)(2n+3)", "3"}), "XX");
    EXPECT_EQ(marksFor("eefi", {1}, {"1"}), "T");
    EXPECT_EQ(marksFor("eefi", {2}, {"1"}), "X");
    EXPECT_EQ(marksFor("eefi", {3}, {""}), "-");
}

} // namespace mp::test

namespace mp::test {

// The drawn number selects a pair of lines, and the answer is where they are equal. For pair 4, 2x
// - 7 = -x - 1 gives 3x = 6, so x = 2 and the height is -3.
TEST(GraphicalEquation, WorkedByHand)
{
    // Pair 3 crosses at height 0, so its text says the point is on the x-axis and has no dashed
    // line to follow.
    expectHandWorked({
        {"equations3",
         {1},
         {"2"},
         {"f(x) = 2x - 2", "g(x) = 2",
          "The lines cross at (2, 2). Follow the dashed line from the crossing to the horizontal axis: its x is 2.",
          "x = 2"}},
        {"equations3",
         {2},
         {"3"},
         {"f(x) = -x + 1", "g(x) = -2",
          "The lines cross at (3, -2). Follow the dashed line from the crossing to the horizontal axis: its x is 3.",
          "x = 3"}},
        {"equations3",
         {3},
         {"1"},
         {"f(x) = 2x - 2", "g(x) = -2x + 2", "The lines cross at (1, 0), on the x-axis itself: its x is 1.", "x = 1"}},
        {"equations3",
         {4},
         {"2"},
         {"f(x) = 2x - 7", "g(x) = -x - 1",
          "The lines cross at (2, -3). Follow the dashed line from the crossing to the horizontal axis: its x is 2.",
          "x = 2"}},
    });
}

TEST(GraphicalEquation, OnlyTheXOfTheCrossingIsAsked)
{
    // The entry is compared as a number, so a trailing .0 does not matter.
    EXPECT_EQ(marksFor("equations3", {1}, {"2.0"}), "T");
    // A decimal point with no digits after it still reads as 2.
    EXPECT_EQ(marksFor("equations3", {1}, {"2."}), "T");
    // -2 is the height of the crossing (3, -2), the likely slip of reading the wrong axis.
    EXPECT_EQ(marksFor("equations3", {2}, {"-2"}), "X");
    EXPECT_EQ(marksFor("equations3", {4}, {""}), "-");
}

} // namespace mp::test
