/*
 * Writes terms and sums as text from their coefficients. Whether a coefficient counts as 0 or 1 is
 * decided on its numberText, so noise cannot produce "1x" or a stray zero term. term writes a
 * leading term, signedTerm a following one, and sumOfTerms chooses between them.
 */
#include "maths/terms.h"

#include "maths/number_text.h"

#include <cmath>

namespace mp {
namespace {

// The size of the coefficient before what it multiplies: nothing for 1, unless it multiplies nothing.
std::string size(double coefficient, std::string_view multiplies)
{
    const std::string number = numberText(std::abs(coefficient));
    // A 1 is dropped before "x" but kept when nothing follows, so a constant term still shows.
    return (number == "1" && !multiplies.empty() ? std::string() : number) + std::string(multiplies);
}

} // namespace

std::string coefficient(double value)
{
    const std::string number = numberText(value);
    return number == "1" ? "" : number == "-1" ? "-" : number;
}

std::string term(double coefficient, std::string_view multiplies)
{
    if (numberText(coefficient) == "0")
        return "0";
    return (coefficient < 0 ? "-" : "") + size(coefficient, multiplies);
}

std::string signedTerm(double coefficient, std::string_view multiplies)
{
    // A zero term vanishes here, whereas term writes "0".
    if (numberText(coefficient) == "0")
        return {};
    return (coefficient < 0 ? " - " : " + ") + size(coefficient, multiplies);
}

std::string sumOfTerms(std::initializer_list<Term> terms)
{
    std::string sum;
    // Leading zero terms add nothing, so the next term still opens the sum: 0x^2, -3x and 2 give
    // "-3x + 2".
    for (const Term& each : terms)
        sum += sum.empty()
                   ? (numberText(each.coefficient) == "0" ? std::string() : term(each.coefficient, each.multiplies))
                   : signedTerm(each.coefficient, each.multiplies);
    return sum.empty() ? "0" : sum;
}

std::string termAt(double coefficient, double number)
{
    const std::string text = numberText(number);
    // The brackets keep two numbers apart: 3 at -4 is "3(-4)", while 1 at -4 is plain "-4".
    return numberText(coefficient) == "1" ? text : term(coefficient, "(" + text + ")");
}

std::string operand(double number)
{
    const std::string text = numberText(number);
    // Brackets stop a minus sign from following another operator.
    return text.starts_with('-') ? "(" + text + ")" : text;
}

} // namespace mp
