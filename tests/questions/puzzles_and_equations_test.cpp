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
         {"the difference between 450 and 120.", "Share 54 by 9."}},
        {"arithmetic28", {200, 300, 999, 111, 15, 15, 2, 2}, {"500", "888", "225", "2"}, {"between 999 and 111."}},
        // Any signs that hit the target score: 3 x 5 - 2 for the hidden 3 + 5 x 2, and 4 ÷ 2 + 3 for 4 - 2 + 3.
        {"arithmetic29",
         {3, 5, 2, 4, 2, 3, 2, 9, 8, 9, 8, 7, 1, 3, 2, 1, 2, 3, 3, 3},
         {"×|-", "÷|+", "-|×", "×|×"},
         {"= 13", "= 5", "= -70", "= 504"}},
        {"arithmetic30", {34, 50, 20, 60, 20, 30, 11, 99}, {"34", "20", "3", "9.9"}, {"60 = -40", "= 5", "= -8.8"}},
        {"arithmetic31",
         {7, 7, 9, 2, 2, 9, 10, 6, 4, -4, 5, 3, 4, 9, 3},
         {"7", "2", "10", "-4", "-24"},
         {"I add 9 and my answer is 58", "my answer is -5", "I subtract it from 5 and my answer is 17",
          "I add 9 and my answer is 3"}},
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
