#include "questions/algebra_a/signed_terms.h"

#include <cstdlib>

namespace mp {

std::string plusOrMinus(int value, const std::string& letter)
{
    return (value < 0 ? " - " : " + ") + std::to_string(std::abs(value)) + letter;
}

} // namespace mp
