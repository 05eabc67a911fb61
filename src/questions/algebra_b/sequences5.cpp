/*
 * Asks three things about geometric sequences: which multiplier links the terms, the first powers
 * of a number, and the gaps in a sequence that grows by a square root. The first part uses one
 * number both to look up the ratio and to mark the right option, so the options must stay in the
 * order of the table in ratio().
 */
#include "questions/algebra_b/sequences5.h"

#include "questions/algebra_b/sequence_terms.h"

#include <array>
#include <cmath>

namespace mp {

double sequences5::ratio() const
{
    static constexpr std::array ratios{2.0, 0.5, 3.0, -3.0};
    return ratios.at(U2qu11a - 1);
}

void sequences5::setupquestion()
{
    names = {"U2qu11qu", "quadinput", "quadinputans"};
    U2qu11a = randomInRange(lowhighU2qu11a);
    U2qu11b = randomInRange(lowhighU2qu11b);
    U2qu11c = randomInRange(lowhighU2qu11b);
    U2qu11d = randomInRange(lowhighU2qu11b);
    const int c = U2qu11c, d = U2qu11d;

    const Choice rules =
        Choice("dotselected", {maths("× 2"), maths("× 0.5"), maths("× 3"), maths("× (-3)")}).optionsNamed("geo");
    // The first term has power 0, so it is the drawn number itself: 2 with ratio -3 gives 2, -6,
    // 18, -54.
    ask(column({text("Which rule takes each term of this sequence to the next?"),
                maths(firstTerms([this](int n) { return U2qu11b * std::pow(ratio(), n - 1); }, 4)).named("sequence1")},
               8),
        rules)
        .isOption(U2qu11a)
        .page(351);

    const Control first = box(digitsPointAndMinus, 4);
    const Control second = box(digitsPointAndMinus, 4);
    const Control third = box(digitsPointAndMinus, 4);
    ask(text("Write the first three terms of the sequence {}, for $n$ = 1, 2 and 3.",
             maths("{}^n", Node(c).named("sequence2"))),
        maths("{}, {}, {}, ...", first, second, third))
        .equalsEach({1.0 * c, 1.0 * c * c, 1.0 * c * c * c})
        .blankWhen(anyEmpty)
        .page(352);

    const Control thirdTerm = box(digitsPointAndMinus, 4);
    const Control fifthTerm = box(digitsPointAndMinus, 4);
    // Only the terms free of roots are asked: 3 gives 3, 3√3, 9, 9√3, 27, with 9 and 27 to fill
    // in.
    ask(text("Each term of this sequence is the one before times {}. Fill in the missing terms.", root(Node(d))),
        maths("{}, {}{}, {}, {}{}, {}, ...", Node(d).named("sequence3"), d, root(Node(d)), thirdTerm, d * d,
              root(Node(d)), fifthTerm))
        .equalsEach({1.0 * d * d, 1.0 * d * d * d})
        .blankWhen(anyEmpty)
        .page(353);
}

REGISTER_QUESTION(sequences5);

} // namespace mp
