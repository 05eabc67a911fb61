/*
 * Cuts a run of seeds into adjoining stretches, refusing a range that int cannot hold.
 */
#include "sweep/sweep.h"

#include <limits>
#include <stdexcept>

namespace mp {

std::vector<SeedStretch> seedStretches(int first, int count, int stretches)
{
    if (first < 1 || count < 1 || stretches < 1)
        throw std::invalid_argument("the first seed, the count and the stretches must each be at least 1");
    // Compares by subtraction because the sum itself could overflow.
    if (count - 1 > std::numeric_limits<int>::max() - first)
        throw std::invalid_argument("the last seed must be at most " + std::to_string(std::numeric_limits<int>::max()));
    const int last = first + (count - 1);
    // Rounded up: 5 seeds over 4 stretches give length 2, so only three stretches.
    const int length = count / stretches + (count % stretches == 0 ? 0 : 1);
    std::vector<SeedStretch> cut;
    // Counts in long long, as the step past the last seed may exceed int.
    for (long long from = first; from <= last; from += length)
        cut.push_back({static_cast<int>(from), static_cast<int>(std::min<long long>(from + length - 1, last))});
    return cut;
}

} // namespace mp
