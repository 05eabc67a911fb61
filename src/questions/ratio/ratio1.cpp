/*
 * Draws two concrete mixes and asks for the fraction of sand in each. The sand of a mix is drawn
 * before its other parts, which are multiples of it. Both mixes then go through the one
 * sandFraction lambda, which states the ratio and asks about it.
 */
#include "questions/ratio/ratio1.h"

namespace mp {

void ratio1::setupquestion()
{
    constexpr Range terms{2, 5};
    // Cement and water are multiples of the sand, so the fraction always reduces to one over a
    // whole number. Sand 3, cement 6 and water 12 make 21, and the factor 3 leaves 1/7.
    U2fqu6a = randomInRange(terms);
    U2fqu6b = U2fqu6a * randomInRange(terms);
    U2fqu6c = U2fqu6a * randomInRange(terms);
    U2fqu6d = randomInRange(terms);
    U2fqu6e = U2fqu6d * randomInRange(terms);
    U2fqu6f = U2fqu6d * randomInRange(terms);
    U2fqu6g = commonFactor({U2fqu6a, U2fqu6a + U2fqu6b + U2fqu6c});
    U2fqu6h = commonFactor({U2fqu6d, U2fqu6d + U2fqu6e + U2fqu6f});

    names = {"qu6part", "U2fqu6ansbox", "U2fqu6ans"};
    const auto sandFraction = [this](Node mix, int sand, int total, int factor, int page) {
        say(mix);
        ask(text("What fraction of the concrete is sand?"), fractionBoxes(digitsPointAndMinus))
            .blankWhen(anyEmpty)
            .equalsAnyFraction({sand / factor, total / factor})
            .page(page)
            .onOneLine();
    };
    sandFraction(
        text("Concrete is made by mixing sand, cement and water in the ratio {} : {} : {}.", U2fqu6a, U2fqu6b, U2fqu6c),
        U2fqu6a, U2fqu6a + U2fqu6b + U2fqu6c, U2fqu6g, 282);
    // Cement is worded first here, so U2fqu6e comes before U2fqu6d in the text, while U2fqu6d
    // stays the numerator.
    sandFraction(text("A different mix is made from cement, sand and water in the ratio {} : {} : {}.", U2fqu6e,
                      U2fqu6d, U2fqu6f),
                 U2fqu6d, U2fqu6d + U2fqu6e + U2fqu6f, U2fqu6h, 283);
}

REGISTER_QUESTION(ratio1);

} // namespace mp
