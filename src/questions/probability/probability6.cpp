/*
 * Draws the probability of a head in tenths, shows it on a tree with one box to fill for the tail,
 * and then asks for two combined probabilities that follow from it.
 */
#include "questions/probability/probability6.h"

#include "sheet/tree_diagram.h"

namespace mp {

Node probability6::tree(const std::array<Node, 6>& along, const std::array<Node, 4>& beyond)
{
    return twoStageTree({text("Head"), text("Tail")}, along, beyond);
}

void probability6::setupquestion()
{
    names = {"question", "probtree", "probbans"};
    tossed1 = randomInRange({1, 8});
    // Taken from whole tenths rather than as 1 - head(), which for 0.8 would come to
    // 0.19999999999999996 in doubles.
    tailsprob = (10 - tossed1) / 10.0;
    const auto shownHead = [this](const char* name) { return Node(head()).named(name); };

    const Control tail = box(anyCharacter, 3);
    say(text("A coin is tossed twice. The probability that it lands on a head is {} each time. The tree diagram "
             "shows the two tosses.",
             head()));
    // Only the first tail has a box; the tail branches of the second toss stay blank, though they
    // carry the same probability.
    sayBeside(tree({shownHead("toss1"), tail, shownHead("toss2"), {}, shownHead("toss3"), {}}));
    ask(text("Write the probability of a tail in the box on the tree, as a decimal."), Node{})
        .boxIn(tail)
        .equals(tailsprob)
        .page(261);
    // Both answers are exact in hundredths, and are shown so.
    const double oneOfEach = 2 * head() * tailsprob;
    // Only two tails in a row miss a head. With 3 tenths for a head this is 1 - 0.7 x 0.7 = 0.51,
    // and one of each is 2 x 0.3 x 0.7 = 0.42.
    const double atLeastOneHead = 1 - tailsprob * tailsprob;
    ask(text("Find the probability of one head and one tail, in either order, as a decimal."), anyCharacter)
        .equals(oneOfEach)
        .shows(fixedText(oneOfEach, 2))
        .page(262);
    ask(text("Find the probability of at least one head, as a decimal."), anyCharacter)
        .equals(atLeastOneHead)
        .shows(fixedText(atLeastOneHead, 2))
        .page(263);
}

REGISTER_QUESTION(probability6);

} // namespace mp
