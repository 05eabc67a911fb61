#pragma once

#include "questions/question_clip.h"

namespace mp {

// A frequency tree of a driving test: predicted pass or fail, then passed or failed.
class probability9 : public QuestionClip
{
public:
    // Predicted a pass and passed, predicted a pass and failed, predicted a fail and passed, predicted a fail and
    // failed.
    int freqtree1 = 0, freqtree2 = 0, freqtree3 = 0, freqtree4 = 0;

    int total() const { return freqtree1 + freqtree2 + freqtree3 + freqtree4; }
    // The four facts of the story.
    Node story() const;
    // The tree, with what stands at each of its six nodes below the top, and past each of its four ends.
    Node tree(const std::array<Node, 6>& nodes, const std::array<Node, 4>& beyond = {}, double run = 150) const;

private:
    void setupquestion() override;
};

} // namespace mp
