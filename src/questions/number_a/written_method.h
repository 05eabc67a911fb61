#pragma once

#include "questions/number_a/whole_numbers.h"
#include "sheet/column_sum.h"

namespace mp {

// The base of the questions that are set out in columns and answered one digit to a box.
class WrittenMethod : public NumeracyQuestion
{
protected:
    static constexpr Range small{1, 4};
    static constexpr Range large{5, 9};

    // Here it is the digits that are numbered, not the prompts.
    WrittenMethod() { names.prompt.clear(); }

    // A number with a digit from each range, highest column first.
    int drawDigits(std::initializer_list<Range> ranges);

    // The next numbered fields and boxes.
    Node field(const Node& content);
    std::vector<Node> digitFields(int number);
    std::vector<Node> digitBoxes(int answer);

    // The sum holds digitBoxes(answer). Each box is weighted whole by its column, so 0, 48, 8 reads as 488.
    void askInDigits(const Node& sum, int answer);
    void askColumnSum(int top, const char* sign, int bottom, int answer);

private:
    int fieldCount = 0;
};

} // namespace mp
