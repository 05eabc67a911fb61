/*
 * Builds pages that simplify a fraction or convert between fractions, decimals, percentages and
 * mixed numbers. The two conversions between fractions and decimals share overPowerOfTen, which
 * rewrites a value over 10, 100 or 1000; one page reaches that form by division, the other starts
 * from it and cancels. The mixed number pages share circles, whose shaded parts add up to the
 * improper numerator that the steps work with.
 */
#include "questions/number_b/fdp1.h"
#include "questions/number_b/fdp2.h"
#include "questions/number_b/fdp4.h"
#include "sheet/shaded_parts.h"
#include "worked/fraction_steps.h"

namespace mp {
namespace {

Page simplifying(int a, int b, int c, int commonFactor)
{
    // Both terms share a * c, and commonFactor must equal that for the lines below to be true: 2,
    // 5 and 3 give 6/30, with factor 6 and result 1/5.
    const Fraction given{a * c, a * b * c};
    const Node divided = withBothTerms(given, working(7, "÷ {}", commonFactor), working(8, "÷ {}", commonFactor));
    return page("Simplifying a fraction")
        .step("Look for the largest number that goes into both the numerator and the denominator.", workings(3, given))
        .step(workings(1, text("The highest common factor of {} and {} is {}.", given.numerator, given.denominator,
                               commonFactor)),
              column({maths("{} = {} x 1", given.numerator, commonFactor),
                      maths("{} = {} x {}", given.denominator, commonFactor, b)}))
        .step(workings(2, text("Divide both the numerator and the denominator by {} to keep the fraction equivalent in "
                               "value to the original fraction from the question.",
                               commonFactor)),
              maths("{} = {}", divided, frac(given.lowestTerms())))
        .answer(workings(5, given.lowestTerms()));
}

// A value as the fewest tenths, hundredths or thousandths that make it exactly.
struct DecimalFraction {
    Fraction fraction;
    const char* place;
};

DecimalFraction overPowerOfTen(Fraction value)
{
    // Starts over 1 so that the first round gives tenths. The loop runs at least once, and that is
    // what sets place.
    DecimalFraction found{{0, 1}};
    for (const char* place : {"tenths", "hundredths", "thousandths"}) {
        const int power = 10 * found.fraction.denominator;
        // The division may drop a remainder, but the next round then replaces the result: 3/8
        // gives 3/10, 37/100 and at last exactly 375/1000. Thousandths end the loop in any case,
        // so an exact result needs a denominator that divides 1000.
        found = {{value.numerator * power / value.denominator, power}, place};
        // Looks at the denominator alone, so the value has to be in lowest terms: 1/2 stops at
        // 5/10, but 3/6 would not stop there.
        if (power % value.denominator == 0)
            break;
    }
    return found;
}

Page fractionToDecimal(const fdp2& q)
{
    const Fraction given = q.conversions().toDecimal;
    const auto [decimal, place] = overPowerOfTen(given);
    // 3/8 becomes 3000 thousandths ÷ 8 = 375 thousandths, which is 0.375.
    const int dividend = given.numerator * decimal.denominator;
    return page("Writing a fraction as a decimal")
        .step("The fraction bar means divide: the numerator by the denominator.",
              maths("{} = {}", workings(1, given), working(4, "{} ÷ {}", given.numerator, given.denominator)))
        .step(text("Think of {} as {} {}, so that it divides exactly.", given.numerator, dividend, place),
              maths("{} ÷ {} = {}", dividend, given.denominator, decimal.numerator))
        .step(text("Write {} {} as a decimal.", decimal.numerator, place),
              maths("{} = {}", frac(decimal), given.value()))
        .answer(workings(3, given.value()));
}

Page decimalToFraction(const fdp2& q)
{
    const Fraction value = q.conversions().toFraction;
    const auto [decimal, place] = overPowerOfTen(value);
    // 0.35 is 35/100 with factor 5, which gives 7/20. The page shows value itself as the result,
    // so value must already be in lowest terms.
    const int factor = decimal.commonFactor();
    return page("Writing a decimal as a fraction")
        .step(text("The last digit is in the {} column, so this is {} {}.", place, decimal.numerator, place),
              maths("{} = {}", workings(1, value.value()), workings(2, decimal)))
        .step(text("Simplify: divide the top and the bottom by their highest common factor, {}.", factor),
              maths("{} = {}", withBothTerms(decimal, working(6, "÷ {}", factor), working(7, "÷ {}", factor)),
                    frac(value)))
        .answer(workings(4, value));
}

Page decimalToPercentage(const fdp2& q)
{
    const double decimal = q.conversions().toPercentage.value();
    const double percentage = 100 * decimal;
    return page("Writing a decimal as a percentage")
        .step("Per cent means out of 100. Multiply by 100 to find how many hundredths there are.",
              maths("{} x 100 = {}", workings(1, decimal), percentage))
        .step("That many hundredths is the percentage.",
              maths("{} = {} = {}%", decimal, frac(percentage, 100), percentage))
        .answer(working(2, "{}%", percentage));
}

// A full circle for each whole, then one for the fraction part.
Node circles(MixedNumber number)
{
    // The full circles are cut into as many parts as the last one, so all the parts are the same
    // size and can be counted together: 2 3/4 shades 4, 4 and 3 quarters, 11 in all.
    const int parts = number.part.denominator;
    std::vector<Node> pies(number.whole, shadedPie({parts, parts}, 90));
    pies.push_back(shadedPie(number.part, 90));
    return centred(row(std::move(pies), 16));
}

Page improperToMixed(const fdp4& q)
{
    // The fraction part must be below 1 for its numerator to be the remainder: 2 4/6 gives 16 ÷ 6
    // = 2 with 4 remainder.
    const MixedNumber number{q.U2fqu8e, {q.U2fqu8f, q.U2fqu8g}};
    const auto [top, bottom] = number.improper();
    Page steps = page("Writing an improper fraction as a mixed number");
    steps.show(circles(number))
        .step(text("There are {} shaded parts, and {} of them make one whole.", top, bottom),
              workings(1, number.improper()))
        .step("Divide to find how many wholes there are, and how many parts are left over.",
              working(3, "{} ÷ {} = {} with {} remainder", top, bottom, number.whole, number.part.numerator))
        .step("Write the wholes, then the remainder over the same denominator.",
              maths("{} = {}", frac(top, bottom), workings(4, number)));
    // A factor of 1 leaves nothing to cancel, so the step is left out. With 2, the page goes on
    // from 2 4/6 to 2 2/3.
    if (q.U2fqu8gg > 1)
        addSimplifying(steps, number, q.U2fqu8gg);
    return steps.answer(mixed(number.lowestTerms()));
}

Page mixedToImproper(const fdp4& q)
{
    // The numerator is fixed at 1, which is why the counting step can add a literal 1: 3 1/4 gives
    // 3 x 4 + 1 = 13.
    const MixedNumber number{q.U2fqu8h, {1, q.U2fqu8i}};
    const Fraction improper = number.improper();
    return page("Writing a mixed number as an improper fraction")
        .show(circles(number))
        .step(text("The denominator shows that each whole is cut into {} parts.", q.U2fqu8i), workings(1, number))
        .step("Count the shaded parts: multiply the whole number by the denominator, then add the numerator.",
              working(4, "{} x {} + 1 = {}", q.U2fqu8h, q.U2fqu8i, improper.numerator))
        .step("Write that total over the same denominator.", maths("{} = {}", mixed(number), frac(improper)))
        .answer(workings(5, improper));
}

} // namespace

REGISTER_PAGE(117, [](const fdp1& q) { return simplifying(q.U2fqu7a, q.U2fqu7b, q.U2fqu7c, q.U2fqu7j); });
REGISTER_PAGE(118, [](const fdp1& q) { return simplifying(q.U2fqu7d, q.U2fqu7e, q.U2fqu7f, q.U2fqu7k); });
REGISTER_PAGE(119, [](const fdp1& q) { return simplifying(q.U2fqu7g, q.U2fqu7h, q.U2fqu7i, q.U2fqu7l); });
REGISTER_PAGE(120, fractionToDecimal);
REGISTER_PAGE(121, decimalToFraction);
REGISTER_PAGE(122, decimalToPercentage);
REGISTER_PAGE(125, improperToMixed);
REGISTER_PAGE(126, mixedToImproper);

} // namespace mp
