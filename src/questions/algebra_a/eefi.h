#pragma once

#include "questions/question_clip.h"

#include <array>

namespace mp {

// One kind of algebraic statement, and the statement of that kind that the question offers.
struct KindOfStatement {
    const char* kind;
    const char* statement;
};

// Telling an equation, an identity, an expression and a formula apart.
class eefi : public QuestionClip
{
public:
    int U3fqu15e = 0; // the kind asked for: 1 equation, 2 identity, 3 expression, 4 formula

    // The same four options in every question, in this order.
    static const std::array<KindOfStatement, 4> kinds;

private:
    void setupquestion() override;
};

} // namespace mp
