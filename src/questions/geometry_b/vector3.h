#pragma once

#include "questions/geometry_b/column_vector_question.h"

namespace mp {

// Vectors parallel to two given ones.
class vector3 : public ColumnVectorQuestion
{
public:
    int U3qu9b, U3qu9c; // the first given vector
    int U3qu9d;         // the second has the top -d; this holds d itself
    int U3qu9e;         // and the bottom e

    Node givenVector(int part) const;

private:
    void setupquestion() override;
};

} // namespace mp
