/*
 * Supplies eleven enlargements, some with negative factors, which send a corner through the centre
 * to its other side: A to G by -0.5 about (0, 0) takes (1, 2) to (-0.5, -1).
 */
#include "questions/geometry_b/enlargement_question.h"

namespace mp {

constexpr Enlargement mixedEnlargements[] = {
    {'J', 'L', 0.5, {2, -6}}, {'J', 'K', 0.5, {10, -1}}, {'A', 'D', 0.5, {9, 0}},  {'E', 'F', 0.5, {-7, -4}},
    {'I', 'G', 0.25, {0, 0}}, {'A', 'G', -0.5, {0, 0}},  {'A', 'H', -0.5, {3, 0}}, {'I', 'A', -0.5, {0, 0}},
    {'A', 'I', -2, {0, 0}},   {'A', 'F', -1, {-2, 2}},   {'C', 'E', -2, {-1, 6}},
};

// Enlargements by fractional and negative factors.
class enlargement2 : public EnlargementQuestion
{
public:
    enlargement2() : EnlargementQuestion(mixedEnlargements) {}
};

REGISTER_QUESTION(enlargement2);

} // namespace mp
