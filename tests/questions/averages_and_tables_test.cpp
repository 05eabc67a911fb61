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
         {"(6 + 29 + 15 + 6 + 20 + 10 + 3 + 24) ÷ 8", "113 ÷ 8",
          "Looking at the data, 6 appears the most and is therefore the mode.", "3,  6,  6,  10,  15,  20,  24,  29",
          "(10 + 15) ÷ 2 = 12.5", "29 - 3 = 26"}},
        // Three 5s; the mean is whole.
        {"mmmr1",
         {5, 5, 9, 14, 19, 23, 26},
         {"13.25", "5", "11.5", "21"},
         {"The mode is the value that appears most often. Every number appears once, except 5, which appears three "
          "times."}},
        {"mmmr2",
         {1, 2, 3, 1, 2, 3, 4},
         {"9", "4"},
         {"3 numbers have a mean of 6. Two of the numbers are 3 and 6. What is the 3rd?",
          "3 integers have a mean of 6. A fourth integer is added and now their mean is 5.5. What was the 4th number?",
          "The 3 numbers must add up to 18 (6 x 3).", "The third number is therefore 18 - 9 = 9",
          "The 4 numbers must add up to 22 (5.5 x 4).", "The fourth number is therefore 22 - 18 = 4"}},
        {"mmmr2",
         {4, 4, 4, 3, 3, 3, 5},
         {"12", "5"},
         {"3 integers have a mean of 9. A fourth integer is added and now their mean is 8. What was the 4th number?"}},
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
          "Creating a cumulative frequency column, it is clear that the 6th number lies in this group so the median is "
          "3.",
          "Mean = 35 ÷ 11 = 3.181818181… ≈ 3.18"}},
        // Frequencies 1, 1, 2, 3 repeat a 1 and are drawn again; the mean is then exactly 3.
        {"mmmr3", {1, 1, 1, 2, 3, 1, 3, 2, 5}, {"1|6|6|20", "4", "3", "3.00"}, {"Mean = 33 ÷ 11 = 3 = 3.00"}},
        // Classes 20-30, 30-50, 50-60, 60-90 with frequencies 3, 1, 4, 2.
        {"mmmr4",
         {2, 1, 2, 1, 3, 3, 1, 4, 2},
         {"25|40|55|75", "75|40|220|150", "48.5"},
         {"20 < P ≤ 30", "60 < P ≤ 90", "(60 + 90) ÷ 2 = 75", "3 x 25 = 75", "Mean = 485 ÷ 10 = 48.5 = 48.50 minutes",
          "48.50 minutes"}},
        // 185 ÷ 8 is 23.125, an exact half, which rounds up.
        {"mmmr4",
         {1, 1, 1, 1, 2, 5, 1, 1, 1},
         {"15|25|35|50", "75|25|35|50", "23.13"},
         {"Mean = 185 ÷ 8 = 23.125 ≈ 23.13 minutes"}},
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

TEST(AveragesAndTables, TablesWorkedByHand)
{
    // A = 12 and B = 8 in Year 10, C = 18 and D = 10 in Year 11: totals 20 and 28, art 30, music 18, everyone 48.
    expectHandWorked({
        {"twoway1",
         {12, 8, 18, 10},
         {"12", "20", "10", "28", "30", "48", "8", "2|5"},
         {"Below is a two-way table showing the subject preferences of 48 students. Each chose either art or music.",
          "Year 11, music = 18 - 8 = 10", "Year 11 in all = 18 + 10 = 28", "Year 10 in all = 48 - 28 = 20",
          "Year 10, art = 20 - 8 = 12", "Art in all = 12 + 18 = 30", "28 - 20", "= 8",
          // The ratio's page works from the table as typed, and the wrong entries are one more than each count.
          "The ratio asked for is Year 10's art, 13, to all of art, 31, in that order."}},
        // Equal row totals differ by 0.
        {"twoway1", {10, 10, 5, 15}, {"10", "20", "15", "20", "15", "40", "0", "10|15"}},
        // 2, 5, 8; 11, 14, 19; 26, 26, 27, listed in a fixed order.
        {"stemandleaf",
         {2, 5, 8, 1, 4, 9, 6, 7},
         {"0|1|2", "2|5|8|1|4|9|6|6|7", "2|6|26"},
         {"2,  27,  11,  8,  19,  26,  14,  5,  26", "3|4 means 34"}},
    });
}

TEST(AveragesAndTables, TheDifferenceAndTheRatioFollowTheStudentsTable)
{
    const std::vector<int> draws{12, 8, 18, 10};
    const auto marks = [&](std::vector<std::string> entries) { return marksFor("twoway1", draws, entries); };
    // Each part is blank by its own boxes alone.
    EXPECT_EQ(marks({"", "", "", "", "", "", "", ""}), "--------");
    EXPECT_EQ(marks({"12", "20", "10", "28", "30", "48", "", ""}), "TTTTTT--");
    EXPECT_EQ(marks({"", "", "", "", "", "", "8", ""}), "------T-");
    EXPECT_EQ(marks({"", "", "", "", "", "", "", "2|"}), "-------X");
    // Row totals of 40 and 35: their difference of 5 is right, and so is the true one of 8.
    EXPECT_EQ(marks({"12", "40", "10", "35", "30", "48", "5", "12|30"}), "TXTXTTTT");
    EXPECT_EQ(marks({"12", "40", "10", "20", "30", "48", "8", "4|10"}), "TXTXTTTT");
    EXPECT_EQ(marks({"12", "40", "10", "20", "30", "48", "5", "30|12"}), "TXTXTTXX");
    // A cell of 5 over a column of 0 gives the ratio 5 : 0, which 3 : 0 equals; 0 over 0 gives none, so the true
    // ratio stands.
    EXPECT_EQ(marks({"5", "20", "10", "28", "0", "48", "8", "3|0"}), "XTTTXTTT");
    EXPECT_EQ(marks({"0", "20", "10", "28", "0", "48", "8", "6|15"}), "XTTTXTTT");
    EXPECT_EQ(marks({"0", "20", "10", "28", "0", "48", "8", "0|0"}), "XTTTXTTX");
    // Each note says the part was marked on the student's own table only when that table gave an answer, and one
    // other than the true table's.
    const auto differenceShown = [&](std::vector<std::string> entries) {
        return correctionsFor("twoway1", draws, entries).at(6);
    };
    EXPECT_EQ(differenceShown({"12", "", "10", "28", "30", "48", "5", "2|5"}), "8");
    EXPECT_EQ(differenceShown({"12", "40", "10", "35", "30", "48", "6", "2|5"}),
              "8 Marked on your own row totals too.");
    EXPECT_EQ(differenceShown({"12", "20", "10", "28", "30", "48", "6", "2|5"}), "8");
    const auto ratioShown = [&](std::vector<std::string> entries) {
        return correctionsFor("twoway1", draws, entries).at(7);
    };
    EXPECT_EQ(ratioShown({"0", "20", "10", "28", "0", "48", "8", "1|5"}), "12 : 30");
    EXPECT_EQ(ratioShown({"4", "20", "10", "28", "10", "48", "8", "1|5"}), "4 : 10 Marked on your own table too.");
    EXPECT_EQ(ratioShown({"12", "20", "10", "28", "30", "48", "8", "1|5"}), "12 : 30");
}

TEST(AveragesAndTables, AStemAndLeafDiagramIsJudgedByColumn)
{
    const std::vector<int> draws{2, 5, 8, 1, 4, 9, 6, 7};
    const std::string leaves = "2|5|8|1|4|9|6|6|7";
    // The first stem alone does not make the stems blank; a leaf is one digit, and so is a key's.
    EXPECT_EQ(marksFor("stemandleaf", draws, {"|1|2", leaves, "0|5|5"}), "XTT");
    EXPECT_EQ(marksFor("stemandleaf", draws, {"00|1|2", "5|2|8|1|4|9|6|6|7", "1|15|25"}), "TXX");
    EXPECT_EQ(marksFor("stemandleaf", draws, {"0||2", "2|5|8|1|4|9|6|6|", "2|7|72"}), "--X");
    EXPECT_EQ(marksFor("stemandleaf", draws, {"0|1|2", "2|5|8|1|4|9|6|6|27", "2|7|"}), "TX-");
}

TEST(AveragesAndTables, MovingAveragesTimetablesAndSamplesWorkedByHand)
{
    expectHandWorked({
        // Means of 3008, 3017, 3035 and 3060 over 3.
        {"timeseries1", {1001, 1002, 1005, 1010, 1020, 1030}, {"1002.67", "1005.670", "1011.67", "1020.00"}},
        // A repeated value draws all six again.
        {"timeseries1",
         {1001, 1001, 2000, 3000, 4000, 5000, 1001, 1002, 1005, 1010, 1020, 1030},
         {"1002.67", "1005.67", "1011.67", "1020"}},
        {"traintable",
         {15, 24, 1},
         {"84", "10:15"},
         {"What is the latest train I could catch from Huntingdon if I wanted to arrive at Peterborough by 10:50?",
          "9:15", "10:39", "Give the time that it leaves Huntingdon, as hh:mm, such as 11:05."}},
        {"traintable",
         {24, 12, 2},
         {"72", "12:24"},
         {"What is time of the latest train I could catch from Huntingdon if I wanted to arrive at Peterborough by "
          "12:50?",
          "13:36"}},
        // 250 of 1500 is a sixth, 16.67 of the 100; 33 of 100 is 495 of the 1500.
        {"stratified1",
         {1500, 33, 250},
         {"17", "495"},
         {"A survey is going to be conducted to help judge the teaching at Mathstown School using a sample from the "
          "1500 students.",
          "≈ 16.67",
          "Therefore 17 need to be taken from year 7 since the context is people and the answer needs to be an "
          "integer.",
          "= 495", "Therefore 495 are in year 10 since the context is people and the answer needs to be an integer."}},
        // 50 of 100 of 1999 is the half 999.5, and 35 of 100 of 1290 the half 451.5: both round up.
        {"stratified1",
         {1999, 50, 200},
         {"10", "1000"},
         {"= 999.5",
          "Therefore 1000 are in year 10 since the context is people and the answer needs to be an integer."}},
        {"stratified1", {1290, 35, 200}, {"16", "452"}, {"= 451.5"}},
    });
    EXPECT_EQ(marksFor("timeseries1", {1001, 1002, 1005, 1010, 1020, 1030}, {"1002.7", "1005.667", "", "1020"}),
              "XX-T");
    // Only the time as the timetable writes it.
    EXPECT_EQ(marksFor("traintable", {15, 24, 1}, {"84.5", "1015"}), "XX");
    EXPECT_EQ(marksFor("traintable", {15, 24, 1}, {"", "010:15"}), "-X");
    EXPECT_EQ(marksFor("traintable", {15, 24, 1}, {"84", "10/15"}), "TX");
    // Whole people: the unrounded share is wrong; words after the number are not read.
    EXPECT_EQ(marksFor("stratified1", {1500, 33, 250}, {"16.67", "495.0"}), "XT");
    EXPECT_EQ(marksFor("stratified1", {1500, 33, 250}, {"17 students", "about 495"}), "TX");
}

} // namespace mp::test
