#pragma once

#include "maths/decimal.h"
#include "questions/question_clip.h"

namespace mp {

// The base of the questions that ask for a decimal to be rounded to a given accuracy.
class RoundingQuestion : public QuestionClip
{
protected:
    struct Names {
        const char* prompt;
        const char* box;
        const char* shown;
    };

    // "Round" and the named question, with one box. Any spelling of the rounded value is right, 3 for 3.0 too.
    Part& askRounded(const Names& names, Node question, const Decimal& answer);

    // A decimal of that many significant figures, from 0 up to below 10 to that power.
    Decimal drawValue(int power, int figures);
};

} // namespace mp
