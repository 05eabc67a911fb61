#pragma once

#include "questions/algebra_a/bank_expression.h"
#include "questions/question_clip.h"

#include <array>

namespace mp {

// Expanding a bracket: a number times a bracket, a term in x times a bracket, and two brackets collected.
class simplify2 : public QuestionClip
{
public:
    static const std::array<BankExpression, 5> byNumber;  // part 1
    static const std::array<BankExpression, 5> byTerm;    // part 2
    static const std::array<BankExpression, 4> collected; // part 3

    int U2fqu5f = 0; // the entry of part 1, from 1
    int U2fqu5g = 0; // the entry of part 2
    int U2fqu5h = 0; // with U2fqu5g, the expression of part 3

    // The expression of part 3, from 1: the third only beside the third entry of part 2.
    int collectedExpression() const;

private:
    void setupquestion() override;
};

} // namespace mp
