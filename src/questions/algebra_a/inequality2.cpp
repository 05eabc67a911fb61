#include "questions/algebra_a/inequality2.h"

namespace mp {

Node inequality2::dividing(int b, int c)
{
    return maths("{}x < {}", b, b * c);
}

Node inequality2::subtracting(int d, int e, int f)
{
    return maths("{}x + {} ≤ {}", d, f, d * e + f);
}

Node inequality2::bothSides(int g, int h, int j)
{
    return maths("{} - {}x ≤ {} - {}x", g, h, j, h - 1);
}

void inequality2::setupquestion()
{
    constexpr Range coefficient{3, 9};
    const auto drawBound = [this] {
        int bound = 0;
        while (bound >= -1 && bound <= 1)
            bound = randomInRange({-4, 4});
        return bound;
    };
    U2qu14b = randomInRange(coefficient);
    U2qu14c = drawBound();
    U2qu14d = randomInRange(coefficient);
    U2qu14e = drawBound();
    U2qu14f = randomInRange(coefficient);
    U2qu14g = randomInRange(coefficient);
    U2qu14h = randomInRange(coefficient);
    U2qu14j = randomInRange(coefficient);

    names = {.prompt = "ineqqu", .shown = "U2hqu14ans"};
    say(text("Solve each inequality."));
    // The sign of each solution is printed, so only the number is typed.
    const auto solve = [this](Node inequality, const char* sign, int bound, int number) -> Part& {
        const Control entry = box("inequinput" + std::to_string(number), digitsPointAndMinus, 4);
        return ask(inequality, maths("x {} {}", sign, entry))
            .onOneLine()
            .equals(bound)
            .shows(maths("x {} {}", sign, bound));
    };
    solve(dividing(U2qu14b, U2qu14c), "<", U2qu14c, 3).page(194);
    solve(subtracting(U2qu14d, U2qu14e, U2qu14f), "≤", U2qu14e, 4).page(195);
    solve(bothSides(U2qu14g, U2qu14h, U2qu14j), "≥", U2qu14g - U2qu14j, 5).page(196);
}

REGISTER_QUESTION(inequality2);

} // namespace mp
