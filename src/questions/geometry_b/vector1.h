#pragma once

#include "questions/geometry_b/column_vector_question.h"
#include "sheet/figure.h"

namespace mp {

// The column vectors of translations drawn on squared paper.
class vector1 : public ColumnVectorQuestion
{
public:
    int U3qu9;  // which translation part 1 shows, 1 to 3
    int U3qu9b; // and part 2

    // The move of that translation: right, then up.
    static Point move(int part, int state);
    // The translation on squared paper, as the question and its page show it.
    static Figure translation(int part, int state);

private:
    void setupquestion() override;
};

} // namespace mp
