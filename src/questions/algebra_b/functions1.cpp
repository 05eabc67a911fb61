/*
 * Asks for the output of one function machine and the input of another. The second is worked from
 * its answer: the input is drawn first and the output computed from it, so undoing the steps gives
 * a whole number.
 */
#include "questions/algebra_b/functions1.h"

#include "sheet/machine.h"

namespace mp {

void functions1::setupquestion()
{
    question134var1 = randomInRange(question134lowhigh1);
    question134var2 = randomInRange(question134lowhigh1);
    question134var4 = randomInRange(question134lowhigh1);
    question134var6 = randomInRange(question134lowhigh1);
    question134var7 = randomInRange(question134lowhigh1);
    question134var9 = randomInRange(question134lowhigh1);
    // An input of 4 with x 5 and - 8 shows 12, and (12 + 8) / 5 leads back to 4. The output can be
    // negative, as low as 3 * 3 - 12 = -3.
    question134var10 = question134var6 * question134var7 - question134var9;

    const int u = question134var1, m = question134var2, k = question134var4;
    ask(text("What comes out of this function machine?"),
        functionMachine(Node(u).named("dynamicbox1"),
                        {maths("x {}", m).named("dynamicbox2"), maths("+ {}", k).named("dynamicbox4")},
                        box("input1", digitsPointAndMinus, 4)))
        .equals(u * m + k)
        .page(163);
    const Control input = box("input2", digitsPointAndMinus, 4);
    ask(text("What went into this function machine?"),
        functionMachine(
            input,
            {maths("x {}", question134var7).named("dynamicbox5"), maths("- {}", question134var9).named("dynamicbox7")},
            Node(question134var10).named("dynamicbox8")))
        .equals(question134var6)
        .page(164);
}

REGISTER_QUESTION(functions1);

} // namespace mp
