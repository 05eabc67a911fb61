#include "maths/sampling.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace mp {
namespace {

// The draws left unused show that a sampler took exactly the draws it says.
int nextDraw(RandomSource& random)
{
    return random.randomInRange({-1000, 1000});
}

} // namespace

TEST(Sampling, TakesItsDrawsInTheOrderItSays)
{
    {
        constexpr const char* table[] = {"square", "kite", "rhombus"};
        RandomSource random(1, {2, 77});
        EXPECT_STREQ(pick(random, table), "rhombus");
        EXPECT_EQ(nextDraw(random), 77);
    }
    {
        RandomSource random(1, {4, 9, 6, 8, 77});
        EXPECT_EQ(drawUntil(random, {1, 9}, [](int value) { return value % 2 == 0 && value > 4; }), 6);
        EXPECT_EQ(nextDraw(random), 8);
    }
    {
        // Either value of 0 draws both again.
        RandomSource random(1, {0, 3, 2, 0, -1, 2, 77});
        EXPECT_EQ(nonZeroPair(random, {-3, 3}), std::pair(-1, 2));
        EXPECT_EQ(nextDraw(random), 77);
    }
    {
        // 3 5 3 repeats a value, so all three are drawn again.
        RandomSource random(1, {3, 5, 3, 3, 5, 4, 77});
        EXPECT_EQ(distinctDraws(random, 3, {1, 6}), (std::vector{3, 5, 4}));
        EXPECT_EQ(nextDraw(random), 77);
    }
    {
        const Range ranges[] = {{1, 5}, {10, 20}};
        RandomSource random(1, {5, 10, 2, 12, 77});
        EXPECT_EQ(drawEachUntil(random, ranges, [](auto v) { return v[1] - v[0] > 5; }), (std::vector{2, 12}));
        EXPECT_EQ(nextDraw(random), 77);
    }
    {
        // Place 3 swaps with 0, place 2 with 2, place 1 with 0: a b c d, d b c a, d b c a, b d c a.
        std::vector<char> letters{'a', 'b', 'c', 'd'};
        RandomSource random(1, {0, 2, 0, 77});
        shuffle(random, letters);
        EXPECT_EQ(letters, (std::vector{'b', 'd', 'c', 'a'}));
        EXPECT_EQ(nextDraw(random), 77);
    }
    {
        // A step of 12 down from 341: 329 − 3, 317 + 10, 305 + 0.
        RandomSource random(1, {12, -3, 10, 0, 77});
        const Trend trend = trendWithNoise(random, 3, 341, -1, {10, 15}, {-10, 10});
        EXPECT_EQ(trend.step, 12);
        EXPECT_EQ(trend.values, (std::vector{326, 327, 305}));
        EXPECT_EQ(nextDraw(random), 77);
    }
    {
        // An even total is drawn again: 1 2 3 5 sums to 11.
        RandomSource random(1, {1, 2, 3, 4, 1, 2, 3, 5, 77});
        const auto oddTotal = [](std::span<const int> f) { return (f[0] + f[1] + f[2] + f[3]) % 2 == 1; };
        EXPECT_EQ(groupedFrequencies(random, 4, {1, 5}, oddTotal), (std::vector{1, 2, 3, 5}));
        EXPECT_EQ(nextDraw(random), 77);
    }
}

TEST(Sampling, AShuffleOfASeedKeepsEveryValue)
{
    RandomSource random(42);
    std::vector<int> values{1, 2, 3, 4, 5, 6, 7, 8};
    shuffle(random, values);
    std::ranges::sort(values);
    EXPECT_EQ(values, (std::vector{1, 2, 3, 4, 5, 6, 7, 8}));
}

} // namespace mp
