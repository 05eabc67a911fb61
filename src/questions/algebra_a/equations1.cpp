#include "questions/algebra_a/equations1.h"

#include "maths/terms.h"

namespace mp {

Node equations1::oneStep(int o, int q)
{
    return maths("x{} = {}", signedTerm(o), q);
}

Node equations1::twoSteps(int a, int c, int d)
{
    // A negative coefficient is written as a subtraction after the constant.
    return a < 0 ? maths("{} = {}{}", d, c, signedTerm(a, "x")) : maths("{} = {}{}", d, term(a, "x"), signedTerm(c));
}

Node equations1::withBracket(int e, int f, int h, int i)
{
    return maths("{} = {}", term(e, "(" + term(f, "x") + signedTerm(h) + ")"), i);
}

Node equations1::withFraction(int s, int t, int u)
{
    // The bar stands under the numerator only.
    return maths("{} = {}", frac(maths("x + {}", s * t * t), t), u);
}

void equations1::setupquestion()
{
    constexpr Range nine{-9, 9};
    constexpr Range four{-4, 4};
    names = {.box = "U2fqu10ansbox", .shown = "U2fqu10ans"};

    do {
        U2fqu10n = randomInRange(nine);
        U2fqu10o = randomInRange(nine);
    } while (U2fqu10n == 0 || U2fqu10o == 0);
    U2fqu10q = U2fqu10n + U2fqu10o;

    do {
        do
            U2fqu10a = randomInRange(nine);
        while (U2fqu10a == 0);
        do
            U2fqu10b = randomInRange(nine);
        while (U2fqu10b == 0);
        U2fqu10c = randomInRange({1, 9});
        U2fqu10d = U2fqu10a * U2fqu10b + U2fqu10c;
    } while (U2fqu10d == 0);

    do
        U2fqu10e = randomInRange(four);
    while (U2fqu10e == 0 || U2fqu10e == 1);
    U2fqu10f = randomInRange({2, 5});
    do
        U2fqu10g = randomInRange(four);
    while (U2fqu10g == 0);
    do
        U2fqu10h = randomInRange(four);
    while (U2fqu10h == 0);
    U2fqu10i = U2fqu10e * (U2fqu10f * U2fqu10g + U2fqu10h);

    do {
        U2fqu10r = randomInRange({-3, 9});
        U2fqu10s = randomInRange({1, 4});
        U2fqu10t = randomInRange({2, 4});
    } while (U2fqu10r == 0);
    U2fqu10u = (U2fqu10r + U2fqu10s) * U2fqu10t;

    say(text("Solve each equation."));
    const auto solve = [this](Node equation) -> Part& {
        return ask(equation.named("U2fqu10box" + std::to_string(parts().size() + 1)),
                   maths("x = {}", box(digitsPointAndMinus)));
    };
    solve(oneStep(U2fqu10o, U2fqu10q)).equals(U2fqu10n).page(92);
    solve(twoSteps(U2fqu10a, U2fqu10c, U2fqu10d)).equals(U2fqu10b).page(93);
    solve(withBracket(U2fqu10e, U2fqu10f, U2fqu10h, U2fqu10i)).equals(U2fqu10g).page(94);
    solve(withFraction(U2fqu10s, U2fqu10t, U2fqu10u)).equals(U2fqu10r * U2fqu10t * U2fqu10t).page(95);
}

REGISTER_QUESTION(equations1);

} // namespace mp
