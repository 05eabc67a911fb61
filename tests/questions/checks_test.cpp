/*
 * Builds small answer parts, gives each one answer rule, and tests what the rule ticks, what it
 * crosses and what it shows as the right answer. Most of the rules are rows of one table: a row
 * names the rule, sets it on a new part through a lambda, and lists entries on both sides of the
 * line it draws. The first right entry of a row does double duty, since it fixes how many boxes
 * the part gets and must equal the part's model. A separate test covers the rule that also judges
 * box by box.
 */
#include "questions/part.h"
#include "sheet/arrange.h"
#include "sheet/text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace mp {
namespace {

using SetCheck = std::function<void(Part&)>;

// One row of the table. The rows are filled by position, so the order of these fields must stay as
// the rows write it.
struct CheckCase {
    const char* name;
    // Runs once on a part that already has its boxes, and is the only thing that differs between
    // the parts of two rows with the same number of boxes.
    SetCheck set;
    std::string shown;                           // what a cross shows, flattened
    // Each inner list is one whole entry with a string for each box: {{"3", "8"}} is one entry
    // over two boxes, while {{"3"}, {"8"}} is two entries for a single box. The outer list must
    // not be empty, because the test takes its front without looking.
    std::vector<std::vector<std::string>> right; // each must be ticked; the first is the model entry
    // These need as many strings as the right entries have, with "" for a box left blank, so that
    // an entry is crossed for what it says and not for its length.
    std::vector<std::vector<std::string>> wrong; // each must be crossed
};

// Makes a part with the given number of boxes and puts the rule on it. The set function changes
// the part in place, so its model and shown answer are there to read as soon as this returns.
Part partWith(std::size_t boxes, const SetCheck& set)
{
    std::vector<Node> line;
    // Box names count from 1, so two boxes are box1 and box2. One kind of box serves the whole
    // table, which holds signs, letters and brackets as well as digits.
    for (std::size_t i = 0; i < boxes; ++i)
        line.push_back(answerBox("box" + std::to_string(i + 1), anyCharacter, 6));
    Part part(text("Answer."), row(line));
    set(part);
    return part;
}

// About 10^30, more than a 64-bit integer can hold and more digits than a double keeps. Rows put
// it among their wrong entries to show that a huge number is crossed and neither wraps round nor
// throws.
const std::string thirtyNines(30, '9');

} // namespace

// Many rows turn on exact arithmetic. For 6/16, the entry 37500000/100000001 is only about 4
// billionths away, but 37500000 × 8 = 300000000 and 3 × 100000001 = 300000003, so it is crossed.
// Similarly 35/100 × 1290 is exactly 451.5 and must round to 452. For the brackets, (2x + 1)(5x +
// 3) gives 10x^2 + 11x + 3, while the swapped 2, 3, 5, 1 gives 17x in the middle and is crossed.
TEST(PartChecks, TickWhatIsRightAndNothingElse)
{
    // clang-format off
    const CheckCase cases[] = {
        {"a closed band takes its ends, not noise past them",
         [](Part& p) { p.equalsWithin(2.3, 0.1); }, "2.3",
         {{"2.3"}, {"2.2"}, {"2.4"}, {"2.35"}, {"2.40"}},
         {{"2.41"}, {"2.19"}, {"-2.3"}, {""}, {"-"}, {thirtyNines}}},
        {"an open band leaves its ends out",
         [](Part& p) { p.equalsInBand(175, 195, Ends::Open, 185); }, "185",
         {{"185"}, {"175.5"}, {"194.9"}},
         {{"175"}, {"195"}, {"200"}, {"x"}}},
        {"either sign",
         [](Part& p) { p.equalsEitherSign(7); }, "7",
         {{"7"}, {"-7"}, {"7.0"}},
         {{"7.7"}, {"6"}, {"0"}, {""}}},
        {"any of a set",
         [](Part& p) { p.equalsAnyOf({12, 18, 24}); }, "12",
         {{"12"}, {"18"}, {"24.0"}},
         {{"12.5"}, {"13"}, {"6"}}},
        {"groups of forms free only the orders that each group shows",
         [](Part& p) { p.equalsExpressionGroups({{"4(y-3)", "4(-3+y)"}, {"4y-12"}}); }, "4(y - 3)",
         {{"4(y-3)"}, {"4(-3+y)"}, {"4y-12"}},
         {{"-12+4y"}, {"(y-3)4"}, {"4(y-3)+0"}}},
        {"a fraction of algebra over two boxes, whose alternatives cannot be mixed",
         [](Part& p) { p.equalsFractionOfExpressions({{{"b-4d"}, {"3c-2"}}, {{"4d-b"}, {"2-3c"}}}); },
         "(b - 4d)/(3c - 2)",
         {{"b-4d", "3c-2"}, {"4d-b", "2-3c"}},
         {{"b-4d", "2-3c"}, {"4d-b", "3c-2"}, {"b-4d", ""}, {"b-4d", "3c-2+"}}},
        {"two expressions in any order, each box judged alone",
         [](Part& p) { p.equalsExpressionsInAnyOrder({{"x+6", "6+x"}, {"x-6", "-6+x"}}); }, "x + 6, x - 6",
         {{"x+6", "x-6"}, {"x-6", "x+6"}, {"6+x", "-6+x"}, {"x+6", "-6+x"}, {"-6+x", "x + 6.0"}},
         {{"x+6", "x+6"}, {"x+6", ""}, {"x+6", "x-6+0"}, {"+x+6", "x-6"}, {"1x+6", "x-6"}, {"x+6", "6-x"}}},
        {"the same curve, whatever its coefficients",
         [](Part& p) {
             // The four boxes arrive as k in their order on the page: height, multiplier of x,
             // shift in degrees, and the amount added at the end.
             p.equalsSameCurve([](const std::vector<double>& k, double x) {
                 // The shift is inside the bracket, so it is turned from degrees into radians
                 // together with x. Shifts of -90 and -450 name the same curve, but their cosines
                 // differ in the last bits of a double, so equal curves agree only up to rounding.
                 return k[0] * std::cos((k[1] * x + k[2]) * std::numbers::pi / 180) + k[3];
             }, {1, 1, -90, 0}, {0, 30, 45, 60, 90, 135, 180, 225, 270, 315, 360});
         }, "1, 1, -90, 0",
         {{"1", "1", "-90", "0"}, {"1", "1", "270", "0"}, {"-1", "1", "90", "0"}, {"1", "-1", "90", "0"},
          {"1.0", "1", "-450", ".0"}},
         {{"1", "1", "90", "0"}, {"1", "1", "-90", ""}, {"", "", "", ""}, {"1", "2", "-90", "0"},
          {thirtyNines, "1", "-90", "0"}, {"1", "1", "-90", "0.5"}}},
        {"a pair in any order",
         [](Part& p) { p.equalsInAnyOrder({-3, 5}); }, "-3, 5",
         {{"-3", "5"}, {"5", "-3"}},
         {{"5", "5"}, {"-3", "-3"}, {"3", "5"}, {"5", ""}}},
        {"a list in any order uses each value once",
         [](Part& p) { p.equalsInAnyOrder({2, 2, 3}); }, "2, 2, 3",
         {{"2", "2", "3"}, {"3", "2", "2"}, {"2", "3", "2"}},
         {{"2", "3", "3"}, {"3", "3", "2"}}},
        {"an equal ratio, exactly",
         [](Part& p) { p.equalsRatio({4, 6}); }, "4 : 6",
         {{"4", "6"}, {"2", "3"}, {"10", "15"}, {"1", "1.5"}},
         {{"3", "2"}, {"2", "3.0000000000001"}, {"0", "0"}, {"-2", "-3"}, {"2", ""}, {thirtyNines, thirtyNines}}},
        {"a ratio with a zero term",
         [](Part& p) { p.equalsRatio({0, 4, 12}); }, "0 : 4 : 12",
         {{"0", "4", "12"}, {"0", "1", "3"}},
         {{"1", "1", "3"}, {"0", "0", "0"}}},
        {"a fraction by value, exactly",
         [](Part& p) { p.equalsAnyFraction({6, 16}); }, "(6)/(16)",
         {{"6", "16"}, {"3", "8"}, {"300", "800"}},
         {{"3", "7"}, {"37500000", "100000001"}, {"3", "0"}, {"0", "0"}, {"3.5", "8"}}},
        {"a coordinate pair as a whole",
         [](Part& p) { p.equalsCoordinates({-2, 4.5}); }, "(-2, 4.5)",
         {{"-2", "4.5"}, {"-2.0", "4.50"}},
         {{"4.5", "-2"}, {"-2", "4"}, {"2", "4.5"}}},
        {"a column vector as a whole",
         [](Part& p) { p.equalsColumnVector(3, -1); }, "(3; -1)",
         {{"3", "-1"}},
         {{"-1", "3"}, {"3", "1"}}},
        {"a decimal in each box, each read exactly",
         [](Part& p) { p.equalsEachExactly({Exact(3) * Exact::ofDecimal("25.1"), Exact(40)}); }, "75.3, 40",
         {{"75.3", "40"}, {"75.30", "40.0"}},
         {{"75.29999999999999", "40"}, {"75.3", ""}, {"40", "75.3"}, {"75.3", "40.0.1"}}},
        {"a stem-and-leaf key with a one-digit leaf",
         [](Part& p) { p.isStemAndLeafKey(); }, "3|4 means 34",
         {{"3", "4", "34"}, {"0", "5", "5"}, {"2", "7", "27"}, {"12", "0", "120"}, {"02", "7", "27"}},
         {{"2", "7", "72"}, {"1", "15", "25"}, {"1", "-5", "5"}, {"2.5", "2", "27"}, {"3", "4", ""}, {"-1", "4", "-6"}, {"0", "0", "0"}}},
        {"a parallel vector, read exactly, but neither the vector itself nor zero",
         [](Part& p) { p.equalsParallelVector(2, 4); }, "(4; 8)",
         {{"4", "8"}, {"1.5", "3"}, {"-1", "-2"}, {"0.5", "1.0"}, {"-2", "-4"}},
         {{"2", "4"}, {"0", "0"}, {"0", "4"}, {"1.5", "3.1"}, {"1", "3"}, {"1", ""}, {"-", "-"},
          {thirtyNines, "2"}}},
        {"a probability as a fraction or a decimal",
         [](Part& p) { p.equalsProbability({6, 16}, true); }, "(6)/(16)",
         {{"6/16"}, {"3/8"}, {"0.375"}, {".375"}, {" 3/8 "}},
         {{"0.38"}, {"3/0"}, {"0/0"}, {"3/8/1"}, {"1.5/4"}, {"/8"}, {"3/"}, {thirtyNines + "/1"}}},
        {"a probability as a fraction only",
         [](Part& p) { p.equalsProbability({1, 4}, false); }, "(1)/(4)",
         {{"1/4"}, {"2/8"}},
         {{"0.25"}, {"1/3"}}},
        {"an exact decimal, read exactly",
         [](Part& p) { p.equalsExactly(Exact(3) * Exact::ofDecimal("25.1")); }, "75.3",
         {{"75.3"}, {"75.30"}, {" 75.3"}},
         {{"75.29999999999999"}, {"75"}, {"75.3.0"}, {"753/10"}, {thirtyNines}}},
        {"an exact half rounds away from zero",
         [](Part& p) { p.equalsRounded(Exact(-1, 8), 2); }, "-0.13",
         {{"-0.13"}, {"-.13"}},
         {{"-0.12"}, {"-0.125"}, {"0.13"}, {"-0.1"}}},
        {"a quotient that doubles hold just below a half",
         [](Part& p) { p.equalsRounded(Exact(35, 100) * Exact(1290), 0); }, "452",
         {{"452"}, {"452.0"}},
         {{"451"}, {"451.5"}}},
        {"values rounded before they are compared, in any order, halves away from zero",
         [](Part& p) { p.equalsRoundedInAnyOrder({Exact(2, 3), Exact(-1, 8)}, 2); }, "0.67, -0.13",
         {{"0.67", "-0.13"}, {"-0.125", "0.666"}, {"-.13", "0.670"}},
         {{"0.66", "-0.13"}, {"0.67", "-0.12"}, {"0.67", "0.67"}, {"0.67", ""}, {"0.67", thirtyNines}}},
        {"brackets by their roots, multiplied through or swapped",
         [](Part& p) { p.equalsBracketsWithRoots({{3, -2}, {2, 1}}); }, "(3x - 2)(2x + 1)",
         {{"3", "-2", "2", "1"}, {"2", "1", "3", "-2"}, {"-6", "4", "4", "2"}, {"1.5", "-1", "2", "1"}},
         {{"3", "2", "2", "1"}, {"0", "-2", "2", "1"}, {"2", "-3", "1", "2"}, {"3", "-2", "", "1"},
          {thirtyNines, "-2", "2", "1"}}},
        {"any of a set of texts",
         [](Part& p) { p.matchesAnyOf({"F=PA", "F=AP"}); }, "F=PA",
         {{"F=PA"}, {"F=AP"}},
         {{"F=P"}, {"f=pa"}}},
        {"points in any order, each kept whole",
         [](Part& p) { p.equalsPointsInAnyOrder({{0, -5}, {4, 3}}); }, "(0, -5) and\n(4, 3)",
         {{"0", "-5", "4", "3"}, {"4", "3", "0", "-5"}, {"0.0", "-5", "4.", "3"}},
         {{"-5", "0", "3", "4"}, {"0", "3", "4", "-5"}, {"0", "-5", "0", "-5"}, {"0", "-5", "4", ""}}},
        {"brackets that multiply out to the quadratic, in any arrangement",
         [](Part& p) { p.multipliesOutTo({10, 11, 3}, {2, 1, 5, 3}); }, "2, 1, 5, 3",
         {{"2", "1", "5", "3"}, {"5", "3", "2", "1"}, {"-2", "-1", "-5", "-3"}, {"02", "1", "5", "3.0"}},
         {{"2", "3", "5", "1"}, {"2", "1", "5", ""}, {"2.5", "1", "4", "3"}, {"-", "1", "5", "3"},
          {thirtyNines, "1", "5", "3"}}},
        {"typed algebra in each box, each box with its own forms",
         [](Part& p) { p.equalsExpressions({{"6y"}, {"2"}}, {.numbersByValue = false}); }, "6y, 2",
         {{"6y", "2"}},
         {{"6y", ""}, {"y6", "2"}, {"6y", "02"}, {"2", "6y"}, {"6y^2", "2"}, {"", "2"}}},
    };
    // clang-format on
    for (const CheckCase& each : cases) {
        // All rows fail on the same few lines below, so the name is what tells which row it was.
        SCOPED_TRACE(each.name);
        // A new part for each row keeps one rule from leaving anything behind for the next.
        const Part part = partWith(each.right.front().size(), each.set);
        // This compares text, not values: the first right entry has to be "75.3" where "75.30"
        // would be ticked but would not match here.
        EXPECT_EQ(part.model, each.right.front());
        EXPECT_EQ(part.shown.flat(), each.shown);
        // The model entry is tried as well, so a rule that crosses its own answer fails. EXPECT
        // lets the remaining entries run after a failure.
        for (const auto& entry : each.right)
            EXPECT_TRUE(part.check(entry)) << testing::PrintToString(entry);
        // Blank boxes, a lone "-" and text such as "40.0.1" have to come back as false; an
        // exception would end the test and skip the rows that follow.
        for (const auto& entry : each.wrong)
            EXPECT_FALSE(part.check(entry)) << testing::PrintToString(entry);
    }
}

// Two judgements of the same rule: check is true only when the whole entry is right, while
// boxesRight answers for each box in its own place.
TEST(PartChecks, APartWorthAMarkForEachBoxJudgesEachBox)
{
    const Part part = partWith(3, [](Part& p) { p.equalsEachForAMarkEach({3, 9, 8}); });
    EXPECT_EQ(part.shown.flat(), "3, 9, 8");
    EXPECT_TRUE(part.check({{"3", "9.0", "8"}}));
    EXPECT_FALSE(part.check({{"3", "9", "8.5"}}));
    // The blank and the 8.5 lose their own boxes and leave the first one right. The brackets round
    // the vector keep the macro from splitting it at its commas.
    EXPECT_EQ(part.boxesRight({{"3", "", "8.5"}}), (std::vector<bool>{true, false, false}));
    // Each number is three times the right one, so the ratio is kept but no box is right. The 9
    // earns nothing in the first box, although it is the answer to the second.
    EXPECT_EQ(part.boxesRight({{"9", "27", "24"}}), (std::vector<bool>{false, false, false}));
}

} // namespace mp
