#pragma once

#include "questions/question_clip.h"
#include "questions/statistics/building_heights.h"

namespace mp {

// The interquartile range, and the buildings taller than 9000 cm, estimated from a cumulative frequency graph.
class cumulative2 : public QuestionClip
{
public:
    static constexpr int demolishedAbove = 9000;

    BuildingHeights cfb;
    // The positions of the quartiles, (N + 1) ÷ 4 and 3(N + 1) ÷ 4, and the heights read off the graph at them.
    Exact LQpos, UQpos, LQvalue, UQvalue;
    Exact demolish; // the buildings taller than 9000 cm

    // The quartiles and the count as the page works them, their fractions dropped.
    static int cut(Exact value) { return static_cast<int>(value.numerator() / value.denominator()); }

private:
    void setupquestion() override;
};

} // namespace mp
