/*
 * Checks what the rounding, bounds, calculator, related-calculation and estimation questions ask,
 * how they mark answers and what their worked pages say, against values worked out by hand. Apart
 * from the last test, each one hands a question a fixed list of draws, so its numbers are known in
 * advance. Such a list has to follow the order in which the question draws, with a refused draw
 * followed by its replacement. The marking tests compare one character for each part: T for right,
 * X for wrong and - for blank. The last test draws from 300 seeds instead, and holds each page's
 * own sentence against what the marking accepts.
 */
#include "questions/worked_by_hand.h"

#include "questions/registry.h"
#include "sweep/entries.h"
#include "worked/page.h"
#include "worked/worked_solution_steps.h"

#include <fmt/format.h>
#include <regex>

#include <gmock/gmock.h>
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
    // A row holds the question's name, its draws, one answer for each part and texts expected on
    // the pages. Stars in a text enclose the highlighted digit, the one that decides the rounding.
    // The draws of dpsf3 are in thousandths, and its four parts round to the nearest 1, 10, 100
    // and 1000, so 45500 is 45.5 and gives 46, while 4500000 is 4500 and gives 5000.
    expectHandWorked({
        {"dpsf",
         toPlaces,
         {"45.68", "45.679"},
         {"Round 45.678912, to 2 d.p.", "45.67*8*912", "The next digit is 8, more than 5, so round up",
          "Degree of accuracy is 2 digits after the decimal point", "45.6789*5*0", "45.6790"}},
        // 2.96 to 1 d.p., then 0.0412 to 3 d.p.
        {"dpsf",
         {1, 1, 29600000, 1, 3, 412000},
         {"3", ".041"},
         {"Round 2.9600000, to 1 d.p.", "3.0", "2.9600000 lies between 2.9 and 3.0. It is nearer 3.0, so it rounds up.",
          "2.9*6*00000", "0.041200000, to 3 d.p.", "The next digit is 2, less than 5, so round down", "0.041*2*00000"}},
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
         {"0.034600000, to 2 s.f.", "0.035", "0.034*6*00000",
          "Zeros before the first non-zero digit only hold its place. They are not counted, and they stay in the "
          "answer.",
          "0.099996000, to 4 s.f.", "0.09999*6*000",
          "0.099996000 lies between 0.09999 and 0.10000. It is nearer 0.10000, so it rounds up."}},
        {"dpsf3",
         {45500, 135000, 950000, 4500000},
         {"46", "140", "1000", "5000"},
         {"Round 45.5, to the nearest integer", "45.*5*",
          "45.5 lies between 45 and 46. It is exactly halfway, and a half rounds up.",
          "The first decimal place is 5, so round up", "The units digit is 5, so round up", "13*5*",
          "The tens digit is 5, so round up", "9*5*0", "The hundreds digit is 5, so round up", "4*5*00",
          "Round to the nearest 1000"}},
        // A whole number to the nearest integer shows its first decimal place on the page; and the tops of the ranges.
        {"dpsf3",
         {100000, 124999, 1000000, 10000000},
         {"100", "120", "1000", "10000"},
         {"Round 100, to the nearest integer", "100.*0*", "The first decimal place is 0, less than 5, so round down",
          "124.999, to the nearest 10", "12*4*.999", "The units digit is 4, less than 5, so round down"}},
    });
}

// Here an answer counts by its value, so extra zeros at the end do no harm, in contrast to
// arithmetic4 further down, where the spelling counts too.
TEST(Rounding, TheShownDigitsDecideAndAnyTrailingZerosWillDo)
{
    // 45.678950 lies just below the half as a double; the digits on show say it goes up.
    EXPECT_EQ(marksFor("dpsf", toPlaces, {"45.680", "45.6790"}), "TT");
    // Both answers are the number cut off at the place asked for instead of rounded: 45.678912 cut
    // to 45.67, and 45.678950 cut to 45.6789.
    EXPECT_EQ(marksFor("dpsf", toPlaces, {"45.67", "45.6789"}), "XX");
    // 2.96 to 1 d.p. is 3.0, so 3.00 is right by value. The second answer has the right digits for
    // 0.0412 to 3 d.p., but its sign is wrong, and a sign is not ignored.
    EXPECT_EQ(marksFor("dpsf", {1, 1, 29600000, 1, 3, 412000}, {"3.00", "-0.041"}), "TX");
    // A part left empty gets its own mark, neither right nor wrong.
    EXPECT_EQ(marksFor("dpsf", toPlaces, {"", ""}), "--");
    // These entries use only characters that a number may contain, yet none of them forms a
    // number. They must count as wrong answers and not as blanks, while the second part, which
    // really is empty, keeps its dash.
    for (const char* unreadable : {".", "-", "-.", "3.1.5"})
        EXPECT_EQ(marksFor("dpsf", toPlaces, {unreadable, ""}), "X-") << unreadable;
    // Zeros typed beyond the significant figures asked for are accepted as well: 10.0 for 9.7 to 1
    // s.f., and 3.000 for 2.9987 to 3 s.f.
    EXPECT_EQ(marksFor("dpsf2", toFigures, {"10.0", "3.000"}), "TT");
    // Again the digits are cut off and not rounded: 9.7 to 9, and 2.9987 to 2.99. In both,
    // rounding carries into the digits to the left.
    EXPECT_EQ(marksFor("dpsf2", toFigures, {"9", "2.99"}), "XX");
}

// The parts of arithmetic3 round whole numbers to the nearest 10, 100, 1000 and 10000. The first
// row picks numbers whose carry runs through several nines, such as 9950 to 10000 and 999999 to
// 1000000, which gain a digit.
TEST(Rounding, OutsideTheCatalogueWorkedByHand)
{
    // Leading zeros are accepted in arithmetic3, as 0100000 for 99500 to the nearest 1000 shows.
    // In arithmetic4 each draw has its own scale: 456 is 45.6 in tenths, 3496 is 34.96 in
    // hundredths, 12296 is 12.296 in thousandths, and 450000 is 4500 in hundredths.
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

// In arithmetic4 the number of decimals typed is part of the answer, so a correct value in another
// spelling is wrong.
TEST(Rounding, OutsideTheCatalogueTheDecimalsMustBeTyped)
{
    // The right entries for these draws are 46, 35.0, 12.30 and 5000, as in the hand-worked row
    // above.
    const std::vector numbers{456, 3496, 12296, 450000};
    // All four have the right value. The first has a decimal too many, the next two lack their
    // final zero, and the last has a zero in front, which arithmetic3 would accept.
    EXPECT_EQ(marksFor("arithmetic4", numbers, {"46.0", "35", "12.3", "05000"}), "XXXX");
    // A bare decimal point after a whole number is wrong too, and so is 5000.0. The third part,
    // typed as asked, shows that the entries around it do not affect its mark.
    EXPECT_EQ(marksFor("arithmetic4", numbers, {"46.", "", "12.30", "5000.0"}), "X-TX");
}

// A number rounded to the nearest integer lies within a half of it, so p = 4 stands for 3.5 up to
// 4.5. The answers run in pairs, upper bound first: p then q in bounds1, and sum, difference,
// product and quotient in bounds2.
TEST(Bounds, AnswersWorkedByHand)
{
    // Differences and quotients pair opposite bounds: for 4 and 13 the largest difference is 4.5 -
    // 12.5 = -8 and the smallest is 3.5 - 13.5 = -10. A product of two numbers ending in .5 always
    // ends in .25 or .75, so rounding it to 1 decimal place always meets an exact half, which has
    // to go up: 60.75 to 60.8 and 157.25 to 157.3.
    expectHandWorked({
        {"bounds1",
         {4, 13},
         {"4.5", "3.5", "13.50", "12.5"},
         {"Two numbers, p = 4 and q = 13, have each been rounded to the nearest integer.", "Upper bound of p",
          "Lower bound of q", "4 - 0.5",
          "Every number from 12.5 up to 13.5 rounds to 13. For the lower bound, subtract a half.", "3.5"}},
        {"bounds2",
         {4, 13},
         {"18", "16", "-8.0", "-10", "60.8", "43.80", "0.4", ".3"},
         {"Upper bound of p × q", "To 1 decimal place", "(4 + 0.5) + (13 + 0.5)", "(4 + 0.5) - (13 - 0.5)",
          "4.5 x 13.5 = 60.75", "60.75 ≈ 60.8",
          "The largest difference comes from the upper bound of p minus the lower bound of q.",
          "The smallest quotient comes from the lower bound of p divided by the upper bound of q.",
          "(4 - 0.5) x (13 - 0.5)", "43.75 ≈ 43.8", "4.5 ÷ 12.5 = 0.36", "3.5 ÷ 13.5 = 0.2592592592…",
          "3.5 - 13.5 = -10"}},
        // The widest quotient, and the ends of the products.
        {"bounds2", {9, 11}, {"21", "19", "-1", "-3", "109.3", "89.30", "0.9", "0.7"}, {"9.5 ÷ 10.5 = 0.9047619047…"}},
        {"bounds2", {2, 11}, {"14", "12", "-8", "-10", "28.8", "15.8", "0.2", "0.1"}, {"28.75 ≈ 28.8"}},
        {"bounds2", {9, 19}, {"29", "27", "-9", "-11", "185.3", "157.3", "0.5", "0.4"}, {"157.25 ≈ 157.3"}},
    });
}

// The page asks for these four answers to 1 decimal place, so a more exact value does not earn the
// mark.
TEST(Bounds, TheProductAndQuotientAreMarkedToOneDecimalPlace)
{
    // 60.75, 43.75 and 0.36 are the exact bounds and 0.26 is the last one to 2 places, yet only
    // 60.8, 43.8, 0.4 and 0.3 would do. The sum in front needs no rounding and is marked as usual.
    EXPECT_EQ(marksFor("bounds2", {4, 13}, {"18", "", "", "", "60.75", "43.75", "0.36", "0.26"}), "T---XXXX");
    // The rounded number itself, 4, is not its own upper bound. Letters after a number that can be
    // read are ignored, so 12.5abc counts as 12.5, the lower bound of q.
    EXPECT_EQ(marksFor("bounds1", {4, 13}, {"4", "3", "", "12.5abc"}), "XX-T");
}

// The last part multiplies a mixed number by a root, drawn as whole part, numerator, denominator
// and root: 3, 2, 5, 7 is 3.4 x √7 = 8.9955…, which rounds to 9.00.
TEST(Calculator, AnswersWorkedByHand)
{
    // 0.625 is an exact half that a double holds exactly, so formatting that sends ties to the
    // even digit would write 0.62; the expected answer is 0.63. The sine of 87° is 0.9986…, which
    // rounds to 1.00, and a plain 1 is accepted for it.
    expectHandWorked({
        // The angle 30, the pair 5 and 3, and the roots of 4 and 9 are drawn again.
        {"calculator",
         {6, 9, 4, 8, 8, 30, 87, 2, 5, 3, 2, 3, 4, 9, 2},
         {"113.1", "0.63", "1", "3.77"},
         {"Use a calculator to work these out. Give each answer to 2 decimal places.", "π x 6^2 =", "113.10",
          "[π] [×] [6] [x^2] [=]", "113.09*7*3355…",
          "For 2 decimal places, look at the third decimal place, which is highlighted: it is 5 or more, so the second "
          "decimal goes up.",
          "0.62*5*", "0.63", "sin 87° =", "1.00", "[sin] [8] [7] [=]", "0.99*8*6295347…", "3.77*1*236166…",
          "For 2 decimal places, look at the third decimal place, which is highlighted: it is less than 5, so the "
          "second decimal stays as it is.",
          "A mixed number is its whole part plus its fraction: 2 (2)/(3) = 2 + 2 ÷ 3.",
          "[(] [2] [+] [2] [÷] [3] [)] [×] [√] [2] [=]"}},
        {"calculator",
         {2, 5, 2, 8, 8, 22, 3, 2, 5, 7},
         {"12.57", "0.38", "0.37", "9"},
         {"12.56*6*37061…", "0.37*5*", "0.38", "[sin] [2] [2] [=]", "0.37*4*6065934…",
          "For 2 decimal places, look at the third decimal place, which is highlighted: it is less than 5, so the "
          "second decimal stays as it is.",
          "9.00"}},
    });
}

// The value has to be the one rounded to 2 decimal places, but zeros at its end may be added or
// left out.
TEST(Calculator, TwoDecimalPlacesOfAnySpelling)
{
    // With 37 as the angle, the third answer is sin 37° = 0.6018…, or 0.60, which tests an answer
    // that ends in a zero.
    const std::vector sums{6, 9, 4, 8, 8, 37, 2, 2, 3, 2};
    // 0.6 stands for 0.60, and 0.630 has one zero more than is asked for.
    EXPECT_EQ(marksFor("calculator", sums, {"113.10", "0.630", "0.6", "3.770"}), "TTTT");
    // The first two are cut off and not rounded, from 113.097… and 0.625. The third gives more
    // decimals than asked, so it is close to the exact value but not equal to the rounded one.
    EXPECT_EQ(marksFor("calculator", sums, {"113.09", "0.62", "0.60181", ""}), "XXX-");
    // Rounding to whole numbers is too coarse, and the exact 0.625 is still not the answer to 2
    // decimal places.
    EXPECT_EQ(marksFor("calculator", sums, {"113", "0.625", "1", "3"}), "XXXX");
}

// The draws are the two numbers of the known fact, a and b, then three powers of ten, i, j and k.
// The first part is a x b x 10^(i + j). The second divides a x b x 10^k by b x 10^j, so its
// missing number is a x 10^(k - j). The power j serves both parts.
TEST(RelatedCalculations, AnswersWorkedByHand)
{
    // With 23, 67, -1, 2, 1 the first part is 2.3 x 6700 = 1541 x 10 = 15410, and the second is
    // 15410 ÷ 6700 = 23 x 10^(1 - 2) = 2.3. The rows also cover powers that cancel in the first
    // part (i + j = 0) and in the second (k = j), where the page needs other words because nothing
    // changes.
    expectHandWorked({
        {"relatedcalculation",
         {23, 67, -1, 2, 1},
         {"15410", "2.3"},
         {"If you know that 23 x 67 = 1541, what should the following equal?",
          "2.3 x 6700 =", "15410 ÷ 6700 =", "↓ ÷ 10", "↓ × 100", "÷ 10 × 100 simplifies to give × 10",
          "1541 × 10 = 15410", "↓ × 10", "For both sides to balance, x must be divided by 10", "23 ÷ 10 = 2.3"}},
        // A power of 0 is drawn again.
        {"relatedcalculation",
         {21, 50, 0, -2, -2, -1},
         {".105", "210"},
         {"0.21 x 0.5 =", "÷ 100 ÷ 100 simplifies to give ÷ 10000", "1050 ÷ 10000 = 0.105", "21 × 10 = 210"}},
        {"relatedcalculation", {21, 50, 1, 2, -1}, {"1050000", "0.0210"}, {"105 ÷ 5000 =", "21 ÷ 1000 = 0.021"}},
        {"relatedcalculation",
         {30, 60, 1, -1, 1},
         {"1800", "3000"},
         {"× 10 then ÷ 10 undo each other", "300 x 6 is the product of the fact itself.\n1800\n",
          "For both sides to balance, x must be multiplied by 100", "30 × 100 = 3000"}},
        // The same step on both sides of the division leaves the missing number as it is.
        {"relatedcalculation",
         {23, 67, -1, 1, 1},
         {"1541", "23"},
         {"÷ 10 then × 10 undo each other",
          "1541 changed by × 10, and 67 by × 10. The changes are the same, so x does not change.",
          "For both sides to balance, x stays as it is",
          "So the missing number is the first number of the fact.\nx = 23"}},
    });
    // 1541 is the product of the fact itself, given without the factor of 10 that this calculation
    // needs.
    EXPECT_EQ(marksFor("relatedcalculation", {23, 67, -1, 2, 1}, {"1541", ""}), "X-");
}

namespace {

// The pair 43 and 38 rounds to one value, and 38 and 43 is the wrong way round: both are drawn again.
const std::vector estimates{3487, 1652, 6500, 1111, 25, 38, 456, 32, 47, 4, 47, 38, 89, 43, 38, 38, 43, 75, 22, 6};

} // namespace

// Each calculation is estimated twice: with every number to 1 significant figure, as the question asks, and as marking
// forms it, with the 456 of 456 ÷ 3.2 to 2 figures and a divisor of 0.4 or 0.6 as 0.5. The right answers are one band,
// from the band below marking's estimate (500, 200, 10, 10, 200, 10), rounded down, to the band above it, rounded up,
// widened to take in the asked estimate rounded either way.
TEST(Estimation, AnswersWorkedByHand)
{
    // The fourth list of a row ties each text to a page and a step. Pages 103 to 108 belong to the
    // six parts in order, and the sentence with the band is step 4 on the first four and step 5 on
    // the last two, which have one more calculation to show. The first two draws only supply the
    // example. In the first row 153, 100 and 120abc are marking's estimates and not the asked
    // ones, so the row also shows that both kinds are accepted.
    expectHandWorked({
        // 6500 - 1111 ≈ 7000 - 1000; 25 x 38 ≈ 30 x 40; 456 ÷ 3.2 ≈ 500 ÷ 3 = 166.67, beside 460 ÷ 3 = 153.33 (143 to
        // 164), so 143 to 167; 47 ÷ 0.4 ≈ 50 ÷ 0.4 = 125, beside 50 ÷ 0.5 = 100 (90 to 110), so 90 to 125;
        // 50 x 40 ÷ 9 = 222.22, so 22 to 423; (80 - 20) ÷ 0.6 = 100, beside 60 ÷ 0.5 = 120 (110 to 130), so 100 to 130.
        {"estimation",
         estimates,
         {"6000", "1200", "153", "100", "222", "120abc"},
         {"For example, 3487 + 1652 ≈ 3000 + 2000 = 5000.", "6500 - 1111 ≈", "(47 x 38)/(8.9) ≈", "(75 - 22)/(0.6) ≈"},
         {{103, 1, "6500 - 1111"},
          {103, 2, "Round each number to 1 significant figure, as the question asks: 6500 ≈ 7000 and 1111 ≈ 1000."},
          {103, 2, "≈ 7000 - 1000"},
          {103, 3, "7000 - 1000 = 6000"},
          {103, 4, "An estimate need not be exact, so any answer from 5500 to 6500 is accepted."},
          {103, answerStep, "≈ 6000"},
          {104, 2, "≈ 30 x 40"},
          {104, 3, "30 x 40 = 1200"},
          {104, 4, "An estimate need not be exact, so any answer from 1000 to 1400 is accepted."},
          {104, answerStep, "≈ 1200"},
          {105, 2, "Round each number to 1 significant figure, as the question asks: 456 ≈ 500 and 3.2 ≈ 3."},
          {105, 3, "500 ÷ 3 ≈ 166.67"},
          {105, 4,
           "Any answer from 143 to 167 is accepted, since an estimate need not be exact: rounding 456 to 2 significant "
           "figures instead gives 460 ÷ 3 ≈ 153.33."},
          {105, answerStep, "Estimate"},
          {105, answerStep, "≈ 167"},
          {106, 2,
           "Round each number to 1 significant figure, as the question asks: 47 ≈ 50, while 0.4 has 1 significant "
           "figure already."},
          {106, 3, "Dividing by 0.4 is the same as multiplying by 10, then dividing by 4."},
          {106, 3, "50 ÷ 0.4 = 500 ÷ 4 = 125"},
          {106, 4,
           "Any answer from 90 to 125 is accepted, since an estimate need not be exact: taking 0.4 as 0.5 instead "
           "gives 50 ÷ 0.5 = 50 x 2 = 100."},
          {106, answerStep, "≈ 125"},
          {107, 1, "(47 x 38)/(8.9)"},
          {107, 2, "≈ (50 x 40)/(9)"},
          {107, 3, "50 x 40 = 2000"},
          {107, 4, "2000 ÷ 9 ≈ 222.22"},
          {107, 5, "An estimate need not be exact, so any answer from 22 to 423 is accepted."},
          {107, answerStep, "≈ 222"},
          {108, 2, "≈ (80 - 20)/(0.6)"},
          {108, 3, "80 - 20 = 60"},
          {108, 4, "60 ÷ 0.6 = 600 ÷ 6 = 100"},
          {108, 5,
           "Any answer from 100 to 130 is accepted, since an estimate need not be exact: taking 0.6 as 0.5 instead "
           "gives 60 ÷ 0.5 = 60 x 2 = 120."},
          {108, answerStep, "≈ 100"}}},
        // 149 ÷ 2.2 ≈ 100 ÷ 2 = 50, beside 150 ÷ 2 = 75 (65 to 85): a whole estimate below the band, so 50 to 85.
        // 20 x 20 ÷ 9 = 44.44 lets the band reach below zero: 44 - 200 to 45 + 200.
        {"estimation",
         {1111, 4999, 9999, 4999, 99, 22, 149, 22, 99, 5, 22, 24, 91, 99, 22, 5},
         {"5000", "2000", "75", "200", "0", "160"},
         {"For example, 1111 + 4999 ≈ 1000 + 5000 = 6000."},
         {{103, 2, "Round each number to 1 significant figure, as the question asks: 9999 ≈ 10000 and 4999 ≈ 5000."},
          {103, 3, "10000 - 5000 = 5000"},
          {104, 4, "An estimate need not be exact, so any answer from 1800 to 2200 is accepted."},
          {105, 3, "100 ÷ 2 = 50"},
          {105, 4,
           "Any answer from 50 to 85 is accepted, since an estimate need not be exact: rounding 149 to 2 significant "
           "figures instead gives 150 ÷ 2 = 75."},
          {105, answerStep, "≈ 50"},
          {106, 3, "Dividing by 0.5 is the same as doubling."},
          {106, 3, "100 ÷ 0.5 = 100 x 2 = 200"},
          {106, 4, "An estimate need not be exact, so any answer from 190 to 210 is accepted."},
          {107, 4, "400 ÷ 9 ≈ 44.44"},
          {107, 5, "An estimate need not be exact, so any answer from -156 to 245 is accepted."},
          {107, answerStep, "≈ 44"},
          {108, 4, "80 ÷ 0.5 = 80 x 2 = 160"},
          {108, 5, "An estimate need not be exact, so any answer from 150 to 170 is accepted."}}},
        // Halves go up: 2500, 6500 - 1499 ≈ 6000 - 1000, 9.5, 8.5 and 35. 456 ÷ 9.5 ≈ 500 ÷ 10 = 50 lies inside the
        // band of 460 ÷ 10 = 46, 36 to 56; so does 10 ÷ 0.4 = 25, inside that of 10 ÷ 0.5 = 20, 10 to 30.
        {"estimation",
         {2500, 1111, 5555, 1499, 50, 50, 456, 95, 22, 5, 99, 99, 85, 35, 34, 4},
         {"5000", "2500", "46", "40", "1111", "20"},
         {"For example, 2500 + 1111 ≈ 3000 + 1000 = 4000."},
         {{103, 2, "Round each number to 1 significant figure, as the question asks: 5555 ≈ 6000 and 1499 ≈ 1000."},
          {104, 2, "Both numbers have 1 significant figure already, so they stay as they are."},
          {104, 3, "Multiply the numbers."},
          {104, 3, "50 x 50 = 2500"},
          {105, 2, "Round each number to 1 significant figure, as the question asks: 456 ≈ 500 and 9.5 ≈ 10."},
          {105, 3, "500 ÷ 10 = 50"},
          {105, 4,
           "Any answer from 36 to 56 is accepted, since an estimate need not be exact: rounding 456 to 2 significant "
           "figures instead gives 460 ÷ 10 = 46."},
          {107, 2, "Round each number to 1 significant figure, as the question asks: 99 ≈ 100, 99 ≈ 100 and 8.5 ≈ 9."},
          {107, 4, "10000 ÷ 9 ≈ 1111.11"},
          {107, 5, "An estimate need not be exact, so any answer from 911 to 1312 is accepted."},
          {107, answerStep, "≈ 1111"},
          {108, 2,
           "Round each number to 1 significant figure, as the question asks: 35 ≈ 40 and 34 ≈ 30, while 0.4 has 1 "
           "significant figure already."},
          {108, 4, "10 ÷ 0.4 = 100 ÷ 4 = 25"},
          {108, 5,
           "Any answer from 10 to 30 is accepted, since an estimate need not be exact: taking 0.4 as 0.5 instead gives "
           "10 ÷ 0.5 = 10 x 2 = 20."},
          {108, answerStep, "≈ 25"}}},
        // 400 is the same to 1 and to 2 significant figures: 400 ÷ 3 = 133.33, so 123 to 144. 20 ÷ 0.6 = 33.33 lies
        // inside the band of 20 ÷ 0.5 = 40, 30 to 50; 20 x 20 ÷ 8 = 50 is whole.
        {"estimation",
         {1111, 1111, 5555, 1111, 22, 22, 400, 32, 22, 6, 22, 22, 77, 50, 22, 6},
         {"5000", "400", "133", "40", "50", "60"},
         {},
         {{105, 2,
           "Round each number to 1 significant figure, as the question asks: 3.2 ≈ 3, while 400 has 1 significant "
           "figure already."},
          {105, 3, "400 ÷ 3 ≈ 133.33"},
          {105, 4, "An estimate need not be exact, so any answer from 123 to 144 is accepted."},
          {105, answerStep, "≈ 133"},
          {106, 3, "20 ÷ 0.6 = 200 ÷ 6 ≈ 33.33"},
          {106, 4,
           "Any answer from 30 to 50 is accepted, since an estimate need not be exact: taking 0.6 as 0.5 instead gives "
           "20 ÷ 0.5 = 20 x 2 = 40."},
          {106, answerStep, "≈ 33"},
          {107, 5, "An estimate need not be exact, so any answer from -150 to 250 is accepted."},
          {108, 2,
           "Round each number to 1 significant figure, as the question asks: 22 ≈ 20, while 50 and 0.6 have 1 "
           "significant figure already."},
          {108, 4, "30 ÷ 0.6 = 300 ÷ 6 = 50"},
          {108, 5,
           "Any answer from 50 to 70 is accepted, since an estimate need not be exact: taking 0.6 as 0.5 instead gives "
           "30 ÷ 0.5 = 30 x 2 = 60."}}},
        // 890 has 2 significant figures already, so marking's estimate keeps it: 890 ÷ 5 = 178, beside 900 ÷ 5 = 180.
        {"estimation",
         {1111, 1111, 5555, 1111, 22, 22, 890, 50, 22, 5, 22, 22, 77, 50, 22, 5},
         {"5000", "400", "178", "40", "50", "60"},
         {},
         {{105, 2,
           "Round each number to 1 significant figure, as the question asks: 890 ≈ 900, while 5 has 1 significant "
           "figure already."},
          {105, 3, "900 ÷ 5 = 180"},
          {105, 4,
           "Any answer from 168 to 188 is accepted, since an estimate need not be exact: using 890 unrounded, as it "
           "has 2 significant figures already, gives 890 ÷ 5 = 178."},
          {105, answerStep, "≈ 180"}}},
        // Numbers with 1 significant figure already are named once, after those that round: 4885 ≈ 5000, while 6000
        // has one already; 47 ≈ 50 beside 30; 800 ÷ 4 and 50 x 80 ÷ 8 (63 ≈ 60) have nothing to round.
        {"estimation",
         {3297, 1746, 6000, 4885, 47, 30, 800, 40, 90, 5, 63, 50, 80, 90, 40, 5},
         {"1000", "1500", "200", "180", "375", "100"},
         {},
         {{103, 2,
           "Round each number to 1 significant figure, as the question asks: 4885 ≈ 5000, while 6000 has 1 "
           "significant figure already."},
          {104, 2,
           "Round each number to 1 significant figure, as the question asks: 47 ≈ 50, while 30 has 1 significant "
           "figure already."},
          {104, 3, "Multiply the rounded numbers."},
          {104, 3, "50 x 30 = 1500"},
          {105, 2, "Both numbers have 1 significant figure already, so they stay as they are."},
          {105, 3, "Divide the numbers."},
          {105, 3, "800 ÷ 4 = 200"},
          {106, 2, "Both numbers have 1 significant figure already, so they stay as they are."},
          {106, 3, "90 ÷ 0.5 = 90 x 2 = 180"},
          {107, 2,
           "Round each number to 1 significant figure, as the question asks: 63 ≈ 60, while 50 and 8 have 1 "
           "significant figure already."},
          {107, 4, "3000 ÷ 8 = 375"},
          {107, 5, "An estimate need not be exact, so any answer from 175 to 575 is accepted."},
          {108, 2, "All three numbers have 1 significant figure already, so they stay as they are."},
          {108, 4, "50 ÷ 0.5 = 50 x 2 = 100"},
          {108, 5, "An estimate need not be exact, so any answer from 90 to 110 is accepted."}}},
        // 456 ÷ 2.2 ≈ 500 ÷ 2 = 250, beside 460 ÷ 2 = 230 (220 to 240), so 220 to 250; 20 ÷ 0.4 = 50, beside
        // 20 ÷ 0.5 = 40 (30 to 50). (40 - 30) ÷ 0.6 = 16.67 lies inside the band of 10 ÷ 0.5 = 20, 10 to 30.
        {"estimation",
         {1111, 1111, 5555, 1111, 22, 22, 456, 22, 22, 4, 22, 22, 77, 35, 25, 6},
         {"5000", "400", "250", "50", "50", "17"},
         {},
         {{105, 3, "500 ÷ 2 = 250"},
          {105, 4,
           "Any answer from 220 to 250 is accepted, since an estimate need not be exact: rounding 456 to 2 significant "
           "figures instead gives 460 ÷ 2 = 230."},
          {106, 3, "20 ÷ 0.4 = 200 ÷ 4 = 50"},
          {106, 4,
           "Any answer from 30 to 50 is accepted, since an estimate need not be exact: taking 0.4 as 0.5 instead gives "
           "20 ÷ 0.5 = 20 x 2 = 40."},
          {108, 2,
           "Round each number to 1 significant figure, as the question asks: 35 ≈ 40 and 25 ≈ 30, while 0.6 has 1 "
           "significant figure already."},
          {108, 4, "10 ÷ 0.6 = 100 ÷ 6 ≈ 16.67"},
          {108, 5,
           "Any answer from 10 to 30 is accepted, since an estimate need not be exact: taking 0.6 as 0.5 instead gives "
           "10 ÷ 0.5 = 10 x 2 = 20."},
          {108, answerStep, "≈ 17"}}},
    });
}

// A cross shows the asked estimate where it is whole, and otherwise the whole band, in words as its page writes it:
// "143-167" would read as a subtraction.
TEST(Estimation, ACrossShowsTheEstimateOrTheBand)
{
    // 9999 lies above every band used in this test, so each part gets a cross and has a correction
    // to show.
    const std::vector<std::string> wrong(6, "9999");
    // The third and fifth estimates, 166.67 and 222.22, are not whole, so those two parts show
    // their bands and the other four a single number.
    EXPECT_THAT(correctionsFor("estimation", estimates, wrong),
                testing::ElementsAre("6000", "1200", "143 to 167", "125", "22 to 423", "100"));
    // The fifth band starts below zero, where a dash between the ends would be still harder to
    // read beside the minus sign.
    EXPECT_THAT(
        correctionsFor("estimation", {1111, 4999, 9999, 4999, 99, 22, 149, 22, 99, 5, 22, 24, 91, 99, 22, 5}, wrong),
        testing::ElementsAre("5000", "2000", "50", "200", "-156 to 245", "160"));
    // 133.33 and 33.33 give bands here. The last two estimates, 400 ÷ 8 and 30 ÷ 0.6, both come to
    // 50 exactly.
    EXPECT_THAT(
        correctionsFor("estimation", {1111, 1111, 5555, 1111, 22, 22, 400, 32, 22, 6, 22, 22, 77, 50, 22, 6}, wrong),
        testing::ElementsAre("5000", "400", "123 to 144", "30 to 50", "50", "50"));
    // Only 10 ÷ 0.6 = 16.67 is not whole here. The third part shows 250, the asked estimate,
    // although that is the very end of its band.
    EXPECT_THAT(
        correctionsFor("estimation", {1111, 1111, 5555, 1111, 22, 22, 456, 22, 22, 4, 22, 22, 77, 35, 25, 6}, wrong),
        testing::ElementsAre("5000", "400", "250", "50", "50", "10 to 30"));
    // The fifth estimate is 1111.11, and 200 either side gives 911.11 and 1311.11. The lower end
    // is rounded down and the upper end up, hence 911 to 1312.
    EXPECT_THAT(
        correctionsFor("estimation", {2500, 1111, 5555, 1499, 50, 50, 456, 95, 22, 5, 99, 99, 85, 35, 34, 4}, wrong),
        testing::ElementsAre("5000", "2500", "50", "40", "911 to 1312", "25"));
}

// Both ends of each band are right, and the whole numbers just outside are wrong; the band has no gap, so 165 and
// 111 to 124, between marking's estimate and the asked one, are right.
TEST(Estimation, TheEndsOfEachBand)
{
    // The last entry, 100, is the asked estimate. It is accepted only because the band is widened
    // to reach it, since marking's own band starts at 110.
    EXPECT_EQ(marksFor("estimation", estimates, {"5500", "1000", "143", "90", "22", "100"}), "TTTTTT");
    // 167 and 125 are ends that the asked estimate sets. Marking's own bands stop at 164 and 110.
    EXPECT_EQ(marksFor("estimation", estimates, {"6500", "1400", "167", "125", "423", "130"}), "TTTTTT");
    // With the next line, this fixes the ends to the exact whole number, so a change in the
    // rounding of an end or in a margin shows up here.
    EXPECT_EQ(marksFor("estimation", estimates, {"5499", "999", "142", "89", "21", "99"}), "XXXXXX");
    EXPECT_EQ(marksFor("estimation", estimates, {"6501", "1401", "168", "126", "424", "131"}), "XXXXXX");
    // 101 tests the last part in the same way: it lies between the asked 100 and the 110 at which
    // marking's own band begins.
    EXPECT_EQ(marksFor("estimation", estimates, {"", "", "165", "111", "", "101"}), "--TT-T");
    EXPECT_EQ(marksFor("estimation", estimates, {"", "", "", "124", "", ""}), "---T--");
    // These draws turn two cases round: the third part's asked estimate, 50, lies below marking's
    // band of 65 to 85, and the fifth part's band runs from -156 to 245.
    const std::vector ratherLess{1111, 4999, 9999, 4999, 99, 22, 149, 22, 99, 5, 22, 24, 91, 99, 22, 5};
    // A negative entry has to be read with its sign, since -156 is right here.
    EXPECT_EQ(marksFor("estimation", ratherLess, {"4500", "1800", "50", "190", "-156", "150"}), "TTTTTT");
    EXPECT_EQ(marksFor("estimation", ratherLess, {"5500", "2200", "85", "210", "245", "170"}), "TTTTTT");
    // 49 is only 1 away from the asked estimate of 50 and still wrong: the asked estimate widens
    // the band just as far as itself and brings no margin of its own.
    EXPECT_EQ(marksFor("estimation", ratherLess, {"4499", "1799", "49", "189", "-157", "149"}), "XXXXXX");
    EXPECT_EQ(marksFor("estimation", ratherLess, {"5501", "2201", "86", "211", "246", "171"}), "XXXXXX");
    // Text without any number is a wrong answer, unlike the empty parts before it.
    EXPECT_EQ(marksFor("estimation", ratherLess, {"", "", "", "", "", "abc"}), "-----X");
    // The fifth band contains 0, so an empty entry read as zero would be ticked. It has to stay
    // blank.
    EXPECT_EQ(marksFor("estimation", ratherLess, {"", "", "", "", "", ""}), "------");
}

namespace {

// The band that a page names, from its sentence "Any answer from 143 to 167 is accepted".
std::optional<std::pair<int, int>> bandNamed(const Page& page)
{
    // The pages write the sentence in two ways, starting with "Any answer from" or going on with
    // "so any answer from", hence the two cases of the first letter. The optional minus sign is
    // needed for bands such as -156 to 245. Being static, the expression is built once and not for
    // each of the many pages searched.
    static const std::regex sentence(R"([Aa]ny answer from (-?[0-9]+) to (-?[0-9]+))");
    // The first match decides. The match refers to the characters of the text being searched, so
    // the numbers are converted before the loop moves on.
    for (const NamedText& each : page.texts())
        if (std::smatch found; std::regex_search(each.text, found, sentence))
            return std::pair{std::stoi(found[1]), std::stoi(found[2])};
    // No text on the page names a band. The caller asserts on this, so a page without the sentence
    // fails the test instead of passing unnoticed.
    return std::nullopt;
}

} // namespace

// At every seed, each part ticks exactly the whole numbers of one band: the one that its page names, which a cross
// shows, or else the estimate inside it that the page ends on.
// Where no number of a calculation rounds, the page does not write the calculation again after "≈": 50 x 50 at once,
// and 800 ÷ 4, 90 ÷ 0.5 and (90 - 40) ÷ 0.5 likewise; only the estimate that it ends on follows "≈".
TEST(Estimation, NothingToRoundIsNotWrittenAgain)
{
    // Each entry pairs a list of draws with the page whose calculation has nothing to round. One
    // list serves three pages, because its third, fourth and sixth parts all consist of numbers
    // with 1 significant figure.
    const std::vector<std::pair<std::vector<int>, int>> pages{
        {{2500, 1111, 5555, 1499, 50, 50, 456, 95, 22, 5, 99, 99, 85, 35, 34, 4}, 104},
        {{3297, 1746, 6000, 4885, 47, 30, 800, 40, 90, 5, 63, 50, 80, 90, 40, 5}, 105},
        {{3297, 1746, 6000, 4885, 47, 30, 800, 40, 90, 5, 63, 50, 80, 90, 40, 5}, 106},
        {{3297, 1746, 6000, 4885, 47, 30, 800, 40, 90, 5, 63, 50, 80, 90, 40, 5}, 108},
    };
    // The question is made afresh for each entry, so no state carries over from one page to the
    // next.
    for (const auto& [draws, number] : pages) {
        SCOPED_TRACE(testing::Message() << "page " << number);
        RandomSource random(1, draws);
        const auto question = createQuestion("estimation", random);
        const auto page = WorkedSolutionSteps::runanswersetup(number, *question);
        // The page is dereferenced below, so the test has to stop here if there is none.
        ASSERT_TRUE(page);
        std::vector<std::string> approximations;
        // Only texts that begin with the sign count. A line such as "10000 ÷ 9 ≈ 1111.11" has it
        // in the middle and is passed over.
        for (const NamedText& each : page->texts())
            if (each.text.starts_with("≈ "))
                approximations.push_back(each.text);
        // Exactly one such text may remain, the estimate at the end. A line like "≈ 50 x 50" would
        // add a second element and fail the match.
        EXPECT_THAT(approximations, testing::ElementsAre(page->result.flat()));
    }
}

// Nothing is worked out by hand here. The page's sentence, the correction and the marking are
// compared with one another, so a change to the band in one of them alone is caught.
TEST(Estimation, EachPartTicksTheOneBandItsPageNames)
{
    // The seeds are fixed, so a failure can be repeated from the seed in its trace.
    for (int seed = 1; seed <= 300; ++seed) {
        RandomSource random(seed);
        const auto question = createQuestion("estimation", random);
        // The order matters: the wrong answers go in first, then the question is marked, and only
        // then are the corrections read below.
        answerEveryPart(*question, Answering::Wrong);
        question->markitbuttonpress();
        for (const Part& part : question->parts()) {
            SCOPED_TRACE(testing::Message() << "seed " << seed << ", page " << part.pageNumber);
            // The part supplies its own page number, so the test does not rely on the numbering
            // from 103 to 108.
            const auto page = WorkedSolutionSteps::runanswersetup(part.pageNumber, *question);
            ASSERT_TRUE(page);
            const auto band = bandNamed(*page);
            ASSERT_TRUE(band);
            const auto [lowest, highest] = *band;
            // This is the estimate as the page ends on it, already rounded to a whole number: 167
            // where the calculation gives 166.67.
            std::string estimate = page->result.flat();
            // The sign takes more than one byte in UTF-8, so the length to remove is measured from
            // the same literal and not counted as two characters.
            if (estimate.starts_with("≈ "))
                estimate.erase(0, std::string_view("≈ ").size());
            const std::string shown = part.correction();
            // A whole estimate is shown as it stands, and then there is nothing more to compare.
            // Otherwise the correction must be the band: for 166.67 it reads "143 to 167", which
            // differs from "167", and its ends must be those in the page's sentence.
            if (shown != estimate) {
                EXPECT_EQ(shown, fmt::format("{} to {}", lowest, highest));
            }
            // Someone who follows the page to its end must get a tick, even where the final
            // rounding moves the estimate to the edge of the band.
            EXPECT_TRUE(part.check(Entry({estimate}))) << estimate;
            // The search goes past each end by half the band's width, and by at least 20. For 143
            // to 167 half the width is 12, so it runs from 123 to 187; for -156 to 245 it is 200,
            // so it runs from -356 to 445.
            const int margin = std::max(20, (highest - lowest) / 2);
            // Each whole number in the range is tried, and the mark must agree both ways, so a gap
            // inside the band fails just as a tick outside it does. The assertion ends the whole
            // test at the first mismatch, which avoids a flood of messages from one wrong band.
            for (int entry = lowest - margin; entry <= highest + margin; ++entry)
                ASSERT_EQ(part.check(Entry({std::to_string(entry)})), entry >= lowest && entry <= highest) << entry;
        }
    }
}

} // namespace mp::test
