#pragma once

#include "questions/question_clip.h"

namespace mp {

// An estimate of the mean from a grouped frequency table.
class mmmr4 : public QuestionClip
{
public:
    int ft1;                // the lowest bound, in tens
    int ft2, ft3, ft4, ft5; // the widths of the four classes, in tens
    int ft6, ft7, ft8, ft9; // their frequencies

    // Bound 0 is the lowest; class k runs from bound k - 1 to bound k.
    int bound(int number) const;
    int midpoint(int row) const { return (bound(row - 1) + bound(row)) / 2; }
    int frequency(int row) const;
    int totalFrequency() const { return ft6 + ft7 + ft8 + ft9; }
    int totalOfProducts() const;
    // "20 < P ≤ 30"
    Node classOf(int row) const;

    // The table with the columns given after class and frequency: each row's cells, from its row number.
    Node table(const std::vector<std::pair<Node, std::function<Node(int)>>>& columns) const;

private:
    void setupquestion() override;
};

} // namespace mp
