#pragma once

#include "worked/page.h"

namespace mp {

// The steps that factorise x^2 - c^2 as a difference of two squares, and check it by multiplying out. What is
// factorised is an equation (x^2 - c^2 = 0) or an expression; its brackets stand with the minus or the plus first.
// The line that writes x^2 - c^2 as brackets is named working followed by the number given.
Page& differenceOfTwoSquares(Page& steps, int c, bool equation, bool minusFirst, int bracketsLine);

} // namespace mp
