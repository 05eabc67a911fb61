/*
 * Draws lists of integers by rejection: a whole list is drawn, tested and, if it fails, drawn
 * afresh. The pair, distinct and grouped samplers all pass through drawEachUntil and differ only
 * in their ranges and rule. The loops have no bound of their own, so a rule that cannot be met
 * ends only when the source throws at its draw limit.
 */
#include "maths/sampling.h"

#include <algorithm>

namespace mp {

bool areAllDifferent(std::span<const int> values)
{
    return std::ranges::all_of(values, [values](int value) { return std::ranges::count(values, value) == 1; });
}

int drawUntil(RandomSource& random, Range range, const std::function<bool(int)>& holds)
{
    int value = 0;
    do
        value = random.randomInRange(range);
    while (!holds(value));
    return value;
}

std::vector<int> drawEachUntil(RandomSource& random, std::span<const Range> ranges,
                               const std::function<bool(std::span<const int>)>& holds)
{
    std::vector<int> values(ranges.size());
    // The rule sees only complete lists, so each attempt on three ranges uses three draws even
    // when the first value already fails. A script must supply them all.
    do
        for (std::size_t i = 0; i < ranges.size(); ++i)
            values[i] = random.randomInRange(ranges[i]);
    while (!holds(values));
    return values;
}

std::pair<int, int> nonZeroPair(RandomSource& random, Range range)
{
    const Range both[]{range, range};
    const std::vector<int> pair =
        drawEachUntil(random, both, [](std::span<const int> drawn) { return drawn[0] != 0 && drawn[1] != 0; });
    return {pair[0], pair[1]};
}

std::vector<int> distinctDraws(RandomSource& random, int count, Range range)
{
    // The range must hold at least count values, or no list can pass.
    return groupedFrequencies(random, count, range, areAllDifferent);
}

Trend trendWithNoise(RandomSource& random, int count, int start, int direction, Range step, Range noise)
{
    Trend trend{random.randomInRange(step), {}};
    // Counting from 1 leaves start itself out: start 10, direction -1 and step 3 give 7, 4, 1
    // before noise.
    for (int k = 1; k <= count; ++k)
        trend.values.push_back(start + direction * k * trend.step + random.randomInRange(noise));
    return trend;
}

std::vector<int> groupedFrequencies(RandomSource& random, int groups, Range range,
                                    const std::function<bool(std::span<const int>)>& holds)
{
    const std::vector<Range> ranges(groups, range);
    return drawEachUntil(random, ranges, holds);
}

} // namespace mp
