#pragma once

#include "questions/question_clip.h"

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

    // An estimate as marking forms it, and the one with every number rounded to 1 significant figure, which is right
    // too. Marking takes 456 to 2 figures and counts a divisor of 0.4 or 0.6 as 0.5. Every answer from band below the
    // usual estimate, rounded down, to band above it, rounded up, is right; and so is the other, rounded either way.
    struct Estimate {
        double usual;
        double allToOneFigure;
        double band;

        // The ends of the band: 21 and 42 for 31.25 and a band of 10.
        double lowest() const { return std::floor(usual) - band; }
        double highest() const { return std::ceil(usual) + band; }
    };
    // What a cross shows for an estimate that is not whole: the whole numbers from range below it to range above it,
    // such as 37-38 for 37.5 with no range.
    static Node shownRange(double estimate, double range);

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
