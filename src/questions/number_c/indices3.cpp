/*
 * Asks for a cube to the powers 1/3 and 2/3, then for a negative power as a fraction. The cube is
 * built from its drawn root, so the first two answers come from that root and no cube root is ever
 * computed.
 */
#include "questions/number_c/indices3.h"

#include "sheet/powers.h"
#include "sheet/stem.h"

namespace mp {
namespace {

constexpr Stem field{"power"};
constexpr Stem shownAnswer{"U2hqu3ans"};

} // namespace

void indices3::setupquestion()
{
    U2qu3c = randomInRange({1, 4});
    U2qu3d = randomInRange({2, 12});
    U2qu3e = randomInRange({-3, -2});

    const int root = cubeRootOfCube();
    say(text("Work out the value of each power."));
    ask(maths("{} = {}", power(field(16, cube()), fractionalIndex(1, 3)), box(digitsPointAndMinus, 3)))
        .equals(root)
        .shows(shownAnswer(3, root))
        .page(189);
    // The root is squared: 27 to the power 2/3 is 3 x 3 = 9.
    ask(maths("{} = {}", power(field(17, cube()), fractionalIndex(2, 3)), box(digitsPointAndMinus, 3)))
        .equals(root * root)
        .shows(shownAnswer(4, root * root))
        .page(190);

    // Negating the index gives the denominator: 5 to the power -2 is 1/25.
    const int denominator = static_cast<int>(std::pow(U2qu3d, -U2qu3e));
    say(text("Write the value as a fraction with 1 on top."));
    // Top and bottom have their own expected values, 1 and 25 in that case, rather than one value
    // for the whole fraction.
    ask(maths("{} = {}", power(field(18, U2qu3d), field(19, U2qu3e)), fractionBoxes(digitsPointAndMinus, 4)))
        .equalsEach({1, 1.0 * denominator})
        .shows(frac(shownAnswer(5, 1), shownAnswer(6, denominator)))
        .demands("1 on top")
        .blankWhen(anyEmpty)
        .page(191);
}

REGISTER_QUESTION(indices3);

} // namespace mp
