/*
 * Builds the worked pages for percentage change, reverse percentages, simple interest, and
 * compound growth or decay. The first three start from small factors and multiply them up, which
 * keeps their amounts and answers whole. The two compound pages take their money from a
 * Compounding and share one page function, which explains the rounding through howToRound. A
 * change is signed, negative for a decrease, and that sign chooses the wording and the multiplier.
 */
#include "questions/number_b/fdp10.h"
#include "questions/number_b/fdp11.h"
#include "questions/number_b/fdp13.h"
#include "questions/number_b/fdp14.h"
#include "worked/number_b/percentage_steps.h"

namespace mp {
namespace {

// The original amount is 10 times tens, so the change is always a multiple of 10%. With factor 13
// and tens 4, it goes from 40 to 52, which is 30%. A factor below 10 gives a negative change, and
// tens must not be 0, since the original amount is the divisor.
Page percentageChange(int factor, int tens)
{
    const int from = 10 * tens;
    const int to = factor * tens;
    // Multiplying by 100 before the integer division matters: 12 / 40 on its own would be 0.
    const int change = 100 * (to - from) / from;
    return page("Finding a percentage change")
        .show(restated(workings(1, text("Calculate the percentage change from {} to {}", from, to))))
        .step("A percentage change compares the change with the original amount.",
              maths("{} x 100", frac("new - original", "original")))
        .step("Put in the two amounts.", maths("{} x 100", frac(working(2, "{} - {}", to, from), workings(3, from))))
        .step("Subtract to find the change.", maths("{} x 100", workings(4, Fraction{to - from, from})))
        .step("Divide, then multiply by 100 to make it a percentage.",
              maths("{} = {}", working(6, "{} ÷ {} x 100", to - from, from), change))
        .answer(working(7, "{}%", change));
}

// The change is negative for a decrease.
Page reversePercentage(int change, int hundreds)
{
    // The page is built backwards from its answer, 100 times hundreds. With a change of -20 and
    // hundreds of 3, 80% of the original is 240, the multiplier is 0.8, and the answer is 300. The
    // answer is printed from the integers, not from the decimal division shown.
    const int percentage = 100 + change;
    const int result = percentage * hundreds;
    const double multiplier = percentage / 100.0;
    return page("Reverse percentages")
        .show(restated(workings(1, fdp11::problem(change, hundreds))))
        .step(workings(2, text("First, find the percentage that {} represents:", result)),
              workings(3, changedPercentage(change)))
        .step(text("So {}% of the original number is {}. Call the original number $x$.", percentage, result),
              working(4, "$x$ × {}% = {}", percentage, result))
        .step("Write the percentage as a decimal.", working(5, "$x$ × {} = {}", multiplier, result))
        .step(text("{} to undo the multiplication.", workings(6, text("Divide both sides by  {}", multiplier))),
              maths("$x$ = {} ÷ {}", result, multiplier))
        .answer(working(7, "$x$ = {}", 100 * hundreds));
}

Page simpleInterest(int hundreds, int rate, int years)
{
    const int deposit = 100 * hundreds;
    // The rate as a percentage of 100 times hundreds is just hundreds times the rate, in whole
    // pounds. £500 at 4% earns £20 a year, so three years bring the balance to £560.
    const int yearly = hundreds * rate;
    const int balance = deposit + yearly * years;
    Page steps = page("Simple interest");
    steps
        .show(restated(workings(1, text("I invest £{} at {}% simple interest for {} {}.", deposit, rate, years,
                                        years == 1 ? "year" : "years"))))
        .step(text("One year's interest is {}% of the £{} invested.", rate, deposit));
    addBuildingUp(steps, rate, deposit, "£");
    if (years > 1)
        steps.step(text("Simple interest is the same every year, so multiply by {}.", years),
                   working(9, "£{} x {} = £{}", yearly, years, yearly * years));
    return steps
        .step("Add the interest to the money invested.",
              working(years > 1 ? 10 : 9, "£{} + £{} = £{}", deposit, yearly * years, balance))
        .answer(maths("£{}", balance));
}

// Picks one of three explanations by comparing the exact value, as it would be printed, with the
// value to the penny.
Node howToRound(const Compounding& money)
{
    const std::string exact = numberText(money.exact());
    // £728.28 is in pounds and pence as the calculator shows it; £4704.5 and £441 still need their 2 decimal places.
    if (exact == fixedText(money.toThePenny(), 2))
        return text("This is to the nearest penny already, so it needs no rounding.");
    // The value is a whole number of pence but is printed with fewer than 2 decimal places, so it
    // needs zeros, not rounding.
    if (money.exact() == money.toThePenny())
        return text("Write it in pounds and pence, with 2 decimal places.");
    // Only values with a part of a penny left get here, so a third decimal is expected: in
    // 1157.625 it is 5, which rounds up. Taking away '0' turns the character into its digit.
    const int third = exact.at(exact.find('.') + 3) - '0';
    return text("Round to the nearest penny. The third decimal place is {}, so round {}.", third,
                third >= 5 ? "up" : "down");
}

Page compounding(std::string heading, const Node& question, const Compounding& money)
{
    // The signed change covers both directions: 5 gives 1.05 and -20 gives 0.8. Dividing by 100.0
    // keeps the decimals that integer division would drop.
    const double multiplier = (100 + money.change) / 100.0;

    return page(std::move(heading))
        .show(restated(workings(1, question)))
        .step(text("Each year the value {} by {}%. Write that as a multiplier.", money.change > 0 ? "grows" : "falls",
                   std::abs(money.change)),
              working(2, "{} = {}", changedPercentage(money.change), multiplier))
        .step(text("Multiply by {} once for each of the {} years, by using a power.", multiplier, money.years),
              maths("{}^{}", working(3, "£{} x {}", money.pounds, multiplier), workings(4, money.years)))
        .step("Work it out on a calculator.", working(5, "£{}", money.exact()))
        .step(howToRound(money))
        .answer(workings(6, moneyText(money.toThePenny())));
}

Page compoundInterest(const fdp14& q)
{
    return compounding(
        "Compound interest",
        text("I invest £{} at {}% compound interest for {} years.", q.savings().pounds, q.U2qu7b, q.U2qu7f),
        q.savings());
}

// The sentence says "lost", so it uses the rate without a sign. The steps take their direction
// from the sign of the change in q.car().
Page depreciation(const fdp14& q)
{
    return compounding(
        "Depreciation",
        text("Car cost £{} and lost {}% of its value each year for {} years.", q.car().pounds, q.U2qu7d, q.U2qu7e),
        q.car());
}

} // namespace

REGISTER_PAGE(146, [](const fdp10& q) { return percentageChange(q.U2qu7i, q.U2qu7j); });
REGISTER_PAGE(147, [](const fdp10& q) { return percentageChange(q.U2qu7k, q.U2qu7l); });
// The question holds the size of the decrease, and the minus sign here makes it one.
REGISTER_PAGE(148, [](const fdp11& q) { return reversePercentage(-q.U2qu7k, q.U2qu7l); });
REGISTER_PAGE(149, [](const fdp11& q) { return reversePercentage(q.U2qu7m, q.U2qu7n); });
// One year is fixed here, which leaves out the multiplying step.
REGISTER_PAGE(153, [](const fdp13& q) { return simpleInterest(q.U2qu7a, q.U2qu7b, 1); });
REGISTER_PAGE(154, [](const fdp13& q) { return simpleInterest(q.U2qu7c, q.U2qu7d, q.U2qu7e); });
REGISTER_PAGE(155, compoundInterest);
REGISTER_PAGE(156, depreciation);

} // namespace mp
