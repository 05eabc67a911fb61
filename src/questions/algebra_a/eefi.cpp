/*
 * Asks which of four fixed statements is of the kind drawn. The drawn number selects the kind
 * named in the question and is also the number of the right option, so the options must stay in
 * table order.
 */
#include "questions/algebra_a/eefi.h"

namespace mp {

// Three of the statements are built round 4x + 8, so the sign and the second letter tell them
// apart.
const std::array<KindOfStatement, 4> eefi::kinds{{
    {"an equation", "4x + 2 = 6"},
    {"an identity", "4(x + 2) ≡ 4x + 8"},
    {"an expression", "4x + 8"},
    {"a formula", "y = 4x + 8"},
}};

void eefi::setupquestion()
{
    U3fqu15e = randomInRange({1, 4});

    std::vector<Node> statements;
    for (const KindOfStatement& each : kinds)
        statements.push_back(atLeast({150, 0}, maths(each.statement), Align::Centre));
    ask(text("Which of the following is {}?", kinds.at(U3fqu15e - 1).kind).named("auquestion2"),
        Choice("dotselected2", statements).optionsNamed("dot", 4))
        .isOption(U3fqu15e)
        .page(91);
}

REGISTER_QUESTION(eefi);

} // namespace mp
