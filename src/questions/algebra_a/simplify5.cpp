/*
 * Builds three quadratics from their roots' opposites p and q, so each is known to factorise over
 * whole numbers. The draws are all positive, and the signs are put on where the parts are asked;
 * quadratic then multiplies the brackets out, and the helper compares the two boxes with p and q.
 */
#include "questions/algebra_a/simplify5.h"

#include "maths/terms.h"

namespace mp {

// The x coefficient is p + q and the constant is pq, so 2 and -5 give -3 and -10.
Node simplify5::quadratic(int p, int q)
{
    return maths("x^2{}{}", signedTerm(p + q, "x"), signedTerm(p * q));
}

void simplify5::setupquestion()
{
    constexpr Range numbers{2, 6};
    // Equal c and d would make the x coefficient of part 2 zero, as 4 and -4 do. One clash redraws
    // all six numbers.
    do {
        U2fqu5a = randomInRange(numbers);
        U2fqu5b = randomInRange(numbers);
        U2fqu5c = randomInRange(numbers);
        U2fqu5d = randomInRange(numbers);
        U2fqu5e = randomInRange(numbers);
        U2fqu5f = randomInRange(numbers);
    } while (U2fqu5c == U2fqu5d);

    names.shown = "quadans";
    say(text("Factorise each expression into two brackets. A negative number goes in its box with its minus sign."));
    const auto askFactorised = [this](int p, int q, int number) -> Part& {
        // Part n owns boxes 2n - 1 and 2n, so part 3 uses 5 and 6.
        const Control first = box("quadinput" + std::to_string(2 * number - 1), digitsAndMinus, 3);
        const Control second = box("quadinput" + std::to_string(2 * number), digitsAndMinus, 3);
        return ask(maths("{} = (x + {})(x + {})", quadratic(p, q).named("U2qu10box" + std::to_string(number)), first,
                         second))
            .equalsInAnyOrder({1.0 * p, 1.0 * q})
            .blankWhen(anyEmpty);
    };
    askFactorised(U2fqu5a, U2fqu5b, 1).page(382);
    askFactorised(U2fqu5c, -U2fqu5d, 2).page(383);
    askFactorised(-U2fqu5e, -U2fqu5f, 3).page(384);
}

REGISTER_QUESTION(simplify5);

} // namespace mp
