/*
 * Writes the sign, spaced, before the number's absolute value; 0 counts as positive.
 */
#include "questions/algebra_b/signed_terms.h"

#include <cstdlib>

namespace mp {

std::string signedTerm(int coefficient, std::string_view letters)
{
    return (coefficient < 0 ? " - " : " + ") + std::to_string(std::abs(coefficient)) + std::string(letters);
}

} // namespace mp
