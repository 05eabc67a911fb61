#include "questions/algebra_a/inequality5.h"

#include "maths/terms.h"

namespace mp {

Node inequality5::bothNegative(int a, int b)
{
    return maths("x^2 + {}x + {} ≤ 0", a + b, a * b);
}

Node inequality5::turned(int c, int d)
{
    return maths("-x^2{}{} ≥ 0", signedTerm(c - d, "x"), signedTerm(c * d));
}

Node inequality5::termOnTheRight(int e, int f)
{
    return maths("x^2 - {}x + {} ≤ {}x", e, e * f, f);
}

void inequality5::setupquestion()
{
    constexpr Range smaller{2, 5};
    constexpr Range larger{6, 9};
    U2fqu5a = randomInRange(smaller);
    U2fqu5b = randomInRange(larger);
    U2fqu5c = randomInRange(smaller);
    U2fqu5d = randomInRange(larger);
    U2fqu5e = randomInRange(smaller);
    U2fqu5f = randomInRange(larger);

    names = {.prompt = "U2qu10box", .shown = "quadans"};
    say(text("Solve each inequality. Give the lower end of the solution first."));
    const auto solve = [this](Node inequality, int lower, int upper, int number) -> Part& {
        const Control from = box("quadinput" + std::to_string(2 * number - 1), digitsAndMinus, 3);
        const Control to = box("quadinput" + std::to_string(2 * number), digitsAndMinus, 3);
        return ask(inequality, maths("{} ≤ x ≤ {}", from, to))
            .onOneLine()
            .equalsEach({1.0 * lower, 1.0 * upper})
            .shows(maths("{} ≤ x ≤ {}", lower, upper))
            .blankWhen(anyEmpty);
    };
    solve(bothNegative(U2fqu5a, U2fqu5b), -U2fqu5b, -U2fqu5a, 1).page(197);
    solve(turned(U2fqu5c, U2fqu5d), -U2fqu5d, U2fqu5c, 2).page(198);
    solve(termOnTheRight(U2fqu5e, U2fqu5f), U2fqu5e, U2fqu5f, 3).page(199);
}

REGISTER_QUESTION(inequality5);

} // namespace mp
