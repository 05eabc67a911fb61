#pragma once

#include "sheet/node.h"

#include <array>

namespace mp {

// One branch of a tree diagram, and the branches that grow from its end.
struct Branch {
    Node along;               // on the branch: a probability, a box, a stacked fraction, or nothing
    Node end;                 // at its end: an outcome, or the box or number of a frequency tree
    std::vector<Branch> next; // none for a last branch
    Node beyond;              // past the end of a last branch, in a column: the working for that outcome
};

// A tree that grows from left to right, of any depth. The root may be empty, as in a probability tree, or hold a
// number or a box, as in a frequency tree. What a branch carries stands beside its middle, above it on the upper
// branches and below it on the lower ones; everything is centred on its own point, so a box stands exactly there.
// `run` is the width of each level's branches.
Node treeDiagram(Node root, std::vector<Branch> branches, double run = 120);

// Two events with the same two outcomes, such as two tosses of a coin. `along` holds what the first event's two
// branches carry, then the second event's after the first outcome and after the second; `beyond` the working past
// each of the four last branches, in the same order.
Node twoStageTree(const std::array<Node, 2>& outcomes, const std::array<Node, 6>& along,
                  const std::array<Node, 4>& beyond = {});

} // namespace mp
