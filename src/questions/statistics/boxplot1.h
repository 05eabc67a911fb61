#pragma once

#include "questions/question_clip.h"
#include "questions/statistics/seven_values.h"

namespace mp {

// The five-number summary of seven values: lowest, lower quartile, median, upper quartile and highest.
class boxplot1 : public QuestionClip
{
public:
    SevenValues Boxplot;

private:
    void setupquestion() override;
};

} // namespace mp
