#pragma once

#include "questions/ratio/ratio_question.h"

namespace mp {

// A tin of paint at a price for some litres, sold at a rate of so many litres for so many pounds.
struct PaintOffer {
    int price;  // pounds for the tin
    int litres; // litres in the rate
    int pounds; // pounds in the rate

    // The tin's litres, to the one decimal place that gives two significant figures for 3 to 8 litres.
    std::string quantity() const;
    // Litres for a pound, which decides the better value.
    double rate() const { return static_cast<double>(litres) / pounds; }
};

// The better value of two paints, twice.
class ratio9 : public RatioQuestion
{
public:
    int per19, per20, per21, per22, per23, per24;       // red, then yellow: price, litres and pounds of the rate
    int per19b, per20b, per21b, per22b, per23b, per24b; // the same for green and blue

    PaintOffer red() const { return {per19, per20, per21}; }
    PaintOffer yellow() const { return {per22, per23, per24}; }
    PaintOffer green() const { return {per19b, per20b, per21b}; }
    PaintOffer blue() const { return {per22b, per23b, per24b}; }

private:
    void setupquestion() override;
};

} // namespace mp
