#include "questions/algebra_a/equations5.h"

namespace mp {

Node equations5::overTheUnknown(Node c, Node a)
{
    return maths("{} = {}", frac(c, "x"), a);
}

Node equations5::twoFractions(Node d, Node e, Node f)
{
    return maths("{} + {} = {}", frac("y", d), frac("y", e), f);
}

Node equations5::halfOnTheLeft(Node g, Node h)
{
    return maths("{} + {} = 2z", g, frac(h, "2"));
}

void equations5::setupquestion()
{
    names = {.box = "U2hqu16ansbox", .shown = "U2hqu16ans"};
    do {
        U2qu16a = randomInRange({3, 9});
        U2qu16b = randomInRange({3, 9});
    } while (U2qu16a == U2qu16b);
    U2qu16c = U2qu16a * U2qu16b;
    do {
        U2qu16d = randomInRange({2, 5});
        U2qu16e = randomInRange({2, 5});
    } while (U2qu16d == U2qu16e);
    U2qu16f = 2 * (U2qu16d + U2qu16e);
    do {
        U2qu16g = randomInRange({2, 9});
        U2qu16h = randomInRange({2, 9});
    } while (U2qu16g == U2qu16h);

    const auto shown = [](int number, int value) { return Node(value).named("U2hqu16qu" + std::to_string(number)); };
    say(text("Solve each equation."));
    ask(overTheUnknown(shown(1, U2qu16c), shown(2, U2qu16a)), maths("x = {}", box(digitsPointAndMinus)))
        .equals(U2qu16b)
        .page(100);
    ask(twoFractions(shown(3, U2qu16d), shown(4, U2qu16e), shown(5, U2qu16f)),
        maths("y = {}", box(digitsPointAndMinus)))
        .equals(2 * U2qu16d * U2qu16e)
        .page(101);
    ask(halfOnTheLeft(shown(6, U2qu16g), shown(7, U2qu16h)), maths("z = {}", box(digitsPointAndMinus)))
        .hint(text("Give your answer as a decimal."))
        .equals((2 * U2qu16g + U2qu16h) / 4.0)
        .page(102);
}

REGISTER_QUESTION(equations5);

} // namespace mp
