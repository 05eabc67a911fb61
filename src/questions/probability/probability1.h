#pragma once

#include "questions/question_clip.h"

namespace mp {

// The word on the probability scale that describes picking a blue ball.
class probability1 : public QuestionClip
{
public:
    int totalnob = 0;  // a quarter of the balls in the bag
    int totalno2b = 0; // the probability of red is this over 4

    // The five words of the scale, from impossible to certain.
    static const std::array<const char*, 5> words;
    // The number of the word for blue, which has 4 - totalno2b quarters.
    int blueWord() const { return 5 - totalno2b; }

private:
    void setupquestion() override;
};

} // namespace mp
