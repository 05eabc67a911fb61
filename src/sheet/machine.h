#pragma once

#include "sheet/node.h"

namespace mp {

enum class Running { Forwards, Backwards };

// A function machine: what goes in, a box for each operation with an arrow into it and out of it, and what comes out.
// Run backwards, for undoing, it reads from right to left: what goes in stands on the right, and the operations are
// given in the order in which they are undone.
Node functionMachine(Node in, std::vector<Node> operations, Node out, Running running = Running::Forwards);

// Terms in a row, each joined to the next by an arrow that arches over the gap, with its step ("+3") above it.
Node termRow(std::vector<Node> terms, std::vector<Node> steps);
// A difference table: the terms, then each row of differences, each entry set between the two above it and joined
// to them. Each row holds one entry fewer than the row above.
Node differenceRows(std::vector<std::vector<Node>> rows);

} // namespace mp
