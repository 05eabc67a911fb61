#pragma once

#include "questions/question_clip.h"

namespace mp {

// Making the subject of a formula in which it stands twice: ax + c = bx + y, and b + ia = j(kac + ld).
class changesubject2 : public QuestionClip
{
public:
    int U2qu16a = 0, U2qu16b = 0, U2qu16c = 0;              // part 1
    int U2qu16i = 0, U2qu16j = 0, U2qu16k = 0, U2qu16l = 0; // part 2

    // The two formulae as the question writes them.
    Node bothSides() const;
    Node factorised() const;

private:
    void setupquestion() override;

    // Part 2's answer key: the numerator and denominator of a = (jld - b) / (i - jkc), and of the same with both
    // signs turned. They are only ever read by marking.
    std::string U2hqu16qu9num, U2hqu16qu9num2, U2hqu16qu9denom, U2hqu16qu9denom2;
};

} // namespace mp
