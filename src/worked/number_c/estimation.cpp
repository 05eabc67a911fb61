#include "questions/number_c/estimation.h"
#include "worked/page.h"

#include "maths/exact.h"
#include "maths/number_text.h"

#include <cmath>
#include <string>
#include <vector>

namespace mp {
namespace {

using Estimate = estimation::Estimate;

// Every number of the question, and every rounding of one, is whole or in tenths.
Exact inTenths(double value)
{
    return Exact(std::llround(value * 10), 10);
}

// A result as a page writes it after its calculation: exact, or to 2 decimal places after "≈".
struct Result {
    std::string sign;
    std::string value;
};

Result result(Exact value)
{
    return {std::string(value.signBeforeFixed(2)), value.rounded(2).decimal()};
}

Result divided(double top, double bottom)
{
    return result(inTenths(top) / inTenths(bottom));
}

// The answers that marking accepts, in one sentence: the one band, with the other way that marking forms its
// estimate, where it has one, as the reason for its width.
Node accepted(const Estimate& estimate, const Node& otherWay)
{
    if (estimate.usual == estimate.allToOneFigure)
        return text("An estimate need not be exact, so any answer from {} to {} is accepted.", estimate.lowest(),
                    estimate.highest());
    return text("Any answer from {} to {} is accepted, since an estimate need not be exact: {}.", estimate.lowest(),
                estimate.highest(), otherWay);
}

// The page ends on the estimate that the question asks for, with every number rounded to 1 significant figure, as
// the whole number that a student would give.
Page endOn(Page& steps, const Estimate& estimate)
{
    return steps.answer(maths("≈ {}", std::round(estimate.allToOneFigure)), "Estimate");
}

// Why dividing by 0.4, 0.5 or 0.6 is easy, and the division done that way.
void addDivisionByADecimal(Page& steps, int number, double top, double divisor)
{
    const Result shown = divided(top, divisor);
    if (divisor == 0.5) {
        steps.step("Dividing by 0.5 is the same as doubling.",
                   working(number, "{} ÷ 0.5 = {} x 2 {} {}", top, top, shown.sign, shown.value));
        return;
    }
    steps.step(
        text("Dividing by {} is the same as multiplying by 10, then dividing by {}.", divisor, divisor * 10),
        working(number, "{} ÷ {} = {} ÷ {} {} {}", top, divisor, top * 10, divisor * 10, shown.sign, shown.value));
}

// "a", "a and b" or "a, b and c".
Node listed(const std::vector<Node>& items)
{
    if (items.size() == 1)
        return items[0];
    if (items.size() == 2)
        return text("{} and {}", items[0], items[1]);
    return text("{}, {} and {}", items[0], items[1], items[2]);
}

// The numbers of a calculation rounded to 1 significant figure, as the question asks, each named once: those that
// round with their rounding, such as 47 ≈ 50, then those that have no more figures than that and are kept.
Piece roundEach(const std::vector<double>& numbers)
{
    std::vector<Node> rounded, kept;
    for (const double number : numbers) {
        const double rounding = estimation::toFigures(number);
        if (rounding == number)
            kept.push_back(text("{}", number));
        else
            rounded.push_back(maths("{} ≈ {}", number, rounding));
    }
    if (rounded.empty())
        return text(numbers.size() == 2 ? "Both numbers have 1 significant figure already, so they stay as they are."
                                        : "All three numbers have 1 significant figure already, so they stay as "
                                          "they are.");
    if (kept.empty())
        return text("Round each number to 1 significant figure, as the question asks: {}.", listed(rounded));
    return text("Round each number to 1 significant figure, as the question asks: {}, while {} {} 1 significant "
                "figure already.",
                listed(rounded), listed(kept), kept.size() == 1 ? "has" : "have");
}

// The calculation with its numbers rounded, or nothing where none of them rounds, since it would only be the
// calculation again.
Node roundedLine(const std::vector<double>& numbers, Node line)
{
    for (const double number : numbers)
        if (estimation::toFigures(number) != number)
            return line;
    return {};
}

// The step that works out the calculation: with the rounded numbers, or where neither number rounds, with the
// numbers as they are.
Piece workOut(const char* verb, double first, double second)
{
    if (estimation::toFigures(first) == first && estimation::toFigures(second) == second)
        return text("{} the numbers.", verb);
    return text("{} the rounded numbers.", verb);
}

// Two numbers to 1 significant figure, subtracted or multiplied; the estimate is always whole.
Page ofTwo(double first, double second, const char* operation, const char* verb, const Estimate& estimate)
{
    const double a = estimation::toFigures(first), b = estimation::toFigures(second);
    const Result asked = result(Exact(std::llround(estimate.allToOneFigure)));
    Page steps = page("Estimating by rounding");
    steps.step("Start with the calculation as it is written.", working(1, "{} {} {}", first, operation, second))
        .step(roundEach({first, second}), roundedLine({first, second}, working(2, "≈ {} {} {}", a, operation, b)))
        .step(workOut(verb, first, second), working(3, "{} {} {} = {}", a, operation, b, asked.value))
        .step(accepted(estimate, {}));
    return endOn(steps, estimate);
}

Page difference(const estimation& q)
{
    return ofTwo(q.number3, q.number4, "-", "Subtract", q.difference());
}

Page product(const estimation& q)
{
    return ofTwo(q.number5, q.number6, "x", "Multiply", q.product());
}

Page quotient(const estimation& q)
{
    const Estimate estimate = q.quotient();
    const double a = estimation::toFigures(q.number7), b = estimation::toFigures(q.number8);
    const double closer = estimation::toFigures(q.number7, 2);
    const Result asked = divided(a, b), usual = divided(closer, b);
    Page steps = page("Estimating by rounding");
    steps.step("Start with the calculation as it is written.", working(1, "{} ÷ {}", q.number7, q.number8))
        .step(roundEach({q.number7, q.number8}), roundedLine({q.number7, q.number8}, working(2, "≈ {} ÷ {}", a, b)))
        .step(workOut("Divide", q.number7, q.number8), working(3, "{} ÷ {} {} {}", a, b, asked.sign, asked.value))
        // A number such as 890 has 2 significant figures already: marking keeps it as it is, and no rounding is named.
        .step(accepted(estimate,
                       closer == q.number7
                           ? text("using {} unrounded, as it has 2 significant figures already, gives {} ÷ {} {} {}",
                                  q.number7, closer, b, usual.sign, usual.value)
                           : text("rounding {} to 2 significant figures instead gives {} ÷ {} {} {}", q.number7, closer,
                                  b, usual.sign, usual.value)));
    return endOn(steps, estimate);
}

Page quotientByAHalf(const estimation& q)
{
    const Estimate estimate = q.quotientByAHalf();
    const double a = estimation::toFigures(q.number9);
    const Result usual = divided(a, 0.5);
    Page steps = page("Estimating by rounding");
    steps.step("Start with the calculation as it is written.", working(1, "{} ÷ {}", q.number9, q.number10))
        .step(roundEach({q.number9, q.number10}),
              roundedLine({q.number9, q.number10}, working(2, "≈ {} ÷ {}", a, q.number10)));
    addDivisionByADecimal(steps, 3, a, q.number10);
    steps.step(accepted(estimate,
                        text("taking {} as 0.5 instead gives {} ÷ 0.5 = {} x 2 = {}", q.number10, a, a, usual.value)));
    return endOn(steps, estimate);
}

// A fraction: all of the top is divided by the bottom.
Page startWithFraction(const Node& top, double bottom)
{
    Page steps = page("Estimating by rounding");
    steps.step("Start with the calculation as it is written: all of the top is divided by the bottom.",
               frac(top.named("working1"), working(2, "{}", bottom)));
    return steps;
}

Page productOverDivisor(const estimation& q)
{
    const Estimate estimate = q.productOverDivisor();
    const double a = estimation::toFigures(q.number11), b = estimation::toFigures(q.number12);
    const double c = estimation::toFigures(q.number13);
    const Result asked = divided(a * b, c);
    Page steps = startWithFraction(maths("{} x {}", q.number11, q.number12), q.number13);
    steps
        .step(roundEach({q.number11, q.number12, q.number13}),
              roundedLine({q.number11, q.number12, q.number13},
                          maths("≈ {}", frac(working(3, "{} x {}", a, b), working(4, "{}", c)))))
        .step("Work out the top first.", maths("{} x {} = {}", a, b, a * b))
        .step("Then divide it by the bottom.", working(5, "{} ÷ {} {} {}", a * b, c, asked.sign, asked.value))
        .step(accepted(estimate, {}));
    return endOn(steps, estimate);
}

Page differenceByAHalf(const estimation& q)
{
    const Estimate estimate = q.differenceByAHalf();
    const double a = estimation::toFigures(q.number14), b = estimation::toFigures(q.number15);
    const Result usual = divided(a - b, 0.5);
    Page steps = startWithFraction(maths("{} - {}", q.number14, q.number15), q.number16);
    steps
        .step(roundEach({q.number14, q.number15, q.number16}),
              roundedLine({q.number14, q.number15, q.number16},
                          maths("≈ {}", frac(working(3, "{} - {}", a, b), working(4, "{}", q.number16)))))
        .step("Work out the top first.", maths("{} - {} = {}", a, b, a - b));
    addDivisionByADecimal(steps, 5, a - b, q.number16);
    steps.step(accepted(estimate, text("taking {} as 0.5 instead gives {} ÷ 0.5 = {} x 2 = {}", q.number16, a - b,
                                       a - b, usual.value)));
    return endOn(steps, estimate);
}

} // namespace

REGISTER_PAGE(103, difference);
REGISTER_PAGE(104, product);
REGISTER_PAGE(105, quotient);
REGISTER_PAGE(106, quotientByAHalf);
REGISTER_PAGE(107, productOverDivisor);
REGISTER_PAGE(108, differenceByAHalf);

} // namespace mp
