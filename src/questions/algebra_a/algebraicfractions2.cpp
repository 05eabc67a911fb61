/*
 * Sets five calculations with pairs of algebraic fractions and marks the result left after
 * cancelling. The numbers are drawn first; the part number then selects the two operands, the sign
 * between them and the page. Four parts go through overTwoBoxes, which takes a numerator and a
 * denominator, while the last cancels down to a plain expression and has one box. The accepted
 * forms are worked out separately from the printed operands, so a change to a formula has to be
 * made in both places.
 */
#include "questions/algebra_a/algebraicfractions2.h"

#include "questions/algebra_a/typed_algebra.h"

#include <fmt/format.h>

namespace mp {

std::pair<AlgebraicFraction, AlgebraicFraction> algebraicfractions2::fractions(int part) const
{
    const int m = U2qu12m, n = U2qu12n, o = U2qu12o, p = U2qu12p;
    switch (part) {
    case 1: return {{fmt::format("{}a + {}", U2qu12a, U2qu12b), "c"}, {fmt::format("{}a + {}", U2qu12c, U2qu12d), "c"}};
    case 2: return {{std::to_string(U2qu12e), "x"}, {std::to_string(U2qu12f), "y"}};
    case 3: return {{fmt::format("{}f", U2qu12h), "g"}, {fmt::format("{}h", U2qu12i), "i"}};
    // The second numerator repeats the factor of the first so that it cancels in the division: 3
    // and 4 give 3c/a ÷ 12cd/b, which is b/4ad.
    case 4: return {{fmt::format("{}c", U2qu12k), "a"}, {fmt::format("{}cd", U2qu12k * U2qu12l), "b"}};
    default:
        // The quadratics are printed expanded, with the sum and the product of their constants: m
        // = 2 and n = 5 give x^2 + 7x + 10. The second numerator is (x + o)(x + p), so x + o
        // cancels with the first denominator, x + n and x + p cancel with the second, and x + m is
        // left.
        return {{fmt::format("x^2 + {}x + {}", m + n, m * n), fmt::format("x + {}", o)},
                {fmt::format("x^2 + {}x + {}", o + p, o * p), fmt::format("(x + {})(x + {})", n, p)}};
    }
}

const char* algebraicfractions2::operation(int part)
{
    static constexpr const char* signs[] = {"+", "-", "×", "÷", "×"};
    // Parts count from 1 and the array from 0. The index is not checked, so the part must be 1 to
    // 5.
    return signs[part - 1];
}

void algebraicfractions2::setupquestion()
{
    U2qu12a = randomInRange({2, 9});
    U2qu12b = randomInRange({2, 19});
    U2qu12c = randomInRange({2, 9});
    U2qu12d = randomInRange({2, 19});
    U2qu12e = randomInRange({2, 9});
    U2qu12f = randomInRange({2, 19});
    U2qu12h = randomInRange({2, 19});
    U2qu12i = randomInRange({2, 9});
    U2qu12k = randomInRange({2, 9});
    U2qu12l = randomInRange({2, 9});
    // Neither factor of the first numerator may cancel with a factor of the second fraction.
    do {
        // The four are redrawn together until both tests on m and both on n pass. m may equal n,
        // and o may equal p, since the answer is x + m in those cases too.
        U2qu12m = randomInRange({2, 9});
        U2qu12n = randomInRange({2, 9});
        U2qu12o = randomInRange({2, 9});
        U2qu12p = randomInRange({2, 9});
    } while (U2qu12m == U2qu12o || U2qu12m == U2qu12p || U2qu12n == U2qu12o || U2qu12n == U2qu12p);

    // The shown answers are named one for each box, so no stem names them by part.
    names = {.box = "input"};
    say(text("Work out each answer, and give it as a single fraction in its simplest form."));
    int fields = 0;
    const auto question = [&](int part, Node answer) -> Part& {
        const auto [first, second] = fractions(part);
        const auto field = [&](const std::string& markup) {
            return maths("$" + markup + "$").named("answerbox" + std::to_string(++fields));
        };
        Node fractionA = frac(field(first.numerator), field(first.denominator));
        Node fractionB = frac(field(second.numerator), field(second.denominator));
        return ask(maths("{} {} {} = {}", fractionA, operation(part), fractionB, answer))
            .demands("simplest form")
            .page(part + 5);
    };
    // The simplest form is asked for, so the numbers keep the spelling of the forms.
    const ExpressionReading simplest{.numbersByValue = false};
    // Shared by overTwoBoxes and the last part, so the shown answers are numbered 1 to 8 for the
    // four two-box parts and 9 for the last.
    int shownFields = 0;
    const auto overTwoBoxes = [&](int part, FractionForms forms) {
        Node top = box(lettersDigitsAndSigns, 8);
        Node bottom = box(lettersDigitsAndSigns, 8);
        // The front form of a list is the one displayed, so the order within a list matters. Both
        // front forms must be read before forms is moved into the marking call below.
        const Node numerator =
            typesetForm(forms.numerator.front()).named("answerboxans" + std::to_string(++shownFields));
        const Node denominator =
            typesetForm(forms.denominator.front()).named("answerboxans" + std::to_string(++shownFields));
        question(part, frac(top, bottom))
            .equalsFractionOfExpressions({std::move(forms)}, simplest)
            .shows(frac(numerator, denominator))
            .blankWhen(anyEmpty);
    };
    const auto number = [](int value) { return std::to_string(value); };
    const std::string sumA = number(U2qu12a + U2qu12c), sumB = number(U2qu12b + U2qu12d);
    // The denominators are equal, so like terms simply add: 3a + 5 and 2a + 6 over c give 5a + 11
    // over c.
    overTwoBoxes(1, {{sumA + "a+" + sumB, sumB + "+" + sumA + "a"}, {"c"}});
    const std::string e = number(U2qu12e), f = number(U2qu12f);
    // Over the common denominator xy, 3/x - 7/y becomes (3y - 7x)/xy. The second spelling leads
    // with the negative term, so the minus travels with it.
    overTwoBoxes(2, {{e + "y-" + f + "x", "-" + f + "x+" + e + "y"}, {"xy", "yx"}});
    const std::string product = number(U2qu12h * U2qu12i);
    overTwoBoxes(3, {{product + "fh", product + "hf"}, {"gi", "ig"}});
    const std::string l = number(U2qu12l);
    overTwoBoxes(4, {{"b"}, {l + "ad", l + "da"}});
    const std::string m = number(U2qu12m);
    Part& last = question(5, box(lettersDigitsAndSigns, 8)).equalsExpression({"x+" + m, m + "+x"}, simplest);
    // This part builds no answer node of its own as overTwoBoxes does, so the name is put on the
    // node that shown already holds.
    last.shown = last.shown.named("answerboxans" + std::to_string(++shownFields));
}

REGISTER_QUESTION(algebraicfractions2);

} // namespace mp
