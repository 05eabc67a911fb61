#pragma once

#include "questions/question_clip.h"

#include <array>

namespace mp {

// The total shown by a bar chart of four categories, and the fraction of it outside the third.
class barcharts1 : public QuestionClip
{
public:
    static constexpr Range lowhighbar{1, 10};
    static constexpr const char* fruits[] = {"Apples", "Bananas", "Grapes", "Oranges"};

    std::array<int, 4> bar{}; // the students who chose each fruit

    Node barChart() const;

private:
    void setupquestion() override;
};

} // namespace mp
