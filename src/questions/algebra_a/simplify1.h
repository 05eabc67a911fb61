#pragma once

#include "questions/algebra_a/bank_expression.h"
#include "questions/question_clip.h"

#include <array>

namespace mp {

// A product of terms, answered by the term with its letter and, raised beside it, the power.
struct BankProduct {
    const char* question;
    const char* term;
    const char* power;
};

// Simplifying: collecting like terms in one letter and in two, multiplying terms and dividing them.
class simplify1 : public QuestionClip
{
public:
    static const std::array<BankExpression, 6> oneLetter;  // part 1
    static const std::array<BankExpression, 6> likeTerms;  // part 2
    static const std::array<BankExpression, 5> twoLetters; // part 3
    static const std::array<BankProduct, 5> products;      // part 4
    static const std::array<BankExpression, 3> quotients;  // part 5

    int U2fqu5a = 0; // the entry of part 1, from 1
    int U2fqu5b = 0; // the entry of part 2
    int U2fqu5c = 0; // the entry of part 3
    int U2fqu5d = 0; // the entry of part 4
    int U2fqu5e = 0; // the entry of part 5

private:
    void setupquestion() override;
};

} // namespace mp
