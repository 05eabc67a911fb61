/*
 * Draws circles of one fixed size, whose labels alone carry the lengths, and asks for a radius
 * worked back from a sentence.
 */
#include "questions/geometry_b/circle_question.h"

#include "sheet/figure.h"

namespace mp {
namespace {

Figure unitCircle()
{
    return Figure(170, 170).circle({}, 1).dot({});
}

} // namespace

Node circleWithRadius(Node label)
{
    return notToScale(unitCircle().arrow({}, {1, 0}).side({1, 0}, {}, std::move(label)));
}

// Two arrows leave the centre in opposite directions to make one diameter, so the label takes
// U3fqu11k as it stands.
Node CircleQuestion::firstCircle() const
{
    return notToScale(
        unitCircle().arrow({}, {1, 0}).arrow({}, {-1, 0}).side({1, 0}, {-1, 0}, lengthLabel(11, U3fqu11k)));
}

Node CircleQuestion::secondCircle() const
{
    return circleWithRadius(lengthLabel(10, U3fqu11j));
}

Part& CircleQuestion::askThirdRadius(Node sentence)
{
    say({});
    return askLength(column({sentence.named("value9"), text("What is its radius, to the nearest centimetre?")}))
        .equals(U3fqu11i);
}

} // namespace mp
