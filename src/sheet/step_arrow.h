#pragma once

#include "sheet/node.h"

namespace mp {

// A downward arrow with its label on the right, saying what turns one line of working into the next. It stands in a
// cell of a table between two rows, under the term that it changes. Flattened, it is "↓ " and the label.
Node stepArrow(Node label);

} // namespace mp
