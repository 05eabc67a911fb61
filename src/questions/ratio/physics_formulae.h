#pragma once

#include "sheet/node.h"

namespace mp {

// The four formulae of school physics that both physics questions use, in words and in symbols. Pressure is written
// in capitals, as the formula that the student rearranges.
Node physicsFormulae();

} // namespace mp
