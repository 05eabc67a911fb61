#include "questions/algebra_a/inequality1.h"

namespace mp {
namespace {

constexpr InequalityLine oneBound[] = {
    {{-2, false}, {}, false, true, "x > -2"},
    {{0, true}, {}, false, true, "x ≥ 0"},
    {{3, true}, {}, false, false, "x ≤ 3"},
    {{0, false}, {}, false, false, "x < 0"},
};

constexpr InequalityLine twoBounds[] = {
    {{-2, false}, {3, false}, true, false, "-2 < x < 3"},
    {{-4, false}, {1, true}, true, false, "-4 < x ≤ 1"},
    {{0, true}, {5, true}, true, false, "0 ≤ x ≤ 5"},
    {{0, false}, {5, false}, true, false, "0 < x < 5"},
};

} // namespace

const InequalityLine& inequality1::line(int which, int picture)
{
    return (which == 1 ? oneBound : twoBounds)[picture - 1];
}

Node inequality1::figure(int which, int picture)
{
    const InequalityLine& shown = line(which, picture);
    NumberLine drawing(-6, 6);
    if (shown.hasTwoBounds)
        drawing.segment(shown.lower, shown.upper);
    else
        drawing.ray(shown.lower, shown.rightwards);
    return Node(drawing).named("inequmov" + std::to_string(which));
}

void inequality1::setupquestion()
{
    U2qu14a = randomInRange({1, 4});
    U2qu14aa = randomInRange({1, 4});

    names.prompt = "ineququ";
    for (const int which : {1, 2}) {
        std::vector<Node> options;
        for (int picture = 1; picture <= 4; ++picture)
            options.push_back(atLeast({118, 0}, maths(line(which, picture).reading)));
        const Choice choice =
            Choice("inequinput" + std::to_string(which), options).optionsNamed("inequdot", 4 * which - 3);
        ask(text("Which inequality does this number line show?"), choice)
            .figure(figure(which, which == 1 ? U2qu14a : U2qu14aa))
            .markedAtTop()
            .isOption(which == 1 ? U2qu14a : U2qu14aa)
            .page(191 + which);
    }
}

REGISTER_QUESTION(inequality1);

} // namespace mp
