/*
 * Writes a sequence as text, calling term from 1 to count; a count of 0 gives only "...".
 */
#include "questions/algebra_b/sequence_terms.h"

#include "maths/number_text.h"

namespace mp {

std::string firstTerms(const std::function<double(int)>& term, int count)
{
    std::string terms;
    for (int n = 1; n <= count; ++n)
        terms += numberText(term(n)) + ", ";
    return terms + "...";
}

} // namespace mp
