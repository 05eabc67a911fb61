#include "maths/exact.h"

#include <gtest/gtest.h>

namespace mp {

TEST(Exact, ReadsTypedDecimalsAndFractionsExactly)
{
    const std::pair<const char*, Exact> cases[] = {
        {"75.3", Exact(753, 10)}, {".5", Exact(1, 2)},  {"-0.50", Exact(-1, 2)},
        {" 12 ", Exact(12)},      {"3/8", Exact(3, 8)}, {"-6/16", Exact(-3, 8)},
        {"+4", Exact(4)},         {"0.000", Exact(0)},  {"123456789012345", Exact(123456789012345)},
    };
    for (const auto& [typed, value] : cases)
        EXPECT_EQ(Exact::ofTyped(typed), value) << typed;

    for (const char* junk : {"", "-", ".", "1.2.3", "3/0", "1/2/3", "1.5/2", "x", "2^9", "1e5", "1234567890123456",
                             "999999999999999999999999999999", "0.0000000000000001"})
        EXPECT_FALSE(Exact::ofTyped(junk).isValid()) << junk;
}

TEST(Exact, ArithmeticIsExactAndOverflowIsInvalid)
{
    EXPECT_EQ(Exact(3) * Exact::ofDecimal("25.1"), Exact::ofDecimal("75.3"));
    EXPECT_EQ(Exact::ofDecimal("0.1") + Exact::ofDecimal("0.2"), Exact::ofDecimal("0.3"));
    EXPECT_EQ(Exact(1, 3) - Exact(1, 2), Exact(-1, 6));
    EXPECT_FALSE((Exact(1) / Exact(0)).isValid());
    EXPECT_FALSE(Exact(1) == Exact::invalid());
    EXPECT_FALSE(Exact::invalid() == Exact::invalid());

    const Exact big = Exact::ofDecimal("999999999999999");
    EXPECT_FALSE((big * big * big).isValid());
    EXPECT_FALSE((big * big * big + Exact(1)).isValid());
    EXPECT_TRUE(Exact(1, 3) < Exact(1, 2));
    EXPECT_FALSE(Exact::invalid() < Exact(1));
}

TEST(Exact, RoundsAnExactHalfAwayFromZero)
{
    const std::tuple<Exact, int, const char*> cases[] = {
        {Exact(35, 100) * Exact(1290), 0, "452"}, // 451.5, which doubles hold as 451.49999999999994
        {Exact(-1, 8), 2, "-0.13"},
        {Exact(1, 8), 2, "0.13"},
        {Exact(17, 20), 1, "0.9"},
        {Exact(14, 40), 1, "0.4"},
        {Exact(2, 3), 3, "0.667"},
        {Exact(-1, 3), 0, "0"},
        {Exact(5), 2, "5.00"},
        {Exact(-21, 20), 1, "-1.1"},
        {Exact(1, 200), 2, "0.01"},
        {Exact::invalid(), 2, "?"},
    };
    for (const auto& [value, decimals, written] : cases)
        EXPECT_EQ(value.fixed(decimals), written);

    EXPECT_EQ(Exact(753, 10).decimal(), "75.3");
    EXPECT_EQ(Exact(-3, 8).decimal(), "-0.375");
    EXPECT_EQ(Exact(12).decimal(), "12");
    EXPECT_EQ(Exact(1, 3).decimal(), "?");
}

} // namespace mp
