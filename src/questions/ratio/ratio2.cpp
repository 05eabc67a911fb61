/*
 * Draws the terms of four ratios, works out the factor of each, and passes both to one lambda that
 * asks for the divided terms.
 */
#include "questions/ratio/ratio2.h"

#include "sheet/ratio_row.h"

namespace mp {

void ratio2::setupquestion()
{
    // Each later term is a multiple of the earlier ones, so the factor of the first two divides them all.
    U2fqu6a = randomInRange({2, 5});
    U2fqu6b = U2fqu6a * randomInRange({2, 5});
    U2fqu6d = randomInRange({2, 5});
    U2fqu6e = U2fqu6d * randomInRange({2, 4});
    U2fqu6g = randomInRange({2, 3});
    U2fqu6h = randomInRange({2, 5});
    U2fqu6i = U2fqu6g * U2fqu6h * randomInRange({2, 5});
    U2fqu6k = randomInRange({2, 5});
    U2fqu6l = randomInRange({4, 8});
    U2fqu6m = U2fqu6k * U2fqu6l * randomInRange({4, 8});
    // The second term is a multiple of the first, so the factor is the first term itself: 3 and 12
    // give 3, and the answer is 1 : 4.
    U2fqu6c = commonFactor({U2fqu6a, U2fqu6b});
    U2fqu6f = commonFactor({U2fqu6d, U2fqu6e});
    U2fqu6j = commonFactor({U2fqu6g, U2fqu6h});
    // Leaving the third term out changes nothing, as it is a multiple of both others: 4, 8 and 4 *
    // 8 * 5 = 160 share 4, which gives 1 : 2 : 40.
    U2fqu6n = commonFactor({U2fqu6k, U2fqu6l});

    names = {"qu6part", "U2fqu6ansbox", "U2fqu6ans"};
    say(text("Write each ratio in its simplest form."));
    const auto simplify = [this](std::vector<int> terms, int factor, int page) {
        const std::vector<int> simplest = dividedBy(terms, factor);
        ask(ratioText(terms), ratioBoxes(terms.size(), digitsPointAndMinus))
            .equalsEach({simplest.begin(), simplest.end()})
            .shows(ratioText(simplest))
            .page(page);
    };
    simplify({U2fqu6a, U2fqu6b}, U2fqu6c, 284);
    simplify({U2fqu6d, U2fqu6e}, U2fqu6f, 285);
    simplify({U2fqu6g, U2fqu6h, U2fqu6i}, U2fqu6j, 286);
    simplify({U2fqu6k, U2fqu6l, U2fqu6m}, U2fqu6n, 287);
}

REGISTER_QUESTION(ratio2);

} // namespace mp
