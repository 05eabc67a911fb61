#pragma once

#include "maths/fraction.h"
#include "sheet/node.h"

namespace mp {

// A whole cut into equal parts, some of them shaded.

// Shaded clockwise from the top.
Node shadedPie(Fraction shaded, double diameter);
// With the same label in each part.
Node shadedBar(Fraction shaded, const Node& label, double width);
// Ten by ten, shaded row by row.
Node hundredSquare(int shaded, double side);

} // namespace mp
