#pragma once

#include "maths/random_source.h"
#include "sheet/node.h"

#include <array>

namespace mp {

// Seven whole numbers drawn from rising ranges, so that they stand in order without sorting: the lower quartile is
// the 2nd, the median the 4th and the upper quartile the 6th. Only the first two can be equal, when both are 5.
struct SevenValues {
    static constexpr std::array<Range, 7> ranges{{{1, 5}, {5, 6}, {7, 8}, {9, 13}, {14, 18}, {19, 22}, {23, 25}}};

    std::array<int, 7> values{}; // in order, smallest first

    // Each in turn.
    static SevenValues draw(RandomSource& random);
    int lowest() const { return values[0]; }
    int lowerQuartile() const { return values[1]; }
    int median() const { return values[3]; }
    int upperQuartile() const { return values[5]; }
    int highest() const { return values[6]; }

    // As the question lists them, out of order: the 3rd, 5th, 2nd, 6th, 4th, 1st and 7th.
    Node shuffled() const;
    // In order, as a page writes them.
    Node inOrder() const;
};

} // namespace mp
