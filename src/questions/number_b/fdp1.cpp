/*
 * Asks for three fractions in simplest form, each built from drawn factors so that there is
 * something to cancel. One lambda draws, records and asks, and writes the factors back through
 * references to the members.
 */
#include "questions/number_b/fdp1.h"

#include <algorithm>

namespace mp {

void fdp1::setupquestion()
{
    names = {.box = "U2fqu7ansbox"};
    field = {{"U2fqu7qu"}};
    shownAnswer = {{"U2fqu7ans"}};
    say(text("Write each fraction in its simplest form."));

    std::vector<Fraction> asked;
    const auto simplify = [&](Range range, int& a, int& b, int& c, int& commonFactor) -> Part& {
        Fraction drawn;
        const auto sharesATerm = [&](Fraction other) {
            return other.numerator == drawn.numerator || other.denominator == drawn.denominator;
        };
        // A fraction that shares its numerator or denominator with an earlier one is drawn again.
        // The first has nothing to clash with.
        do {
            a = randomInRange(range);
            b = randomInRange(range);
            c = randomInRange(range);
            // With a = 2, b = 3 and c = 4 this is 8 / 24. The common factor is a × c, so the
            // answer is 1 / b.
            drawn = {a * c, a * b * c};
        } while (std::ranges::any_of(asked, sharesATerm));
        asked.push_back(drawn);
        commonFactor = drawn.commonFactor();
        return askSimplest({}, field(drawn), drawn);
    };
    simplify({2, 7}, U2fqu7a, U2fqu7b, U2fqu7c, U2fqu7j).page(117);
    simplify({2, 5}, U2fqu7d, U2fqu7e, U2fqu7f, U2fqu7k).page(118);
    simplify({2, 7}, U2fqu7g, U2fqu7h, U2fqu7i, U2fqu7l).page(119);
}

REGISTER_QUESTION(fdp1);

} // namespace mp
