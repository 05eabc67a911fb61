/*
 * Builds five fractions whose numerator is the denominator times a second factor, and asks for
 * that factor as the simplified answer. The numbers are drawn first, because both the expanded
 * fractions and the accepted spellings are written from the same members. The local simplify joins
 * the two: its part number selects the fraction and the page, and its caller passes the spellings
 * to accept.
 */
#include "questions/algebra_a/algebraicfractions1.h"

#include "questions/algebra_a/typed_algebra.h"

#include <fmt/format.h>

namespace mp {

AlgebraicFraction algebraicfractions1::fraction(int part) const
{
    switch (part) {
    // With 4 and 3 this is 4a + 12 over 4, which leaves a + 3.
    case 1: return {fmt::format("{}a + {}", U2qu12a, U2qu12a * U2qu12b), std::to_string(U2qu12a)};
    case 2: return {fmt::format("{}bc + {}c", U2qu12c, U2qu12c * U2qu12d), fmt::format("{}c", U2qu12c)};
    // The second term equals the denominator, which is where the 1 in the answer comes from: 4 and
    // 5 give 20d^2 + 4d over 4d, leaving 5d + 1.
    case 3: return {fmt::format("{}d^2 + {}d", U2qu12e * U2qu12f, U2qu12e), fmt::format("{}d", U2qu12e)};
    case 4:
        return {fmt::format("e^2 + {}e + {}", U2qu12g + U2qu12h, U2qu12g * U2qu12h), fmt::format("e + {}", U2qu12g)};
    default:
        // The middle coefficient adds the two cross products: (2f + 3)(3f + 5) becomes 6f^2 + 19f
        // + 15. A part number outside 1 to 4 also ends up here.
        return {fmt::format("{}f^2 + {}f + {}", U2qu12i * U2qu12k, U2qu12i * U2qu12l + U2qu12j * U2qu12k,
                            U2qu12j * U2qu12l),
                fmt::format("{}f + {}", U2qu12i, U2qu12j)};
    }
}

void algebraicfractions1::setupquestion()
{
    U2qu12a = randomInRange({2, 9});
    U2qu12b = randomInRange({2, 9});
    U2qu12c = randomInRange({2, 9});
    U2qu12d = randomInRange({2, 9});
    U2qu12e = randomInRange({4, 9});
    U2qu12f = randomInRange({4, 9});
    U2qu12g = randomInRange({2, 9});
    U2qu12h = randomInRange({2, 9});
    U2qu12i = randomInRange({2, 3});
    U2qu12j = randomInRange({2, 9});
    U2qu12k = randomInRange({2, 3});
    U2qu12l = randomInRange({2, 9});

    names = {.box = "U2hqu16ansbox", .shown = "U2hqu16ans"};
    say(text("Simplify each fraction. Give each answer in its simplest form."));
    // Runs on across the five calls, so numerators get the odd numbers and denominators the even
    // ones.
    int fields = 0;
    const auto simplify = [&](int number, std::vector<std::string> forms) -> Part& {
        const AlgebraicFraction shown = fraction(number);
        const auto field = [&](const std::string& markup) {
            return maths("$" + markup + "$").named("U2hqu16qu" + std::to_string(++fields));
        };
        // The two nodes are made in separate statements because field advances the counter, and
        // C++ does not fix the order in which the arguments of one call are evaluated.
        Node numerator = field(shown.numerator);
        Node denominator = field(shown.denominator);
        // The simplest form is asked for, so the numbers keep the spelling of the forms.
        return ask(maths("{} = {}", frac(numerator, denominator), box(lettersDigitsAndSigns, 8)))
            .equalsExpression(std::move(forms), {.numbersByValue = false})
            .demands("simplest form")
            .page(number);
    };
    const std::string b = std::to_string(U2qu12b), d = std::to_string(U2qu12d), f = std::to_string(U2qu12f);
    const std::string h = std::to_string(U2qu12h), k = std::to_string(U2qu12k), l = std::to_string(U2qu12l);
    // Only part 1 and part 2 take a coefficient 1 written out.
    simplify(1, {"a+" + b, "1a+" + b, b + "+a", b + "+1a"});
    simplify(2, {"b+" + d, "1b+" + d, d + "+b", d + "+1b"});
    simplify(3, {f + "d+1", "1+" + f + "d"});
    simplify(4, {"e+" + h, h + "+e"});
    simplify(5, {k + "f+" + l, l + "+" + k + "f"});
}

REGISTER_QUESTION(algebraicfractions1);

} // namespace mp
