#pragma once

#include "questions/question_clip.h"

namespace mp {

// The terms divided by one factor, each in turn.
std::vector<int> dividedBy(std::vector<int> terms, int factor);
// The highest common factor of the terms that are not 0; 1 when none is.
int commonFactor(const std::vector<int>& terms);

// The base of the ratio questions, whose answers are rows of boxes joined by ":".
class RatioQuestion : public QuestionClip
{
protected:
    // The next boxes, one for each term, with a label over each if given.
    Node ratioBoxes(std::size_t count, Filter filter, std::vector<Node> labels = {});
};

} // namespace mp
