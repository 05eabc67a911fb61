#include "questions/algebra_a/equations2.h"

#include "maths/terms.h"

namespace mp {
Node equations2::bothSides(int p, int q, int r, int s, const char* u)
{
    const std::string letter = u;
    // A negative coefficient is written as a subtraction after its constant.
    if (q < 0 || s < 0)
        return maths("{}{} = {}{}", p, signedTerm(q, letter), r, signedTerm(s, letter));
    return maths("{}{} = {}{}", term(q, letter), signedTerm(p), term(s, letter), signedTerm(r));
}

Node equations2::bracketed() const
{
    const int fe = U2fqu10f * U2fqu10e, fd = U2fqu10f * U2fqu10d;
    if (U2fqu10a < 0 || U2fqu10d < 0)
        return maths("{}({}{}) = {}{}", U2fqu10f, U2fqu10c, signedTerm(U2fqu10a, "y"), fe, signedTerm(fd, "y"));
    return maths("{}({}{}) = {}{}", U2fqu10f, term(U2fqu10a, "y"), signedTerm(U2fqu10c), term(fd, "y"), signedTerm(fe));
}

void equations2::setupquestion()
{
    constexpr Range four{-4, 4};
    names = {.box = "U2fqu10ansbox", .shown = "U2fqu10ans"};

    do {
        U2fqu10j = randomInRange(four);
        U2fqu10k = randomInRange(four);
        U2fqu10l = randomInRange({1, 4});
        U2fqu10m = randomInRange(four);
        U2fqu10n = U2fqu10j * U2fqu10k + U2fqu10l - U2fqu10m * U2fqu10k;
    } while (U2fqu10j == 0 || U2fqu10m == 0 || U2fqu10j == U2fqu10m || U2fqu10k == 0 || U2fqu10n == 0);

    U2fqu10f = randomInRange({2, 3});
    do {
        U2fqu10a = randomInRange(four);
        U2fqu10b = randomInRange(four);
        U2fqu10c = randomInRange({1, 4});
        U2fqu10d = randomInRange(four);
        U2fqu10e = U2fqu10a * U2fqu10b + U2fqu10c - U2fqu10d * U2fqu10b;
    } while (U2fqu10a == 0 || U2fqu10d == 0 || U2fqu10a == U2fqu10d || U2fqu10b == 0 || U2fqu10e == 0);

    say(text("Solve each equation."));
    ask(bothSides(U2fqu10l, U2fqu10j, U2fqu10n, U2fqu10m, "x").named("U2fqu10box1"),
        maths("x = {}", box(digitsPointAndMinus)))
        .equals(U2fqu10k)
        .page(96);
    ask(bracketed().named("U2fqu10box2"), maths("y = {}", box(digitsPointAndMinus))).equals(U2fqu10b).page(97);
}

REGISTER_QUESTION(equations2);

} // namespace mp
