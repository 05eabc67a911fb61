/*
 * Plays fixed draws into the questions on lists of nine numbers and on surds, and compares answers
 * and working with sums done by hand. expectHandWorked takes the right answers and some sentences
 * of the working; marksFor tries other answers and gives one letter a part: T right, X wrong, -
 * blank. Boxes of one answer are split by "|", and the draws at the top are shared between tests.
 */
#include "questions/worked_by_hand.h"

#include <gtest/gtest.h>

namespace mp::test {
namespace {

// Nine listed numbers, then the two asked about: 35 and 42 are the multiples of 7, 42 and 27 those
// of 3, so only 42 serves for both.
const std::vector multiplesOf7And3{11, 35, 42, 13, 17, 19, 27, 23, 29, 7, 3};
const std::vector factorsOf24And42{5, 8, 6, 9, 10, 11, 14, 13, 17, 24, 42};
const std::vector squares{5, 16, 7, 8, 49, 10, 11, 12, 13};
const std::vector primes{4, 6, 47, 9, 15, 13, 21, 49, 8};
// √72, √45, √50 and √343.
const std::vector fourRoots{6, 1, 3, 1, 5, 3, 7, 2};
// 1/√7 and 1/(√5 + 2), after a 0 that is drawn again.
const std::vector conjugate{4, 1, 0, 2};

} // namespace

TEST(ListsOfNine, AnswersWorkedByHand)
{
    expectHandWorked({
        // A cross shows the first multiple of 7, but the last multiple of 3.
        {"arithmetic24",
         multiplesOf7And3,
         {"35", "27", "042"},
         {"Identify a multiple of 7 from the numbers listed above.\n[ ]\n35\n",
          "Identify a multiple of 3 from the numbers listed above.\n[ ]\n27\n",
          "Identify a common multiple of 7 and 3 from the numbers above."}},
        {"arithmetic25",
         factorsOf24And42,
         {"8", "14", "6"},
         {"Identify a factor of 42 from the numbers listed above."}},
        {"arithmetic26",
         squares,
         {"49|16", "4x4"},
         {"Write two different square numbers from 1 to 99.", "There are some in the list."}},
        {"arithmetic27", primes, {"13|47"}, {"Write two different prime numbers below 50."}},
    });
}

TEST(ListsOfNine, MultiplesAndFactorsMustBeListed)
{
    EXPECT_EQ(marksFor("arithmetic24", multiplesOf7And3, {"42", "42", "42"}), "TTT");
    // 14 is a multiple of 7 and 0 of 3, but neither is listed; 35 is listed, but is no multiple of
    // 3.
    EXPECT_EQ(marksFor("arithmetic24", multiplesOf7And3, {"14", "0", "35"}), "XXX");
    EXPECT_EQ(marksFor("arithmetic25", factorsOf24And42, {"0", "7", ""}), "XX-");
}

TEST(ListsOfNine, SquaresAndPrimesNeedNotBeListed)
{
    EXPECT_EQ(marksFor("arithmetic26", squares, {"1|81", "1x1"}), "TT");
    EXPECT_EQ(marksFor("arithmetic26", squares, {"100|4", "10x10"}), "XX");
    EXPECT_EQ(marksFor("arithmetic27", primes, {"2|3"}), "T");
    // In turn: 53 is past 50, 1 is no prime, 49 is 7 x 7, 013 is 13 again, and a half-filled pair
    // is wrong, not blank.
    for (const char* wrong : {"53|2", "1|2", "49|2", "13|013", "13|"})
        EXPECT_EQ(marksFor("arithmetic27", primes, {wrong}), "X") << wrong;
}

TEST(ListsOfNine, TheProductFollowsTheStudentsOwnSquares)
{
    // 3x3 makes the 9 that was typed, so it is right even though the pair repeats itself.
    EXPECT_EQ(marksFor("arithmetic26", squares, {"9|09", "3x3"}), "XT");
    EXPECT_EQ(marksFor("arithmetic26", squares, {"4|9", "4x4"}), "TX");
    // With no squares typed there is nothing to match, so 4x4 is wrong although 16 is listed.
    EXPECT_EQ(marksFor("arithmetic26", squares, {"", "4x4"}), "-X");
}

TEST(Surds, AnswersWorkedByHand)
{
    expectHandWorked({
        {"surd1", fourRoots, {"6|2", "3|5", "5|2", "7|7"}, {"√(72) = √(36 x 2)", "√(343) = √(49 x 7)"}},
        // √50 comes twice, so all four are drawn again.
        {"surd1",
         {6, 1, 3, 1, 5, 3, 5, 3, 7, 2, 4, 2, 3, 2, 4, 1},
         {"7|3", "4|7", "3|7", "4|5"},
         {"√(147) = √(49 x 3)"}},
        {"surd2",
         {1, 3, 2, 7, 2, 2, 1, 1, 3, 1, 2, 2, 4},
         {"3|5", "5|3", "5", "7", "3|4|3"},
         {"√(5) + √(20)", "7√(3) - √(4) x √(3)", "√(50) ÷ √(2)", "4√(3) + √(9)"}},
        {"surd3", conjugate, {"7|7", "5|-2|1"}, {"(√(7))/(√(49))", "(√(5) - 2)/(√(25) - 2√(5) + 2√(5) - 4)"}},
        {"surd3", {5, 4, -1}, {"11|11", "13|1|12"}, {"(√(13) + 1)/(13 - 1)"}},
    });
}

TEST(Surds, EachPartHasItsOwnBlankRule)
{
    // 3√8 equals √72, but 8 still holds the square 4. Only an empty first box makes a part blank
    // here.
    EXPECT_EQ(marksFor("surd1", fourRoots, {"3|8", "3|", "|2", "-|7"}), "XX-X");
    EXPECT_EQ(marksFor("surd3", conjugate, {"7|", "5|-2|"}), "-X");
    // Here an empty second box, too, leaves either part blank; only the last box of the three,
    // left empty above, makes a wrong answer.
    EXPECT_EQ(marksFor("surd3", conjugate, {"|7", "5||1"}), "--");
}

} // namespace mp::test
