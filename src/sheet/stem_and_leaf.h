#pragma once

#include "sheet/node.h"

namespace mp {

// A stem-and-leaf diagram: a stem on each row, one rule down the whole diagram, and the row's leaves to its right.
// Stems and leaves may be numbers or answer boxes.
Node stemAndLeaf(const std::vector<Node>& stems, const std::vector<std::vector<Node>>& leaves);

} // namespace mp
