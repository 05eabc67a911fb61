#include "questions/number_c/relatedcalculation.h"
#include "sheet/step_arrow.h"
#include "worked/page.h"

#include <array>

namespace mp {
namespace {

// Multiplying or dividing by a power of ten, by its exponent.
std::string stepOf(int exponent)
{
    std::string factor = "1";
    for (int i = 0; i < std::abs(exponent); ++i)
        factor += '0';
    return (exponent < 0 ? "÷ " : "× ") + factor;
}

Node arrowFor(int number, int exponent)
{
    return stepArrow(maths("{}", stepOf(exponent)).named("working" + std::to_string(number)));
}

const TableStyle working{.ruled = false, .padding = {6, 2}};

Page product(const relatedcalculation& q)
{
    const int total = q.U2qu1d + q.U2qu1e;
    const Node lines = table({{maths("{}", q.U2qu1a), "×", maths("{}", q.U2qu1b)},
                              {arrowFor(2, q.U2qu1d), {}, arrowFor(3, q.U2qu1e)},
                              {maths("{}", q.U2qu1g), "×", maths("{}", q.U2qu1h)}},
                             working);
    return page("Related calculations")
        .step(text("Start from the fact you know: {} x {} = {}.", q.U2qu1a, q.U2qu1b, q.U2qu1c),
              mp::working(1, "{} x {}", q.U2qu1a, q.U2qu1b))
        .step("Each number of the new product is a number of the fact, multiplied or divided by a power of ten.", lines)
        .step("So the product changes by both steps, one after the other.",
              maths("{} {} simplifies to give {}", stepOf(q.U2qu1d), stepOf(q.U2qu1e), stepOf(total)).named("working5"))
        .step(text("{} x {} is the product of the fact, changed in the same way.", q.U2qu1g, q.U2qu1h),
              mp::working(6, "{} {} = {}", q.U2qu1c, stepOf(total), q.related1))
        .answer(maths("{} x {} = {}", q.U2qu1g, q.U2qu1h, q.related1).named("working4"));
}

Page quotient(const relatedcalculation& q)
{
    const int total = q.U2qu1f - q.U2qu1e;
    const Node lines = table({{maths("{}", q.U2qu1a), "×", maths("{}", q.U2qu1b), "=", maths("{}", q.U2qu1c)},
                              {{}, {}, arrowFor(3, q.U2qu1e), {}, arrowFor(2, q.U2qu1f)},
                              {"?", "×", maths("{}", q.U2qu1h), "=", maths("{}", q.U2qu1i)}},
                             working);
    return page("Related calculations")
        .step(text("A division undoes a multiplication: {} ÷ {} is the number that, multiplied by {}, makes {}.",
                   q.U2qu1i, q.U2qu1h, q.U2qu1h, q.U2qu1i),
              mp::working(1, "{} x {} = {}", q.U2qu1a, q.U2qu1b, q.U2qu1c))
        .step("Compare the new numbers with the fact.", lines)
        .step(text("{} changed by {}, and {} by {}. The rest of the change must fall on the missing number.", q.U2qu1c,
                   stepOf(q.U2qu1f), q.U2qu1b, stepOf(q.U2qu1e)),
              maths("Both sides need to balance so to correct {}", stepOf(total)).named("working5"))
        .step("So the missing number is the first number of the fact, changed by that step.",
              mp::working(6, "{} {} = {}", q.U2qu1a, stepOf(total), q.related2))
        .answer(maths("{} ÷ {} = {}", q.U2qu1i, q.U2qu1h, q.related2).named("working4"));
}

} // namespace

REGISTER_PAGE(333, product);
REGISTER_PAGE(334, quotient);

} // namespace mp
