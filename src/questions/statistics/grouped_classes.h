#pragma once

#include "maths/random_source.h"
#include "sheet/node.h"

#include <array>

namespace mp {

// Four touching classes of a height P, in whole thousands from 2000 to 20000: a lowest bound of 2000 to 4000, then
// four widths of 2000 to 4000. Class k runs from bound k - 1, exclusive, to bound k, inclusive.
struct GroupedClasses {
    static constexpr Range lowhighthousands{2, 4};

    std::array<int, 5> thousands{}; // the lowest bound, then the four widths, in thousands, as drawn

    // The lowest bound, then the four widths.
    static GroupedClasses draw(RandomSource& random);
    // Bound 0 to 4.
    int bound(int k) const;
    // Class 1 to 4: its midpoint, and the class as the table writes it.
    int midpoint(int k) const { return (bound(k - 1) + bound(k)) / 2; }
    Node classText(int k) const;
};

// Four frequencies that total 12: the first three drawn from their ranges in turn, the fourth what they leave.
std::array<int, 4> twelveFrequencies(RandomSource& random, const std::array<Range, 3>& ranges);

} // namespace mp
