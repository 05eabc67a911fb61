#pragma once

#include "questions/ratio/ratio_question.h"

namespace mp {

// Two recipes of three ingredients, each to write in the form 1 : n : m.
class ratio3 : public RatioQuestion
{
public:
    int U2fqu6a, U2fqu6b, U2fqu6c; // sand, cement and water of the concrete
    int U2fqu6f, U2fqu6g, U2fqu6h; // egg, flour and water of the cake

private:
    void setupquestion() override;
};

} // namespace mp
