/*
 * Asks for the inverse of f as a fraction, then for inverse values of f and g. Those two questions
 * start from the answer, so each result is a whole number.
 */
#include "questions/algebra_b/functions4.h"

namespace mp {

void functions4::setupquestion()
{
    drawFunctions(question134lowhigh1);
    question134var21 = randomInRange(question134lowhigh1);
    question134var19 = randomInRange(question134lowhigh2);
    const int a = question134var14, b = question134var15;

    say(givenFunctions());
    const Control numerator = box("input3", Filter{"0123456789.-+x"}, 5);
    const Control divisor = box("input4", digitsPointAndMinus, 3);
    // This check covers the numerator, as x - b or -b + x. It is copied before being replaced by
    // one that also needs a in the second box: for a = 3 and b = 5, x - 5 over 3.
    Part& inverse = ask(text("Find the inverse of $f$."), maths("f^-1(x) = {}", frac(numerator, divisor)))
                        .equalsExpression({"x-" + std::to_string(b), "-" + std::to_string(b) + "+x"});
    // The numerator is typed algebra and the divisor a number; both must be right.
    inverse.accepts(
        [typed = inverse.check, a](const Entry& entry) { return typed(Entry({entry.text(0)})) && entry.is(1, a); });
    inverse.model.push_back(std::to_string(a));
    inverse.showsWords(maths("f^-1(x) = {}", frac(maths("x - {}", b), Node(a)))).blankWhen(firstEmpty).page(494);

    // Feeding in f(var21) makes var21 the answer.
    const Control ofF = box("input5", digitsPointAndMinus, 4);
    ask(maths("f^-1({}) = {}", f(question134var21), ofF)).equals(question134var21).page(495);
    const Control ofG = box("input6", digitsPointAndMinus, 4);
    ask(maths("g^-1({}) = {}", g(question134var19), ofG)).equals(question134var19).page(496);
}

REGISTER_QUESTION(functions4);

} // namespace mp
