/*
 * Fixes the random draws of the probability questions, so that fractions, decimals, tables and
 * worked steps can be compared with results found by hand. expectHandWorked takes the full cases:
 * draws, right entries, texts that must be shown and, for probability7, lines expected at named
 * steps of the solution pages. marksFor and correctionsFor then try single entries on the same
 * draws, to show what counts as right, wrong or blank and what a cross displays. Draws are read in
 * order, and a set that breaks a question's rule is passed over for the next one in the row.
 */
#include "questions/worked_by_hand.h"

#include <gtest/gtest.h>

namespace mp::test {

TEST(BasicProbability, AnswersWorkedByHand)
{
    // In probability1 the reds are the product of the draws, 4 x 2 = 8, and the second draw is
    // their number of quarters. In probability2 the draws 4, 3, 4, 5 share a 4, so 6, 5, 9, 3 are
    // used. In probability8 the boys are 19 + 24 = 43 of 89, and tennis has 24 + 16 = 40 players.
    // In probability10 the faces run from 6 to 9 and from 8 to 11, and 18 = 6 + 8 + 1 + 3 comes up
    // as 7 + 11, 8 + 10 or 9 + 9: 3 of 16 outcomes.
    expectHandWorked({
        // Red is one, two or three quarters of the bag, so blue is likely, even or unlikely.
        {"probability1",
         {3, 1},
         {"4"},
         {"In a bag of only red and blue balls, there are 3 red balls. The probability of getting a red is (1)/(4). "
          "Click on the word below that best describes the probability of getting a blue.",
          "P(Blue) = 1 - P(Red)", "P(Blue) = 1 - (1)/(4) = (3)/(4)", "Likely"}},
        {"probability1",
         {4, 2},
         {"3"},
         {"In a bag of only red and blue balls, there are 8 red balls. The probability of getting a red is (2)/(4). "
          "Click on the word below that best describes the probability of getting a blue.",
          "P(Blue) = 1 - (2)/(4) = (2)/(4) = (1)/(2)", "Even"}},
        {"probability1",
         {2, 3},
         {"2"},
         {"In a bag of only red and blue balls, there are 6 red balls. The probability of getting a red is (3)/(4). "
          "Click on the word below that best describes the probability of getting a blue.",
          "P(Blue) = 1 - (3)/(4) = (1)/(4)", "Unlikely"}},
        // The bags are drawn again while they share a value.
        {"probability2",
         {4, 3, 4, 5, 6, 5, 9, 3},
         {"150", "81"},
         {"In a different bag there are 300 balls. The relative frequency of picking out a green is 0.5. How many "
          "green balls are there?",
          "P(green) = 0.5 = 50% chance", "Find 50% of 300", "0.5 x 300 = 150", "Find 30% of 270", "0.3 x 270 = 81"}},
        {"probability3",
         {5, 7, 4, 6},
         {".3", "3|5"},
         {"The probability of getting a head on a biased coin is 0.7. What is the probability of getting a tail?",
          "1 - 0.7 = 0.3", "(10)/(10) - (4)/(10) = (6)/(10)", "P(not red) = (6)/(10)"}},
        {"probability8",
         {19, 24, 30, 16},
         {"43|89", "2|5"},
         {"Below is a two-way table showing the sport preferences of 89 students.", "P(boy) = (43)/(89)",
          "P(tennis player is a girl) = (16)/(40) = (2)/(5)"}},
        {"probability10",
         {6, 8, 1, 3},
         {"16", "16", "18", "18", "20", "3|16"},
         {"What is the probability of scoring 18 from rolling 2 dice? Give your answer as a fraction."}},
        {"probability10",
         {3, 3, 0, 0},
         {"8", "8", "10", "10", "12", "1|16"},
         {"What is the probability of scoring 6 from rolling 2 dice? Give your answer as a fraction."}},
        {"probability10",
         {9, 9, 2, 1},
         {"20", "20", "22", "22", "24", "1|4"},
         {"What is the probability of scoring 21 from rolling 2 dice? Give your answer as a fraction."}},
    });
}

TEST(BasicProbability, FractionsAreJudgedByValueAndNothingIsCut)
{
    // A decimal of another value is wrong, never cut; one empty box of a fraction is wrong, both are blank.
    EXPECT_EQ(marksFor("probability2", {4, 3, 4, 5, 6, 5, 9, 3}, {"150.9", "-81"}), "XX");
    // A trailing zero leaves the value at 0.3, while a fraction with only its top filled is wrong.
    EXPECT_EQ(marksFor("probability3", {5, 7, 4, 6}, {"0.30", "6|"}), "TX");
    // Two minus signs cancel, so -6 over -10 is the same 3/5 as the answer.
    EXPECT_EQ(marksFor("probability3", {5, 7, 4, 6}, {"", "-6|-10"}), "-T");
    // 0.7 is the chance of a head, not of a tail. 1.5 over 2.5 does equal 3/5, but it is marked
    // wrong because its boxes hold decimals.
    EXPECT_EQ(marksFor("probability3", {5, 7, 4, 6}, {"0.7", "1.5|2.5"}), "XX");
    // A bottom of 0 is marked wrong like any other wrong entry. 16/89 takes the girls who play
    // tennis out of all the students, where the question takes them out of the 40 tennis players.
    EXPECT_EQ(marksFor("probability8", {19, 24, 30, 16}, {"43|0", "16|89"}), "XX");
    // The right choice is 4, Likely, since blue has 3/4 of the bag.
    EXPECT_EQ(marksFor("probability1", {3, 1}, {"5"}), "X");
    // A choice left empty is blank, not wrong.
    EXPECT_EQ(marksFor("probability1", {3, 1}, {""}), "-");
}

} // namespace mp::test

namespace mp::test {

TEST(BasicProbability, TwoBallsWithoutReplacementWorkedByHand)
{
    // The draws are the balls in the bag and the blue ones, so 12 and 4 leave 8 red. Each item of
    // the last list names a page, a step and a line expected there: 264 works out the second red
    // after a first red, and 265 works out 1 - P(blue, blue). Entries need not be in lowest terms:
    // 14|22 stands for 7/11. With a single red ball the first part is 0, and 0|5 is as right as
    // the 0/9 on the page.
    expectHandWorked({
        {"probability7",
         {12, 4},
         {"14|22", "120|132"},
         {"Simon has a bag filled with red and blue balls. The probability of selecting a red ball is (8)/(12). Simon "
          "takes a ball from the bag, records the colour and then doesn't replace it.",
          "There are 12 balls in the bag. Then Simon takes a second ball. Give each probability as a fraction.",
          "P(blue, blue) = (4)/(12) x (3)/(11) = (12)/(132)", "1 - (12)/(132) = (120)/(132)"},
         {{264, 2, "P(second red, given first red) = (7)/(11)"},
          {264, 3, "7 and 11 have no common factor except 1, so (7)/(11) is already in its simplest form."},
          {264, answerStep, "P(second red, given first red)"},
          {265, 4, "Simplify: divide 120 and 132 by their highest common factor, 12."},
          {265, 4, "(120 ÷ 12)/(132 ÷ 12) = (10)/(11)"}}},
        // 14 of 16 red: 13 of 15 are left, which share no factor; two blues are 2/16 x 1/15 = 2/240, so 238/240.
        {"probability7",
         {16, 2},
         {"13|15", "119|120"},
         {},
         {{264, 1, "P(first red) = (14)/(16)"},
          {264, 2, "A red ball has gone and is not put back, so 13 red balls are left among 15 balls."},
          {264, 2, "P(second red, given first red) = (13)/(15)"},
          {264, 3, "13 and 15 have no common factor except 1, so (13)/(15) is already in its simplest form."},
          {265, 2, "P(blue, blue) = (2)/(16) x (1)/(15) = (2)/(240)"},
          {265, 4, "(238 ÷ 2)/(240 ÷ 2) = (119)/(120)"}}},
        // 5 of 13 red: 4/12 is 1/3; two blues are 8/13 x 7/12 = 56/156, so 100/156, which is 25/39.
        {"probability7",
         {13, 8},
         {"1|3", "25|39"},
         {},
         {{264, 3, "Simplify: divide 4 and 12 by their highest common factor, 4."},
          {264, 3, "(4 ÷ 4)/(12 ÷ 4) = (1)/(3)"},
          {265, 3, "1 - (56)/(156) = (100)/(156)"},
          {265, 4, "(100 ÷ 4)/(156 ÷ 4) = (25)/(39)"}}},
        // The only red ball gone, none is left: 0 over any denominator, shown over 9.
        {"probability7",
         {10, 9},
         {"0|5", "1|5"},
         {"At first 1 of the 10 balls is red."},
         {{264, 2, "The only red ball has gone and is not put back, so no red ball is left among 9 balls."},
          {264, 2, "P(second red, given first red) = (0)/(9)"},
          {264, 3,
           "A second red cannot be taken, so the probability is 0: a fraction with 0 on top is 0, whatever its "
           "bottom."},
          {264, 3, "(0)/(9) = 0"},
          {264, answerStep, "(0)/(9)"},
          {265, 4, "(18 ÷ 18)/(90 ÷ 18) = (1)/(5)"}}},
        // Two red balls leave one.
        {"probability7",
         {10, 8},
         {"1|9", "17|45"},
         {"At first 2 of the 10 balls are red.", "1 - (56)/(90) = (34)/(90)"},
         {{264, 2, "A red ball has gone and is not put back, so 1 red ball is left among 9 balls."},
          {264, 3, "1 and 9 have no common factor except 1, so (1)/(9) is already in its simplest form."},
          {265, 4, "(34 ÷ 2)/(90 ÷ 2) = (17)/(45)"}}},
    });
    // A decimal top is wrong even in a fraction near 7/11, and so is a fraction whose bottom is
    // empty.
    EXPECT_EQ(marksFor("probability7", {12, 4}, {"3.7|11", "10|"}), "XX");
    // A top of 7 cannot save a bottom of 0, while an entry with nothing in it is blank.
    EXPECT_EQ(marksFor("probability7", {12, 4}, {"7|0", ""}), "X-");
}

} // namespace mp::test

namespace mp::test {

TEST(BasicProbability, FrequencyTreesAndCombinedProbabilitiesWorkedByHand)
{
    // In probability9 the draws are the four ends of the tree: 16 + 17 = 33 expected to pass, 19 +
    // 14 = 33 to fail, and 17 + 14 = 31 of the 66 failed. In probability11 the tins give 3 x (5 x
    // 6 x 5) + 6 x 5 x 4 = 570 out of 11 x 10 x 9 = 990. In its second row the 50% group and the
    // equal 3, 3 are passed over, which leaves 25, 20, 10 and then 2, 3.
    expectHandWorked({
        {"probability9",
         {16, 17, 19, 14},
         {"33", "33", "16", "17", "19", "14", "31|66"},
         {"66 people took a driving test. Before the test they predicted whether they would pass or fail.",
          "33 people predicted they would pass.", "16 of the people who predicted they would pass did pass.",
          "35 people passed altogether.", "35 - 16 = 19", "66 - 33 = 33", "33 - 16 = 17", "33 - 19 = 14", "17 + 14",
          "The counts, parts a to f"}},
        {"probability11",
         {53, 65, 30, 5, 6},
         {"0.33", "0.58"},
         {"In a group of students, 53% are girls.",
          "Laura has 11 tins of soup in her cupboard, but all the labels are missing.",
          "She knows that there are 5 tins of tomato soup and 6 tins of vegetable soup.", "100% - 53% = 47%",
          "65% of the girls prefer tennis, but no girl is a boy, so they do not count here.", "65% of 53% = 34.45%",
          "30% of 47% = 14.1%", "P(boy who prefers tennis) = 47% - 14.1%", "= 32.9%",
          "P(boy who prefers tennis) = 0.47 x 0.7 = 0.329", "5 x 6 x 5", "(570)/(990) = 0.5757575757…"}},
        // Redrawn for the 50% and for the equal numbers of tins; an exact half rounds up: 0.675 is 0.68.
        {"probability11",
         {50, 40, 20, 25, 20, 10, 3, 3, 2, 3},
         {"0.68", ".7"},
         {"P(boy who prefers tennis) = 0.75 x 0.9 = 0.675", "(42)/(60) = 0.7"}},
    });
    // 0.585 is exactly a half, so it rounds to 0.59; the entry is compared with the two places, not brought to them.
    EXPECT_EQ(marksFor("probability11", {25, 30, 22, 4, 5}, {"0.59", "0.595"}), "TX");
    // 0.585 is the exact product 0.75 x 0.78, yet it is wrong because two places are wanted. The
    // tins give (3 x 80 + 60) / 504 = 0.5952…, so 0.60 is right here and 0.595 above is not.
    EXPECT_EQ(marksFor("probability11", {25, 30, 22, 4, 5}, {"0.585", "0.60"}), "XT");
    // Boys 75% of whom 80% prefer tennis: 0.6; 2 tomato and 3 vegetable give (3 x 12 + 6) / 60 = 0.7. A cross shows
    // each in its shortest form, and either form is right.
    EXPECT_EQ(correctionsFor("probability11", {25, 30, 20, 2, 3}, {"0.59", "0.71"}),
              (std::vector<std::string>{"0.6", "0.7"}));
    EXPECT_EQ(marksFor("probability11", {25, 30, 20, 2, 3}, {"0.60", "0.7"}), "TT");
    // Each part is marked on its own boxes: the empty ones stay blank beside a right 33, a count
    // of 16.5 is wrong, and the last fraction is wrong because its bottom is missing.
    EXPECT_EQ(marksFor("probability9", {16, 17, 19, 14}, {"33", "", "16.5", "", "", "", "31|"}), "T-X---X");
}

} // namespace mp::test
