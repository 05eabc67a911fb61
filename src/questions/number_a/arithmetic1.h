#pragma once

#include "questions/question_clip.h"

namespace mp {

// Whole numbers in words, and the signs that compare them.
class arithmetic1 : public NumeracyQuestion
{
public:
    int numeracyinequality1, numeracyinequality2; // the four-digit numbers, left and right
    int numeracyinequality3, numeracyinequality4; // the five-digit ones

    static const char* signBetween(int left, int right) { return left < right ? "<" : left > right ? ">" : "="; }

private:
    void setupquestion() override;
};

} // namespace mp
