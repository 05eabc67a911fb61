#pragma once

#include "questions/question_clip.h"

namespace mp {

// One conversion between units: an amount, and what it is multiplied or divided by.
struct UnitConversion {
    Exact amount;     // as the question shows it
    const char* from; // the units, as the question names them
    const char* to;
    bool multiplies;
    Exact factor;
    const char* step;   // "Multiply it by 1000"
    const char* reason; // why that factor
    const char* answerUnit;
    // Numbers of four digits or more are written in threes, 4,500,000, as the step writes its factor.
    bool inThrees = false;

    std::string shown(const Exact& number) const
    {
        return inThrees ? mp::inThrees(number.decimal()) : number.decimal();
    }

    Exact answer() const { return multiplies ? amount * factor : amount / factor; }
};

// The base of the questions that ask a list of conversions, one part each.
class ConversionQuestion : public QuestionClip
{
protected:
    // Each with its page, counting from the first.
    void askConversions(const std::vector<UnitConversion>& conversions, int firstPage);
};

} // namespace mp
