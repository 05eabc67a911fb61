#pragma once

#include "questions/question_clip.h"

#include <algorithm>
#include <cmath>

namespace mp {

// Estimating six calculations by rounding their numbers.
class estimation : public QuestionClip
{
public:
    // number1 + number2 is the worked example. The six calculations are number3 - number4, number5 x number6,
    // number7 ÷ number8, number9 ÷ number10, number11 x number12 over number13, number14 - number15 over number16.
    double number1 = 0, number2 = 0, number3 = 0, number4 = 0, number5 = 0, number6 = 0, number7 = 0, number8 = 0,
           number9 = 0, number10 = 0, number11 = 0, number12 = 0, number13 = 0, number14 = 0, number15 = 0,
           number16 = 0;

    // The value rounded to that many significant figures; a half goes up.
    static double toFigures(double value, int figures = 1);

    // An estimate as marking forms it, and the one with every number rounded to 1 significant figure, which the
    // question asks for. Marking takes 456 to 2 figures and counts a divisor of 0.4 or 0.6 as 0.5. The answers that are
    // right make one unbroken band: from band below the usual estimate, rounded down, to band above it, rounded up,
    // widened where it must be to take in the asked estimate rounded either way.
    struct Estimate {
        double usual;
        double allToOneFigure;
        double band;

        // The ends: 21 and 42 for 31.25 and a band of 10; 143 and 167 for 153.33 and 166.67.
        double lowest() const { return std::min(std::floor(usual) - band, std::floor(allToOneFigure)); }
        double highest() const { return std::max(std::ceil(usual) + band, std::ceil(allToOneFigure)); }
    };

    Estimate difference() const;
    Estimate product() const;
    Estimate quotient() const;
    Estimate quotientByAHalf() const;
    Estimate productOverDivisor() const;
    Estimate differenceByAHalf() const;

private:
    void setupquestion() override;
};

} // namespace mp
