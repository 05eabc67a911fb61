#pragma once

#include "questions/question_clip.h"

#include <array>

namespace mp {

// The base of the questions that multiply or divide eight numbers by 10, 100 and 1000.
class PowersOfTen : public NumeracyQuestion
{
protected:
    enum Operation { Multiply, Divide };

    // Each part draws a whole number, and shows it with that many decimal places.
    void askEight(Operation operation, Filter filter, std::array<int, 8> decimals = {});
};

} // namespace mp
