/*
 * Builds pages that compare two fractions by rewriting both over their lowest common denominator
 * and then comparing numerators. Each fraction is drawn by namedFraction as given, after scaling
 * and in the final comparison, and comparing passes a different suffix each time so that the names
 * of the terms stay distinct.
 */
#include "questions/number_b/arithmetic34.h"
#include "worked/fraction_steps.h"

#include <numeric>

namespace mp {
namespace {

// Named numeracy1b over numeracy2b, and the like.
Node namedFraction(int first, const char* suffix, Fraction value)
{
    const auto term = [&](int number, int shown) {
        return Node(shown).named("numeracy" + std::to_string(number) + suffix);
    };
    return frac(term(first, value.numerator), term(first + 1, value.denominator));
}

Page comparing(const arithmetic34::Comparison& comparison)
{
    const auto [first, second] = comparison;
    const int common = std::lcm(first.denominator, second.denominator);
    // The divisions are exact, as common is a multiple of both denominators, neither of which may
    // be 0: 3/4 and 5/6 are scaled by 3 and 2 to 9/12 and 10/12.
    const Fraction left = first.scaled(common / first.denominator);
    const Fraction right = second.scaled(common / second.denominator);
    // compare has to give -1, 0 or 1, which the + 1 turns into an index from 0 to 2. These words
    // come from the scaled fractions but the sign from the question, so the two must agree.
    const char* relation = std::array{"less than", "equal to", "greater than"}[compare(left, right) + 1];

    Page steps = page("Comparing fractions with a common denominator");
    steps.step(text("Give both fractions the same denominator. The lowest common multiple of {} and {} is {}.",
                    first.denominator, second.denominator, common),
               maths("{} and {}", namedFraction(1, "", first), namedFraction(3, "", second)));
    addScaling(steps, 1, first, common / first.denominator, namedFraction(1, "b", left));
    addScaling(steps, 2, second, common / second.denominator, namedFraction(3, "b", right));
    return steps
        .step(text("Now compare the numerators:\n{}.",
                   workings(3, text("{} is {} {}", left.numerator, relation, right.numerator))),
              maths("{} {} {}", namedFraction(1, "c", left), workings(4, comparison.sign()),
                    namedFraction(3, "c", right)))
        .answer(maths("{} {} {}", frac(first), comparison.sign(), frac(second)));
}

} // namespace

REGISTER_PAGE(491, [](const arithmetic34& q) { return comparing(q.numeracyequiv[0]); });
REGISTER_PAGE(492, [](const arithmetic34& q) { return comparing(q.numeracyequiv[1]); });
REGISTER_PAGE(493, [](const arithmetic34& q) { return comparing(q.numeracyequiv[2]); });

} // namespace mp
