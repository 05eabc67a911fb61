/*
 * Draws the coefficients of two quadratic sequences, shows five terms of each and asks for the
 * three coefficients.
 */
#include "questions/algebra_b/sequences4.h"

#include "questions/algebra_b/sequence_terms.h"

#include <algorithm>
#include <array>

namespace mp {

void sequences4::setupquestion()
{
    names = {"U2qu11qu", "quadinput", "U2hqu10ans"};
    const std::array<int*, 6> drawn{&U2qu11a, &U2qu11b, &U2qu11c, &U2qu11d, &U2qu11e, &U2qu11f};
    // The ranges pair with the pointers above by position, so both lists must keep one order.
    const std::array<Range, 6> ranges{lowhighU2qu11a, lowhighU2qu11b, lowhighU2qu11c,
                                      lowhighU2qu11b, lowhighU2qu11b, lowhighU2qu11c};
    // A single 0 redraws all six, so no term drops out of either rule.
    do {
        for (std::size_t i = 0; i < drawn.size(); ++i)
            *drawn[i] = randomInRange(ranges[i]);
    } while (std::ranges::any_of(drawn, [](const int* value) { return *value == 0; }));

    say(text("Find the nth term of each quadratic sequence. Type a minus sign where a number is negative."));
    const auto rule = [this](QuadraticRule r, int number, int page) {
        const Control squared = box(digitsPointAndMinus, 3);
        const Control times = box(digitsPointAndMinus, 3);
        const Control alone = box(digitsPointAndMinus, 3);
        // The frame prints its own plus signs, so a negative coefficient is typed with its minus:
        // 2, -3 and 4 show 3, 6, 13, 24, 39.
        ask(maths(firstTerms([r](int n) { return r.term(n); }, 5)).named("sequence" + std::to_string(number)),
            maths("nth term = {}n^2 + {}n + {}", squared, times, alone))
            .equalsEach({1.0 * r.a, 1.0 * r.b, 1.0 * r.c})
            .page(page);
    };
    rule({U2qu11a, U2qu11b, U2qu11c}, 1, 349);
    rule({U2qu11d, U2qu11e, U2qu11f}, 2, 350);
}

REGISTER_QUESTION(sequences4);

} // namespace mp
