#include "questions/probability/probability7.h"
#include "worked/page.h"

namespace mp {
namespace {

Node shownFraction(int first, Fraction fraction)
{
    return frac(working(first, "{}", fraction.numerator), working(first + 1, "{}", fraction.denominator));
}

Page secondRed(const probability7& q)
{
    const int t = q.prob4c1, r = q.red();
    const Node first = frac(working(1, "{}", r), working(2, "{}", t));
    const Node second = frac(working(3, "{}", r - 1), working(4, "{}", t - 1));
    return page("Probability without replacement")
        .show(centred(probability7::tree({first, frac(q.prob4c2, t), second, {}, {}, {}})))
        .step(r == 1 ? text("At first 1 of the {} balls is red.", t)
                     : text("At first {} of the {} balls are red.", r, t),
              maths("P(red) = {}", first))
        .step(r == 2 ? text("A red ball has gone and is not put back, so 1 red ball is left among {} balls.", t - 1)
                     : text("A red ball has gone and is not put back, so {} red balls are left among {} balls.", r - 1,
                            t - 1),
              maths("P(red, given red) = {}", second))
        .step("Simplify the fraction, if it can be.", maths("{} = {}", second, shownFraction(5, q.shownSecondRed())))
        .answer(frac(q.shownSecondRed()), "P(second red)");
}

Page atLeastOneRed(const probability7& q)
{
    const int t = q.prob4c1, b = q.prob4c2;
    const Node blue = frac(working(1, "{}", b), working(2, "{}", t));
    const Node blueAgain = frac(working(3, "{}", b - 1), working(4, "{}", t - 1));
    const int top = b * (b - 1), bottom = t * (t - 1);
    return page("At least one: 1 minus none")
        .show(centred(probability7::tree({frac(t - b, t), blue, {}, {}, {}, blueAgain},
                                         {Node{}, Node{}, Node{}, maths("P(blue, blue)")})))
        .step("Every pair of balls holds at least one red except a blue then a blue. So take P(blue, blue) away "
              "from 1.",
              maths("P(at least 1 red) = 1 - P(blue, blue)"))
        .step("Multiply along the path of two blues. After a blue there is one blue fewer, among one ball fewer.",
              maths("P(blue, blue) = {} x {} = {}", blue, blueAgain,
                    frac(working(5, "{}", top), working(6, "{}", bottom))))
        .step("Take it away from 1.",
              maths("1 - {} = {}", frac(top, bottom), frac(working(7, "{}", bottom - top), working(8, "{}", bottom))))
        .step("Simplify the fraction, if it can be.",
              maths("{} = {}", frac(bottom - top, bottom), shownFraction(9, q.shownAtLeastOneRed())))
        .answer(frac(q.shownAtLeastOneRed()), "P(at least 1 red)");
}

} // namespace

REGISTER_PAGE(264, secondRed);
REGISTER_PAGE(265, atLeastOneRed);

} // namespace mp
