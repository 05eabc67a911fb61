/*
 * Checks the fraction and percentage questions against answers worked out by hand. Each row fixes
 * the numbers that a question draws, so its values, and with them its answers and wording, are
 * known in advance. Some tests give the expected answers and pieces of the wording, and others
 * enter chosen answers and compare the marks, written as one character for each part: T for a
 * tick, X for a cross and - for a blank. The draws are used up in order, refused ones included, so
 * a question that draws more, fewer or in another order shifts the values after that point.
 */
#include "questions/worked_by_hand.h"

#include <gtest/gtest.h>

namespace mp::test {
namespace {

// 10/4 as a mixed number; 2 1/4 as an improper fraction.
const std::vector tenQuarters{2, 2, 4, 2, 4};
// 3/8 + 5/8 and 7/7 − 3/7, each after a draw that is refused.
const std::vector eighths{9, 9, 17, 3, 5, 8, 3, 3, 7, 3, 7, 7};
// 6 of 11 and 6 of 12.
const std::vector sixSectors{6, 6};

} // namespace

// The answers are in lowest terms even when the working passes through larger numbers. In the
// first fdp5c row, 2 3/4 + 1 2/3 becomes 11/4 + 5/3 = 33/12 + 20/12 = 53/12, and 53 ÷ 12 = 4
// remainder 5 gives 4|5|12.
TEST(Fractions, AnswersWorkedByHand)
{
    // A row holds the question's key, its draws, one answer for each part, and pieces of wording,
    // which may be none. A bar parts the boxes of one answer, so 2|1|2 is 2 1/2. In arithmetic34
    // each four draws make one comparison: 2, 7, 5, 2 sets 2/7 against 10/14, and 2 × 2 = 4 is
    // less than 5 × 2 = 10.
    expectHandWorked({
        // The second fraction first repeats the numerator 10, and the third the denominator 30.
        {"fdp1",
         {2, 3, 5, 5, 4, 2, 3, 4, 2, 3, 2, 5, 7, 7, 7},
         {"1|3", "1|4", "1|7"},
         {"The highest common factor of 10 and 30 is 10.", "(6 ÷ 6)/(24 ÷ 6) = (1)/(4)", "(49)/(343)"}},
        {"fdp2", {1}, {"0.5", "1|5", "60"}, {"(1)/(2) = 1 ÷ 2", "0.2 = (2)/(10)"}},
        {"fdp2", {2}, {".25", "4|5", "50"}, {}},
        {"fdp2", {3}, {"0.125", "1|2", "20"}, {"1000 ÷ 8 = 125"}},
        {"fdp2", {4}, {"0.2", "1|4", "12.50"}, {"12.5%"}},
        {"fdp2", {5}, {"0.6", "1|8", "80"}, {"(125 ÷ 125)/(1000 ÷ 125) = (1)/(8)"}},
        {"fdp2", {6}, {"0.8", "3|5", "25"}, {}},
        {"fdp4",
         tenQuarters,
         {"2|1|2", "9|4"},
         {"10 ÷ 4 = 2 with 2 remainder", "2 (2)/(4) = 2 (1)/(2)", "2 x 4 + 1 = 9"}},
        {"fdp5", eighths, {"1|1", "4|7"}, {"(3 + 5)/(8) = (8)/(8)", "(7 - 3)/(7) = (4)/(7)"}},
        // 2/3 + 3/9 is a whole, and 2/4 − 3/6 is nothing: both are drawn again.
        {"fdp5b",
         {2, 3, 3, 9, 2, 4, 3, 9, 2, 4, 3, 6, 5, 7, 2, 7},
         {"5|6", "3|7"},
         {"(2)/(4) = (2 × 9)/(4 × 9) = (18)/(36)", "(35 - 14)/(49) = (21)/(49)"}},
        // 2 1/4 + 1 3/4 is whole, and 3 1/3 − 1 1/2 would need borrowing.
        {"fdp5c",
         {2, 4, 1, 1, 4, 3, 2, 4, 3, 1, 3, 2, 3, 3, 1, 1, 4, 2, 3, 6, 5, 1, 3, 1},
         {"4|5|12", "2|1|2"},
         {"2 (3)/(4) + 1 (2)/(3) = (11)/(4) + (5)/(3)",
          "Now write both over the lowest common denominator: 4 and 3 have no common factor except 1, so it is 4 x 3 = "
          "12.",
          "53 ÷ 12 = 4 remainder 5.",
          "Now write both over the lowest common denominator: 6 is a multiple of 3, so it is 6.",
          "(23)/(6) already has the denominator 6, so it stays as it is", "(23 - 8)/(6) = (15)/(6)",
          "2 (3)/(6) = 2 (1)/(2)", "Fill in all three boxes."}},
        // 3 1/6 + 1 1/6 share their denominator; 2 3/4 - 1 1/6 go over 12, not 24.
        {"fdp5c",
         {3, 6, 1, 1, 6, 1, 2, 4, 3, 1, 6, 1},
         {"4|1|3", "1|7|12"},
         {"Both already have the denominator 6, so there is no need to change them.", "(19 + 7)/(6) = (26)/(6)",
          "26 ÷ 6 = 4 remainder 2.", "4 (2)/(6) = 4 (1)/(3)",
          "Now write both over the lowest common denominator: 12, the smallest number that both 4 and 6 go into.",
          "(11)/(4) = (11 × 3)/(4 × 3) = (33)/(12)", "(7)/(6) = (7 × 2)/(6 × 2) = (14)/(12)",
          "(33 - 14)/(12) = (19)/(12)", "19 ÷ 12 = 1 remainder 7.",
          "7 and 12 have no common factor except 1, so 1 (7)/(12) is already in its simplest form."}},
        // The whole product 1 1/3 × 1 2/4, the whole quotient 2 2/4 ÷ 1 1/4 and a quotient below 1 are drawn again.
        {"fdp6",
         {4, 2, 6, 3, 3, 10, 4, 1, 1, 3, 1, 1, 4, 2, 2, 3, 1, 1, 4,
          1, 2, 4, 2, 1, 4,  1, 1, 3, 1, 2, 3, 1, 3, 4, 1, 1, 3, 2},
         {"1|4", "6|5", "2|11|12", "1|19|20"},
         {"(3)/(10) ÷ (1)/(4) = (3)/(10) x (4)/(1)", "(7 x 5)/(3 x 4) = (35)/(12)", "(13 x 3)/(4 x 5) = (39)/(20)"}},
        {"fdp7",
         {5, 7, 6, 9, 4, 5, 6, 4, 2},
         {"7", "24", "68"},
         {"(1)/(5) of 35", "35 ÷ 5 = 7", "The numerator is 1, so we want just one of those parts.", "36 ÷ 9 x 6 = 24",
          "24 ÷ 6 x 17 = 68"}},
        {"arithmetic33", sixSectors, {"6|11", "1|2"}, {}},
        {"arithmetic34",
         {3, 5, 3, 4, 2, 7, 5, 2, 7, 9, 4, 3},
         {"=", "<", ">"},
         {"12 is equal to 12", "4 is less than 10", "21 is greater than 12", "(7)/(9) > (12)/(27)",
          "Multiply both the numerator and denominator by 3",
          "(12)/(27) already has the denominator 27, so it stays as it is"}},
        // Only the part that is refused is drawn again.
        {"arithmetic35",
         {2, 8, 2, 3, 12, 4, 3, 12, 3, 5, 2, 11, 2, 3, 9},
         {"1|2", "3|4", "10|11", "2|3"},
         {"(3)/(12) x 3 = ([ ])/([ ])", "5 x (2)/(11) = ([ ])/([ ])"}},
        // 4/6 and 8/12 are equal, so the first four parts are all drawn again.
        {"arithmetic36",
         {4, 6, 2, 8, 12, 2, 6, 7, 2, 9, 10, 3, 6, 8, 3, 5, 7, 5, 10, 11, 5, 4, 12, 2, 9, 10, 3},
         {"1|4", "2|11", "1|6", "3|10"},
         {"(6)/(8) ÷ 3 = ([ ])/([ ])"}},
    });
}

// Equal value is not enough for a tick here, but leading zeros do no harm. The draws are shared
// with the rows above, so the right answers can be read there.
TEST(Fractions, WantsTheSimplestFormExceptForTheMixedNumberAsDrawn)
{
    // 3/8 + 5/8 is 8/8, which has to be given as 1|1. The 4.9 must not be cut to 4, or it would
    // pass as the right 4|7.
    EXPECT_EQ(marksFor("fdp5", eighths, {"8|8", "4.9|7"}), "XX");
    // 06|011 reads as 6|11 and is ticked; 6|12 is the fraction before it is simplified to 1|2.
    EXPECT_EQ(marksFor("arithmetic33", sixSectors, {"06|011", "6|12"}), "TX");
    // 10/4 is drawn as 2 2/4, and that form is ticked beside 2 1/2. The improper fraction has no
    // such allowance, so 18|8 is crossed although it equals 9/4.
    EXPECT_EQ(marksFor("fdp4", tenQuarters, {"2|2|4", "18|8"}), "TX");
    // 2|4|8 also equals 2 1/2 but is neither the simplest form nor the one drawn. A denominator of
    // zero has to give a cross and not an error.
    EXPECT_EQ(marksFor("fdp4", tenQuarters, {"2|4|8", "9|0"}), "XX");
}

// Whether a part with an empty box counts as unanswered or as wrong depends on the question, so
// both kinds are held here.
TEST(Fractions, AHalfFilledAnswerIsBlankExceptInTheArithmeticQuestions)
{
    // The 1 in the first part is the right numerator, but with its denominator missing the part is
    // neither ticked nor crossed.
    EXPECT_EQ(marksFor("fdp5", eighths, {"1|", "|9"}), "--");
    // An empty whole-number box leaves the mixed number blank even with 10 and 4 in place. A lone
    // minus sign counts as something typed, so the second part is complete and wrong.
    EXPECT_EQ(marksFor("fdp4", tenQuarters, {"|10|4", "-|4"}), "-X");
    // One filled box is enough for a cross here, though the numerator 6 is right; with nothing in
    // either box the part stays blank.
    EXPECT_EQ(marksFor("arithmetic33", sixSectors, {"6|", ""}), "X-");
}

// A sign that nobody has changed is marked as an answer of = and not as a blank, so it can win or
// lose the mark.
TEST(Fractions, AnUntouchedSignAnswersEquals)
{
    // No entries are given at all. The right signs for these draws are =, < and >, so the first
    // part is ticked and the other two are crossed.
    EXPECT_EQ(marksFor("arithmetic34", {3, 5, 3, 4, 2, 7, 5, 2, 7, 9, 4, 3}, {}), "TXX");
}

// Several rows reach one answer by two routes, which have to agree: 95% of 120 is 9 × 12 + 6 =
// 114, leaving 6, and 5% of 120 is 0.05 x 120 = 6. For a reverse change, 350 is 70% of the
// original, so 350 ÷ 0.7 = 500.
TEST(Percentages, AnswersWorkedByHand)
{
    // Trailing zeros in an answer make no difference, so 14.40 stands for 14.4 and 7683.2 for
    // £7683.20. A piece of wording that ends in a line break pins where the number stops:
    // "£7683.2\n" is not found in £7683.20, nor "x = 500\n" in x = 5000.
    expectHandWorked({
        // The totals 30 and 60, and a second 20, are drawn again.
        {"fdp3",
         {3, 2, 11, 2, 6, 4, 11},
         {"55", "27.5"},
         {"You recently received your RPE result. You got 11 out of 40. What is this as a percentage? Where necessary, "
          "give the answer to 1d.p.",
          "0.55 x 100 = 55%"}},
        {"fdp8",
         {4, 9, 43, 7, 12, 6},
         {"4", "45", "60.2", "14.40"},
         {"90 ÷ 2 = 45",
          "Per cent means out of 100, so 10% is one tenth. Use combinations of the following to make 86%:",
          "10% of 70 is 70 ÷ 10 = 7", "5% is 10% ÷ 2, so 5% of 70 is 7 ÷ 2 = 3.5",
          "1% is 10% ÷ 10, so 1% of 70 is 7 ÷ 10 = 0.7", "86% = 8 × 10% + 5% + 1%, so 8 × 7 + 3.5 + 0.7 = 60.2",
          "24% = 2 × 10% + 4 × 1%, so 2 × 6 + 4 × 0.6 = 14.4", "0.24 x 60 = 14.4"}},
        {"fdp9",
         {8, 9, 19, 12},
         {"126", "6"},
         {"Increase 90 by 40%", "40% = 4 × 10%, so 4 × 9 = 36", "90 + 36 = 126",
          "95% = 9 × 10% + 5%, so 9 × 12 + 6 = 114", "100% - 95% = 5%", "0.05 x 120 = 6"}},
        // 100 to 100 is drawn again, but 40 to 40 stays.
        {"fdp10",
         {11, 4, 2, 10, 2, 4},
         {"450", "0"},
         {"Find the percentage change from 40 to 220.", "180 ÷ 40 x 100", "Find the percentage change from 40 to 40."}},
        {"fdp11",
         {3, 5, 4, 2},
         {"500", "200"},
         {"A number was decreased by 30% to 350. What was the original number?",
          "So 70% of the original number is 350. Call the original number x.", "x × 1.4 = 280", "x = 500\n"}},
        {"fdp13",
         {5, 3, 8, 5, 5},
         {"515.00", "1000"},
         {"I invest £500 in an account with simple interest of 3%. How much will I have after 1 year in my account?",
          "1% is 10% ÷ 10, so 1% of £500 is £50 ÷ 10 = £5", "3% = 3 × 1%, so 3 × £5 = £15",
          "5% is 10% ÷ 2, so 5% of £800 is £80 ÷ 2 = £40", "£500 + £15 = £515", "5% of £800 = £40", "£40 x 5 = £200",
          "£800 + £200 = £1000"}},
        {"fdp14",
         {8, 3, 5, 8, 2, 2},
         {"927.42", "7683.2"},
         {"£800 x 1.03^5", "£927.41925944\n", "£8000 x 0.98^2", "£7683.2\n", "£7683.20",
          "The rates are per year. Give your answers to the nearest penny.",
          "Car cost £8000 and lost 2% of its value each year for 2 years."}},
        // £700 x 1.02² is £728.28 on the calculator, in pence already; £6000 x 0.96⁵ is £4892.2361856.
        {"fdp14",
         {7, 2, 2, 6, 4, 5},
         {"728.28", "4892.24"},
         {"£728.28\nThis is to the nearest penny already, so it needs no rounding.", "£4892.2361856\n",
          "Round to the nearest penny. The third decimal place is 6, so round up."}},
        {"fdp15", {45}, {"45"}, {"4 x 10 + 5 = 45"}},
    });
}

TEST(Percentages, EveryHalfPennyGoesUp)
{
    // Two amounts are there for contrast. £400 x 1.05^2 is £441 with no pence to round, and £200 x
    // 1.03^4 = £225.101762 goes down to £225.10.
    expectHandWorked({
        {"fdp14",
         {2, 5, 3, 3, 5, 3},
         {"231.53", "2572.13"},
         {"£2572.125\n", "Round to the nearest penny. The third decimal place is 5, so round up."}},
        {"fdp14", {6, 5, 3, 4, 5, 4}, {"694.58", "3258.03"}, {}},
        {"fdp14", {8, 5, 4, 5, 3, 3}, {"972.41", "4563.37"}, {}},
        {"fdp14", {4, 5, 2, 5, 5, 3}, {"441", "4286.88"}, {"£441.00"}},
        {"fdp14",
         {2, 3, 4, 7, 5, 3},
         {"225.10", "6001.63"},
         {"Round to the nearest penny. The third decimal place is 1, so round down."}},
    });
    // The full calculator value is crossed because the question asks for the nearest penny.
    // £2572.12 is what £2572.125 gives when the half goes down or to the even digit, and it is
    // crossed too.
    EXPECT_EQ(marksFor("fdp14", {2, 3, 4, 3, 5, 3}, {"225.101762", "2572.12"}), "XX");
}

} // namespace mp::test
