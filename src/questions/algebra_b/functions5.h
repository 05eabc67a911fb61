#pragma once

#include "questions/question_clip.h"

namespace mp {

// A function machine run twice, the output of the first run going in again: backwards from the end, and forwards.
class functions5 : public QuestionClip
{
public:
    static constexpr Range question134lowhigh1{3, 7};

    int question134var11 = 3; // the machine multiplies by var11 and adds var12
    int question134var12 = 3;
    int question134var13 = 3; // the start to be found from two runs
    int question134var14 = 3; // the start run through twice

    int run(int x) const { return x * question134var11 + question134var12; }
    // The machine from x0 to x1, or with other ends.
    Node machine(Node in, Node out, const std::string& multiplyName = "dynamicbox9",
                 const std::string& addName = "dynamicbox11") const;

private:
    void setupquestion() override;
};

// x with an index below: x₀, x₁, x₂.
Node indexed(int index);

} // namespace mp
