/*
 * Holds trigonometry and Pythagoras questions to answers worked out by hand. Each row gives
 * expectHandWorked a question's name, the numbers it is built from, the right answers and, where
 * listed, phrases from its wording or working. The numbers count by position, so a question that
 * takes them in another order needs its rows rewritten. marksFor takes typed answers instead and
 * gives one character for each: T for right, X for wrong, - for one left unfilled.
 */
#include "questions/worked_by_hand.h"

#include <gtest/gtest.h>

namespace mp::test {

TEST(Trigonometry, AnswersWorkedByHand)
{
    // Three questions share this list and read different places in it: trigonometry5 works with
    // 25, 40 and 60, trigonometry7 with 24, 27 and 50, and trigonometry8 with 15, 24 and 27.
    // Changing the 24 or the 27 therefore alters two answers.
    const std::vector<int> triangles{15, 25, 40, 60, 15, 24, 27, 50};
    // The long row of trigonometry10 is five tries of four numbers, an area and a side for each
    // part. An area may not exceed half the side squared: 3 with side 2 fails, as the limit is 2.
    // The last try, 5, 4, 2, 9, stands: sin y = 5 ÷ 8 gives 38.68° and 2 ÷ 40.5 gives 2.83°.
    expectHandWorked({
        {"trigonometry1",
         {12, 30},
         {"6", "24.00"},
         {"sin 30° = (A'B')/(12)", "sin 30° x 12 = A'B'", "A'B' = 6.00 to 2dp", "D'F' = 12 ÷ sin 30°",
          "D'F' = 24.00 to 2dp"}},
        {"trigonometry1", {10, 45}, {"7.07", "14.14"}},
        {"trigonometry2",
         {5, 13},
         {"67.38", "22.62"},
         {"cos A' = (5)/(13)", "A' = cos^-1(5 ÷ 13)", "A' = 67.38° to 2dp", "F' = sin^-1(5 ÷ 13)"}},
        {"trigonometry3",
         {1, 12, 16, 12},
         {"30.96"},
         {"For the diagram below, calculate angle DFH:", "FH^2 = 16^2 + 12^2", "FH = 20\n"}},
        {"trigonometry3",
         {2, 5, 15, 8},
         {"16.39"},
         {"For the diagram below, calculate angle AGE:", "EG = √(225 + 64)", "tan AGE = (5)/(EG)",
          "AGE = tan^-1(5 ÷ EG)", "AGE = 16.39° to 2dp"}},
        {"trigonometry5", triangles, {"33.68"}, {"x = (25 ÷ sin 40°) x sin 60°"}},
        {"trigonometry6", {15, 25, 70}, {"34.32"}, {"x = sin^-1(sin 70° ÷ 25 x 15)"}},
        {"trigonometry7",
         triangles,
         {"21.72"},
         {"y^2 = 27^2 + 24^2 - 2 x 27 x 24 x cos 50°", "y = √(729 + 576 - 1296 x cos 50°)", "y = 21.72 to 2dp"}},
        {"trigonometry8",
         triangles,
         {"33.56"},
         {"cos y = (27^2 + 24^2 - 15^2)/(2 x 27 x 24)", "y = cos^-1((729 + 576 - 225) ÷ 1296)", "y = 33.56° to 2dp"}},
        {"trigonometry9", {30, 10}, {"25"}, {"Area = ½ x 10 x 10 x sin 30°", "Area = 25.00 to 2dp"}},
        {"trigonometry10", {3, 3, 8, 4}, {"41.81", "90"}, {"sin y = 3 ÷ 4.5", "y = sin^-1(1)", "y = 90.00° to 2dp"}},
        // Too large an area in either part, equal areas and equal sides are each drawn again.
        {"trigonometry10", {3, 2, 5, 4, 5, 4, 3, 2, 5, 4, 5, 6, 5, 4, 2, 4, 5, 4, 2, 9}, {"38.68", "2.83"}},
    });
}

TEST(Trigonometry, ExactValues)
{
    // The first number picks the value asked in the first part, 1 to 8, and the second that of the
    // second part, 1 to 6. An answer with a bar is a fraction whose root sits where the working
    // has it: "1|2" is 1/√2 but "3|2" is √3/2. For tan 60° both "3|1" and "3|" are right.
    expectHandWorked({
        {"trigonometry4",
         {1, 1},
         {"-0", "1|2"},
         {"Using the table, sin 0° = 0", "Using the second triangle and SOH, sin 45° = 1/√2", "sin 45° = (1)/(√(2))"}},
        {"trigonometry4",
         {2, 2},
         {".5", "3|2"},
         {"Using the first triangle and SOH, sin 30° = 1 ÷ 2 = 0.5", "sin 60° = (√(3))/(2)"}},
        {"trigonometry4",
         {3, 3},
         {"1", "3|2"},
         {"sin 90° = 1", "Seen from the 30° angle, the adjacent is √(3) and the hypotenuse is 2."}},
        {"trigonometry4", {4, 4}, {"1", "1|2"}, {"cos 0° = 1", "cos 45° = (1)/(√(2))"}},
        {"trigonometry4",
         {5, 5},
         {"0.50", "1|3"},
         {"Using the first triangle and CAH, cos 60° = 1 ÷ 2 = 0.5",
          "Seen from the 30° angle, the opposite is 1 and the adjacent is √(3)."}},
        {"trigonometry4",
         {6, 6},
         {"0", "3|1"},
         {"cos 90° = 0", "Using the first triangle and TOA, tan 60° = √3/1 = √3"}},
        {"trigonometry4", {7, 6}, {"0", "3|"}, {"tan 0° = 0"}},
        {"trigonometry4", {8, 1}, {"1", "1|2"}, {"Using the second triangle and TOA, tan 45° = 1 ÷ 1 = 1"}},
    });
    // An empty bottom is wrong here, as 1 is not sin 45°, while an empty top in the next check
    // leaves the answer unfilled.
    EXPECT_EQ(marksFor("trigonometry4", {2, 1}, {"", "1|"}), "-X");
    EXPECT_EQ(marksFor("trigonometry4", {2, 1}, {"1", "|2"}), "X-");
    // Read as 2/√8 this equals 1/√2, yet it is marked wrong, so equal value is not enough.
    EXPECT_EQ(marksFor("trigonometry4", {2, 1}, {"", "2|8"}), "-X");
}

TEST(Trigonometry, WantsTwoDecimalPlacesAndNoObtuseAngle)
{
    EXPECT_EQ(marksFor("trigonometry1", {10, 45}, {"7.1", "14.142"}), "XX");
    // The obtuse 138.19° has the same sine as the right answer, 41.81°, but is refused. A third
    // decimal passes when it is a zero, unlike the 14.142 above.
    EXPECT_EQ(marksFor("trigonometry10", {3, 3, 5, 4}, {"138.19", "38.680"}), "XT");
}

// Both rows give tan^-1(5 ÷ 17) = 16.39°, so only the order of the letters tells the two triangles
// apart.
TEST(Trigonometry, TheTriangleLiftedFromTheCuboidHasItsRightAngleOnTheBase)
{
    // The top, the right angle, then the marked angle.
    expectHandWorked({
        {"trigonometry3", {1, 5, 15, 8}, {"16.39"}, {"DFH\nD\nH\nF\n"}},
        {"trigonometry3", {2, 5, 15, 8}, {"16.39"}, {"AGE\nA\nE\nG\n"}},
    });
}

TEST(Pythagoras, AnswersWorkedByHand)
{
    // In pythagoras1 the first number serves both parts: 6 and 8 give 10, then 11 and 6 give √85 =
    // 9.22. pythagoras3 takes its numbers as x, y pairs, two points to a part, and brackets
    // negative ones in the working.
    expectHandWorked({
        {"pythagoras1", {6, 8, 11}, {"10", "9.22"}, {"36 + 64 = c^2", "c = 10.00", "a^2 = 121 - 36"}},
        {"pythagoras1", {4, 5, 11}, {"6.40", "10.25"}, {"c = 6.403124237…", "a = 10.25"}},
        // 5^2 + 12^2 + 12^2 = 313, and √313 = 17.6918...
        {"pythagoras2",
         {5, 12, 12, 3},
         {"17.69"},
         {"Calculate the length of the line DF:", "DF^2 = 25 + 144 + 144", "DF^2 = 313", "DF = 17.69"}},
        {"pythagoras3",
         {1, 14, 13, 5, -4, -6, 2, 2},
         {"15", "10"},
         // (13 - 1)^2 + (5 - 14)^2 = 144 + 81 = 225, so XY = 15; then 6^2 + 8^2 = 100, so XY = 10.
         {"A circle has a diameter of XY. If the coordinates of X and Y are (-4,-6) and (2,2) respectively, what is "
          "the length of the diameter?",
          "The diameter XY is the hypotenuse c of a right-angled triangle, so use Pythagoras.", "12^2 + (-9)^2 = c^2",
          "2 - (-6) = 8"}},
    });
}

} // namespace mp::test
