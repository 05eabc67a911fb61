#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace mp {

// The inclusive bounds of a drawn value. A pair with high below low - 1 draws from high + 1 to low - 1.
struct Range {
    int low;
    int high;
};

// Where every question gets its values. The same seed and script give the same question again.
class RandomSource
{
public:
    // The scripted values are the first results of randomInRange; the seed supplies the rest.
    explicit RandomSource(std::uint64_t seed, std::vector<int> script = {});

    static RandomSource unpredictable();

    // Throws std::out_of_range for a scripted value that the range cannot give, and std::runtime_error past the limit.
    int randomInRange(Range range);

    // Lets the sweep stop a rejection loop that never ends.
    void limitDraws(std::size_t count) { limit = count; }

private:
    double uniform();

    std::uint64_t state;
    std::vector<int> script;
    std::size_t draws = 0;
    std::size_t limit = SIZE_MAX;
};

} // namespace mp
