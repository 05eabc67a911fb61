/*
 * Draws one machine and two starting numbers, then asks about two runs through it, backwards and
 * then forwards. Both parts use run twice, so the drawn steps and the expected numbers share the
 * same multiplier and addend.
 */
#include "questions/algebra_b/functions5.h"

#include "sheet/machine.h"

namespace mp {

Node indexed(int index)
{
    return subscript(maths("x"), Node(index));
}

Node functions5::machine(Node in, Node out, const std::string& multiplyName, const std::string& addName) const
{
    return functionMachine(
        std::move(in),
        {maths("x {}", question134var11).named(multiplyName), maths("+ {}", question134var12).named(addName)},
        std::move(out));
}

void functions5::setupquestion()
{
    // Fills the four fields through pointers, each with its own draw from the same range.
    for (int* drawn : {&question134var11, &question134var12, &question134var13, &question134var14})
        *drawn = randomInRange(question134lowhigh1);

    say(column({text("This machine is run twice: {} goes in and {} comes out, then {} goes in and {} comes out.",
                     indexed(0), indexed(1), indexed(1), indexed(2)),
                machine(indexed(0), indexed(1))},
               12));
    const Control start = box("input3", digitsPointAndMinus, 4);
    // The end shown is computed from the hidden start, which keeps the way back whole. With x 3
    // and + 4, a start of 5 gives 19, then 61.
    ask(text("When {} = {}, what is {}?", indexed(2), run(run(question134var13)), indexed(0)).named("dynamicbox13"),
        maths("{} = {}", indexed(0), start))
        .equals(question134var13)
        .page(498);
    const Control end = box("input4", digitsPointAndMinus, 5);
    ask(text("When {} = {}, what is {}?", indexed(0), question134var14, indexed(2)).named("dynamicbox14"),
        maths("{} = {}", indexed(2), end))
        .equals(run(run(question134var14)))
        .page(497);
}

REGISTER_QUESTION(functions5);

} // namespace mp
