#pragma once

#include "questions/question_clip.h"
#include "questions/statistics/grouped_classes.h"

namespace mp {

// The four points that a frequency polygon of a grouped table is drawn through.
class frequencypolygon : public QuestionClip
{
public:
    static constexpr std::array<Range, 3> lowhighfp{{{4, 5}, {3, 4}, {1, 2}}};

    GroupedClasses classes;
    std::array<int, 4> fp{}; // the frequencies, which total 12

    Node frequencyTable() const;

private:
    void setupquestion() override;
};

} // namespace mp
