/*
 * Draws the numbers for a worked example and six calculations, and accepts a band of answers
 * around each estimate. Each calculation has a method that rounds the stored numbers through
 * toFigures and returns an Estimate, whose lowest and highest give the ends of the band.
 * askEstimate turns that Estimate into a marked part. The methods read the members, so the drawing
 * comes first.
 */
#include "questions/number_c/estimation.h"

#include "maths/decimal.h"

#include <cmath>

namespace mp {

// A half goes up, so a divisor of 9.5 becomes 10 to 1 figure.
double estimation::toFigures(double value, int figures)
{
    // Every number is whole or in tenths.
    return Decimal::of(value, 1).roundedToFigures(figures).value();
}

estimation::Estimate estimation::difference() const
{
    // 7321 - 2840 gives 7000 - 3000 = 4000, so answers from 3500 to 4500 are right.
    const double estimate = toFigures(number3) - toFigures(number4);
    return {estimate, estimate, 500};
}

estimation::Estimate estimation::product() const
{
    const double estimate = toFigures(number5) * toFigures(number6);
    return {estimate, estimate, 200};
}

estimation::Estimate estimation::quotient() const
{
    // For 250 ÷ 2.3 this is 250 / 2 = 125 against 300 / 2 = 150, so the band of 115 to 135
    // stretches up to 150.
    return {toFigures(number7, 2) / toFigures(number8), toFigures(number7) / toFigures(number8), 10};
}

estimation::Estimate estimation::quotientByAHalf() const
{
    // number10 is 0.4, 0.5 or 0.6, which is already one figure. 38 ÷ 0.4 is 40 / 0.5 = 80 or 40 /
    // 0.4 = 100, and the band runs from 70 to 100.
    return {toFigures(number9) / 0.5, toFigures(number9) / number10, 10};
}

estimation::Estimate estimation::productOverDivisor() const
{
    const double estimate = toFigures(number11) * toFigures(number12) / toFigures(number13);
    return {estimate, estimate, 200};
}

estimation::Estimate estimation::differenceByAHalf() const
{
    const double difference = toFigures(number14) - toFigures(number15);
    return {difference / 0.5, difference / number16, 10};
}

void estimation::setupquestion()
{
    const auto draw = [this](Range range) { return 1.0 * randomInRange(range); };
    const auto drawTenths = [this](Range range) { return randomInRange(range) / 10.0; };
    number1 = draw({1111, 4999});
    number2 = draw({1111, 4999});
    number3 = draw({5555, 9999});
    number4 = draw({1111, 4999});
    number5 = draw({22, 99});
    number6 = draw({22, 99});
    number7 = draw({111, 999});
    number8 = drawTenths({22, 99});
    number9 = draw({22, 99});
    number10 = drawTenths({4, 6});
    number11 = draw({22, 99});
    number12 = draw({22, 99});
    number13 = drawTenths({77, 99});
    // The rounded difference is never zero or negative.
    do {
        // 34 and 28 are in order but both round to 30, so they are drawn again.
        number14 = draw({22, 99});
        number15 = draw({22, 99});
    } while (number14 < number15 || toFigures(number14) == toFigures(number15));
    number16 = drawTenths({4, 6});

    names = {"", "input", "ans", 2};
    say(text("Estimate the answer to each calculation. Round each number to 1 significant figure first.\n"
             "For example, {} + {} ≈ {} + {} = {}.",
             number1, number2, toFigures(number1), toFigures(number2), toFigures(number1) + toFigures(number2)));

    // Any answer in the one band is right. A cross shows the estimate that the question asks for, or where that does
    // not come out whole, the whole band.
    const auto askEstimate = [this](Node calculation, Estimate estimate) -> Part& {
        const double asked = estimate.allToOneFigure;
        // The closed band takes in both ends, and the whole number just above it is listed as
        // refused.
        Part& part = ask(maths("{} ≈", calculation), box(anyCharacter, 6))
                         .onOneLine()
                         .equalsInBand(estimate.lowest(), estimate.highest(), Ends::Closed, std::round(asked))
                         .refuses({numberText(estimate.highest() + 1)});
        if (asked != std::round(asked))
            part.showsWords(text("{} to {}", estimate.lowest(), estimate.highest()));
        return part;
    };
    askEstimate(maths("{} - {}", number3, number4), difference()).page(103);
    askEstimate(maths("{} x {}", number5, number6), product()).page(104);
    askEstimate(maths("{} ÷ {}", number7, number8), quotient()).page(105);
    askEstimate(maths("{} ÷ {}", number9, number10), quotientByAHalf()).page(106);
    askEstimate(frac(maths("{} x {}", number11, number12), number13), productOverDivisor()).page(107);
    askEstimate(frac(maths("{} - {}", number14, number15), number16), differenceByAHalf()).page(108);
}

REGISTER_QUESTION(estimation);

} // namespace mp
