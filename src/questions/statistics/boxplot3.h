#pragma once

#include "questions/question_clip.h"

#include <array>

namespace mp {

// The range and the interquartile range read off a box plot drawn on a scale that starts at its step.
class boxplot3 : public QuestionClip
{
public:
    static constexpr Range lowhighboxlineno1{2, 9};
    static constexpr std::array<Range, 5> lowhighboxlineno{{{0, 1}, {1, 2}, {1, 2}, {1, 2}, {1, 2}}};

    int Boxlineno1 = 2; // the value of one division of the scale, and of its first mark
    // The divisions from the first mark to the lowest value, then on to the lower quartile, the median, the upper
    // quartile and the highest value.
    std::array<int, 5> Boxlineno{};

    // Lowest, lower quartile, median, upper quartile and highest.
    std::array<int, 5> summary() const;
    Node boxplot() const;

private:
    void setupquestion() override;
};

} // namespace mp
