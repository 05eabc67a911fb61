#pragma once

#include "questions/question_clip.h"
#include "questions/statistics/seven_values.h"

namespace mp {

// The interquartile range of each of two lists of seven values.
class boxplot2 : public QuestionClip
{
public:
    SevenValues Boxplot;
    SevenValues Boxplotb;

private:
    void setupquestion() override;
};

} // namespace mp
