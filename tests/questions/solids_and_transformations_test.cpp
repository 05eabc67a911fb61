#include "questions/worked_by_hand.h"

#include <gtest/gtest.h>

namespace mp::test {

TEST(SolidsAndTransformations, VolumesAndSurfaceAreasWorkedByHand)
{
    expectHandWorked({
        // Edges 2, 5 and 7; the smallest prism, 11 long on the 3-8-5 triangle; a cylinder 2 across and 5 high.
        {"volume1",
         {2, 5, 7, 1, 11, 2, 5},
         {"70.00", "132", "15.710"},
         {"Volume = (2 x 5) x 7", "Volume = (½ x 3 x 8) x 11", "Volume = 1π x 5", "15.71"}},
        {"surfacearea1",
         {2, 5, 7, 1, 11, 2, 5},
         {"118", "222.0", "37.7"},
         {"Area of 2 A faces = 2 x (2 x 5) = 20", "Area of face B = 8 x 11 = 88",
          "Area of 2 C faces = 2 x (11 x 5) = 110", "2π + 10π = 12π = 37.70 to 2dp"}},
        {"surfacearea1",
         {4, 9, 9, 3, 25, 6, 10},
         {"306", "1370", "245.04"},
         {"Total surface area = 72 + 72 + 162 = 306", "Area of 2 A faces = 2 x (½ x 24 x 5) = 120"}},
        // The cone's slant height follows from its radius and height: √(2² + 2²) is 2.8 to 1 place.
        {"volume2",
         {7, 4, 2, 2, 2, 10},
         {"8.38", "33.51", "6.67"},
         {"2.8cm", "Volume = 1/3 x 4π x 2", "Volume = 4/3 x 8π", "Volume = 1/3 x 20"}},
        {"volume2", {9, 6, 3, 6, 9, 19}, {"28.27", "904.78", "57"}, {"4.2cm", "57.00", "Base area 9cm^2"}},
        // And its height from the slant height: √(7² - 2²) is 6.7.
        {"surfacearea2", {7, 4, 2, 2}, {"56.55", "50.27"}, {"6.7cm", "π x 2 x (2 + 7)", "π x 18 = 56.55 to 2dp"}},
        {"surfacearea2", {9, 6, 3, 6}, {"113.10", "452.39"}, {"8.5cm", "π x 144"}},
        {"volume3", {2, 2}, {"58.64"}, {"4 ÷ 2 = 2cm", "Volume of frustum = 56π ÷ 3 = 58.64 to 2dp"}},
        {"volume3", {8, 5}, {"25970.5"}, {"40cm", "radius 25cm", "(25000π ÷ 3) - (200π ÷ 3)"}},
    });
}

TEST(SolidsAndTransformations, OnlyTheTwoPlaceValueIsRight)
{
    // Whole answers take any trailing zeros; π of 3.14 or 3.142, a rougher or a finer value, and junk are wrong.
    EXPECT_EQ(marksFor("volume1", {2, 5, 7, 1, 11, 2, 5}, {"70.000", "", "15.70"}), "T-X");
    EXPECT_EQ(marksFor("volume1", {2, 5, 7, 1, 11, 2, 5}, {"-70", "12.3.4", "15.708"}), "XXX");
    EXPECT_EQ(marksFor("volume1", {2, 5, 7, 1, 11, 2, 5}, {"-", ".", "15.7"}), "XXX");
    EXPECT_EQ(marksFor("surfacearea2", {7, 4, 2, 2}, {"56.52", "50.24"}), "XX");
    EXPECT_EQ(marksFor("volume3", {2, 2}, {""}), "-");
}

TEST(SolidsAndTransformations, TransformationsWorkedByHand)
{
    // B to F are options 1 to 5; the lines are x = 1, y = 1, y = x and y = -x.
    expectHandWorked({
        {"transformations1", {1, 1, 1}, {"1", "2", "0|0"}, {"reflection of shape A in the y-axis"}},
        {"transformations1", {2, 2, 3}, {"3", "4", "1|2"}, {"maps shape A onto shape C", "(1, 2)"}},
        {"transformations1", {2, 2, 2}, {"3", "4", "-0|0.0"}},
        {"transformations2", {1}, {"5"}},
        {"transformations2", {2}, {"2"}},
        {"transformations2", {3}, {"5"}, {"rotated around 180 degrees around"}},
        {"transformations2", {4}, {"4"}},
        {"transformations2", {5}, {"2"}},
        {"transformations2", {6}, {"1"}, {"reflected in the reflected in the line x = -1"}},
    });
}

TEST(SolidsAndTransformations, ACentreIsJudgedAsAWhole)
{
    // One box filled is wrong, not blank; a centre cut to whole numbers is another centre.
    EXPECT_EQ(marksFor("transformations1", {1, 1, 3}, {"", "1", "1|"}), "-XX");
    EXPECT_EQ(marksFor("transformations1", {1, 1, 3}, {"2", "2", "1.9|2.5"}), "XTX");
    EXPECT_EQ(marksFor("transformations1", {1, 1, 1}, {"1", "", "-|."}), "T-X");
    EXPECT_EQ(marksFor("transformations1", {1, 1, 1}, {"1", "", "|"}), "T--");
}

} // namespace mp::test
