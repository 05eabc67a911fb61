/*
 * Gives the product of two whole numbers and asks for a product and a quotient that differ from it
 * only by powers of ten. The set-up draws the numbers and the powers, scales the numbers, and
 * works out both answers from the scaled values.
 */
#include "questions/number_c/relatedcalculation.h"

#include "maths/rounding.h"

#include <cmath>

namespace mp {
namespace {

// The number times 10 to the power, with no stray digits: dividing by an exact power of ten gives the nearest double.
double scaled(double number, int power)
{
    const double factor = std::pow(10.0, std::abs(power));
    return power < 0 ? number / factor : number * factor;
}

} // namespace

void relatedcalculation::setupquestion()
{
    U2qu1a = randomInRange({21, 50});
    U2qu1b = randomInRange({50, 90});
    U2qu1c = U2qu1a * U2qu1b;
    // A power of 0 is drawn again, because it would leave the number just as it was given.
    const auto drawPower = [this](int most) {
        int power;
        do
            power = randomInRange({-most, most});
        while (power == 0);
        return power;
    };
    U2qu1d = drawPower(2);
    U2qu1e = drawPower(2);
    U2qu1f = drawPower(1);
    U2qu1j = scaled(1, U2qu1d);
    U2qu1k = scaled(1, U2qu1e);
    U2qu1l = scaled(1, U2qu1f);
    U2qu1g = scaled(U2qu1a, U2qu1d);
    U2qu1h = scaled(U2qu1b, U2qu1e);
    U2qu1i = scaled(U2qu1c, U2qu1f);
    // With 23 x 60 = 1380 and the powers -1, 2 and 1, the parts are 2.3 x 6000 = 13800 and 13800 ÷
    // 6000 = 2.3. The exact answers have at most four decimal places, so rounding to 8 takes away
    // only floating-point noise.
    related1 = roundHalfUp(U2qu1g * U2qu1h, 8);
    related2 = roundHalfUp(U2qu1i / U2qu1h, 8);

    names = {"", "U2qu1ansbox", "U2hqu1ans"};
    say(text("If you know that {} x {} = {}, what should the following equal?", U2qu1a, U2qu1b, U2qu1c).named("U2qu1"));
    ask(maths("{} x {} =", U2qu1g, U2qu1h).named("U2qu1aqu"), box(digitsPointAndMinus, 8))
        .onOneLine()
        .equals(related1)
        .page(333);
    ask(maths("{} ÷ {} =", U2qu1i, U2qu1h).named("U2qu1bqu"), box(digitsPointAndMinus, 8))
        .onOneLine()
        .equals(related2)
        .page(334);
}

REGISTER_QUESTION(relatedcalculation);

} // namespace mp
