#include "questions/worked_by_hand.h"

#include <gtest/gtest.h>

namespace mp::test {

TEST(AveragesAndTables, AveragesOfAListWorkedByHand)
{
    expectHandWorked({
        // 3, 6, 6, 10, 15, 20, 24, 29, listed 6, 29, 15, 6, 20, 10, 3, 24.
        {"mmmr1",
         {3, 6, 10, 15, 20, 24, 29},
         {"14.125", "6", "12.5", "26"},
         {"(6 + 29 + 15 + 6 + 20 + 10 + 3 + 24) ÷ 8", "(113) ÷ 8", "6 appears the most and is therefore the mode",
          "3,  6,  6,  10,  15,  20,  24,  29", "(10 + 15) ÷ 2 = 12.5", "29 - 3 = 26"}},
        // Three 5s; the mean is whole.
        {"mmmr1", {5, 5, 9, 14, 19, 23, 26}, {"13.25", "5", "11.5", "21"}, {"which appears three times"}},
        {"mmmr2",
         {1, 2, 3, 1, 2, 3, 4},
         {"9", "4"},
         {"3 numbers have a mean of 6. Two of the numbers are 3 and 6. What is the 3rd?", "now their mean is 5.5",
          "The 3 numbers must add up to 18 (6 x 3).", "The third number is therefore 18 - 9 = 9",
          "The 4 numbers must add up to 22 (5.5 x 4).", "The fourth number is therefore 22 - 18 = 4"}},
        {"mmmr2", {4, 4, 4, 3, 3, 3, 5}, {"12", "5"}, {"now their mean is 8."}},
    });
    // The exact mean is wanted, and a number cut to a whole one is another number.
    EXPECT_EQ(marksFor("mmmr1", {3, 6, 10, 15, 20, 24, 29}, {"14.13", "6.8", "12", "26.0"}), "XXXT");
    EXPECT_EQ(marksFor("mmmr1", {3, 6, 10, 15, 20, 24, 29}, {"14.1250", "", "12.50", "."}), "T-TX");
    EXPECT_EQ(marksFor("mmmr2", {1, 2, 3, 1, 2, 3, 4}, {"9.5", ""}), "X-");
}

TEST(AveragesAndTables, FrequencyTablesWorkedByHand)
{
    expectHandWorked({
        // Values 2 to 5 with frequencies 5, 1, 3, 2: the median is the 6th value, and the mean 35 ÷ 11.
        {"mmmr3",
         {2, 5, 1, 3, 2},
         {"10|3|12|10", "2", "3", "3.18"},
         {"2 x 5 = 10", "5 x 2 = 10", "5 is the largest frequency, so 2 is the mode.", "The median lies at position: 6",
          "the 6th number lies in this group so the median is 3", "Mean = 35 ÷ 11 = 3.18 (to 2dp)"}},
        // Frequencies 1, 1, 2, 3 repeat a 1 and are drawn again; the mean is then exactly 3.
        {"mmmr3", {1, 1, 1, 2, 3, 1, 3, 2, 5}, {"1|6|6|20", "4", "3", "3.00"}, {"Mean = 33 ÷ 11 = 3 (to 2dp)"}},
        // Classes 20-30, 30-50, 50-60, 60-90 with frequencies 3, 1, 4, 2.
        {"mmmr4",
         {2, 1, 2, 1, 3, 3, 1, 4, 2},
         {"25|40|55|75", "75|40|220|150", "48.5"},
         {"20 < P ≤ 30", "60 < P ≤ 90", "(60 + 90) ÷ 2 = 75", "3 x 25 = 75", "Mean = 485 ÷ 10 = 48.50 (to 2dp)"}},
        // 185 ÷ 8 is 23.125, an exact half, which rounds up.
        {"mmmr4", {1, 1, 1, 1, 2, 5, 1, 1, 1}, {"15|25|35|50", "75|25|35|50", "23.13"}, {"23.13"}},
    });
    EXPECT_EQ(marksFor("mmmr3", {2, 5, 1, 3, 2}, {"10|||", "2.7", "3.5", "3.2"}), "XXXX");
    EXPECT_EQ(marksFor("mmmr3", {2, 5, 1, 3, 2}, {"", "2", "3.0", "3.180"}), "-TTT");
    EXPECT_EQ(marksFor("mmmr4", {1, 1, 1, 1, 2, 5, 1, 1, 1}, {"15|25|35|50", "75|25|35|50", "23.12"}), "TTX");
}

TEST(AveragesAndTables, TheEstimatedMeanFollowsTheStudentsMidpoints)
{
    const std::vector<int> draws{2, 1, 2, 1, 3, 3, 1, 4, 2};
    // A wrong last midpoint of 70: the products and the mean that follow from it are right, and so are the true ones.
    EXPECT_EQ(marksFor("mmmr4", draws, {"25|40|55|70", "75|40|220|140", "47.5"}), "XTT");
    EXPECT_EQ(marksFor("mmmr4", draws, {"25|40|55|70", "75|40|220|150", "48.50"}), "XTT");
    EXPECT_EQ(marksFor("mmmr4", draws, {"25|40|55|70", "75|40|220|141", "50"}), "XXX");
    // Midpoints are read as decimals, exactly: 3 × 25.1 is 75.3, and the mean 485.3 ÷ 10.
    EXPECT_EQ(marksFor("mmmr4", draws, {"25.1|40|55|75", "75.3|40|220|150", "48.53"}), "XTT");
    // An empty box blanks its own column; with a midpoint missing, nothing follows but the true answer.
    EXPECT_EQ(marksFor("mmmr4", draws, {"25|40|55|", "75|40|220|", "48.5"}), "--T");
    EXPECT_EQ(marksFor("mmmr4", draws, {"25|40|55|", "75|40|220|140", "47.5"}), "-XX");
}

} // namespace mp::test
