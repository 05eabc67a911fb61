/*
 * Writes two worked pages about taking two balls without putting the first back: a second red
 * after a first, and at least one red. Each names its fractions on the tree and repeats them in
 * the steps, then adds the simplifying step and sets the answer in the form the question chooses
 * to show. The number of balls drops by one for the second pick throughout.
 */
#include "questions/probability/probability7.h"
#include "worked/fraction_steps.h"
#include "worked/page.h"

namespace mp {
namespace {

// Uses two consecutive names, so first must be the next number free on the page: 5 after four
// named values, 9 after eight.
Node shownFraction(int first, Fraction fraction)
{
    return frac(working(first, "{}", fraction.numerator), working(first + 1, "{}", fraction.denominator));
}

// A fraction with 0 on top is 0 already, though 0 and its bottom share that bottom as a factor.
void addSimplestForm(Page& page, Fraction fraction, int commonFactor)
{
    // This happens when the bag starts with one red ball, as the top is then 1 - 1 = 0.
    if (fraction.numerator == 0)
        page.step("A second red cannot be taken, so the probability is 0: a fraction with 0 on top is 0, whatever its "
                  "bottom.",
                  maths("{} = 0", frac(fraction)));
    else
        addSimplifying(page, fraction, commonFactor);
}

// The two counts are from different moments: red is the number before the first pick, balls the
// number after it. redLeft(3, 9) therefore says that 2 red balls are left among 9.
Piece redLeft(int red, int balls)
{
    if (red == 1)
        return text("The only red ball has gone and is not put back, so no red ball is left among {} balls.", balls);
    if (red == 2)
        return text("A red ball has gone and is not put back, so 1 red ball is left among {} balls.", balls);
    return text("A red ball has gone and is not put back, so {} red balls are left among {} balls.", red - 1, balls);
}

Page secondRed(const probability7& q)
{
    const int t = q.prob4c1, r = q.red();
    const Node first = frac(working(1, "{}", r), working(2, "{}", t));
    const Node second = frac(working(3, "{}", r - 1), working(4, "{}", t - 1));
    Page steps = page("Probability without replacement");
    // The tree takes the first red and blue, then red and blue after a red, then after a blue.
    // Only the branches this part needs are filled.
    steps.show(centred(probability7::tree({first, frac(q.prob4c2, t), second, {}, {}, {}})))
        .step(r == 1 ? text("At first 1 of the {} balls is red.", t)
                     : text("At first {} of the {} balls are red.", r, t),
              maths("P(first red) = {}", first))
        .step(redLeft(r, t - 1), maths("P(second red, given first red) = {}", second));
    // This appends a step, so it has to follow the chain above to stand last on the page.
    addSimplestForm(steps, q.secondRed(), q.U2qu4partc1);
    return steps.answer(shownFraction(5, q.shownSecondRed()), "P(second red, given first red)");
}

Page atLeastOneRed(const probability7& q)
{
    const int t = q.prob4c1, b = q.prob4c2;
    const Node blue = frac(working(1, "{}", b), working(2, "{}", t));
    const Node blueAgain = frac(working(3, "{}", b - 1), working(4, "{}", t - 1));
    // With 10 balls and 6 blue, two blues are 30/90 and the rest is 60/90. Keeping the product
    // unsimplified gives both fractions the same bottom for the subtraction.
    const int top = b * (b - 1), bottom = t * (t - 1);
    Page steps = page("At least one: 1 minus none");
    steps
        .show(centred(probability7::tree({frac(t - b, t), blue, {}, {}, {}, blueAgain},
                                         {Node{}, Node{}, Node{}, maths("P(blue, blue)")})))
        .step("Every pair of balls holds at least one red except a blue then a blue. So take P(blue, blue) away "
              "from 1.",
              maths("P(at least 1 red) = 1 - P(blue, blue)"))
        .step("Multiply along the path of two blues. After a blue there is one blue fewer, among one ball fewer.",
              maths("P(blue, blue) = {} x {} = {}", blue, blueAgain,
                    frac(working(5, "{}", top), working(6, "{}", bottom))))
        .step("Take it away from 1.",
              maths("1 - {} = {}", frac(top, bottom), frac(working(7, "{}", bottom - top), working(8, "{}", bottom))));
    addSimplifying(steps, Fraction{bottom - top, bottom}, q.U2qu4partc2);
    return steps.answer(shownFraction(9, q.shownAtLeastOneRed()), "P(at least 1 red)");
}

} // namespace

REGISTER_PAGE(264, secondRed);
REGISTER_PAGE(265, atLeastOneRed);

} // namespace mp
