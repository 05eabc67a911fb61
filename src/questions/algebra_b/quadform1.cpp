/*
 * Builds one quadratic equation and takes it through the formula in three parts: substituting the
 * coefficients, working out each number, and giving both solutions rounded. The coefficients are
 * redrawn until there are two real solutions, and every later part relies on that. The static
 * functions lay out the formula around whatever nodes they are given, so the same frames hold the
 * answer boxes here.
 */
#include "questions/algebra_b/quadform1.h"

#include "maths/terms.h"

namespace mp {

std::string quadform1::equation() const
{
    return std::to_string(U2qu10a) + "x^2" + signedTerm(U2qu10b, "x") + signedTerm(U2qu10c) + " = 0";
}

Exact quadform1::solution(int sign) const
{
    // For 5x^2 + 9x + 1 = 0 this is (-9 ± √61) / 10, about -0.12 and -1.68.
    return surd(-U2qu10b, sign, discriminant(), 2 * U2qu10a);
}

// The coefficient a is passed twice because it stands in two places, each of which can hold its
// own box.
Node quadform1::formula(Node minusB, Node squared, Node a, Node c, Node lowerA)
{
    return maths("x = {}", frac(maths("{} ± {}", minusB, root(maths("{} - 4 x {} x {}", squared, a, c))),
                                maths("2 x {}", lowerA)));
}

Node quadform1::formulaSquaring(Node minusB, Node b, Node a, Node c, Node lowerA)
{
    return formula(std::move(minusB), maths("{}^2", b), std::move(a), std::move(c), std::move(lowerA));
}

Node quadform1::inLetters()
{
    return maths("x = {}", frac(maths("$-b$ ± {}", root(maths("$b^2 - 4ac$"))), maths("$2a$")));
}

Node quadform1::simplified(Node minusB, Node underRoot, Node twiceA)
{
    return maths("x = {}", frac(maths("{} ± {}", minusB, root(underRoot)), twiceA));
}

void quadform1::setupquestion()
{
    names = {"U2qu10qu", "quadinput", "U2hqu10ans"};
    // b^2 - 4ac above 0 gives two different solutions.
    do {
        // With a at least 5 and c at least 1, 4ac is at least 20, so b must be 5 or more in size
        // to pass: 5, 9 and 1 give 81 - 20 = 61.
        U2qu10a = randomInRange(lowhighU2qu10a);
        U2qu10b = randomInRange(lowhighU2qu10b);
        U2qu10c = randomInRange(lowhighU2qu10c);
    } while (U2qu10b == 0 || discriminant() <= 0);
    const int a = U2qu10a, b = U2qu10b, c = U2qu10c;

    say(column({text("Solve this equation by using the quadratic formula, {}. Type a minus sign where a number is "
                     "negative.",
                     inLetters()),
                maths(equation()).named("U2qu10box3")},
               10));

    const Control minusB = box("quadinput1", digitsPointAndMinus, 3);
    const Control squared = box("quadinput3b", digitsPointAndMinus, 3);
    const Control timesA = box("quadinput2", digitsPointAndMinus, 3);
    const Control timesC = box("quadinput3", digitsPointAndMinus, 3);
    const Control lowerA = box("quadinput4", digitsPointAndMinus, 3);
    // The expected values follow the order of the boxes in the formula: -b, b, a, c, a.
    Part& substituted =
        ask(text("Put $a$, $b$ and $c$ into the formula."), formulaSquaring(minusB, squared, timesA, timesC, lowerA))
            .equalsEach({-1.0 * b, 1.0 * b, 1.0 * a, 1.0 * c, 1.0 * a})
            .blankWhen(anyEmpty)
            .page(279);
    if (b < 0) {
        // The number squared may be written without its sign, since (-7)^2 and 7^2 are both 49.
        Part withoutSign = substituted;
        // Changing a copy leaves the first check as it was. For b = -7 the two lists begin 7, -7
        // and 7, 7.
        withoutSign.equalsEach({-1.0 * b, -1.0 * b, 1.0 * a, 1.0 * c, 1.0 * a});
        // Both checks are captured by value, as the copied part ends with this block.
        substituted.accepts([withSign = substituted.check, withoutSign = withoutSign.check](const Entry& entry) {
            return withSign(entry) || withoutSign(entry);
        });
    }

    const Control top = box("quadinput5", digitsPointAndMinus, 3);
    const Control underRoot = box("quadinput6", digitsPointAndMinus, 3);
    const Control bottom = box("quadinput7", digitsPointAndMinus, 3);
    ask(text("Work out each number in it."), simplified(top, underRoot, bottom))
        .equalsEach({-1.0 * b, 1.0 * discriminant(), 2.0 * a})
        .blankWhen(anyEmpty)
        .page(280);

    const Control first = box("quadinput8", digitsPointAndMinus, 6);
    const Control second = box("quadinput9", digitsPointAndMinus, 6);
    ask(text("Give both solutions to 2 decimal places."), maths("x = {}  or  x = {}", first, second))
        .equalsRoundedInAnyOrder({solution(1), solution(-1)}, 2)
        .blankWhen(anyEmpty)
        .page(281);
}

REGISTER_QUESTION(quadform1);

} // namespace mp
