/*
 * Asks for three expressions evaluated at given letters, then for two conversions from Celsius to
 * Fahrenheit and one back. Values are drawn just before the parts that use them, and the answers
 * are computed here from the same draws. Temperatures are kept as exact fractions until they are
 * written out, so marking does not depend on rounding.
 */
#include "questions/algebra_a/substitute.h"

namespace mp {

// Puts 9C/5 + 32 over one denominator so that it stays in whole numbers: 12 gives 268/5, which is
// 53.6.
Exact substitute::fahrenheit(int celsius)
{
    return Exact(9 * celsius + 160, 5);
}

Node substitute::formula()
{
    return maths("F = {} + 32", frac("9C", 5));
}

void substitute::setupquestion()
{
    U2fqu5g = randomInRange({2, 8});
    U2fqu5h = randomInRange({-7, -3});
    U2fqu5i = randomInRange({2, 8});
    const int a = U2fqu5g, b = U2fqu5h, c = U2fqu5i;

    // The three expressions are numbered after the three temperatures, which come second.
    names = {.prompt = "U3fqu15question", .box = "U3fqu15ansbox", .shown = "U3fqu15ans", .numbers = {5, 6, 7, 1, 2, 3}};
    say(text("If $a$ = {}, $b$ = {} and $c$ = {}, calculate the value of the following:", a, b, c)
            .named("U3fqu15question4"));
    // The printed expression and the value are separate arguments with nothing to tie them, so a
    // change to one needs the same change to the other.
    const auto evaluate = [this](const char* expression, int value) -> Part& {
        return ask(maths(expression), box(digitsPointAndMinus, 4)).onOneLine().equals(value);
    };
    evaluate("a + 3b", a + 3 * b).page(415);
    evaluate("a(b + c)", a * (b + c)).page(416);
    evaluate("$ab - bc$", a * b - b * c).page(417);

    U3fqu15a = randomInRange({5, 20});
    U3fqu15b = randomInRange({-19, -6});
    U3fqu15c = randomInRange({5, 15});
    // A fifth always ends within one decimal place, so this text loses nothing and converting it
    // back gives exactly the whole number drawn.
    U3fqu15d = fahrenheit(U3fqu15c).fixed(1);

    sayBeside(formula(), text("The temperature in degrees Fahrenheit, $F$, is found from the temperature in degrees "
                              "Celsius, $C$, by this formula."));
    ask(text("Calculate the temperature in F, when $C = {}$.", U3fqu15a), box(digitsPointAndMinus, 5))
        .equalsExactly(fahrenheit(U3fqu15a))
        .page(418);
    // This one is shown to one decimal place, 14.0 for -10, but any spelling of its value is right.
    const Exact second = fahrenheit(U3fqu15b);
    ask(text("Calculate the temperature in F, when $C = {}$.", U3fqu15b), box(digitsPointAndMinus, 5))
        .equalsExactly(second)
        .shows(second.fixed(1))
        .page(419);
    ask(text("Calculate the temperature in C, when $F = {}$.", U3fqu15d), box(digitsPointAndMinus, 5))
        .equals(U3fqu15c)
        .page(420);
}

REGISTER_QUESTION(substitute);

} // namespace mp
