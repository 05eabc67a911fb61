#include "questions/number_c/estimation.h"
#include "worked/page.h"

#include "maths/number_text.h"

#include <cmath>
#include <string>

namespace mp {
namespace {

using Estimate = estimation::Estimate;

// A rounding with its reason, such as 47 ≈ 50; a number that has no more figures than that is kept.
Node rounding(double value, int figures = 1)
{
    const double rounded = estimation::toFigures(value, figures);
    if (rounded == value)
        return text("{} stays as it is", value);
    return maths("{} ≈ {}", value, rounded);
}

Node allowed(int number, double estimate, double band)
{
    return text("But answers between {} and {} would also be allowed", std::floor(estimate) - band,
                std::ceil(estimate) + band)
        .named("working" + std::to_string(number));
}

// The estimate with every number rounded to 1 significant figure, where it differs from the usual one.
void addAllToOneFigure(Page& steps, const Estimate& estimate, Node sum)
{
    if (estimate.allToOneFigure == estimate.usual)
        return;
    const double value = estimate.allToOneFigure;
    steps.step(text(
        "Rounding every number to 1 significant figure gives {} = {}, so {} is allowed as well.", sum, value,
        std::floor(value) == std::ceil(value) ? maths("{}", value)
                                              : text("anything from {} to {}", std::floor(value), std::ceil(value))));
}

// Why a divisor near a half becomes 0.5; a divisor of exactly 0.5 needs only the second half.
std::string byAHalf(double divisor)
{
    if (divisor == 0.5)
        return "Dividing by 0.5 is the same as doubling";
    return numberText(divisor) + " is close to 0.5, and dividing by 0.5 is the same as doubling";
}

struct Calculation {
    double first;
    double second;
    const char* operation;
    double roundedFirst;
    double roundedSecond;
    Piece why;
};

// The estimate, or the range that the question shows where it is not whole.
Page endOn(Page& steps, double estimate, double range)
{
    if (std::floor(estimate) == estimate)
        return steps.answer(maths("{}", estimate), "Estimate");
    return steps.answer(estimation::shownRange(estimate, range), "Estimates allowed");
}

// Two numbers: round them, work out the estimate, and give the band that it allows.
Page ofTwo(const Calculation& sum, const Estimate& estimate, double band)
{
    Page steps = page("Estimating by rounding");
    steps
        .step("Start with the calculation as it is written.",
              working(1, "{} {} {}", sum.first, sum.operation, sum.second))
        .step(sum.why, working(2, "≈ {} {} {}", sum.roundedFirst, sum.operation, sum.roundedSecond))
        .step("Work out the easier calculation.", working(3, "≈ {}", estimate.usual))
        .step("An estimate need not be exact, so answers close to it are right too.", allowed(4, estimate.usual, band));
    return steps;
}

// Both numbers to 1 significant figure; the estimate is always whole.
Page bothToOneFigure(double first, double second, const char* operation, const Estimate& estimate, double band)
{
    return ofTwo({first, second, operation, estimation::toFigures(first), estimation::toFigures(second),
                  text("Round each number to 1 significant figure: {} and {}.", rounding(first), rounding(second))},
                 estimate, band)
        .answer(maths("{}", estimate.usual), "Estimate");
}

Page difference(const estimation& q)
{
    return bothToOneFigure(q.number3, q.number4, "-", q.difference(), 200);
}

Page product(const estimation& q)
{
    return bothToOneFigure(q.number5, q.number6, "x", q.product(), 100);
}

Page quotient(const estimation& q)
{
    const Estimate estimate = q.quotient();
    Page steps = ofTwo(
        {q.number7, q.number8, "÷", estimation::toFigures(q.number7, 2), estimation::toFigures(q.number8),
         text("Round {} to 2 significant figures, which keeps the estimate close, and {} to 1, so that you divide by "
              "a whole number: {} and {}.",
              q.number7, q.number8, rounding(q.number7, 2), rounding(q.number8))},
        estimate, 10);
    addAllToOneFigure(steps, estimate,
                      maths("{} ÷ {}", estimation::toFigures(q.number7), estimation::toFigures(q.number8)));
    return endOn(steps, estimate.usual, 10);
}

Page quotientByAHalf(const estimation& q)
{
    const Estimate estimate = q.quotientByAHalf();
    Page steps =
        ofTwo({q.number9, q.number10, "÷", estimation::toFigures(q.number9), 0.5,
               text("Round {} to 1 significant figure. {}: {}{}.", q.number9, byAHalf(q.number10), rounding(q.number9),
                    q.number10 == 0.5 ? "" : " and " + numberText(q.number10) + " ≈ 0.5")},
              estimate, 5);
    addAllToOneFigure(steps, estimate, maths("{} ÷ {}", estimation::toFigures(q.number9), q.number10));
    return steps.answer(maths("{}", estimate.usual), "Estimate");
}

// A fraction: round the numbers over the bar and the one under it, then divide.
Page ofFraction(Node top, Node roundedTop, double bottom, double roundedBottom, Piece why, const Estimate& estimate,
                double band)
{
    Page steps = page("Estimating by rounding");
    steps
        .step("Start with the calculation as it is written: all of the top is divided by the bottom.",
              frac(top.named("working1"), working(2, "{}", bottom)))
        .step(std::move(why), maths("≈ {}", frac(roundedTop.named("working3"), working(4, "{}", roundedBottom))))
        .step("Work out the top, then divide it by the bottom.", working(5, "≈ {}", estimate.usual))
        .step("An estimate need not be exact, so answers close to it are right too.", allowed(6, estimate.usual, band));
    return steps;
}

Page productOverDivisor(const estimation& q)
{
    const double a = estimation::toFigures(q.number11), b = estimation::toFigures(q.number12);
    const double c = estimation::toFigures(q.number13);
    Page steps = ofFraction(maths("{} x {}", q.number11, q.number12), maths("{} x {}", a, b), q.number13, c,
                            text("Round each number to 1 significant figure: {}, {} and {}.", rounding(q.number11),
                                 rounding(q.number12), rounding(q.number13)),
                            q.productOverDivisor(), 100);
    return endOn(steps, q.productOverDivisor().usual, 100);
}

Page differenceByAHalf(const estimation& q)
{
    const double a = estimation::toFigures(q.number14), b = estimation::toFigures(q.number15);
    const Estimate estimate = q.differenceByAHalf();
    Page steps = ofFraction(maths("{} - {}", q.number14, q.number15), maths("{} - {}", a, b), q.number16, 0.5,
                            text("Round the top numbers to 1 significant figure: {} and {}. {}.", rounding(q.number14),
                                 rounding(q.number15), byAHalf(q.number16)),
                            estimate, 10);
    addAllToOneFigure(steps, estimate, frac(maths("{} - {}", a, b), q.number16));
    return steps.answer(maths("{}", estimate.usual), "Estimate");
}

} // namespace

REGISTER_PAGE(103, difference);
REGISTER_PAGE(104, product);
REGISTER_PAGE(105, quotient);
REGISTER_PAGE(106, quotientByAHalf);
REGISTER_PAGE(107, productOverDivisor);
REGISTER_PAGE(108, differenceByAHalf);

} // namespace mp
