/*
 * Draws two different numbers as products of four primes and asks for a factor tree of each.
 * boxValues fixes what stands in each of the six boxes, and it supplies both the model tree in
 * primeTree and the expected entries in askTree. Box numbers count from 1 but the arrays from 0,
 * hence the - 1 in each lookup.
 */
#include "questions/number_c/factormultiples2.h"

#include "questions/factor_tree_check.h"
#include "sheet/factor_tree.h"

namespace mp {
namespace {

// The numbers of the boxes in reading order: the top splits into 1 and 5, 5 into 2 and 6, 6 into 3 and 4.
constexpr std::array treeOrder{1, 5, 2, 6, 3, 4};

std::string boxName(std::string_view stem, int number, std::string_view suffix)
{
    return std::string(stem) + std::to_string(number) + std::string(suffix);
}

// The factors that stand in boxes 1 to 6.
std::array<int, 6> boxValues(std::array<int, 4> primes)
{
    // For 2, 3, 3 and 7 this gives {2, 3, 3, 7, 63, 21}: the primes, then the two products that
    // still have to be split.
    const auto [a, b, c, d] = primes;
    return {a, b, c, d, b * c * d, c * d};
}

} // namespace

Node factormultiples2::primeTree(std::string_view stem, std::string_view suffix, std::array<int, 4> primes)
{
    const std::array<int, 6> values = boxValues(primes);
    const auto at = [&](int box) { return Node(values[box - 1]).named(boxName(stem, box, suffix)); };
    // Box 5 holds the other three primes multiplied, so 2 x 63 = 126 is the top of the tree.
    const int number = primes[0] * values[4];
    return factorTree(
        number, {{highlighted(at(1)), at(5)}, {highlighted(at(2)), at(6)}, {highlighted(at(3)), highlighted(at(4))}});
}

void factormultiples2::setupquestion()
{
    const auto twoOrThree = [this] { return randomInRange({1, 2}) + 1; };
    const auto draw = [&](int& a, int& b, int& c, int& d) {
        a = twoOrThree();
        randomInRange({1, 2}); // either draw of the second prime gives 3
        b = 3;
        c = twoOrThree();
        d = randomInRange({1, 2}) == 1 ? 7 : 11;
        return a * b * c * d;
    };
    // The products are compared, not the primes, because 2 x 3 x 3 x 7 and 3 x 3 x 2 x 7 are both
    // 126.
    do {
        U2fqu3e = draw(U2fqu3a, U2fqu3b, U2fqu3c, U2fqu3d);
        U2fqu3eb = draw(U2fqu3ab, U2fqu3bb, U2fqu3cb, U2fqu3db);
    } while (U2fqu3e == U2fqu3eb);

    sayInColumns(2, text("Fill in each factor tree. Every branch must end in a prime number."));
    askTree(1, {U2fqu3a, U2fqu3b, U2fqu3c, U2fqu3d}, anyCharacter).page(115);
    askTree(2, {U2fqu3ab, U2fqu3bb, U2fqu3cb, U2fqu3db}, digitsPointAndMinus).page(116);
}

Part& factormultiples2::askTree(int tree, std::array<int, 4> primes, Filter filter)
{
    const std::string_view suffix = tree == 1 ? "" : "b";
    std::array<Node, 6> boxes;
    std::vector<std::string> model;
    const std::array<int, 6> values = boxValues(primes);
    for (const int number : treeOrder) {
        // boxes is indexed by box number, but the boxes are created, and the model filled, in
        // reading order: 126 gives 2, 63, 3, 21, 3, 7.
        boxes[number - 1] = box(boxName("U2fqu3ansbox", number, suffix), filter, 3);
        model.push_back(numberText(values[number - 1]));
    }
    const int number = primes[0] * values[4];
    const Node prompt = text("Reduce {} down to a product of its prime factors, using the factor tree method below:",
                             Node(number).named(tree == 1 ? "ftree1" : "ftree1b"));
    const Node entry = factorTree(number, {{boxes[0], boxes[4]}, {boxes[1], boxes[5]}, {boxes[2], boxes[3]}});
    // isPrimeFactorTree gets only the number, so its verdict does not depend on the order in which
    // the primes were drawn.
    return ask(prompt.named(tree == 1 ? "U2fqu3cqu" : "U2fqu3cqub"), entry)
        .matches(model)
        .accepts(isPrimeFactorTree(number))
        .demands("prime")
        .showsWords(primeTree("U2fqu3ans", suffix, primes))
        .blankWhen(anyEmpty);
}

REGISTER_QUESTION(factormultiples2);

} // namespace mp
