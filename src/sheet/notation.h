#pragma once

#include "maths/fraction.h"
#include "sheet/node.h"
#include "sheet/text.h"

namespace mp {

// Notation nests, sits on the baseline, and may hold an answer box anywhere.

Node frac(Node numerator, Node denominator);
Node frac(Fraction fraction);
Node mixed(Node whole, Node numerator, Node denominator);
Node mixed(MixedNumber number);
Node root(Node radicand);
// Brackets as tall as what they hold.
Node bracketed(Node content);
// A column vector: its two components one above the other, in tall brackets.
Node columnVector(Node top, Node bottom);
// For a tall base. In ordinary text, write ^2.
Node power(Node base, Node exponent);
Node raised(Node exponent);
Node subscript(Node base, Node index);
// A decimal with a dot over each of its last `repeating` digits.
Node recurring(const std::string& decimal, int repeating);
Node struck(Node content);
// A trigonometric ratio of an angle as a textbook writes it: "sin 31°", the degree sign after an angle given as a
// number, and "cos A" or "tan x" for one given by its letter or name.
Node trigRatio(std::string_view ratio, Piece angle);

} // namespace mp
