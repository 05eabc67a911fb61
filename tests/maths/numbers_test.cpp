#include "maths/geometry.h"
#include "maths/number_text.h"
#include "maths/random_source.h"
#include "maths/reading.h"
#include "maths/rounding.h"

#include <gtest/gtest.h>
#include <set>

namespace mp {

TEST(NumberText, ShowsNoNoise)
{
    const std::pair<double, const char*> cases[] = {
        {0.1 + 0.2, "0.3"},
        {-0.0, "0"},
        {1.1 - 1.09, "0.01"},
        {sinDegrees(180), "0"},
        {-2.5, "-2.5"},
        {12000000, "12000000"},
        {0.00042, "0.00042"},
        {927.41925944, "927.41925944"},
        // A value that goes on shows its first ten digits cut, so that the last one shown is its own.
        {2.0 / 3, "0.6666666666…"},
        {-2.0 / 3, "-0.6666666666…"},
        {12 / cosDegrees(33), "14.30835951…"}, // 14.308359514…
        {pi, "3.141592653…"},
        {100.0 / 11, "9.090909090…"},
        {std::sqrt(80), "8.944271909…"},  // 8.94427190999916, 8.94427191000 to twelve digits
        {1.0 / 7000, "0.0001428571428…"}, // ten significant digits
        {1 - 1 / 3e10, "0.9999999999…"},  // 0.99999999996666…, which rounding carries to 1
    };
    for (const auto& [value, text] : cases)
        EXPECT_EQ(numberText(value), text);
}

// Every digit before the "…" is one of the value's own: the next digit, 5 or more, never raises the last.
TEST(NumberText, CutsAValueThatGoesOn)
{
    const std::tuple<double, int, const char*> cases[] = {
        {16 * pi, 3, "50.265…"},
        {25 * pi, 8, "78.53981633…"},
        {std::sqrt(254.47 / pi), 8, "9.00001759…"},
        {2.0 / 3, 2, "0.66…"},
        {-2.0 / 3, 2, "-0.66…"},
        {-1.0 / 300, 2, "-0.00…"},
        {100 + 12.5 * pi, 8, "139.26990816…"},
        {2.125, 3, "2.125"},
        {0.1 + 0.2, 3, "0.3"},
        {57, 2, "57"},
    };
    for (const auto& [value, decimals, text] : cases)
        EXPECT_EQ(cutText(value, decimals), text) << value;
}

TEST(NumberText, GroupsWholeDigitsInThrees)
{
    const std::pair<const char*, const char*> cases[] = {{"4500000", "4,500,000"}, {"21000", "21,000"},
                                                         {"1000", "1,000"},        {"999", "999"},
                                                         {"4.001", "4.001"},       {"-12345.6789", "-12,345.6789"}};
    for (const auto& [number, grouped] : cases)
        EXPECT_EQ(inThrees(number), grouped);
}

TEST(NumberText, RoundsAnExactHalfAsAHalf)
{
    EXPECT_EQ(fixedText(1.005, 2), "1.01");
    EXPECT_EQ(fixedText(-2.5, 0), "-3");
    EXPECT_EQ(fixedText(-0.001, 2), "0.00");
    EXPECT_EQ(moneyText(0.2), "£0.20");
    EXPECT_EQ(roundHalfUp(-2.5), -2);
    EXPECT_EQ(truncated(0.29 * 100), 29);
}

TEST(Reading, TakesTheLeadingNumber)
{
    const std::pair<const char*, double> cases[] = {{"012", 12},    {"5.", 5},  {".5", 0.5}, {"-3.9", -3.9},
                                                    {"1.2.3", 1.2}, {"7-2", 7}, {"-0", 0},   {"2.50000000000000", 2.5}};
    for (const auto& [text, value] : cases)
        EXPECT_EQ(leadingNumber(text), value) << text;
    EXPECT_EQ(leadingInteger("3.0"), 3);
    EXPECT_TRUE(std::isnan(leadingInteger("3.7")));
    EXPECT_TRUE(std::isnan(wholeTextNumber("7-2")));
}

TEST(Reading, JunkEqualsNothing)
{
    for (const std::string& text : {std::string(), std::string("-"), std::string("."), std::string("--4"),
                                    std::string("inf"), std::string("3.0000000000001"), std::string(400, '9')})
        EXPECT_TRUE(std::isnan(leadingNumber(text))) << text;
}

TEST(RandomSource, DrawsEveryValueOfARangeAndNoOther)
{
    const auto drawn = [](Range range) {
        RandomSource random(1);
        std::set<int> values;
        for (int i = 0; i < 500; ++i)
            values.insert(random.randomInRange(range));
        return values;
    };
    EXPECT_EQ(drawn({2, 4}), (std::set{2, 3, 4}));
    EXPECT_EQ(drawn({5, 4}), (std::set{5}));
    EXPECT_EQ(drawn({-3, -7}), (std::set{-6, -5, -4}));
}

TEST(RandomSource, RefusesAScriptedValueOutsideItsRange)
{
    RandomSource random(1, {3, 9});
    EXPECT_EQ(random.randomInRange({1, 5}), 3);
    EXPECT_THROW(random.randomInRange({1, 5}), std::out_of_range);
}

} // namespace mp
