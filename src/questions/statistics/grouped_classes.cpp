/*
 * Draws classes as a lowest bound and widths, derives every bound by adding them up, and draws
 * frequencies to a fixed total of 12.
 */
#include "questions/statistics/grouped_classes.h"

#include "sheet/text.h"

namespace mp {

GroupedClasses GroupedClasses::draw(RandomSource& random)
{
    GroupedClasses classes;
    for (int& each : classes.thousands)
        each = random.randomInRange(lowhighthousands);
    return classes;
}

int GroupedClasses::bound(int k) const
{
    // With thousands 2, 3, 2, 4, 2, bound 2 is 1000 × (2 + 3 + 2) = 7000.
    int sum = 0;
    for (int i = 0; i <= k; ++i)
        sum += thousands[i];
    return 1000 * sum;
}

Node GroupedClasses::classText(int k) const
{
    return text("{} < $P$ ≤ {}", bound(k - 1), bound(k));
}

std::array<int, 4> twelveFrequencies(RandomSource& random, const std::array<Range, 3>& ranges)
{
    std::array<int, 4> frequencies{};
    for (std::size_t k = 0; k < ranges.size(); ++k)
        frequencies[k] = random.randomInRange(ranges[k]);
    // Stays positive only while the ranges' upper ends add up to less than 12.
    frequencies[3] = 12 - frequencies[0] - frequencies[1] - frequencies[2];
    return frequencies;
}

} // namespace mp
