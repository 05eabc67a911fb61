#pragma once

#include "questions/question_clip.h"

#include <array>

namespace mp {

// The total frequency shown by a histogram of four classes 50 wide.
class histogram2 : public QuestionClip
{
public:
    static constexpr Range lowhighbar{1, 10};
    static constexpr int classWidth = 50;

    // The heights of the bars, in steps of 0.1 of frequency density.
    std::array<int, 4> bar{};

    Node histogram() const;

private:
    void setupquestion() override;
};

} // namespace mp
