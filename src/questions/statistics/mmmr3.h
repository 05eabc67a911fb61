#pragma once

#include "questions/question_clip.h"

#include <array>

namespace mp {

// The mode, median and mean of a frequency table of four values.
class mmmr3 : public QuestionClip
{
public:
    int ft1;                // the first value; the others follow it one by one
    int ft6, ft7, ft8, ft9; // the four frequencies, all different, with an odd total
    int medcalc;            // the total frequency
    int medcalc2;           // the median
    double meancalc2;       // the mean to 2 decimal places

    int value(int row) const { return ft1 + row - 1; }
    int frequency(int row) const;
    int product(int row) const { return value(row) * frequency(row); }
    int totalOfProducts() const;
    // The row whose frequency is the largest.
    int modeRow() const;
    int medianRow() const;

    // The table with the columns given after value and frequency: each row's cells, from its row number.
    Node table(const std::vector<std::pair<Node, std::function<Node(int)>>>& columns) const;

private:
    void setupquestion() override;
};

} // namespace mp
