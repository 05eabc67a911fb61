#pragma once

#include "questions/ratio/ratio_question.h"
#include "sheet/symbol_grid.h"

#include <array>

namespace mp {

// A ratio of blue to red balls in its simplest form, and the ratio of three kinds of square among sixteen.
class ratio8 : public RatioQuestion
{
public:
    int numeracyratio1, numeracyratio2; // blue and red balls, as the question states them
    int numeracyratio3;                 // the scale that a coprime pair is multiplied by
    int ratiosimplify1;                 // the highest common factor of the stated pair
    std::array<int, 16> per{};          // the kind of each square, 1 to 3
    int prtotaly = 0;                   // squares of kind 2
    int prtotalr = 0;                   // squares of kind 3

    // The counts in the order asked: kind 1, kind 3, kind 2.
    std::vector<int> counts() const { return {16 - prtotaly - prtotalr, prtotalr, prtotaly}; }
    Node squares() const;

private:
    void setupquestion() override;
};

} // namespace mp
