#pragma once

#include "sheet/stem.h"
#include "worked/page.h"

namespace mp {

// What the pages that work with fractions share.

// As working(), and for the terms of a fraction too.
inline constexpr Stem workings{"working"};

// The fraction with the same thing done to its top and its bottom, picked out in colour.
Node withBothTerms(Fraction fraction, const Node& top, const Node& bottom);

// The step that writes a fraction over a larger denominator, or says that it has that denominator already. Its words
// are the working line of that number.
void addScaling(Page& page, int line, Fraction fraction, int by, const Node& scaled);

// The step that divides by the highest common factor, or says that there is nothing to divide by.
void addSimplifying(Page& page, Fraction fraction, int commonFactor);
void addSimplifying(Page& page, MixedNumber number, int commonFactor);

} // namespace mp
