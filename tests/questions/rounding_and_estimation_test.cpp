#include "questions/worked_by_hand.h"

#include <gtest/gtest.h>

namespace mp::test {
namespace {

// 45.678912 to 2 d.p., then 45.678950 to 4 d.p.
const std::vector toPlaces{2, 2, 45678912, 2, 4, 45678950};
// 9.7 to 1 s.f., after a power of 0 that is drawn again; then 2.9987 to 3 s.f.
const std::vector toFigures{0, 1, 1, 97000000, 1, 3, 29987000};

} // namespace

TEST(Rounding, AnswersWorkedByHand)
{
    expectHandWorked({
        {"dpsf",
         toPlaces,
         {"45.68", "45.679"},
         {"Round 45.678912, to 2 d.p.", "45.67*8*912", "Since the digit after the degree of accuracy is a 8, round up",
          "Degree of accuracy is 2 digits after the decimal point", "45.6789*5*0", "45.6790"}},
        // 2.96 to 1 d.p., then 0.0412 to 3 d.p.
        {"dpsf",
         {1, 1, 29600000, 1, 3, 412000},
         {"3", ".041"},
         {"Round 2.9600000, to 1 d.p.", "3.0", "2.9600000 lies between 2.9 and 3.0. It is nearer 3.0, so it rounds up.",
          "2.9*6*00000", "0.041200000, to 3 d.p.", "Since the digit after the degree of accuracy is a 2, round down",
          "0.041*2*00000"}},
        // Below 0.05, to 1 d.p., rounds down to nothing.
        {"dpsf",
         {1, 1, 412000, 1, 3, 29600000},
         {"0", "2.96"},
         {"0.041200000, to 1 d.p.", "0.0*4*1200000", "0.0", "2.960"}},
        {"dpsf2",
         toFigures,
         {"10", "3"},
         {"Round 9.7000000, to 1 s.f.", "Degree of accuracy is 1 digit, counting from the first non-zero digit",
          "9.*7*000000", "9.7000000 lies between 9 and 10. It is nearer 10, so it rounds up.", "3.00",
          "Degree of accuracy is 3 digits, counting from the first non-zero digit"}},
        // 0.0346 to 2 s.f., where the zeros in front hold the place and are not counted.
        {"dpsf2",
         {-1, 2, 34600000, -1, 4, 99996000},
         {".035", "0.1"},
         {"0.034600000, to 2 s.f.", "0.035", "0.034*6*00000", "Zeros before the first non-zero digit only hold",
          "0.099996000, to 4 s.f.", "0.09999*6*000", "0.099996000 lies between 0.09999 and 0.10000."}},
        {"dpsf3",
         {45500, 135000, 950000, 4500000},
         {"46", "140", "1000", "5000"},
         {"Round 45.5, to the nearest integer", "45.*5*",
          "45.5 lies between 45 and 46. It is exactly halfway, and a half rounds up.",
          "Since the first decimal place is a 5, round up", "Since the units digit is a 5, round up", "13*5*",
          "Since the tens digit is a 5, round up", "9*5*0", "Since the hundreds digit is a 5, round up", "4*5*00",
          "Round to the nearest 1000"}},
        // A whole number to the nearest integer shows its first decimal place on the page; and the tops of the ranges.
        {"dpsf3",
         {100000, 124999, 1000000, 10000000},
         {"100", "120", "1000", "10000"},
         {"Round 100, to the nearest integer", "100.*0*", "Since the first decimal place is a 0, round down",
          "124.999, to the nearest 10", "12*4*.999", "Since the units digit is a 4, round down"}},
    });
}

TEST(Rounding, TheShownDigitsDecideAndAnyTrailingZerosWillDo)
{
    // 45.678950 lies just below the half as a double; the digits on show say it goes up.
    EXPECT_EQ(marksFor("dpsf", toPlaces, {"45.680", "45.6790"}), "TT");
    EXPECT_EQ(marksFor("dpsf", toPlaces, {"45.67", "45.6789"}), "XX");
    EXPECT_EQ(marksFor("dpsf", {1, 1, 29600000, 1, 3, 412000}, {"3.00", "-0.041"}), "TX");
    EXPECT_EQ(marksFor("dpsf", toPlaces, {"", ""}), "--");
    for (const char* unreadable : {".", "-", "-.", "3.1.5"})
        EXPECT_EQ(marksFor("dpsf", toPlaces, {unreadable, ""}), "X-") << unreadable;
    EXPECT_EQ(marksFor("dpsf2", toFigures, {"10.0", "3.000"}), "TT");
    EXPECT_EQ(marksFor("dpsf2", toFigures, {"9", "2.99"}), "XX");
}

TEST(Rounding, OutsideTheCatalogueWorkedByHand)
{
    expectHandWorked({
        // 120 is already round, so all four are drawn again.
        {"arithmetic3",
         {120, 1250, 11111, 111111, 125, 9950, 99500, 999999},
         {"130", "10000", "0100000", "1000000"},
         {"Round 125 to the nearest 10.", "12*5*", "Since the highlighted digit is 5 or more, round up.",
          "Round 999999 to the nearest 10000.", "99*9*999", "1000000"}},
        {"arithmetic3",
         {994, 1149, 12345, 123456},
         {"990", "1100", "12000", "120000"},
         {"99*4*", "Since the highlighted digit is smaller than 5, round down.",
          "994 lies between 990 and 1000. It is nearer 990, so it rounds down."}},
        {"arithmetic4",
         {456, 3496, 12296, 450000},
         {"46", "35.0", "12.30", "5000"},
         {"Round 45.6 to the nearest whole number.", "45.*6*", "Round 34.96 to 1 decimal place.", "34.9*6*", "35.0",
          "Round 12.296 to 2 decimal places.", "12.30", "Round 4500 to 1 significant figure.", "4*5*00"}},
    });
}

TEST(Rounding, OutsideTheCatalogueTheDecimalsMustBeTyped)
{
    const std::vector numbers{456, 3496, 12296, 450000};
    EXPECT_EQ(marksFor("arithmetic4", numbers, {"46.0", "35", "12.3", "05000"}), "XXXX");
    EXPECT_EQ(marksFor("arithmetic4", numbers, {"46.", "", "12.30", "5000.0"}), "X-TX");
}

TEST(Bounds, AnswersWorkedByHand)
{
    expectHandWorked({
        {"bounds1",
         {4, 13},
         {"4.5", "3.5", "13.50", "12.5"},
         {"Two numbers, p = 4 and q = 13, have each been rounded to the nearest integer.", "Upper bound of p",
          "Lower bound of q", "4 - 0.5", "Every number from 12.5 up to 13.5 rounds to 13", "3.5"}},
        {"bounds2",
         {4, 13},
         {"18", "16", "-8.0", "-10", "60.8", "43.80", "0.4", ".3"},
         {"Upper bound of p × q", "To 1 decimal place", "(4 + 0.5) + (13 + 0.5)", "(4 + 0.5) - (13 - 0.5)",
          "4.5 x 13.5 = 60.75", "60.75 ≈ 60.8",
          "The largest difference comes from the upper bound of p minus the lower bound of q.",
          "The smallest quotient comes from the lower bound of p divided by the upper bound of q.",
          "(4 - 0.5) x (13 - 0.5)", "43.75 ≈ 43.8", "4.5 ÷ 12.5 = 0.36", "3.5 ÷ 13.5 = 0.2592592593…",
          "3.5 - 13.5 = -10"}},
        // The widest quotient, and the ends of the products.
        {"bounds2", {9, 11}, {"21", "19", "-1", "-3", "109.3", "89.30", "0.9", "0.7"}, {"9.5 ÷ 10.5 = 0.9047619048…"}},
        {"bounds2", {2, 11}, {"14", "12", "-8", "-10", "28.8", "15.8", "0.2", "0.1"}, {"28.75 ≈ 28.8"}},
        {"bounds2", {9, 19}, {"29", "27", "-9", "-11", "185.3", "157.3", "0.5", "0.4"}, {"157.25 ≈ 157.3"}},
    });
}

TEST(Bounds, TheProductAndQuotientAreMarkedToOneDecimalPlace)
{
    EXPECT_EQ(marksFor("bounds2", {4, 13}, {"18", "", "", "", "60.75", "43.75", "0.36", "0.26"}), "T---XXXX");
    EXPECT_EQ(marksFor("bounds1", {4, 13}, {"4", "3", "", "12.5abc"}), "XX-T");
}

TEST(Calculator, AnswersWorkedByHand)
{
    expectHandWorked({
        // The angle 30, the pair 5 and 3, and the roots of 4 and 9 are drawn again.
        {"calculator",
         {6, 9, 4, 8, 8, 30, 87, 2, 5, 3, 2, 3, 4, 9, 2},
         {"113.1", "0.63", "1", "3.77"},
         {"Use a calculator to work these out. Give each answer to 2 decimal places.", "π x 6^2 =", "113.10",
          "[π] [×] [6] [x^2] [=]", "113.09*7*3355…", "it is 5 or more, so the second decimal goes up", "0.62*5*",
          "0.63", "sin 87° =", "1.00", "[sin] [8] [7] [=]", "0.99*8*6295348…", "3.77*1*236166…", "it is less than 5",
          "2 (2)/(3) = 2 + 2 ÷ 3", "[(] [2] [+] [2] [÷] [3] [)] [×] [√] [2] [=]"}},
        {"calculator",
         {2, 5, 2, 8, 8, 22, 3, 2, 5, 7},
         {"12.57", "0.38", "0.37", "9"},
         {"12.56*6*37061…", "0.37*5*", "0.38", "[sin] [2] [2] [=]", "0.37*4*6065934…",
          "it is less than 5, so the second decimal stays as it is", "9.00"}},
    });
}

TEST(Calculator, TwoDecimalPlacesOfAnySpelling)
{
    const std::vector sums{6, 9, 4, 8, 8, 37, 2, 2, 3, 2};
    EXPECT_EQ(marksFor("calculator", sums, {"113.10", "0.630", "0.6", "3.770"}), "TTTT");
    EXPECT_EQ(marksFor("calculator", sums, {"113.09", "0.62", "0.60181", ""}), "XXX-");
    EXPECT_EQ(marksFor("calculator", sums, {"113", "0.625", "1", "3"}), "XXXX");
}

TEST(RelatedCalculations, AnswersWorkedByHand)
{
    expectHandWorked({
        {"relatedcalculation",
         {23, 67, -1, 2, 1},
         {"15410", "2.3"},
         {"If you know that 23 x 67 = 1541, what should the following equal?",
          "2.3 x 6700 =", "15410 ÷ 6700 =", "↓ ÷ 10", "↓ × 100", "÷ 10 × 100 simplifies to give × 10",
          "1541 × 10 = 15410", "↓ × 10", "Both sides need to balance so to correct ÷ 10", "23 ÷ 10 = 2.3"}},
        // A power of 0 is drawn again.
        {"relatedcalculation",
         {21, 50, 0, -2, -2, -1},
         {".105", "210"},
         {"0.21 x 0.5 =", "÷ 100 ÷ 100 simplifies to give ÷ 10000", "1050 ÷ 10000 = 0.105", "21 × 10 = 210"}},
        {"relatedcalculation", {21, 50, 1, 2, -1}, {"1050000", "0.0210"}, {"105 ÷ 5000 =", "21 ÷ 1000 = 0.021"}},
        {"relatedcalculation",
         {30, 60, 1, -1, 1},
         {"1800", "3000"},
         {"× 10 ÷ 10 simplifies to give × 1", "1800 × 1 = 1800", "30 × 100 = 3000"}},
    });
    EXPECT_EQ(marksFor("relatedcalculation", {23, 67, -1, 2, 1}, {"1541", ""}), "X-");
}

namespace {

// The pair 43 and 38 rounds to one value, and 38 and 43 is the wrong way round: both are drawn again.
const std::vector estimates{3487, 1652, 6500, 1111, 25, 38, 456, 32, 47, 4, 47, 38, 89, 43, 38, 38, 43, 75, 22, 6};

} // namespace

TEST(Estimation, AnswersWorkedByHand)
{
    expectHandWorked({
        {"estimation",
         estimates,
         {"6000", "1200", "153", "100", "222", "120abc"},
         {"For example, 3487 + 1652 ≈ 3000 + 2000 = 5000.",
          "6500 - 1111 ≈",
          "7000",
          "143-164",
          "122-323",
          "6500 ≈ 7000",
          "≈ 7000 - 1000",
          "But answers between 5800 and 6200 would also be allowed",
          "25 ≈ 30",
          "≈ 30 x 40",
          "≈ 1200",
          "But answers between 1100 and 1300",
          "456 ≈ 460",
          "≈ 460 ÷ 3",
          "≈ 153.3333333…",
          "But answers between 143 and 164",
          "gives 500 ÷ 3 = 166.6666667…, so anything from 166 to 167 is allowed",
          "≈ 50 ÷ 0.5",
          "But answers between 95 and 105",
          "gives 50 ÷ 0.4 = 125, so 125 is allowed as well",
          "(47 x 38)/(8.9) ≈",
          "≈ (50 x 40)/(9)",
          "≈ 222.2222222…",
          "But answers between 122 and 323",
          "(75 - 22)/(0.6) ≈",
          "≈ (80 - 20)/(0.5)",
          "≈ 120",
          "But answers between 110 and 130",
          "gives (80 - 20)/(0.6) = 100, so 100 is allowed as well"}},
        {"estimation",
         {1111, 4999, 9999, 4999, 99, 22, 149, 22, 99, 5, 22, 24, 91, 99, 22, 5},
         {"5000", "2000", "75", "200", "0", "160"},
         {"1111 + 4999 ≈ 1000 + 5000 = 6000", "9999 ≈ 10000", "≈ 10000 - 5000", "-56-145",
          "But answers between -56 and 145 would also be allowed", "gives 100 ÷ 2 = 50, so 50 is allowed as well"}},
        // Halves go up: 2500, 9.5, 8.5 and 35.
        {"estimation",
         {2500, 1111, 5555, 1499, 50, 50, 456, 95, 22, 5, 99, 99, 85, 35, 34, 4},
         {"5000", "2500", "46", "40", "1111", "20"},
         {"2500 + 1111 ≈ 3000 + 1000 = 4000", "9.5 ≈ 10", "≈ 460 ÷ 10", "8.5 ≈ 9", "1011-1212", "≈ 1111.111111…",
          "35 ≈ 40", "gives (40 - 30)/(0.4) = 25, so 25 is allowed as well"}},
    });
}

TEST(Estimation, EveryNumberToOneFigureIsRightToo)
{
    EXPECT_EQ(marksFor("estimation", estimates, {"6000", "1200", "166", "125", "222", "100"}), "TTTTTT");
    EXPECT_EQ(marksFor("estimation", estimates, {"5500", "1000", "167", "110", "423", "130"}), "TTTTTT");
    EXPECT_EQ(marksFor("estimation", estimates, {"5499", "999", "165", "124", "424", "131"}), "XXXXXX");
    const std::vector ratherLess{1111, 4999, 9999, 4999, 99, 22, 149, 22, 99, 5, 22, 24, 91, 99, 22, 5};
    EXPECT_EQ(marksFor("estimation", ratherLess, {"", "", "50", "", "-156", ""}), "--T-T-");
    EXPECT_EQ(marksFor("estimation", ratherLess, {"", "", "49", "", "-157", "abc"}), "--X-XX");
    EXPECT_EQ(marksFor("estimation", ratherLess, {"", "", "", "", "", ""}), "------");
}

} // namespace mp::test
