#pragma once

#include "sheet/animation.h"

namespace mp {

// Constructions with compasses and ruler. In a faulty one the compasses change width between the crossing arcs.
Animation angleBisector(bool faulty);
Animation perpendicularBisector(bool faulty);

} // namespace mp
