/*
 * Draws the whole numbers behind two quadratics and builds both as named maths. drawCoefficients
 * has to run before the builders or q1 and q2, which read the fields it sets.
 */
#include "questions/algebra_b/completing_the_square.h"

#include <algorithm>
#include <array>

namespace mp {
namespace {

// Whether the number is 0 or has a square factor, which would make its root simplify.
bool hasSquareFactor(int number)
{
    // Covers the squares of 2, 3, 5 and 7, enough for sizes below 121. Negative numbers work too,
    // as -16 % 4 is 0.
    static constexpr std::array squares{4, 9, 16, 25, 36, 49, 64};
    return number == 0 || std::ranges::any_of(squares, [number](int square) { return number % square == 0; });
}

} // namespace

void CompletingTheSquare::drawCoefficients()
{
    do {
        U3qu13c = randomInRange(lowhighU3qu13c);
        U3qu13d = randomInRange(lowhighU3qu13d);
    } while (hasSquareFactor(U3qu13d - U3qu13c * U3qu13c));
    do {
        U3qu13e = randomInRange(lowhighU3qu13e);
        U3qu13f = randomInRange(lowhighU3qu13f);
    } while (hasSquareFactor(2 * U3qu13f - 4 * U3qu13e * U3qu13e));
}

Node CompletingTheSquare::firstQuadratic() const
{
    return maths("x^2 + {}x - {}", Node(2 * U3qu13c).named("qu13qu1"), Node(2 * U3qu13d).named("qu13qu2"));
}

Node CompletingTheSquare::secondQuadratic() const
{
    // With e = 2 and f = 11 this is 2x^2 + 8x - 44, twice (x + 2)^2 - 26.
    return maths("2x^2 + {}x - {}", Node(4 * U3qu13e).named("qu13qu3"), Node(4 * U3qu13f).named("qu13qu4"));
}

} // namespace mp
