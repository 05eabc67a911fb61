/*
 * Draws the four end counts of a frequency tree and derives every other number from them. The
 * story gives enough totals to work the tree back, and the student fills in its six nodes before
 * finding one probability. The boxes, their labels and their answers are three arrays matched by
 * index, in the order in which tree() takes its nodes.
 */
#include "questions/probability/probability9.h"

#include "sheet/tree_diagram.h"

namespace mp {

// With counts of 11, 12, 13 and 14 the story gives 50 people, 23 predicted passes, 11 of them
// right, and 24 passes altogether. From these come 50 - 23 = 27, 23 - 11 = 12, 24 - 11 = 13 and 27
// - 13 = 14.
Node probability9::story() const
{
    return column(
        {text("{} people took a driving test. Before the test they predicted whether they would pass or fail.", total())
             .named("question1"),
         text("{} people predicted they would pass.", freqtree1 + freqtree2).named("question2"),
         text("{} of the people who predicted they would pass did pass.", freqtree1).named("question3"),
         text("{} people passed altogether.", freqtree1 + freqtree3).named("question4")},
        4);
}

Node probability9::tree(const std::array<Node, 6>& nodes, const std::array<Node, 4>& beyond, double run) const
{
    const auto node = [](const char* words, const Node& value) {
        return row({text(words).sized(16).inked(Ink::Muted), value}, 6);
    };
    std::vector<Branch> branches;
    for (std::size_t first = 0; first < 2; ++first) {
        // The reference holds only until the next emplace_back, which may move the vector's
        // elements, so both ends of this branch are added within the same pass.
        Branch& prediction =
            branches.emplace_back(Branch{{}, node(first == 0 ? "predicted a pass" : "predicted a fail", nodes[first])});
        // The first two nodes are the predictions, so the ends start at index 2: predicted a fail,
        // then passed is 2 + 2 x 1 + 0 = 4, and its place in beyond is 2.
        for (std::size_t second = 0; second < 2; ++second)
            prediction.next.push_back({{},
                                       node(second == 0 ? "passed" : "failed", nodes[2 + 2 * first + second]),
                                       {},
                                       beyond[2 * first + second]});
    }
    return treeDiagram(Node(total()).named("prob1"), std::move(branches), run);
}

void probability9::setupquestion()
{
    constexpr Range people{11, 19};
    freqtree1 = randomInRange(people);
    freqtree2 = randomInRange(people);
    freqtree3 = randomInRange(people);
    freqtree4 = randomInRange(people);

    names = {"question", "prob", "probans", 2};
    // Made before the tree, because the same controls stand at its nodes and are then tied to
    // their parts by boxIn().
    std::array<Control, 6> boxes{box(digits, 2), box(digits, 2), box(digits, 2),
                                 box(digits, 2), box(digits, 2), box(digits, 2)};
    say(column({story(), text("Complete the frequency tree."),
                centred(tree({boxes[0], boxes[1], boxes[2], boxes[3], boxes[4], boxes[5]}, {}, 110))},
               2));
    sayInColumns(3);
    constexpr std::array<const char*, 6> asked{"Predicted a pass",  "Predicted a fail",  "Pass, then passed",
                                               "Pass, then failed", "Fail, then passed", "Fail, then failed"};
    // Must keep the order of the labels above and of the boxes, or a box would be marked against
    // another node's count.
    const std::array<int, 6> counts{
        freqtree1 + freqtree2, freqtree3 + freqtree4, freqtree1, freqtree2, freqtree3, freqtree4};
    for (std::size_t i = 0; i < boxes.size(); ++i)
        ask(text(asked[i]), Node{}).boxIn(boxes[i]).equals(counts[i]).page(268);
    say(text("A person who took the test is chosen at random."));
    // Failures come from both predictions: with 11, 12, 13 and 14 the answer is (12 + 14)/50 =
    // 26/50.
    ask(text("What is the probability that this person failed the test? Give your answer as a fraction."),
        fractionBoxes(digits))
        .onOneLine()
        .equalsAnyFraction({freqtree2 + freqtree4, total()})
        .page(269);
}

REGISTER_QUESTION(probability9);

} // namespace mp
