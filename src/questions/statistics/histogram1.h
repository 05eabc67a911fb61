#pragma once

#include "maths/exact.h"
#include "questions/question_clip.h"

#include <array>

namespace mp {

// The frequency densities of four classes of unequal width, to 1 decimal place, for drawing a histogram.
class histogram1 : public QuestionClip
{
public:
    static constexpr Range lowhighfrequency{10, 30};
    static constexpr std::array<Range, 4> lowhighwidth{{{1, 1}, {1, 4}, {1, 3}, {1, 2}}};

    std::array<int, 4> histono{};      // the frequencies
    std::array<int, 4> histonoWidth{}; // the class widths, in tens

    int bound(int k) const; // 0 to 4
    // Frequency over class width, rounded to 1 decimal place with an exact half going up.
    Exact density(int k) const;
    // The classes and frequencies, with a last column of densities given, such as answer boxes.
    Node scoreTable(const std::array<Node, 4>& densities) const;

private:
    void setupquestion() override;
};

} // namespace mp
