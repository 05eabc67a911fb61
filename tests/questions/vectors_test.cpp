#include "questions/worked_by_hand.h"

#include <gmock/gmock.h>

namespace mp::test {

TEST(Vectors, VectorArithmeticWorkedByHand)
{
    expectHandWorked({
        // x = (3, 4), y = (2, 5); 5x, -7y, 2x + 3y, 1x - 2y.
        {"vector2",
         {3, 4, 2, 5, 5, 7, 2, 3, 1, 2},
         {"15|20", "-14|-35", "12|23", "-1|-6"},
         {"5x", "-7y", "2x + 3y", "x - 2y", "x = (3; 4)", "y = (2; 5)", "5x = (15; 20)", "-7y = (-14; -35)",
          "5x = 5(3; 4)", "= (5 x 3; 5 x 4)", "-7y = -7(2; 5)", "= (-7 x 2; -7 x 5)", "2x + 3y = 2(3; 4) + 3(2; 5)",
          "= (2 x 3; 2 x 4) + (3 x 2; 3 x 5)", "= (6 + 6; 8 + 15)", "2x + 3y = (12; 23)", "x - 2y = (3; 4) - 2(2; 5)",
          "= (3 - 4; 4 - 10)", "x - 2y = (-1; -6)"},
         {{447, 2, "Multiply each vector by its number."},
          {447, 2, "= (2 x 3; 2 x 4) + (3 x 2; 3 x 5)"},
          {448, 1, "x - 2y = (3; 4) - 2(2; 5)"},
          {448, 2, "Multiply y by 2. One lot of x is x itself, so it stays as it is."},
          {448, 2, "= (3; 4) - (2 x 2; 2 x 5)"},
          {448, 3, "= (3 - 4; 4 - 10)"},
          {448, answerStep, "x - 2y = (-1; -6)"}}},
        // x = (2, 6), y = (4, 3); x, -y, 9x + 9y, and 2x - y, whose top is 0.
        {"vector2",
         {2, 6, 4, 3, 1, 1, 9, 9, 2, 1},
         {"2|6", "-4|-3", "54|81", "0|9"},
         {"x = (2; 6)", "One lot of x is x itself, so its components stay as they are.", "-y", "= (-1 x 4; -1 x 3)",
          "= (18 + 36; 54 + 27)", "= (4 - 4; 12 - 3)", "2x - y = (0; 9)"},
         {{448, 1, "2x - y = 2(2; 6) - (4; 3)"},
          {448, 2, "Multiply x by 2. One lot of y is y itself, so it stays as it is."},
          {448, 2, "= (2 x 2; 2 x 6) - (4; 3)"},
          {448, 3, "= (4 - 4; 12 - 3)"}}},
        // x + y and x - y: one lot of each vector leaves nothing to multiply, so the components are added at once.
        {"vector2",
         {3, 4, 2, 5, 2, 2, 1, 1, 1, 1},
         {"6|8", "-4|-10", "5|9", "1|-1"},
         {},
         {{447, 1, "x + y = (3; 4) + (2; 5)"},
          {447, 2, "Add the top components, then the bottom ones."},
          {447, 2, "= (3 + 2; 4 + 5)"},
          {447, answerStep, "x + y = (5; 9)"},
          {448, 2, "Subtract the top components, then the bottom ones."},
          {448, 2, "= (3 - 2; 4 - 5)"},
          {448, answerStep, "x - y = (1; -1)"}}},
        // Every draw at its largest.
        {"vector2", {9, 9, 9, 9, 9, 9, 9, 9, 9, 9}, {"81|81", "-81|-81", "162|162", "0|0"}, {"= (81 - 81; 81 - 81)"}},
    });
}

TEST(Vectors, AColumnVectorIsJudgedAsAWhole)
{
    const std::vector<int> draws{3, 4, 2, 5, 5, 7, 2, 3, 1, 2};
    // A half-filled vector is wrong, not blank; so is one cut to whole numbers, or the right pair upside down.
    EXPECT_EQ(marksFor("vector2", draws, {"15|", "", "12.9|23", "-6|-1"}), "X-XX");
    EXPECT_EQ(marksFor("vector2", draws, {"15.0|20", "-14|-35.00", "|23", "-1|-6"}), "TTXT");
}

TEST(Vectors, TranslationsWorkedByHand)
{
    expectHandWorked({
        {"vector1",
         {1, 2},
         {"2|4", "-2|4"},
         {"Translation = (2; 4)",
          "Count the squares that the arrow moves across, from its tail to its head: 2 squares to the right. To the "
          "right is positive and to the left negative, so the top is 2.",
          "Count the squares that it moves up or down: 4 squares up. Up is positive and down negative, so the bottom "
          "is 4.",
          "Count the squares that the arrow moves across, from its tail to its head: 2 squares to the left. To the "
          "right is positive and to the left negative, so the top is -2."}},
        {"vector1",
         {2, 1},
         {"5|2", "2|-4"},
         {"Count the squares that the arrow moves across, from its tail to its head: 5 squares to the right. To the "
          "right is positive and to the left negative, so the top is 5.",
          "Count the squares that it moves up or down: 4 squares down. Up is positive and down negative, so the bottom "
          "is -4."}},
        {"vector1",
         {3, 3},
         {"5|5", "-3|-3"},
         {"Translation = (-3; -3)",
          "Count the squares that the arrow moves across, from its tail to its head: 3 squares to the left. To the "
          "right is positive and to the left negative, so the top is -3.",
          "Count the squares that it moves up or down: 3 squares down. Up is positive and down negative, so the bottom "
          "is -3."}},
    });
    // A vector written upside down, cut to whole numbers or half filled is wrong; both boxes empty is blank.
    EXPECT_EQ(marksFor("vector1", {2, 1}, {"2|5", ""}), "X-");
    EXPECT_EQ(marksFor("vector1", {1, 1}, {"2.9|4.5", "2|"}), "XX");
    EXPECT_EQ(marksFor("vector1", {1, 1}, {"2.0|4", "-|-4"}), "TX");
}

TEST(Vectors, ParallelVectorsWorkedByHand)
{
    // The draws come bottom of the second vector first: (3, 6) and (-4, 6).
    expectHandWorked({
        {"vector3",
         {6, 3, 6, 4},
         {"6|12", "-8|12"},
         {"(6; 12)", "(-8; 12)", "= (2 x 3; 2 x 6)", "= (2 x (-4); 2 x 6)"}},
        {"vector3", {6, 3, 6, 4}, {"-3|-6", "4|-6"}},
        {"vector3", {6, 3, 6, 4}, {"1|2", "-2|3"}},
        {"vector3", {6, 3, 6, 4}, {"9|18", "-2.0|3"}},
        {"vector3", {9, 1, 1, 9}, {"-1|-1", "1.5|-1.5"}, {"(2; 2)", "(-18; 18)"}},
    });
    // Neither the zero vector nor the vector itself, and decimals are read exactly: (1.5, 3) is parallel to (2, 4).
    EXPECT_EQ(marksFor("vector3", {6, 3, 6, 4}, {"0|0", "-4|6"}), "XX");
    EXPECT_EQ(marksFor("vector3", {6, 3, 6, 4}, {"6|6", "0|6"}), "XX");
    EXPECT_EQ(marksFor("vector3", {1, 2, 4, 1}, {"1.5|3", ""}), "T-");
    EXPECT_EQ(marksFor("vector3", {1, 2, 4, 1}, {"1.9|2.2", "-1|1.01"}), "XX");
}

TEST(Vectors, RoutesOnTheLatticeWorkedByHand)
{
    // Options: 2b - a, -a - b, -2a - b, -2a - 2b, a, 2b, b, -a - 2b; the proof is the first argument.
    std::vector<HandWorked> table;
    for (int route = 1; route <= 8; ++route)
        table.push_back({"vector4", {route}, {std::to_string(route), "1"}});
    table.push_back({"vector4",
                     {1},
                     {"1", "1"},
                     {"BG = BA + AG",
                      "Each square to the right is a and each square down is b; going to the left or up takes a minus "
                      "sign. Here the route goes 1 square to the left and 2 squares down.",
                      "AE = 2(a + b) = 2AI"}});
    table.push_back({"vector4", {5}, {"5", "1"}, {"I to D runs along one line of the grid."}});
    expectHandWorked(table);
    EXPECT_EQ(marksFor("vector4", {5}, {"2", "2"}), "XX");
    EXPECT_EQ(marksFor("vector4", {5}, {"", ""}), "--");
}

} // namespace mp::test
