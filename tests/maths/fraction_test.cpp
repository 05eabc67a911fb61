#include "maths/fraction.h"

#include <gtest/gtest.h>

namespace mp {
namespace {

std::string written(Fraction fraction)
{
    return std::to_string(fraction.numerator) + "/" + std::to_string(fraction.denominator);
}

} // namespace

TEST(Fraction, SimplifiesZeroesAndNegativesToo)
{
    EXPECT_EQ(written(Fraction{12, 18}.lowestTerms()), "2/3");
    EXPECT_EQ(written(Fraction{8, 15}.lowestTerms()), "8/15");
    EXPECT_EQ(written(Fraction{0, 24}.lowestTerms()), "0/1");
    EXPECT_EQ(written(Fraction{6, -4}.lowestTerms()), "-3/2");
}

TEST(Fraction, ComparesByValue)
{
    EXPECT_EQ(compare({3, 7}, {6, 14}), 0);
    EXPECT_EQ(compare({2, 3}, {3, 4}), -1);
    EXPECT_EQ(compare({1, 4}, {1, -2}), 1);
}

} // namespace mp
