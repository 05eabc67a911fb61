#pragma once

#include <functional>
#include <string>

namespace mp {

// The first terms of a sequence, joined by ", " and ended by ", ...": 5, 8, 11, 14, ...
std::string firstTerms(const std::function<double(int)>& term, int count);

} // namespace mp
