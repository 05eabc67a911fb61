/*
 * Builds two worked pages that reach a new product or a missing factor from a known multiplication
 * fact, by tracking powers of ten. Each page sets the fact above the new calculation with arrows
 * between them, joins the two exponents into one total, and branches on whether that total is
 * zero. The results shown come from the question, while the exponents drive the explanation, so
 * the two must agree.
 */
#include "questions/number_c/relatedcalculation.h"
#include "sheet/step_arrow.h"
#include "worked/page.h"

#include <array>

namespace mp {
namespace {

// Multiplying or dividing by a power of ten, by its exponent.
std::string stepOf(int exponent)
{
    // Exponent 2 gives "× 100", -1 gives "÷ 10" and 0 gives "× 1".
    std::string factor = "1";
    for (int i = 0; i < std::abs(exponent); ++i)
        factor += '0';
    return (exponent < 0 ? "÷ " : "× ") + factor;
}

// The same step in words: "multiplied by 10", "divided by 100".
std::string stepInWords(int exponent)
{
    // Cuts at the space, not at a fixed offset, because the × and ÷ signs can take more than one
    // byte.
    return (exponent < 0 ? "divided by " : "multiplied by ") + stepOf(exponent).substr(stepOf(exponent).find(' ') + 1);
}

Node arrowFor(int number, int exponent)
{
    return stepArrow(maths("{}", stepOf(exponent)).named("working" + std::to_string(number)));
}

// Inside this namespace the name hides the function mp::working, which is why the steps below call
// that one with its qualifier.
const TableStyle working{.ruled = false, .padding = {6, 2}};

Page product(const relatedcalculation& q)
{
    // Exponents add when both factors change: × 10 on one and ÷ 100 on the other make 1 + (-2) =
    // -1, so the product is divided by 10.
    const int total = q.U2qu1d + q.U2qu1e;
    const Node lines = table({{maths("{}", q.U2qu1a), "×", maths("{}", q.U2qu1b)},
                              {arrowFor(2, q.U2qu1d), {}, arrowFor(3, q.U2qu1e)},
                              {maths("{}", q.U2qu1g), "×", maths("{}", q.U2qu1h)}},
                             working);
    Page steps = page("Related calculations");
    steps
        .step(text("Start from the fact you know: {} x {} = {}.", q.U2qu1a, q.U2qu1b, q.U2qu1c),
              mp::working(1, "{} x {}", q.U2qu1a, q.U2qu1b))
        .step("Each number of the new product is a number of the fact, multiplied or divided by a power of ten.",
              lines);
    // Steps that undo each other leave the product of the fact as it is.
    if (total == 0)
        steps
            .step("So the product changes by both steps, one after the other.",
                  text("{} then {} undo each other", stepOf(q.U2qu1d), stepOf(q.U2qu1e)).named("working5"))
            .step(text("{} x {} is the product of the fact itself.", q.U2qu1g, q.U2qu1h),
                  mp::working(6, "{}", q.related1));
    else
        steps
            .step("So the product changes by both steps, one after the other.",
                  maths("{} {} simplifies to give {}", stepOf(q.U2qu1d), stepOf(q.U2qu1e), stepOf(total))
                      .named("working5"))
            .step(text("{} x {} is the product of the fact, changed in the same way.", q.U2qu1g, q.U2qu1h),
                  mp::working(6, "{} {} = {}", q.U2qu1c, stepOf(total), q.related1));
    // Names do not follow reading order: the answer is working4, shown after working5 and
    // working6.
    return steps.answer(maths("{} x {} = {}", q.U2qu1g, q.U2qu1h, q.related1).named("working4"));
}

Page quotient(const relatedcalculation& q)
{
    // The missing factor takes the change of the product less the change of the known factor. If
    // the product is multiplied by 10 and the factor divided by 10, the total is 1 - (-1) = 2, so
    // $x$ is 100 times the fact's first number.
    const int total = q.U2qu1f - q.U2qu1e;
    // The empty cells keep the two arrows under the second factor and the product. The first
    // column has no arrow because its change is what the page works out.
    const Node lines = table({{maths("{}", q.U2qu1a), "×", maths("{}", q.U2qu1b), "=", maths("{}", q.U2qu1c)},
                              {{}, {}, arrowFor(3, q.U2qu1e), {}, arrowFor(2, q.U2qu1f)},
                              {maths("$x$"), "×", maths("{}", q.U2qu1h), "=", maths("{}", q.U2qu1i)}},
                             working);
    Page steps = page("Related calculations");
    steps
        .step(text("A division undoes a multiplication: {} ÷ {} is the number $x$ that, multiplied by {}, makes {}.",
                   q.U2qu1i, q.U2qu1h, q.U2qu1h, q.U2qu1i),
              mp::working(1, "{} x {} = {}", q.U2qu1a, q.U2qu1b, q.U2qu1c))
        .step("Compare the new numbers with the fact.", lines);
    const Node changes =
        text("{} changed by {}, and {} by {}.", q.U2qu1c, stepOf(q.U2qu1f), q.U2qu1b, stepOf(q.U2qu1e));
    // The same change on both sides leaves the missing number as the fact's.
    if (total == 0)
        steps
            .step(text("{} The changes are the same, so $x$ does not change.", changes),
                  text("For both sides to balance, $x$ stays as it is").named("working5"))
            .step("So the missing number is the first number of the fact.", mp::working(6, "$x$ = {}", q.related2));
    else
        steps
            .step(text("{} The rest of the change must fall on the missing number.", changes),
                  text("For both sides to balance, $x$ must be {}", stepInWords(total)).named("working5"))
            .step("So the missing number is the first number of the fact, changed by that step.",
                  mp::working(6, "{} {} = {}", q.U2qu1a, stepOf(total), q.related2));
    return steps.answer(maths("{} ÷ {} = {}", q.U2qu1i, q.U2qu1h, q.related2).named("working4"));
}

} // namespace

REGISTER_PAGE(333, product);
REGISTER_PAGE(334, quotient);

} // namespace mp
