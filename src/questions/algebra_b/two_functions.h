#pragma once

#include "questions/question_clip.h"

namespace mp {

// The pair f(x) = ax + b and g(x) = cx - d that functions2, functions3 and functions4 ask about.
class TwoFunctions : public QuestionClip
{
public:
    int question134var14 = 1; // a and b of f(x) = ax + b
    int question134var15 = 1;
    int question134var16 = 1; // c and d of g(x) = cx - d
    int question134var17 = 1;

    int f(int x) const { return question134var14 * x + question134var15; }
    int g(int x) const { return question134var16 * x - question134var17; }
    // "f(x) = 3x + 4", or "f(x) = x + 4" for a coefficient of 1.
    std::string fRule() const;
    std::string gRule() const;

protected:
    void drawFunctions(Range range);
    // The sentence that gives both functions.
    Node givenFunctions() const;
};

} // namespace mp
