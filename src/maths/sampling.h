#pragma once

#include "maths/random_source.h"

#include <functional>
#include <span>
#include <utility>
#include <vector>

namespace mp {

// Samplers built on randomInRange. Each takes its draws in a fixed order, said beside it, so that a script of draws
// sets up the same question as a seed does.

// Whether no two of the values are equal.
bool areAllDifferent(std::span<const int> values);

// One entry of the table: a single draw of its place, from 0.
template <class T>
const T& pick(RandomSource& random, std::span<const T> table)
{
    return table[random.randomInRange({0, static_cast<int>(table.size()) - 1})];
}

template <class T, std::size_t size>
const T& pick(RandomSource& random, const T (&table)[size])
{
    return pick(random, std::span<const T>(table));
}

// A value of the range, drawn again while the rule fails for it.
int drawUntil(RandomSource& random, Range range, const std::function<bool(int)>& holds);

// One value from each range in turn, all of them drawn again while the rule fails for the list.
std::vector<int> drawEachUntil(RandomSource& random, std::span<const Range> ranges,
                               const std::function<bool(std::span<const int>)>& holds);

// Two values of one range, such as two indices, both drawn again while either is 0.
std::pair<int, int> nonZeroPair(RandomSource& random, Range range);

// That many values of one range, all drawn again while any two are equal.
std::vector<int> distinctDraws(RandomSource& random, int count, Range range);

// The same values in an order drawn from the last place to the second: each swaps with a place drawn up to its own.
template <class T>
void shuffle(RandomSource& random, std::vector<T>& values)
{
    for (int place = static_cast<int>(values.size()) - 1; place > 0; --place)
        std::swap(values[place], values[random.randomInRange({0, place})]);
}

// Values that rise or fall steadily with some noise: the step is drawn first, then the noise of each value in turn.
// Value k, from 1, is start + direction × k × step + its noise.
struct Trend {
    int step = 0;
    std::vector<int> values;
};
Trend trendWithNoise(RandomSource& random, int count, int start, int direction, Range step, Range noise);

// The frequency of each group in turn, from one range; all drawn again while the rule fails for them.
std::vector<int> groupedFrequencies(RandomSource& random, int groups, Range range,
                                    const std::function<bool(std::span<const int>)>& holds);

} // namespace mp
