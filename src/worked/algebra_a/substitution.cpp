/*
 * Builds worked solutions for putting numbers into expressions and for converting temperatures
 * between Celsius and Fahrenheit. The three expression pages share one set of values for a, b and
 * c and the opening line that lists them. Both conversions to Fahrenheit go through toFahrenheit,
 * while toCelsius undoes the same formula from its last step to its first. The temperatures are
 * worked out with Exact, so the decimals on the page are true values.
 */
#include "maths/terms.h"
#include "questions/algebra_a/substitute.h"
#include "worked/page.h"

namespace mp {
namespace {

Node givenValues(const substitute& q)
{
    // This line takes the name working1, so the working on each page that uses it starts at 2.
    return text("$a$ = {}, $b$ = {} and $c$ = {}", q.U2fqu5g, q.U2fqu5h, q.U2fqu5i).named("working1");
}

Page aPlusThreeB(const substitute& q)
{
    const int a = q.U2fqu5g, b = q.U2fqu5h;
    return page("Substituting into an expression")
        .step("Write down the value of each letter.", givenValues(q))
        .step(text("Put the numbers in place of the letters. $3b$ means 3 × $b$."),
              working(2, "{} + 3 × {}", a, operand(b)))
        .step(text("Multiply before you add: 3 × {} = {}, and adding {} is the same as taking away {}.", operand(b),
                   3 * b, 3 * b, -3 * b),
              working(3, "{} - {}", a, -3 * b))
        .answer(working(4, "{}", a + 3 * b));
}

Page aTimesBracket(const substitute& q)
{
    const int a = q.U2fqu5g, b = q.U2fqu5h, c = q.U2fqu5i;
    return page("Substituting into an expression")
        .step("Write down the value of each letter.", givenValues(q))
        .step(text("Put the numbers in place of the letters. $a(b + c)$ means $a$ times the bracket."),
              working(2, "{} × ({} + {})", a, b, operand(c)))
        .step("Work out the bracket first.", working(3, "{} × {}", a, operand(b + c)))
        .answer(working(4, "{}", a * (b + c)));
}

Page twoProducts(const substitute& q)
{
    const int a = q.U2fqu5g, b = q.U2fqu5h, c = q.U2fqu5i;
    return page("Substituting into an expression")
        .step("Write down the value of each letter.", givenValues(q))
        .step(text("Put the numbers in place of the letters. $ab$ means $a$ × $b$, and $bc$ means $b$ × $c$."),
              working(2, "{} × {} - {} × {}", a, operand(b), operand(b), operand(c)))
        .step(text("Work out each product. Taking away {} is the same as adding {}.", b * c, -b * c),
              working(3, "{} + {}", a * b, operand(-b * c)))
        .answer(working(4, "{}", a * b - b * c));
}

// C to F in three steps, each held exactly, so that no floating-point noise is shown.
Page toFahrenheit(int celsius, bool toOnePlace)
{
    // A fifth of a whole number has at most one decimal place, so each line can be written in
    // full: 12 gives 2.4, then 21.6, then 53.6.
    const Exact fifth = Exact(celsius) / Exact(5);
    const Exact nine = fifth * Exact(9);
    // This comes from the question's own conversion, not from nine, so it has to equal nine + 32
    // for the last step to be true.
    const Exact fahrenheit = substitute::fahrenheit(celsius);
    return page("Substituting into a formula")
        .show(substitute::formula())
        .step(text("Write down the value of $C$."), working(1, "C = {}", celsius))
        .step(text("The formula multiplies $C$ by 9 and divides by 5. Dividing by 5 first gives the same, so start "
                   "there."),
              maths("{} ÷ 5 = {}", celsius, working(2, fifth.decimal())))
        .step("Then multiply by 9.", maths("{} × 9 = {}", fifth.decimal(), working(3, nine.decimal())))
        .step("Then add 32.", maths("{} + 32 = {}", nine.decimal(), fahrenheit.decimal()))
        .answer(text("$F$ = {} °F", toOnePlace ? fahrenheit.fixed(1) : fahrenheit.decimal()).named("working4"));
}

Page firstTemperature(const substitute& q)
{
    return toFahrenheit(q.U3fqu15a, false);
}

Page negativeTemperature(const substitute& q)
{
    // The flag fixes the answer at one decimal place. The steps before it still show their plain
    // decimals.
    return toFahrenheit(q.U3fqu15b, true);
}

Page toCelsius(const substitute& q)
{
    const Exact fahrenheit = Exact::ofDecimal(q.U3fqu15d);
    // For 59.9 the steps give 27.9, then 139.5, then 15.5. The answer line prints U3fqu15c from
    // the question, so U3fqu15d has to be its exact Fahrenheit value.
    const Exact less = fahrenheit - Exact(32);
    const Exact fivefold = less * Exact(5);
    // 9C/5 + 32 multiplies by 9, divides by 5 and adds 32, so the steps are undone from the last back to the first.
    return page("Using a formula backwards")
        .show(substitute::formula())
        .step(text("Write down the value of $F$."), working(1, "F = {}", q.U3fqu15d))
        .step(text("The formula multiplies $C$ by 9, divides by 5, then adds 32. Undo these steps in the opposite "
                   "order. It added 32 last, so take 32 away first."),
              maths("{} - 32 = {}", q.U3fqu15d, working(2, less.decimal())))
        .step("Before that it divided by 5, so multiply by 5.",
              maths("{} × 5 = {}", less.decimal(), working(3, fivefold.decimal())))
        .step("It multiplied by 9 first, so divide by 9 last.",
              maths("{} ÷ 9 = {}", fivefold.decimal(), (fivefold / Exact(9)).decimal()))
        .answer(text("$C$ = {} °C", q.U3fqu15c).named("working4"));
}

} // namespace

REGISTER_PAGE(415, aPlusThreeB);
REGISTER_PAGE(416, aTimesBracket);
REGISTER_PAGE(417, twoProducts);
REGISTER_PAGE(418, firstTemperature);
REGISTER_PAGE(419, negativeTemperature);
REGISTER_PAGE(420, toCelsius);

} // namespace mp
