/*
 * Builds two recipes whose amounts are whole multiples of the first ingredient, then has one
 * lambda state each recipe and ask for its ratio with a first term of 1.
 */
#include "questions/ratio/ratio3.h"

#include "sheet/ratio_row.h"

namespace mp {

void ratio3::setupquestion()
{
    U2fqu6a = randomInRange({2, 5});
    // The second and third terms are built from the first, so dividing by it leaves no remainder:
    // 3 : 12 : 6 becomes 1 : 4 : 2.
    U2fqu6b = U2fqu6a * randomInRange({2, 5});
    U2fqu6c = U2fqu6a * randomInRange({2, 5});
    U2fqu6f = randomInRange({6, 12});
    U2fqu6g = U2fqu6f * randomInRange({6, 12});
    U2fqu6h = U2fqu6f * randomInRange({6, 12});

    names = {"qu6part", "U2fqu6ansbox", "U2fqu6ans"};
    const auto unitary = [this](Node recipe, std::vector<Node> labels, std::vector<int> terms, int page) {
        say(recipe);
        // The first term divides itself too, so the first of the three boxes expects 1. The labels
        // must follow the order of the terms.
        const std::vector<int> form = dividedBy(terms, terms.front());
        ask(text("Write this ratio in the form $1 : n : m$."), ratioBoxes(3, digitsPointAndMinus, std::move(labels)))
            .blankWhen(anyEmpty)
            .equalsEach({form.begin(), form.end()})
            .shows(ratioText(form))
            .page(page);
    };
    unitary(
        text("Concrete is made by mixing sand, cement and water in the ratio {} : {} : {}.", U2fqu6a, U2fqu6b, U2fqu6c),
        {text("sand"), text("cement"), text("water")}, {U2fqu6a, U2fqu6b, U2fqu6c}, 288);
    unitary(text("A simple cake requires you to mix egg, flour and water in the ratio {} : {} : {}. ", U2fqu6f, U2fqu6g,
                 U2fqu6h),
            {text("egg"), text("flour"), text("water")}, {U2fqu6f, U2fqu6g, U2fqu6h}, 289);
}

REGISTER_QUESTION(ratio3);

} // namespace mp
