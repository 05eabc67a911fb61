/*
 * Builds number questions from fixed lists of draws in place of random ones, so that their answers
 * and working can be checked against sums done by hand. The first test compares model answers and
 * wording; the later ones enter other answers to the same draws and compare a string of marks, one
 * per part: T for right, X for wrong and - for blank. The lists declared at the top are shared
 * between the tests, so changing a draw changes the expected answers wherever that list is used.
 */
#include "questions/worked_by_hand.h"

#include <gtest/gtest.h>

namespace mp::test {

namespace {

// Taken in pairs: -5 - 3 = -8 and -4 + 11 = 7. The third pair uses its 15 as a drop to -15, a
// difference of 10, while the last pair runs from -5 up to 15, a difference of 20.
const std::vector temperatures{-5, 3, -4, 11, -5, 15, -5, 15};
// The second number of each pair is taken from the first: 24 - 58 = -34. The last pair asks for a
// difference instead, so 23 and 57 give 34.
const std::vector subtractions{90, 41, 62, 17, 24, 58, 23, 57};
// Four questions scale these same draws, and their parts don't follow the draw order: they use 7,
// 20, 14, 456, 2, 9, 11, 120. The first two go with 10, the next two with 100 and the last four
// with 1000, so arithmetic5 has 20 x 10 = 200 and arithmetic7 has 2 ÷ 1000 = 0.002.
const std::vector powersOfTen{7, 2, 9, 20, 14, 11, 456, 120};
// Each draw is one digit. The first sum takes five, 444 + 44 = 488, and the others six each: 123 +
// 432 = 555, 217 + 348 = 565 and 912 + 634 = 1546, whose carry needs a fourth answer box.
const std::vector columnAdditions{4, 4, 4, 4, 4, 1, 2, 3, 4, 3, 2, 2, 1, 7, 3, 4, 8, 9, 1, 2, 6, 3, 4};
// Digits again: 47 x 6 = 282, 53 x 28 = 1484 and 99 x 74 = 7326.
const std::vector longMultiplications{4, 7, 6, 5, 3, 2, 8, 9, 9, 7, 4};
// The first two answers are built from their own digits, 234 and 323, so those divisions come out
// exactly. The last four draws are whole numbers: 58 ÷ 8 = 7.25, given as 7.3, and 60 ÷ 6 = 10.
const std::vector divisions{2, 3, 4, 2, 3, 2, 3, 3, 58, 8, 60, 6};
// The first eight draws are the digits of 352 and 35.274. The next two choose a digit by its
// position from the left: 2 picks the 5 of 352, worth 50, and 4 picks the 7 of 35.274, worth 0.07.
// The last six are the numbers to be put in order.
const std::vector placeValues{3, 5, 2, 3, 5, 2, 7, 4, 2, 4, 250, 100, 999, 345, 101, 120};
// Only 3, 123 and 12 reach an answer; 99, 120 and 10 are passed over. They give 3/9 = 1/3, 123/999
// = 41/333 and 12/990 = 2/165.
const std::vector recurringDecimals{3, 99, 120, 123, 10, 12};

} // namespace

// Each case holds a question's name, its draws, one model answer per part and some expected
// wording. A | separates the boxes of one part.
TEST(IntegersAndDecimals, AnswersWorkedByHand)
{
    // Draws are used up in order, and a rejected one is replaced by those after it, so adding or
    // removing a draw shifts the rest of its case. In bidmas the 5 is passed over before 6 ÷ 2. In
    // arithmetic14 the draws for 888 and 111 reach no answer either, and the second part is 765 -
    // 432 = 333.
    expectHandWorked({
        // The first four draws repeat the 7, so all four are drawn again.
        {"arithmetic10",
         {7, 30, 7, 40, 7, 35, 12, 81},
         {"13", "65", "8", "19"},
         {"What would you add to 7 to make 20?"}},
        {"bidmas",
         {3, 2, 4, 2, 4, 3, 5, 6, 2, 3, 4},
         {"11", "15", "101"},
         // 6 ÷ 2 + 2 × (3 + 4)^2 = 6 ÷ 2 + 2 × 7^2 = 6 ÷ 2 + 2 × 49 = 3 + 98, with no bracket left round 7 or 49.
         {"2 + 16 - 3", "\n6 ÷ 2 + 2 x 7^2\n", "\n6 ÷ 2 + 2 x 49\n", "3 + 98"}},
        {"arithmetic11",
         {11, 12, 99, 98, 47, 38, 60, 25},
         {"23", "197", "85", "85"},
         {"What is the value of 99 add 98?"}},
        {"arithmetic12",
         subtractions,
         {"49", "45", "-34", "34"},
         {"What is the difference between 23 and 57?\n[ ]\n34\n"}},
        {"arithmetic9",
         temperatures,
         {"-8", "7", "10", "20"},
         {"Temperature is -5C. It drops to -15C. What is the difference?", "[ ] °C\n20\n"}},
        {"arithmetic17",
         {7, 8, 12, 11, 3, 9, 6, 4},
         {"56", "132", "27", "24", "7", "11", "9", "6"},
         {"What is 56 ÷ 8?", "What is 132 ÷ 12?", "What is 27 ÷ 3?", "What is 24 ÷ 4?"}},
        {"arithmetic18",
         {7, 3, 2, 2, 5, 6, 9, 8},
         {"210", "400", "3000", "7200", "2.1", ".04", "50", "9"},
         {"What is 0.2 x 0.2?", "What is 300 ÷ 6?", "What is 720 ÷ 80?"}},
        {"arithmetic19",
         {13, 2, 14, 3, 4, 15, 16, 5, 6, 17, 19, 9},
         {"26", "42", "60", "80", "102", "171"},
         {"What is 4 x 15?"}},
        {"arithmetic20",
         {2, 11, 3, 12, 4, 13, 5, 14, 6, 15, 9, 17},
         {"2", "3", "4", "5", "6", "9"},
         {"What is 153 ÷ 17?"}},
        {"arithmetic23", {47, 6, 45, 2, 11, 3, 99, 9}, {"28.2", "9.0", "3.3", "89.1"}, {"What is 4.7 x 6?"}},
        {"arithmetic5", powersOfTen, {"70", "200", "1400", "45600", "2000", "9000", "11000", "120000"}, {"14 x 100"}},
        {"arithmetic6",
         powersOfTen,
         {"7", "20", "14", "45.6", "200", "900", "110", "120"},
         {"0.14 x 100", "0.12 x 1000"}},
        {"arithmetic7", powersOfTen, {".7", "2", "0.14", "4.56", "0.002", "0.009", "0.011", "0.12"}, {"456 ÷ 100"}},
        {"arithmetic8",
         powersOfTen,
         {"0.07", "0.2", "0.014", "0.456", "0.0002", "0.0009", "0.0011", "0.012"},
         {"1.1 ÷ 1000", "\n0.0002\n"}},
        {"arithmetic13", columnAdditions, {"4|8|8", "5|5|5", "5|6|5", "1|5|4|6"}, {"\n1546\n"}},
        // 556 - 461 has no hundreds and 1755 - 711 needs no borrow, so both are drawn again.
        {"arithmetic14",
         {9, 8, 7, 4, 3, 8, 8, 8, 1, 1, 1, 5, 5, 6, 4, 6, 1, 7, 6, 5, 4,
          3, 2, 6, 5, 9, 4, 8, 1, 7, 5, 5, 7, 1, 1, 5, 6, 7, 9, 4, 3},
         {"9|4|4", "3|3|3", "1|7|8", "6|2|4"},
         {}},
        {"arithmetic21", longMultiplications, {"2|8|2", "1|4|8|4", "7|3|2|6"}, {}},
        {"arithmetic22", divisions, {"2|3|4", "3|2|3", "7.3", "10"}, {"Give your answers to 1 decimal place."}},
        {"arithmetic15",
         {137, 604, 57, 913, 64, 57, 90, 250, 999},
         {"14.7", "12.49", "10.5", "14"},
         {"Find the sum of 5.7 and 9.", "£0.57", "£10.50", "£14.00"}},
        {"arithmetic16",
         {137, 604, 57, 913, 77, 73, 73, 998, 999},
         {"0", "0.01", "0.2", "3.09"},
         {"Subtract 9.98 from 9.99.", "\n0.01\n", "£0.20"}},
        {"arithmetic1",
         {5, 3, 4, 7, 9, 2, 8, 6, 4321, 4321, 52817, 52790},
         {"5347", "9286", "=", ">"},
         {"Five thousand, three hundred and forty seven", "Since 4321 is equal to 4321:",
          "Compare the columns from the left. The digits first differ in the hundreds.", "52817 > 52790"}},
        // A column that the number does not fill is left empty; only the 0s that hold the digit's place are written.
        {"arithmetic2",
         placeValues,
         {"50", "0.07", "6|3|5|1|2|4"},
         {"What is the place value of the 7 in 35.274?", "\n3 5 2\n",
          "The 5 is in the tens column. Keep it there, and put 0 in the units column, to hold its place.", "\n5 0\n",
          "\n3 5 . 2 7 4\n",
          "The 7 is in the hundredths column. Keep it there, and put 0 in the units and tenths columns, to hold its "
          "place.",
          "\n0 . 0 7\n", "The place value of the 7 is therefore 0.07."}},
        {"arithmetic2",
         {2, 3, 4, 5, 6, 7, 8, 9, 1, 3, 250, 100, 999, 345, 101, 120},
         {"200", "0.7", "6|3|5|1|2|4"},
         {"\n2 3 4\n",
          "The 2 is in the hundreds column. Keep it there, and put 0 in the tens and units columns, to hold its place.",
          "\n2 0 0\n", "\n5 6 . 7 8 9\n",
          "The 7 is in the tenths column. Keep it there, and put 0 in the units column, to hold its place.",
          "\n0 . 7\n"}},
        {"arithmetic2",
         {3, 5, 2, 3, 5, 2, 7, 4, 3, 2, 250, 100, 999, 345, 101, 120},
         {"2", "5", "6|3|5|1|2|4"},
         {"The 2 is in the units column, so it needs no 0s to hold its place.",
          "The 5 is in the units column, so it needs no 0s to hold its place.",
          "The place value of the 5 is therefore 5."}},
        {"numberops1",
         {7, 25, 9, 9, 23, 17, 23, 14, 23, 4},
         {"32", "6", "322", "23"},
         {"Carry the 10s value of 7 + 5 onto the 10s column", "Write 2, carry 1 ten",
          "Add the tens, with the 1 that you carried.", "\n2 + 1 = 3", "13 - 7 = 6",
          "1 - 1 = 0, so the answer has no tens", "280 + 42 = 322", "92 - 20 x 4 = 92 - 80 = 12",
          "12 - 3 x 4 = 12 - 12 = 0"}},
        // A number below 10 has no tens, and a whole number is written without a leading 0. 240 ÷ 8 takes one chunk.
        {"numberops1",
         {7, 3, 9, 4, 23, 14, 30, 8},
         {"10", "5", "322", "30"},
         {"\n \n \n7\n+\n \n \n3\n1\n \n0\n", "Write 0, carry 1 ten",
          "Nothing else is in the tens column, so write the 1 that you carried there.",
          "\n \n \n9\n-\n \n \n4\n \n \n5\n",
          "Nothing is left, so that one chunk took away all of 240: 30 lots of 8."}},
        {"numberops1",
         {23, 4, 23, 9, 23, 14, 23, 4},
         {"27", "14", "322", "23"},
         {"Only 23 has tens, so write its 2 in the tens column.", "2 becomes 1, and 3 becomes 13",
          "Then the tens: 9 has none to take away, so write 1."}},
        {"numberops1",
         {12, 13, 28, 13, 23, 14, 23, 4},
         {"25", "15", "322", "23"},
         {"Add the tens.", "1 + 1 = 2", "Then subtract the tens.", "2 - 1 = 1"}},
        {"numberops1",
         {12, 13, 28, 4, 23, 14, 23, 4},
         {"25", "24", "322", "23"},
         {"Then the tens: 4 has none to take away, so write 2."}},
        {"numberops2",
         {17, 25, 30, 12, 11, 30, 4, 5},
         {"4.2", "1.8", "3.3", "0.4"},
         {"3 - 1.2", "1.1 x 3.0", "0.20 ÷ 0.5", "Borrow from the units column since 0 - 2 is less than 0",
          "330 ÷ 100 = 3.3", "2.0 ÷ 5", "2 ÷ 5 = 0 remainder 2"}},
        {"numberops3",
         {-5, -7, -5, -7, -4, -11, -5, -7},
         {"-12", "2", "44", "-5"},
         {"-5 - -7", "-5 - 7", "-5 + 7", "35 ÷ -7"}},
        {"numberops4", {37, -37}, {"63", "137"}, {"What is the number complement of -37 to 100?"}},
        {"fdp12",
         recurringDecimals,
         {"1|3", "41|333", "2|165"},
         {"0.0[12]", "1000x = 123.[123]", "999x = 123", "10x = 0.[12]", "Subtract 10x from 1000x", "990x = 12"}},
        {"fdp12", {7, 37, 5}, {"7|9", "37|99", "1|18"}, {"10x = 7.[7]", "100x = 37.[37]", "100x = 5.[5]", "90x = 5"}},
    });
}

TEST(IntegersAndDecimals, ReadsAnotherSpellingButNotAnotherValue)
{
    // The same three answers as the bidmas case above, 11, 15 and 101, without the 5 that is
    // passed over there.
    const std::vector draws{3, 2, 4, 2, 4, 3, 6, 2, 3, 4};
    // Leading and trailing zeros don't matter, but 15.7 must not be cut to 15, and a lone minus
    // sign counts as a wrong answer, not a blank.
    EXPECT_EQ(marksFor("bidmas", draws, {"011.0", "15.7", "-"}), "TXX");
    // Reading stops where the number ends, so 11-5 is taken as 11 and not worked out as 6.
    EXPECT_EQ(marksFor("bidmas", draws, {"11-5", "", "101."}), "T-T");
    // Two entries are given for three parts: the ordering part, with nothing entered, is marked
    // wrong and not blank.
    EXPECT_EQ(marksFor("arithmetic2", placeValues, {"50.0", ".070"}), "TTX");
}

TEST(IntegersAndDecimals, OnlyADifferenceIsRightInEitherSign)
{
    // The first two parts ask for a temperature, so the sign counts; the last two ask for a
    // difference, so -10 and -20 are accepted.
    EXPECT_EQ(marksFor("arithmetic9", temperatures, {"8", "-7", "-10", "-20"}), "XXTT");
    // Part 3 is the subtraction 24 - 58, so 34 is wrong there, while part 4 asks for a difference
    // and takes -34.
    EXPECT_EQ(marksFor("arithmetic12", subtractions, {"", "", "34", "-34"}), "--XT");
}

TEST(IntegersAndDecimals, DigitBoxesAreWeightedWholeAndWrongWhenHalfFilled)
{
    const std::string thirtyNines(30, '9');
    // Boxes are multiplied by their place and added, so 0|48|8 is 0 + 480 + 8 = 488. By the same
    // sum |55|5 would reach 555, but its empty first box makes it wrong. Thirty 9s in one box must
    // simply be marked wrong, however large the number.
    EXPECT_EQ(marksFor("arithmetic13", columnAdditions, {"0|48|8", "|55|5", thirtyNines + "|6|5", ""}), "TXX-");
    // The exact quotient 7.25 is wrong because the part asks for 1 decimal place.
    EXPECT_EQ(marksFor("arithmetic22", divisions, {"", "", "7.25", "10.0"}), "--XT");
}

TEST(IntegersAndDecimals, ARecurringDecimalTakesAnyEqualFraction)
{
    // Two minus signs cancel, and 123/999 needs no simplifying to equal 41/333.
    EXPECT_EQ(marksFor("fdp12", recurringDecimals, {"-1|-3", "123|999", ""}), "TT-");
    // Comparing by cross-multiplying alone would accept 0|0, since 0 x 333 = 41 x 0, so a
    // denominator of 0 has to be refused separately.
    EXPECT_EQ(marksFor("fdp12", recurringDecimals, {"1|-3", "0|0", "2|"}), "XXX");
    // Cut to whole numbers, 1.9|3.2 would become the right answer 1|3, so decimals must not be
    // shortened before comparing. One box filled and the other empty is wrong, not blank.
    EXPECT_EQ(marksFor("fdp12", recurringDecimals, {"1.9|3.2", "41|0", "|165"}), "XXX");
}

} // namespace mp::test
