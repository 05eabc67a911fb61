#pragma once

#include "sheet/node.h"

namespace mp {

// One branching of a factor tree: a prime that ends its branch, and the factor that is split further.
struct FactorSplit {
    Node prime;
    Node rest;
};

// A number split into two factors, the second of those split again, and so on: the last rest ends a branch too.
// The nodes may be numbers or answer boxes. Read, and tabbed through, a split at a time, prime before rest.
Node factorTree(Node top, std::vector<FactorSplit> splits);

} // namespace mp
