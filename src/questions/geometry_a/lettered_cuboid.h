#pragma once

#include "sheet/node.h"

namespace mp {

// A cuboid with ABCD on top and EFGH below, A over E, and one of its long diagonals.
struct LetteredCuboid {
    struct Edge {
        int length;
        const char* name; // of its label
    };

    Edge width;
    Edge height;
    Edge depth;
    char from; // the upper end of the diagonal

    // The letters of the corner under the diagonal's upper end, and of its lower end.
    char foot() const { return from + 4; }
    char to() const { return 'E' + (from - 'A' + 2) % 4; }

    // The diagonal alone; with the triangle under it; or with that triangle's angle at the base marked too.
    enum class Showing { Diagonal, Triangle, Angle };
    Node figure(Point size, Showing showing) const;
};

} // namespace mp
