/*
 * Asks for the nth term and then the 100th term of a rising and a falling linear sequence. The
 * shown terms and the 100th come from rising() and falling(), while the accepted expressions are
 * spelt out here from the same four numbers, so a change to either formula must be made in both
 * places.
 */
#include "questions/algebra_b/sequences2.h"

#include "questions/algebra_b/sequence_terms.h"

namespace mp {

void sequences2::setupquestion()
{
    names = {"U2qu11qu", "U2qu11ansbox", "U2hqu11ans"};
    for (int* drawn : {&U2qu11f, &U2qu11g, &U2qu11h, &U2qu11i})
        *drawn = randomInRange(lowhighU2qu11f);
    const int f = U2qu11f, g = U2qu11g, h = U2qu11h, i = U2qu11i;
    constexpr Filter termCharacters{"0123456789.+-n"};

    say(maths(firstTerms([this](int n) { return rising(n); }, 4)).named("sequence5"));
    ask(text("Write the nth term of this sequence."), maths("nth term = {}", box("U2qu11ansbox6b", termCharacters, 6)))
        .equalsExpression(
            {std::to_string(f) + "n+" + std::to_string(g), std::to_string(g) + "+" + std::to_string(f) + "n"})
        .page(340);
    ask(text("Work out its 100th term."), box("U2qu11ansbox6", digitsPointAndMinus, 5)).equals(rising(100)).page(341);

    say(maths(firstTerms([this](int n) { return falling(n); }, 4)).named("sequence6"));
    // With h = 3 and i = 5 the terms are 2, -1, -4, -7, and the texts are -3n+5 and 5-3n.
    ask(text("Write the nth term of this sequence."), maths("nth term = {}", box("U2qu11ansbox7b", termCharacters, 6)))
        .equalsExpression(
            {"-" + std::to_string(h) + "n+" + std::to_string(i), std::to_string(i) + "-" + std::to_string(h) + "n"})
        .page(342);
    ask(text("Work out its 100th term."), box("U2qu11ansbox7", digitsPointAndMinus, 5)).equals(falling(100)).page(343);
}

REGISTER_QUESTION(sequences2);

} // namespace mp
