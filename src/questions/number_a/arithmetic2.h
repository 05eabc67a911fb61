#pragma once

#include "questions/question_clip.h"

#include <array>
#include <span>

namespace mp {

// A number whose digits all differ, and the one of them that is asked about.
struct PlaceValue {
    std::array<int, 6> digits{}; // hundreds to thousandths
    int column = 0;              // of the asked digit

    int digit() const { return digits[column]; }
    double worth(int place) const { return digits[place] * std::pow(10, 5 - place) / 1000; }
};

// Place value, and putting decimals in order.
class arithmetic2 : public NumeracyQuestion
{
public:
    // A three-digit whole number, then a decimal from tens to thousandths.
    std::array<PlaceValue, 2> numeracyrounding;

private:
    void setupquestion() override;
    void drawDifferent(std::span<int> values, Range range);
    Part& askPlaceValue(const PlaceValue& number);
    void askOrder();
};

} // namespace mp
