#pragma once

#include "questions/question_clip.h"

#include <array>

namespace mp {

// The mean, mode, median and range of eight numbers.
class mmmr1 : public QuestionClip
{
public:
    std::array<int, 8> MMMR{}; // the numbers in ascending order; the second and third are equal

    // The order in which the question lists them.
    static constexpr std::array<int, 8> listed{2, 7, 4, 1, 5, 3, 0, 6};
    // The numbers as the question lists them, or in ascending order.
    Node list(bool ascending = false) const;
    int sum() const;

private:
    void setupquestion() override;
};

} // namespace mp
