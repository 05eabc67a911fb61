#pragma once

#include <string>

namespace mp {

// A number or term after another, with the sign that it takes: " + 3", " - 3", " + 3x", " - 3x".
std::string plusOrMinus(int value, const std::string& letter = {});

} // namespace mp
