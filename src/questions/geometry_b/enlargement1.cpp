/*
 * Supplies eight enlargements, four pairs of triangles taken both ways: the centre stays and the
 * factor is inverted, so A to B by 2 comes back by 0.5.
 */
#include "questions/geometry_b/enlargement_question.h"

namespace mp {

constexpr Enlargement positiveEnlargements[] = {
    {'A', 'B', 2, {-2, 0}},  {'B', 'A', 0.5, {-2, 0}}, {'J', 'K', 0.5, {10, -1}}, {'K', 'J', 2, {10, -1}},
    {'A', 'D', 0.5, {9, 0}}, {'D', 'A', 2, {9, 0}},    {'C', 'B', 2, {-4, 6}},    {'B', 'C', 0.5, {-4, 6}},
};

// Enlargements by 2 and by a half.
class enlargement1 : public EnlargementQuestion
{
public:
    enlargement1() : EnlargementQuestion(positiveEnlargements) {}
};

REGISTER_QUESTION(enlargement1);

} // namespace mp
