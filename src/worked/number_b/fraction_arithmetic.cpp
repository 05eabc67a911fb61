/*
 * Builds the worked pages for adding, subtracting, multiplying and dividing fractions and mixed
 * numbers. Each page function reads its numbers from a question, writes an opening step, and hands
 * the page by reference to helpers that append steps and return the unsimplified fraction they
 * reach. The ending then cancels that fraction and gives the answer. The integers passed to
 * numbered, workings and addScaling label the working lines, so the helpers and their callers must
 * agree on which ones are taken. Mixed numbers go through improper fractions first and are changed
 * back at the end.
 */
#include "questions/number_b/fdp5.h"
#include "questions/number_b/fdp5b.h"
#include "questions/number_b/fdp5c.h"
#include "questions/number_b/fdp6.h"
#include "sheet/shaded_parts.h"
#include "worked/fraction_steps.h"

#include <algorithm>
#include <numeric>

namespace mp {
namespace {

constexpr const char* makeImproper = "Make each an improper fraction: whole number times denominator, plus numerator.";
constexpr const char* turnOver = "To divide by a fraction, turn it upside down and multiply by that.";

// The fraction of that number: numerator3 over denominator3.
Node numbered(int number, Fraction value)
{
    // The number goes to both parts, so a numerator and its denominator share it. The page
    // functions give each fraction that they show this way its own number.
    return frac(Stem{"numerator"}(number, value.numerator), Stem{"denominator"}(number, value.denominator));
}

// Both sides are nodes, so this joins whole fractions as well as the bare integers inside a
// numerator or a denominator.
Node joined(const Node& first, const Operation& operation, const Node& second)
{
    return maths("{} {} {}", first, operation.sign, second);
}

std::string heading(const Operation& operation, const char* what)
{
    // The verb has to take "ing" with no change of spelling, as "add" does. It also opens a
    // sentence in addCombining, so it needs its capital letter.
    return std::string(operation.verb) + "ing " + what;
}

// Adds or subtracts two fractions that have one denominator. The result is the fraction of the number given.
Fraction addCombining(Page& page, Fraction first, const Operation& operation, Fraction second, int number)
{
    // Only the numerators go through the operation, and the first denominator is kept: 3/8 + 1/8
    // gives 4/8. The second denominator is not looked at, so callers must make the two equal
    // beforehand. Cancelling is left to the caller.
    const Fraction result{operation.apply({first.numerator}, {second.numerator}).numerator, first.denominator};
    page.step(text("{} the numerators. The denominator stays the same.", operation.verb),
              maths("{} = {}", frac(joined(first.numerator, operation, second.numerator), first.denominator),
                    numbered(number, result)));
    return result;
}

// Writes both fractions over the common denominator given, then combines them.
Fraction addCommonDenominator(Page& page, int firstLine, Fraction first, const Operation& operation, Fraction second,
                              int common)
{
    // These are integer divisions, so the common denominator must be a multiple of both. For 1/4
    // and 1/6 over 24 the multipliers are 6 and 4, and over 12 they are 3 and 2.
    const int firstBy = common / first.denominator, secondBy = common / second.denominator;
    const Fraction left = first.scaled(firstBy);
    const Fraction right = second.scaled(secondBy);
    // The scaled fractions take the numbers 3 and 4 and the combined one takes 5. Callers
    // therefore use 1 and 2 for the fractions they start from. The two working lines from
    // firstLine go to the scaling itself.
    addScaling(page, firstLine, first, firstBy, numbered(3, left));
    addScaling(page, firstLine + 1, second, secondBy, numbered(4, right));
    return addCombining(page, left, operation, right, 5);
}

// Why the lowest common denominator of the two is the one it is.
Node lowestCommonDenominator(int first, int second)
{
    const int common = std::lcm(first, second);
    // The larger number is the lowest common multiple just when the smaller one divides it, as
    // with 4 and 12. This test comes first because a denominator of 1 would pass the next test
    // too: for 1 and 5 the multiple is 5 both ways.
    if (common == std::max(first, second))
        return text("Now write both over the lowest common denominator: {} is a multiple of {}, so it is {}.",
                    std::max(first, second), std::min(first, second), common);
    // The product is the lowest common multiple only when the two share no factor, as with 3 and
    // 5, which give 15.
    if (common == first * second)
        return text("Now write both over the lowest common denominator: {} and {} have no common factor except 1, so "
                    "it is ${} x {} = {}$.",
                    first, second, first, second, common);
    // What remains are pairs that share a factor without one dividing the other. For 4 and 6 the
    // result is 12, which is neither 6 nor 24.
    return text("Now write both over the lowest common denominator: {}, the smallest number that both {} and {} go "
                "into.",
                common, first, second);
}

// Fills the working lines 5 and 6 with the product.
Fraction addMultiplying(Page& page, Fraction first, Fraction second)
{
    // The products are shown before they are worked out, so 2/3 and 5/4 appear as 2 x 5 over 3 x
    // 4, followed by the finished fraction.
    const Node products = frac(joined(first.numerator, multiplication, second.numerator),
                               joined(first.denominator, multiplication, second.denominator));
    page.step("Multiply the numerators, and multiply the denominators.",
              maths("{} = {}", products, workings(5, first * second)));
    // The callers with plain fractions simplify this value. Those with mixed numbers ignore it,
    // because their MixedCalculation already carries a result.
    return first * second;
}

// The shared ending of the three mixed number pages. It appends to the caller's page and returns a
// reference to it, which the callers then return by value.
Page& endOnMixedNumber(Page& page, const MixedCalculation& sum, int answerLine)
{
    // The whole part and the remainder are read from the mixed number, not divided out here. The
    // result must therefore match the fraction that the page has just reached, before any
    // cancelling: 3 2/4 gives 14/4, shown as 14 ÷ 4 = 3 remainder 2.
    const Fraction improper = sum.result.improper();
    page.step(text("Change back to a mixed number:\n{} ÷ {} = {} remainder {}.", improper.numerator,
                   improper.denominator, sum.result.whole, sum.result.part.numerator),
              maths("{} = {}", frac(improper), mixed(sum.result)));
    // Cancelling comes after the change to a mixed number, so only the fraction part needs it: 3
    // 2/4 has the common factor 2 and ends as 3 1/2.
    addSimplifying(page, sum.result, sum.commonFactor);
    return page.answer(workings(answerLine, sum.result.lowestTerms()));
}

// Both fractions must have one denominator, since nothing is scaled here. The common factor is
// that of the result before cancelling: 3/8 + 1/8 = 4/8 goes with 4.
Page sameDenominator(Fraction first, const Operation& operation, Fraction second, int commonFactor)
{
    Page steps = page(heading(operation, "fractions with the same denominator"));
    steps.show(centred(row({shadedPie(first, 120), Node(operation.sign).sized(30), shadedPie(second, 120)})));
    steps.step("The denominators match, so all the parts are the same size.",
               joined(numbered(1, first), operation, numbered(2, second)));
    const Fraction result = addCombining(steps, first, operation, second, 3);
    addSimplifying(steps, result, commonFactor);
    return steps.answer(numbered(4, result.lowestTerms()));
}

// Uses the product of the denominators, not the lowest common one. 1/4 + 1/6 becomes 6/24 + 4/24 =
// 10/24, so the common factor passed in has to be 2, the one that belongs to the fraction over 24.
Page differentDenominators(Fraction first, const Operation& operation, Fraction second, int commonFactor)
{
    Page steps = page(heading(operation, "by finding a common denominator"));
    steps.step(text("Multiplying the denominators always gives a common denominator: ${} x {} = {}$.",
                    first.denominator, second.denominator, first.denominator * second.denominator),
               joined(numbered(1, first), operation, numbered(2, second)));
    const Fraction result =
        addCommonDenominator(steps, 1, first, operation, second, first.denominator * second.denominator);
    addSimplifying(steps, result, commonFactor);
    return steps.answer(numbered(6, result.lowestTerms()));
}

// For example, 1 1/2 + 2 1/3 becomes 3/2 + 7/3, then 9/6 + 14/6 = 23/6, and ends as 3 5/6.
Page mixedSum(const MixedCalculation& sum, const Operation& operation)
{
    const Fraction first = sum.first.improper();
    const Fraction second = sum.second.improper();
    Page steps = page(heading(operation, "mixed numbers"));
    // Working numbers move on by three for a mixed number, so the second one starts at 4 and the
    // scaling below starts at 7.
    steps.step(makeImproper, maths("{} = {}", joined(workings(1, sum.first), operation, workings(4, sum.second)),
                                   joined(numbered(1, first), operation, numbered(2, second))));
    Fraction combined;
    if (first.denominator == second.denominator) {
        steps.step(
            text("Both already have the denominator {}, so there is no need to change them.", first.denominator));
        // The result is numbered 5 here as well, as addCommonDenominator does, so both branches
        // leave the same label on it.
        combined = addCombining(steps, first, operation, second, 5);
    } else {
        steps.step(lowestCommonDenominator(first.denominator, second.denominator));
        combined =
            addCommonDenominator(steps, 7, first, operation, second, std::lcm(first.denominator, second.denominator));
    }
    // The question's own result stands over the product of the denominators; the page's over the lowest one.
    const MixedNumber result = toMixed(combined);
    // The common factor is taken again from this result, since a fraction over a smaller
    // denominator can have less left to cancel.
    return endOnMixedNumber(steps, {sum.first, sum.second, result, result.part.commonFactor()}, 9);
}

Page product(const fdp6& q)
{
    const Fraction first{q.U2fqu8q, q.U2fqu8p};
    const Fraction second{q.U2fqu8s, q.U2fqu8r};
    Page steps = page("Multiplying fractions");
    steps.step("To multiply fractions, you do not need a common denominator.",
               joined(workings(1, first), multiplication, workings(3, second)));
    const Fraction result = addMultiplying(steps, first, second);
    addSimplifying(steps, result, q.U2fqu8ooo);
    return steps.answer(workings(7, result.lowestTerms()));
}

Page quotient(const fdp6& q)
{
    const Fraction first{q.U2fqu8t, q.U2fqu8u};
    const Fraction second{q.U2fqu8w, q.U2fqu8v};
    Page steps = page("Dividing fractions");
    steps.step(turnOver, maths("{} = {}", joined(workings(9, first), division, workings(11, second)),
                               joined(workings(1, first), multiplication, workings(3, second.reciprocal()))));
    const Fraction result = addMultiplying(steps, first, second.reciprocal());
    addSimplifying(steps, result, q.U2fqu8oooo);
    return steps.answer(workings(7, result.lowestTerms()));
}

// The first step of a product or a quotient, with the improper fractions from the working line given.
Page startingImproper(std::string title, const MixedCalculation& sum, const Operation& operation, int line)
{
    // An improper fraction takes two working lines, so the second starts two after the first.
    const Node improper =
        joined(workings(line, sum.first.improper()), operation, workings(line + 2, sum.second.improper()));
    return page(std::move(title))
        .step(makeImproper,
              maths("{} = {}", joined(workings(10, sum.first), operation, workings(13, sum.second)), improper));
}

Page mixedProduct(const fdp6& q)
{
    const MixedCalculation sum = q.earlier();
    Page steps = startingImproper("Multiplying mixed numbers", sum, multiplication, 1);
    addMultiplying(steps, sum.first.improper(), sum.second.improper());
    return endOnMixedNumber(steps, sum, 7);
}

Page mixedQuotient(const fdp6& q)
{
    const MixedCalculation sum = q.later();
    const Fraction first = sum.first.improper();
    const Fraction turned = sum.second.improper().reciprocal();
    Page steps = startingImproper("Dividing mixed numbers", sum, division, 16);
    steps.step(turnOver, joined(workings(1, first), multiplication, workings(3, turned)));
    addMultiplying(steps, first, turned);
    return endOnMixedNumber(steps, sum, 7);
}

} // namespace

// The same denominator field is passed for both fractions, which gives sameDenominator the match
// it needs.
REGISTER_PAGE(127, [](const fdp5& q) {
    return sameDenominator({q.U2fqu8k, q.U2fqu8j}, addition, {q.U2fqu8l, q.U2fqu8j}, q.U2fqu8gggg);
});
REGISTER_PAGE(128, [](const fdp5& q) {
    return sameDenominator({q.U2fqu8o, q.U2fqu8m}, subtraction, {q.U2fqu8n, q.U2fqu8m}, q.U2fqu8oo);
});
REGISTER_PAGE(129, [](const fdp5b& q) {
    return differentDenominators({q.U2fqu8k, q.U2fqu8i}, addition, {q.U2fqu8l, q.U2fqu8j}, q.U2fqu8gggg);
});
REGISTER_PAGE(130, [](const fdp5b& q) {
    return differentDenominators({q.U2fqu8m, q.U2fqu8o}, subtraction, {q.U2fqu8n, q.U2fqu8p}, q.U2fqu8oo);
});
REGISTER_PAGE(131, [](const fdp5c& q) { return mixedSum(q.earlier(), addition); });
REGISTER_PAGE(132, [](const fdp5c& q) { return mixedSum(q.later(), subtraction); });
REGISTER_PAGE(133, product);
REGISTER_PAGE(134, quotient);
REGISTER_PAGE(135, mixedProduct);
REGISTER_PAGE(136, mixedQuotient);

} // namespace mp
