#pragma once

#include "questions/number_c/surd_question.h"

namespace mp {

// Simplifying surds.
class surd1 : public SurdQuestion
{
public:
    surd1() : SurdQuestion(1) {}

    // The four answers: a√b, c√d, e√f and g√h.
    int U2qu4a, U2qu4b, U2qu4c, U2qu4d, U2qu4e, U2qu4f, U2qu4g, U2qu4h;

private:
    void setupquestion() override;
};

} // namespace mp
