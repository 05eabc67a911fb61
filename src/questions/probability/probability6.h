#pragma once

#include "questions/question_clip.h"

#include <array>

namespace mp {

// A coin tossed twice, with P(head) on a tree diagram.
class probability6 : public QuestionClip
{
public:
    int tossed1 = 0;      // P(head) in tenths
    double tailsprob = 0; // P(tail)

    double head() const { return tossed1 / 10.0; }
    // The tree of the two tosses. `along` holds the first toss's branches, then the second's after a head and after a
    // tail, heads first; `beyond` the working past the four outcomes in the same order.
    static Node tree(const std::array<Node, 6>& along, const std::array<Node, 4>& beyond = {});

private:
    void setupquestion() override;
};

} // namespace mp
