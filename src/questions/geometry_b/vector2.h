#pragma once

#include "questions/geometry_b/column_vector_question.h"

namespace mp {

// Multiples, sums and differences of two column vectors.
class vector2 : public ColumnVectorQuestion
{
public:
    int U3qu9b, U3qu9c; // the components of the vector x
    int U3qu9d, U3qu9e; // those of the vector y
    int U3qu9f;         // part 1 asks for f times x
    int U3qu9g;         // part 2 asks for -g times y; this holds g itself
    int U3qu9h, U3qu9i; // part 3 asks for h x + i y
    int U3qu9j, U3qu9k; // part 4 asks for j x - k y

    // The two given vectors, as the question shows them.
    Node givenVectors() const;

private:
    void setupquestion() override;
};

} // namespace mp
