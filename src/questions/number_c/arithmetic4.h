#pragma once

#include "questions/question_clip.h"

namespace mp {

// Rounding decimals to the nearest whole number, to 1 and 2 decimal places, and to 1 significant figure.
class arithmetic4 : public NumeracyQuestion
{
public:
    // Whole numbers: the question rounds them divided by 10, 100, 1000 and 100.
    int numeracydecrounding21 = 0, numeracydecrounding22 = 0, numeracydecrounding23 = 0, numeracydecrounding24 = 0;

private:
    void setupquestion() override;
};

} // namespace mp
