#pragma once

#include "questions/question_clip.h"

namespace mp {

// Two probabilities read from a two-way table of the sports that students prefer.
class probability8 : public QuestionClip
{
public:
    // The four inner cells: row 1 and row 2, column A and column B.
    int twtno1 = 0, twtno2 = 0, twtno4 = 0, twtno5 = 0;
    int twttotal = 0;

    // The table as the question shows it, or complete, with every total.
    Node table(bool complete) const;

private:
    void setupquestion() override;
};

} // namespace mp
