/*
 * Asks for one conversion each way between improper fractions and mixed numbers.
 */
#include "questions/number_b/fdp4.h"

namespace mp {

void fdp4::setupquestion()
{
    U2fqu8e = randomInRange({2, 5});
    // At most 3 over at least 4, so the part is proper, but it may still simplify, as 2/4 does.
    U2fqu8f = randomInRange({1, 3});
    U2fqu8g = randomInRange({4, 8});
    U2fqu8h = randomInRange({1, 5});
    U2fqu8i = randomInRange({3, 6});
    const MixedNumber first{U2fqu8e, {U2fqu8f, U2fqu8g}};
    const MixedNumber second{U2fqu8h, {1, U2fqu8i}};
    U2fqu8gg = first.part.commonFactor();

    nameCalculations(5, 1);
    Part& part = askSimplest(text("Write this improper fraction as a mixed number in its simplest form."),
                             field(first.improper()), first);
    // The capture copies the check that askSimplest left, then widens it: for 2 2/4, the entry 2
    // 2/4 is accepted beside 2 1/2.
    part.accepts([first, isSimplest = part.check](const Entry& entry) {
        return isSimplest(entry) ||
               (entry.is(0, first.whole) && entry.is(1, first.part.numerator) && entry.is(2, first.part.denominator));
    });
    const auto [numerator, denominator] = first.part.lowestTerms();
    // Using the stem directly leaves the numbering where askSimplest moved it, at 3, for the
    // second part's answer.
    part.shows(mixed(Node(first.whole).named("U2fqu8ans1a"), shownAnswer.stem(1, numerator),
                     shownAnswer.stem(2, denominator)))
        .page(125);

    askSimplest(text("Write this mixed number as an improper fraction in its simplest form."), field(second),
                second.improper())
        .page(126);
}

REGISTER_QUESTION(fdp4);

} // namespace mp
