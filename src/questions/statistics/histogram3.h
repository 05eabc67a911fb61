#pragma once

#include "questions/question_clip.h"
#include "sheet/coordinate_grid.h"

#include <array>

namespace mp {

// The frequency of the first class, and the estimated frequency above 40, read off a histogram of unequal widths.
class histogram3 : public QuestionClip
{
public:
    static constexpr std::array<Range, 4> lowhighdensity{{{1, 10}, {1, 10}, {1, 4}, {5, 7}}};
    static constexpr std::array<Range, 4> lowhighwidth{{{1, 1}, {2, 3}, {2, 4}, {1, 2}}};
    static constexpr int askedAbove = 40;

    std::array<int, 4> histobar{};      // the frequency densities
    std::array<int, 4> histobarWidth{}; // the class widths, in tens

    int bound(int k) const; // 0 to 4
    // The tens of class 3 above 40: it starts at 30 or 40 and ends past 40.
    int tensOfClass3Above() const { return histobarWidth[0] + histobarWidth[1] + histobarWidth[2] - 4; }
    int frequencyAbove() const;
    // With the first bar, or the part above 40, picked out.
    Chart histogram(bool firstBar = false, bool above = false) const;

private:
    void setupquestion() override;
};

} // namespace mp
