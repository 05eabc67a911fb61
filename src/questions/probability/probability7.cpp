/*
 * Sets two probabilities for balls drawn without replacement. Each fraction is built unsimplified
 * from the drawn counts, and that form is given for marking; the form shown is divided by a common
 * factor kept in a field. The counts must therefore be drawn first and the factors set next,
 * before a shown form is asked for.
 */
#include "questions/probability/probability7.h"

#include "sheet/tree_diagram.h"

#include <numeric>

namespace mp {
namespace {

// A common factor of 0 would leave a fraction over 0, so a zero numerator keeps its denominator.
int commonFactor(int numerator, int denominator)
{
    // For 0/9 the gcd is 9, which would turn the fraction into 0/1; a factor of 1 leaves it as
    // 0/9.
    return numerator == 0 ? 1 : std::gcd(numerator, denominator);
}

} // namespace

// Counts ordered pairs: red then red, plus one red and one blue in either order. With 10 balls, 4
// of them blue, that is 30 + 48 = 78 of 90.
Fraction probability7::atLeastOneRed() const
{
    const int r = red(), b = prob4c2, t = prob4c1;
    return {r * (r - 1) + 2 * r * b, t * (t - 1)};
}

// Uses the factor stored by setupquestion(); while that is still 1, the fraction comes back
// unsimplified.
Fraction probability7::shownSecondRed() const
{
    const Fraction f = secondRed();
    return {f.numerator / U2qu4partc1, f.denominator / U2qu4partc1};
}

// For 78/90 the stored factor is 6, so 13/15 is shown.
Fraction probability7::shownAtLeastOneRed() const
{
    const Fraction f = atLeastOneRed();
    return {f.numerator / U2qu4partc2, f.denominator / U2qu4partc2};
}

Node probability7::tree(const std::array<Node, 6>& along, const std::array<Node, 4>& beyond)
{
    return twoStageTree({text("Red"), text("Blue")}, along, beyond);
}

void probability7::setupquestion()
{
    prob4c1 = randomInRange({10, 20});
    // At most 9 of at least 10 balls are blue, so there is a red one to take first.
    prob4c2 = randomInRange({2, 9});
    const Fraction second = secondRed(), either = atLeastOneRed();
    U2qu4partc1 = commonFactor(second.numerator, second.denominator);
    U2qu4partc2 = commonFactor(either.numerator, either.denominator);

    names = {"question", "prob4cinput", "probcans", 3};
    say(text("Simon has a bag filled with red and blue balls. The probability of selecting a red ball is {}. Simon "
             "takes a ball from the bag, records the colour and then doesn't replace it.",
             frac(red(), prob4c1))
            .named("prob4ctext"));
    const Node firstRed = frac(Node(red()).named("prob4ctree1"), Node(prob4c1).named("prob4ctree2"));
    // The branches of the second draw are left empty, since red after red would give the first
    // answer away.
    sayBeside(tree({firstRed, frac(prob4c2, prob4c1), {}, {}, {}, {}}),
              text("There are {} balls in the bag. Then Simon takes a second ball. Give each probability as a "
                   "fraction.",
                   prob4c1));
    Part& first = ask(text("What is the probability that the second ball is red, given that the first was red?"),
                      fractionBoxes(anyCharacter))
                      .equalsAnyFraction(second)
                      .shows(frac(shownSecondRed()))
                      .page(264);
    // With the only red ball gone the answer is 0, which any denominator keeps.
    if (second.numerator == 0)
        first.refuses({"1", std::to_string(second.denominator)});
    ask(text("What is the probability that at least one of the two balls is red?"), fractionBoxes(anyCharacter))
        .equalsAnyFraction(either)
        .shows(frac(shownAtLeastOneRed()))
        .page(265);
}

REGISTER_QUESTION(probability7);

} // namespace mp
