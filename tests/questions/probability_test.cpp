#include "questions/question_layout.h"
#include "questions/registry.h"
#include "questions/worked_by_hand.h"
#include "sheet/even_metrics.h"

#include <gmock/gmock.h>

namespace mp::test {

// 5 with a dog only, 6 with both, 7 with a cat only and 8 with neither: 26 asked, 11 dogs, 13 cats.
TEST(Probability, VennDiagramsWorkedByHand)
{
    expectHandWorked({
        {"probability4",
         {5, 6, 7, 8},
         {"6", "7", "8"},
         {"26 students are asked if they have a cat or a dog.", "11 have a dog.", "13 have a cat.",
          "5 have a dog, but not a cat.", "11 dogs - 5 = 6", "13 cats - 6 = 7", "26 in total - 5 - 6 - 7 = 8"}},
        {"probability4",
         {12, 5, 12, 9},
         {"5", "12", "9"},
         {"38 students are asked if they have a cat or a dog.", "17 dogs - 12 = 5", "17 cats - 5 = 12"}},
        // Multiples of 3: 6, 9, 15. Even: 6, 4, 8, 10. Both: 6. Even or a multiple of 3: 3 + 4 - 1 = 6.
        {"probability5",
         {6, 9, 15, 4, 8, 10, 5, 7, 11},
         {"3|9", "6|9", "6|9", "1|9"},
         {"6, 9, 15, 4, 8, 10, 5, 7, 11", "There are 3 multiples of 3 in this list.",
          "There are 6 numbers that are not multiples of 3 in this list.",
          "There are 6 numbers that are either even or multiples of 3 or both in this list.", "4 + 3 - 1 = 6",
          "There is 1 number that is even and a multiple of 3 in this list.", "P(a multiple of 3) = (3)/(9)"}},
        // One of each kind is told in the singular: 6 alone is a multiple of 3, and alone even; then 5 alone is not.
        {"probability5",
         {6, 5, 7, 11, 13, 17, 19, 23, 25},
         {"1|9", "8|9", "1|9", "1|9"},
         {"There is 1 multiple of 3 in this list.", "There are 8 numbers that are not multiples of 3 in this list.",
          "There is 1 number that is either even or a multiple of 3 or both in this list."}},
        {"probability5",
         {6, 9, 15, 21, 27, 33, 39, 45, 5},
         {"8|9", "1|9", "8|9", "1|9"},
         {"There is 1 number that is not a multiple of 3 in this list."}},
        // With no multiple of 6 the nine are drawn again. Then all nine are multiples of 3, and 6, 12, 18 are even.
        {"probability5",
         {3, 5, 7, 9, 11, 13, 15, 17, 19, 6, 9, 12, 15, 18, 21, 27, 33, 99},
         {"9|9", "0|4", "1|1", "1|3"},
         {"There are 0 numbers that are not multiples of 3 in this list.", "3 + 9 - 3 = 9",
          "P(not a multiple of 3) = (0)/(9)"}},
    });
}

TEST(Probability, VennAnswersAreJudgedByValue)
{
    EXPECT_EQ(marksFor("probability4", {5, 6, 7, 8}, {"006", "07", "9"}), "TTX");
    EXPECT_EQ(marksFor("probability4", {5, 6, 7, 8}, {"", "", ""}), "---");
    const std::vector<int> three{6, 9, 15, 4, 8, 10, 5, 7, 11};
    EXPECT_EQ(marksFor("probability5", three, {"1|3", "2|3", "12|18", "2|18"}), "TTTT");
    // One box alone, or a denominator of 0, is wrong rather than blank.
    EXPECT_EQ(marksFor("probability5", three, {"3|", "|", "0|0", "1|0"}), "X-XX");
}

TEST(Probability, WhereTheDiscsLieIsNeverMarked)
{
    RandomSource random(1, {6, 9, 15, 4, 8, 10, 5, 7, 11});
    const auto question = createQuestion("probability5", random);
    for (const auto& input : question->inputs())
        if (input->name.starts_with("circle"))
            input->enter("both");
    for (const Part& part : question->parts())
        part.enter(part.model);
    question->markitbuttonpress();
    EXPECT_EQ(question->totalscore, 4);
}

// P(head) 0.3: P(tail) 0.7, one of each 2 x 0.21 = 0.42, at least one head 1 - 0.49 = 0.51.
TEST(Probability, CoinTreesWorkedByHand)
{
    expectHandWorked({
        {"probability6",
         {3},
         {"0.7", "0.42", "0.51"},
         {"A coin is tossed twice. The probability that it lands on a head is 0.3 each time. The tree diagram shows "
          "the two tosses.",
          "1 - 0.3 = 0.7", "0.3 x 0.7", "0.7 x 0.3", "0.21", "0.21 + 0.21 = 0.42",
          "P(at least 1 head) = 1 - (0.7 x 0.7)", "P(at least 1 head) = 1 - (0.49)", "P(at least 1 head) = 0.51",
          "A toss gives a head or a tail, so on each pair of branches P(tail) is 1 minus P(head). One head and one "
          "tail happens in two ways: a head then a tail, or a tail then a head. Multiply the probabilities along each "
          "of those paths."}},
        {"probability6", {5}, {".5", "0.50", "0.75"}, {"0.50", "0.25 + 0.25 = 0.5", "P(at least 1 head) = 1 - (0.25)"}},
        {"probability6",
         {1},
         {"0.9", "0.18", "0.19"},
         {"0.1 x 0.9", "0.09 + 0.09 = 0.18", "P(at least 1 head) = 1 - (0.81)"}},
        {"probability6",
         {8},
         {"0.2", "0.32", "0.96"},
         {"1 - 0.8 = 0.2", "0.16 + 0.16 = 0.32", "P(at least 1 head) = 1 - (0.04)"}},
    });
}

TEST(Probability, ACoinAnswerIsReadAsADecimal)
{
    EXPECT_EQ(marksFor("probability6", {3}, {".7", "0.420", "0.51 "}), "TTT");
    EXPECT_EQ(marksFor("probability6", {3}, {"0.70", "0.4", "51"}), "TXX");
    EXPECT_EQ(marksFor("probability6", {3}, {"7/10", "", "half"}), "X-X");
}

// No field shows P(tail), nor anything worked from it, before the student has answered.
TEST(Probability, TheCoinTreeHidesTheTailUntilMarked)
{
    RandomSource random(1, {3});
    const auto question = createQuestion("probability6", random);
    for (const NamedText& each : question->texts())
        EXPECT_THAT(each.text, testing::Not(testing::AnyOf(testing::HasSubstr("0.7"), testing::HasSubstr("0.42"),
                                                           testing::HasSubstr("0.51"))))
            << each.name;
}

// The frequency tree's lowest box stands clear of the rule that ends its band.
TEST(Probability, TheFrequencyTreesLowestBoxStandsClearOfTheRuleBelow)
{
    const EvenMetrics metrics;
    RandomSource random(1, {19, 19, 19, 19});
    const auto question = createQuestion("probability9", random);
    const Block sheet = layoutQuestion(*question, metrics);
    // The tree's six boxes are the first six controls; its lowest is the box of the last branch.
    ASSERT_GE(sheet.controls.size(), 6u);
    double lowest = 0;
    for (std::size_t i = 0; i < 6; ++i)
        lowest = std::max(lowest, sheet.controls[i].area.bottom());
    double rule = 1e9;
    for (const Shape& shape : sheet.shapes)
        if (shape.pen.ink == Ink::Rule && shape.points.size() == 2 && shape.points[0].y > lowest)
            rule = std::min(rule, shape.points[0].y);
    EXPECT_GE(rule - lowest, 8);
}

} // namespace mp::test
