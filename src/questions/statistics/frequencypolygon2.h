#pragma once

#include "maths/exact.h"
#include "questions/question_clip.h"
#include "questions/statistics/grouped_classes.h"
#include "sheet/coordinate_grid.h"

namespace mp {

// The estimated mean of one of two groups drawn as frequency polygons, and which group has the greater mean.
class frequencypolygon2 : public QuestionClip
{
public:
    static constexpr std::array<Range, 3> lowhighfpb{{{4, 5}, {3, 4}, {1, 2}}};
    static constexpr std::array<Range, 3> lowhighfph{{{2, 2}, {2, 3}, {3, 5}}};
    static constexpr const char* schools[] = {"Oak School", "Elm School"};

    GroupedClasses classes;
    std::array<int, 4> fpb{}; // the first group's frequencies
    std::array<int, 4> fph{}; // the second group's, whose mean is always the greater

    // The sum of midpoint times frequency over the 12 of the group.
    Exact mean(const std::array<int, 4>& frequencies) const;
    Chart polygons() const;

private:
    void setupquestion() override;
};

} // namespace mp
