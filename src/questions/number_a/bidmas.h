#pragma once

#include "questions/question_clip.h"

namespace mp {

// The order of operations.
class bidmas : public QuestionClip
{
public:
    int U2qu1t, U2qu1u, U2qu1v;            // t + u × v
    int U2qu1t2, U2qu1u2, U2qu1v2;         // t + u² − v
    int U2qu1s, U2qu1t3, U2qu1u3, U2qu1v3; // s ÷ 2 + t × (u + v)²
    int answer1, answer2, answer3;

private:
    void setupquestion() override;
};

} // namespace mp
