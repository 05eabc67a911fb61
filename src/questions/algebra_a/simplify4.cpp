/*
 * Builds two factorising parts backwards from their answers: a factor and an inner number are
 * drawn, the expression shown is their product, and the accepted forms are written from the same
 * two numbers. One helper makes the question, its box and its shown answer, with a shared number
 * in their names.
 */
#include "questions/algebra_a/simplify4.h"

#include "questions/algebra_a/typed_algebra.h"

#include <fmt/format.h>

namespace mp {

void simplify4::setupquestion()
{
    U2fqu5i = randomInRange({2, 7});
    U2fqu5j = randomInRange({3, 8});
    U2fqu5k = randomInRange({2, 7});
    U2fqu5l = randomInRange({3, 8});

    say(text("Factorise each expression fully."));
    const auto askFactorised = [this](Node expression, std::vector<std::string> forms, int number) -> Part& {
        const std::string n = std::to_string(number);
        // The whole entry must be the factorised form: 3(y+4)+1 holds 3(y+4), but it is not 3y + 12.
        Part& part = ask(expression.named("U2fqu5qu" + n), box("U2fqu5ansbox" + n, lettersDigitsSignsAndBrackets, 9))
                         .onOneLine()
                         .equalsExpression(std::move(forms))
                         .demands("Factorise");
        part.shown = part.shown.named("U2fqu5ans" + n);
        return part;
    };
    const int i = U2fqu5i, j = U2fqu5j, k = U2fqu5k, l = U2fqu5l;
    // The factor of y is i itself, so i is the largest number that divides both terms and the
    // listed forms are fully factorised. With i = 3 and j = 4 the question is 3y + 12, and the
    // forms are 3(y+4) and 3(4+y).
    askFactorised(maths("{}y + {}", i, i * j), {fmt::format("{}(y+{})", i, j), fmt::format("{}({}+y)", i, j)}, 9)
        .page(380);
    askFactorised(maths("{}y^2 + {}y", k, k * l), {fmt::format("{}y(y+{})", k, l), fmt::format("{}y({}+y)", k, l)}, 10)
        .page(381);
}

REGISTER_QUESTION(simplify4);

} // namespace mp
