#include "questions/registry.h"
#include "questions/worked_by_hand.h"

#include <gtest/gtest.h>

namespace mp::test {

TEST(Puzzles, AnswersWorkedByHand)
{
    expectHandWorked({
        {"arithmetic28",
         {345, 678, 120, 450, 7, 8, 6, 9},
         {"1023", "330", "56", "6"},
         {"Calculate the difference between 450 and 120.", "Share 54 by 9."}},
        {"arithmetic28",
         {200, 300, 999, 111, 15, 15, 2, 2},
         {"500", "888", "225", "2"},
         {"Calculate the difference between 999 and 111."}},
        // Any signs that hit the target score: 3 x 5 - 2 for the hidden 3 + 5 x 2, and 4 ÷ 2 + 3 for 4 - 2 + 3.
        {"arithmetic29",
         {3, 5, 2, 4, 2, 3, 2, 9, 8, 9, 8, 7, 1, 3, 2, 1, 2, 3, 3, 3},
         {"×|-", "÷|+", "-|×", "×|×"},
         {"3 [ ] 5 [ ] 2 = 13", "4 [ ] 2 [ ] 3 = 5", "2 [ ] 9 [ ] 8 = -70", "9 [ ] 8 [ ] 7 = 504"}},
        {"arithmetic30",
         {34, 50, 20, 60, 20, 30, 11, 99},
         {"34", "20", "3", "9.9"},
         {"[ ] - 60 = -40", "2 + [ ] = 5", "1.1 - [ ] = -8.8"}},
        {"arithmetic31",
         {7, 7, 9, 2, 2, 9, 10, 6, 4, -4, 5, 3, 4, 9, 3},
         {"7", "2", "10", "-4", "-24"},
         {"I think of a number, I multiply it by 7, I add 9 and my answer is 58",
          "I think of a number, I multiply it by 2, I subtract 9 and my answer is -5",
          "I think of a number, I multiply it by 3, I subtract it from 5 and my answer is 17",
          "I think of a number, I divide it by 4, I add 9 and my answer is 3"}},
    });
}

TEST(Puzzles, ATargetIsMadeOnlyBySignsThatKeepThePrecedence)
{
    const std::vector<int> rows{3, 5, 2, 2, 6, 9, 4, 2, 3, 3, 4, 2, 1, 3, 3, 2, 2, 1, 1, 2};
    // 3 + 5 + 2 is 10, not 13; an untouched row and a row with one sign are wrong, and nothing is ever blank.
    EXPECT_EQ(marksFor("arithmetic29", rows, {"+|+", "÷|×", "", "+|"}), "XTXX");
    // 2 ÷ 6 x 9 = 3 for the hidden 2 x 6 - 9; 4 - 2 + 3, 4 x 2 - 3 and 4 ÷ 2 + 3 all make 5; so does 3 + 4 ÷ 2.
    EXPECT_EQ(marksFor("arithmetic29", rows, {"×|-", "÷|×", "×|-", "+|÷"}), "TTTT");
    EXPECT_EQ(marksFor("arithmetic29", rows, {"", "", "÷|+", ""}), "XXTX");
}

TEST(Puzzles, MissingNumbersReadAsTheyAreTyped)
{
    const std::vector<int> draws{34, 50, 20, 60, 20, 30, 11, 99};
    // A trailing minus sign is read past; a lone one is no number. Tenths compare by value.
    EXPECT_EQ(marksFor("arithmetic30", draws, {"34-", "-", "3.0", "9.90"}), "TXTT");
    EXPECT_EQ(marksFor("arithmetic30", draws, {"", "20", "3.1", ""}), "-TX-");
    // The think-of-a-number answer 0 is right, and an empty box is blank.
    EXPECT_EQ(marksFor("arithmetic31", {7, 7, 9, 2, 2, 9, 10, 6, 4, -4, 5, 3, 4, 9, 9}, {"07", "", "10", "4", "0"}),
              "T-TXT");
}

} // namespace mp::test

namespace mp::test {

TEST(Puzzles, AnyPairThatBalancesScoresAndACrossShowsBothSides)
{
    // 3 + x = y - 5, 4 + x = y - 6, 2 + x = y - 7, 5 + x = y - 8.
    const std::vector<int> draws{3, 5, 4, 6, 2, 7, 5, 8};
    EXPECT_EQ(marksFor("arithmetic32", draws, {"0|8", "2|12", "-1|8", "-13|0"}), "TTTT");
    EXPECT_EQ(marksFor("arithmetic32", draws, {"1|1", "|9", "", "-|13"}), "XX-X");

    RandomSource random(1, draws);
    const auto question = createQuestion("arithmetic32", random);
    for (const auto& [part, entry] :
         {std::pair{0, std::vector<std::string>{"1", "1"}}, {1, {"", "9"}}, {3, {"-", "13"}}})
        question->parts()[part].enter(entry);
    // Twenty nines are cut to five, so neither side can overflow or pass for noise.
    question->parts()[2].enter({std::string(20, '9'), std::string(20, '9')});
    question->markitbuttonpress();
    EXPECT_EQ(question->parts()[0].correction(), "4 not equal to -4");
    EXPECT_EQ(question->parts()[1].correction(), "? not equal to 3");
    EXPECT_EQ(question->parts()[2].correction(), "100001 not equal to 99992");
    EXPECT_EQ(question->parts()[3].correction(), "? not equal to 5");
}

} // namespace mp::test

namespace mp::test {

TEST(Equations, LinearEquationsWorkedByHand)
{
    expectHandWorked({
        {"equations1",
         {4, -3, -2, 3, 5, -2, 3, 2, -4, 2, 3, 2},
         {"4", "3", "2", "8"},
         {"x - 3 = 1", "Add 3 to both sides, to leave x on its own.", "x - 3 + 3 = 1 + 3", "-1 = 5 - 2x",
          "Add 2x to both sides, so that the x term is positive.", "-1 + 2x = 5 - 2x + 2x",
          "Add 1 to both sides and simplify, to leave the x term on its own.", "2x = 6", "-2(3x - 4) = -4",
          "-6x + 8 = -4", "Subtract 8 from both sides, to leave the x term on its own.", "-6x = -12",
          "Divide both sides by -6, to find x.", "x + 12 = 10 x 2", "x + 12 - 12 = 20 - 12", "x = 8"}},
        // Each loop draws again: both of part 1 for a zero, part 2 for a zero left side, the factor 1, and r = 0.
        {"equations1",
         {0, 5, -5, 7, 1, -5, 5, 3, 2, 4, 1, 3, 2, -1, -3, 0, 1, 2, -3, 1, 4},
         {"-5", "2", "-1", "-48"},
         {"x + 7 - 7 = 2 - 7", "10 = 3x + 4", "10 - 4 = 3x + 4 - 4", "6 = 3x", "3(2x - 3) = -15", "6x - 9 = -15",
          "Add 9 to both sides, to leave the x term on its own.", "6x - 9 + 9 = -15 + 9", "x + 16 = -8 x 4",
          "x + 16 = -32", "x = -48"}},
        {"equations1",
         {4, -3, -1, -2, 1, -2, 3, 2, -4, 2, 3, 2},
         {"4", "-2", "2", "8"},
         {"3 = 1 - x", "Subtract 3 from both sides and simplify, to leave the x term on its own.", "x = -2",
          "The coefficient of x is 1, so x already stands on its own."}},
        // The left term moves when its coefficient is the smaller, the right term otherwise.
        {"equations2",
         {1, 4, 1, 3, 2, -3, 2, 1, 2},
         {"4", "2"},
         {"x + 1 = 3x - 7",
          "Subtract x from both sides, so that x is on one side only. Moving the smaller coefficient leaves a positive "
          "one.",
          "1 + x - x = -7 + 3x - x", "1 = -7 + 2x", "Add 7 to both sides and simplify, to leave the x term on its own.",
          "8 = 2x", " x = 4", "2(1 - 3y) = -18 + 4y", "2 - 6y = -18 + 4y",
          "Add 6y to both sides, so that y is on one side only. Moving the smaller coefficient leaves a positive one.",
          "2 = -18 + 10y", "20 = 10y", "y = 2"}},
        {"equations2",
         {3, -2, 2, -1, 3, 2, 1, 4, -2},
         {"-2", "1"},
         {"2 + 3x = -6 - x",
          "Add x to both sides, so that x is on one side only. Moving the smaller coefficient leaves a positive one.",
          "2 + 3x + x = -6 - x + x", "2 + 4x = -6",
          "Subtract 2 from both sides and simplify, to leave the x term on its own.", "4x = -8", "3(4 + 2y) = 24 - 6y",
          "12 + 6y = 24 - 6y", "12 + 6y + 6y = 24 - 6y + 6y", "12 + 12y = 24", "12y = 12",
          "Divide both sides by 12, to find y.", "y = 1"}},
        // x has the coefficient 3 - 2 = 1 once 2x is taken from both sides, so there is nothing to divide by.
        {"equations2",
         {2, 2, 1, 3, 2, 3, 1, 1, 2},
         {"2", "1"},
         {"2x + 1 = 3x - 1", "1 = -1 + x", "2 = x\nThe coefficient of x is 1, so x already stands on its own.\n",
          "2(3y + 1) = 4y + 4", "6y + 2 = 4y + 4", "2y = 2", "Divide both sides by 2, to find y.", "y = 1"}},
    });
}

TEST(Equations, AnEntryIsReadAsTheNumberItBeginsWith)
{
    // 7.0, 7. and 7-2 read 7; .5 and a lone or doubled minus sign are wrong, not blank.
    const std::vector<int> draws{4, -3, -2, 3, 5, -2, 3, 2, -4, 2, 3, 2};
    EXPECT_EQ(marksFor("equations1", draws, {"4.0", "3.", "2-2", ".5"}), "TTTX");
    EXPECT_EQ(marksFor("equations1", draws, {"-", "--3", "", "8.5"}), "XX-X");
}

} // namespace mp::test

namespace mp::test {

TEST(Equations, SquareRootsAndFractionsWorkedByHand)
{
    expectHandWorked({
        {"equations4",
         {7},
         {"-7|7"},
         {"There are 2 answers for x since 7 x 7 = 49 and (-7) x (-7) = 49.", "x = 7 or x = -7"}},
        {"equations5",
         {6, 8, 5, 3, 5, 8},
         {"8", "30", "4.5"},
         {"48 = 6x", "Divide both sides by 6, to find x.", "x = 8", "Multiply both sides by 15, to clear the fraction.",
          "8y = 240", "Divide both sides by 8, to find y.", "y = 30", "18 = 4z", "z = 4.5"}},
        // Each pair is drawn again while its two numbers are equal.
        {"equations5",
         {4, 4, 3, 9, 2, 2, 2, 3, 3, 3, 2, 3},
         {"9", "12", "1.75"},
         {"27 = 3x", "Multiply both sides by 6, to clear the fraction.", "5y = 60", "y = 12", "7 = 4z", "z = 1.75"}},
    });
}

TEST(Equations, BothRootsAreWantedAndAWholeAnswerIsNotCut)
{
    EXPECT_EQ(marksFor("equations4", {7}, {"7.0|-7"}), "T");
    EXPECT_EQ(marksFor("equations4", {7}, {"7|7"}), "X");
    EXPECT_EQ(marksFor("equations4", {7}, {"7|"}), "-");
    // 8.9 is not 8, though 8- reads as 8.
    EXPECT_EQ(marksFor("equations5", {6, 8, 5, 3, 5, 8}, {"8.9", "30-", "4.50"}), "XTT");
    EXPECT_EQ(marksFor("equations5", {4, 4, 3, 9, 2, 2, 2, 3, 3, 3, 2, 3}, {"-", "", "1.8"}), "X-X");
}

} // namespace mp::test
