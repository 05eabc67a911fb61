/*
 * Builds three pages on indices that are not positive whole numbers. The first two take the same
 * cube and its root from the question, one stopping at the root and the other going on to square
 * it. The third turns a negative index into 1 over a positive power.
 */
#include "questions/number_c/indices3.h"
#include "sheet/powers.h"
#include "sheet/stem.h"
#include "worked/page.h"

namespace mp {
namespace {

constexpr Stem w{"working"};

Page cubeRootPage(const indices3& q)
{
    // The steps state root x root x root = cube as a fact, so the two values must belong together:
    // 4 goes with 64, and 64^(1/3) = 4.
    const int root = q.cubeRootOfCube();
    return page("A power of one third")
        .show(highlighted(maths("$a^{} = {}$", fractionalIndex(1, 3), cubeRoot("a"))))
        .step(
            "The index 1/3 means the cube root: the number that gives the base when three copies of it are multiplied "
            "together.",
            maths("{} = {}", power(w(1, q.cube()), fractionalIndex(1, 3)), cubeRoot(w(2, q.cube()))))
        .step(w(3, text("Since {} x {} x {} = {}", root, root, root, q.cube())),
              maths("{} = {}", cubeRoot(q.cube()), root))
        .answer(maths("{} = {}", power(q.cube(), fractionalIndex(1, 3)), w(4, root)));
}

Page twoThirdsPage(const indices3& q)
{
    // Taking the root before squaring keeps the numbers small: 64^(2/3) becomes 4^2 = 16, with no
    // need for 64^2.
    const int root = q.cubeRootOfCube();
    return page("A power of two thirds")
        .show(highlighted(maths("$a^{} = ({})^2$", fractionalIndex(2, 3), cubeRoot("a"))))
        .step("The bottom of the index, 3, means take the cube root. The top, 2, means then square it.",
              maths("{} = {}", power(w(1, q.cube()), fractionalIndex(2, 3)),
                    power(bracketed(cubeRoot(w(2, q.cube()))), 2)))
        .step(text("Take the cube root first: ${} x {} x {} = {}$.", root, root, root, q.cube()),
              maths("{} = {}^2", power(bracketed(cubeRoot(q.cube())), 2), w(3, root)))
        .step("Then square it.", maths("{}^2 = {} x {} = {}", root, root, root, root * root))
        .answer(maths("{} = {}", power(q.cube(), fractionalIndex(2, 3)), w(4, root * root)));
}

Page negativeIndexPage(const indices3& q)
{
    // The question holds the index with its minus sign: 2 and -3 give index 3, value 8 and the
    // answer 1/8. A positive index there would make this one negative, and the cast would cut the
    // fraction from pow down to 0.
    const int index = -q.U2qu3e;
    const int value = static_cast<int>(std::pow(q.U2qu3d, index));
    // Any index but 2 is written as three copies, so the index has to be 2 or 3 for the product to
    // match the value.
    const Node product =
        index == 2 ? maths("{} x {}", q.U2qu3d, q.U2qu3d) : maths("{} x {} x {}", q.U2qu3d, q.U2qu3d, q.U2qu3d);
    return page("A negative index")
        .show(highlighted(maths("$a^{} = {}$", "-n", frac(1, "$a^n$"))))
        .step("A negative index means 1 over the same power with a positive index.",
              maths("{} = {}", power(w(1, q.U2qu3d), w(2, q.U2qu3e)), frac(1, power(w(3, q.U2qu3d), w(4, index)))))
        .step(text("Work out the power: {}^{} = {} = {}.", q.U2qu3d, index, product, value), frac(1, value))
        .answer(maths("{} = {}", power(q.U2qu3d, q.U2qu3e), frac(1, w(5, value))));
}

} // namespace

REGISTER_PAGE(189, cubeRootPage);
REGISTER_PAGE(190, twoThirdsPage);
REGISTER_PAGE(191, negativeIndexPage);

} // namespace mp
