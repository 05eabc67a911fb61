#pragma once

#include "questions/question_clip.h"
#include "questions/statistics/building_heights.h"

namespace mp {

// The four points of a cumulative frequency graph, from a grouped frequency table.
class cumulative1 : public QuestionClip
{
public:
    BuildingHeights cf;

private:
    void setupquestion() override;
};

} // namespace mp
