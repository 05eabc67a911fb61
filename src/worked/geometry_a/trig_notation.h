#pragma once

#include "worked/page.h"

namespace mp {

// What the pages on trigonometry share.

// sin(30) and cos(30). As nodes, they can follow a times sign.
Node sineOf(Piece angle);
Node cosineOf(Piece angle);

// The ratio as a fraction of two sides: sin θ = opposite/hypotenuse for "SOH".
Node ratioFormula(std::string_view mnemonic);
// "opposite" for O, and so on.
const char* sideCalled(char letter);

// The calculator's value, then the answer to 2 decimal places as that line of working.
Page endOnTwoPlaces(Page page, int line, const char* unknown, double value, const char* unit);

} // namespace mp
