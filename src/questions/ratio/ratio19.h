#pragma once

#include "questions/ratio/ratio_question.h"

namespace mp {

// A tree in a scale drawing: from the drawing to the tree, and back.
class ratio19 : public RatioQuestion
{
public:
    int numeracyscale1; // the scale is 1 : ten times this
    int numeracyscale2; // the drawing's height in centimetres, for part 1
    int numeracyscale3; // the real tree is numeracyscale1 times this in metres, for part 2

    int scale() const { return 10 * numeracyscale1; }

private:
    void setupquestion() override;
};

} // namespace mp
