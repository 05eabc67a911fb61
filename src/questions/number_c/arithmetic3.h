#pragma once

#include "questions/question_clip.h"

namespace mp {

// Rounding whole numbers to the nearest 10, 100, 1000 and 10000.
class arithmetic3 : public NumeracyQuestion
{
public:
    // The four numbers to round, none of them already round.
    int numeracydecrounding1 = 0, numeracydecrounding2 = 0, numeracydecrounding3 = 0, numeracydecrounding4 = 0;

private:
    void setupquestion() override;
};

} // namespace mp
