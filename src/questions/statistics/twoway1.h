#pragma once

#include "questions/question_clip.h"

namespace mp {

// A two-way table to complete, then the difference of its row totals and a ratio read from it.
class twoway1 : public QuestionClip
{
public:
    int twtno1, twtno2, twtno4, twtno5; // the cells A and B of the first row, C and D of the second
    int twttotal;                       // A + B + C + D

    // The cells, row by row with the totals last: the student's entries where given, otherwise the given cells
    // and the true values.
    std::array<std::string, 9> trueCells() const;
    // The student's entries in the six asked cells, in the order of the boxes.
    std::array<std::string, 6> typedCells() const;
    Node table(const std::array<Node, 9>& cells) const;
    // The table with its given cells, and these nodes in the six that are asked.
    Node tableWith(const std::array<Node, 6>& asked) const;

    static constexpr std::array<int, 6> askedCells{0, 2, 4, 5, 6, 8}; // A, A + B, D, C + D, A + C, the total

private:
    void setupquestion() override;
};

} // namespace mp
