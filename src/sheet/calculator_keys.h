#pragma once

#include "sheet/node.h"

namespace mp {

// The keys to press on a calculator, in order, each drawn as a key. A key's label may be notation, such as x^2.
// Flattened, each key stands in brackets: [sin] [2] [2] [=].
Node calculatorKeys(std::vector<Node> keys);

} // namespace mp
