#include "maths/decimal.h"

#include <gtest/gtest.h>

namespace mp {

TEST(Decimal, RoundsTheDigitsItHolds)
{
    struct Case {
        Decimal value;
        int place;
        const char* rounded;
    };
    // 45.678950 lies below the half as a double, but its digits are a half, which goes up.
    const Case cases[] = {
        {{45678950, 6}, -4, "45.6790"}, {{45678912, 6}, -2, "45.68"}, {{29600000, 7}, -1, "3.0"},
        {{412000, 7}, -1, "0.0"},       {{125, 0}, 1, "130"},         {{9950, 0}, 2, "10000"},
        {{4999233, 3}, 3, "5000"},      {{45499, 3}, 0, "45"},        {{3496, 2}, -1, "35.0"},
    };
    for (const auto& [value, place, rounded] : cases)
        EXPECT_EQ(value.roundedAt(place).text(), rounded) << value.text() << " at " << place;
}

TEST(Decimal, CountsSignificantFiguresFromTheFirstNonZeroDigit)
{
    struct Case {
        Decimal value;
        int figures;
        const char* rounded;
    };
    // Rounding up past a power of ten adds no figure: 9.7 to 1 figure is 10, and 9.96 to 2 figures is 10 too.
    const Case cases[] = {
        {{97, 1}, 1, "10"},     {{996, 2}, 2, "10"},   {{99996, 4}, 3, "10.0"}, {{346, 4}, 2, "0.035"},
        {{29987, 4}, 2, "3.0"}, {{995, 4}, 2, "0.10"}, {{445, 0}, 2, "450"},    {{9999, 0}, 1, "10000"},
        {{85, 1}, 1, "9"},      {{4, 2}, 3, "0.0400"},
    };
    for (const auto& [value, figures, rounded] : cases)
        EXPECT_EQ(value.roundedToFigures(figures).text(), rounded) << value.text() << " to " << figures;
}

TEST(Decimal, FindsTheDigitOfAPlace)
{
    const Decimal value(45678912, 6);
    EXPECT_EQ(value.text(), "45.678912");
    EXPECT_EQ(value.digitAt(-3), 8);
    EXPECT_EQ(value.text()[value.characterAt(-3)], '8');
    EXPECT_EQ(value.text()[value.characterAt(1)], '4');
    const Decimal small(346, 5);
    EXPECT_EQ(small.text(), "0.00346");
    EXPECT_EQ(small.firstPlace(), -3);
    EXPECT_EQ(small.text()[small.characterAt(-4)], '4');
    EXPECT_EQ(Decimal(4567891, 6).paddedTo(8).text(), "4.5678910");
    EXPECT_EQ(Decimal(45500, 3).trimmed().text(), "45.5");
    EXPECT_EQ(Decimal(4999233, 3).nextUpAt(3).text(), "5000");
    EXPECT_EQ(Decimal(45678912, 6).cutAt(-2).text(), "45.67");
}

} // namespace mp
