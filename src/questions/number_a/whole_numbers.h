#pragma once

#include "questions/question_clip.h"

#include <array>
#include <span>

namespace mp {

// What the generators of this family share: rules for drawn numbers.

// Whether each value differs from the one two places on: the same factor of the next product.
bool neighboursDiffer(std::span<const int> factors);
// The digits 3, 5, 2 make 352.
int fromDigits(std::span<const int> figures);

} // namespace mp
