/*
 * Gives out integers from the script while it lasts, then from a generator advanced once a draw.
 * One counter covers both, so scripted draws count towards the limit too.
 */
#include "maths/random_source.h"

#include <cmath>
#include <fmt/format.h>
#include <random>
#include <stdexcept>

namespace mp {

RandomSource::RandomSource(std::uint64_t seed, std::vector<int> script) : state(seed), script(std::move(script)) {}

RandomSource RandomSource::unpredictable()
{
    std::random_device device;
    return RandomSource(std::uint64_t{device()} << 32 | device());
}

int RandomSource::randomInRange(Range range)
{
    const std::size_t index = draws++;
    if (index >= limit)
        throw std::runtime_error("set-up does not end");
    // uniform() stays below 1, so 1..6 gives floor(u × 6) + 1, at most 6. For 5..2 the factor is
    // -2 and the results are 4 and 3, or 5 when u is exactly 0, which is why the check on a
    // scripted value admits low.
    if (index >= script.size())
        return static_cast<int>(std::floor(uniform() * (1.0 + range.high - range.low))) + range.low;

    const int value = script[index];
    const bool possible =
        range.low <= range.high ? value >= range.low && value <= range.high : value > range.high && value <= range.low;
    if (!possible)
        throw std::out_of_range(fmt::format("draw {} is {}, outside {}..{}", index + 1, value, range.low, range.high));
    return value;
}

// SplitMix64, whose sequence does not depend on the standard library.
double RandomSource::uniform()
{
    std::uint64_t bits = state += 0x9e3779b97f4a7c15;
    bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
    // The top 53 bits fit a double exactly, so the result is at least 0 and never rounds up to 1.
    return static_cast<double>((bits ^ (bits >> 31)) >> 11) * 0x1p-53;
}

} // namespace mp
