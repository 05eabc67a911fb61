#pragma once

#include "worked/page.h"

namespace mp {

// What the pages on trigonometry share.

// The ratio as a fraction of two sides: sin θ = opposite/hypotenuse for "SOH".
Node ratioFormula(std::string_view mnemonic);
// "opposite" for O, and so on.
const char* sideCalled(char letter);

// The calculator's value, then the answer to 2 decimal places as that line of working; an angle's with its degree
// sign. The unknown is a letter, or a side's or an angle's name as text().
Page endOnTwoPlaces(Page page, int line, Piece unknown, double value, const char* unit);

} // namespace mp
