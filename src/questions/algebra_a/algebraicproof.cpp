/*
 * Sets one of six proofs in two steps: typing the finished expression, then choosing the reason
 * that completes the argument. A single drawn number selects a row of the table, and both steps
 * take their wording and their answer from that row. The number must therefore be drawn before
 * statement() is called.
 */
#include "questions/algebra_a/algebraicproof.h"

namespace mp {
namespace {

// The expressions in the table are spelled with these characters alone; a new row that needs
// another letter or sign needs a wider filter.
constexpr Filter proofFilter{"0123456789n()+^-"};

} // namespace

// The last field of a row counts its reasons from 1, so reordering the reasons means changing that
// number too. The expressions follow the route given in the method text: 2n - 1 and 2n + 1 add up
// to 4n, written 2(2n), and (n + 6)^2 - (n + 2)^2 is 8n + 32, written 8(n + 4).
const std::array<ProofStatement, 6> algebraicproof::statements{{
    {"Prove that the sum of three consecutive integers is divisible by 3. Use $n$ as the unknown.",
     "Write the integers as $n$, $n + 1$ and $n + 2$, add them, and factorise.",
     {"The factor is multiplied by 3 so the number is divisible by 3.",
      "+1 is odd. 3 is odd. So the number is divisible by 3.", "It has 3s in it so the number is divisible by 3."},
     "3(n+1)",
     1},
    {"Prove $(n + 6)^2 - (n + 2)^2$ is always a multiple of 8. Use $n$ as the unknown.",
     "Expand both squares, simplify, and factorise fully.",
     {"8 is an even number.", "The factor is multiplied by 8 so the number is a multiple of 8.",
      "6+2 is 8 so the answer is a multiple of 8."},
     "8(n+4)",
     2},
    {"Prove the sum of two consecutive odd numbers is even. Use $n$ as the unknown.",
     "Write the odd numbers as $2n - 1$ and $2n + 1$, add them, and write the sum as 2(...).",
     {"n is always even.", "Two wrongs make a right.", "The factor is multiplied by 2 so the number is even."},
     "2(2n)",
     3},
    // Only consecutive even numbers are n and n + 2 apart, so the statement says consecutive.
    {"Prove the product of two consecutive even numbers is always even. Use $n$ as the unknown.",
     "Write the even numbers as $2n$ and $2n + 2$, expand their product, and write it as 2(...).",
     {"The factor is multiplied by 2 so the number is even.", "n is always even.",
      "Consecutive evens have a difference of 2 so it is even."},
     "2(2n^2+2n)",
     1},
    {"Prove the product of three consecutive odd numbers is odd. Use $n$ as the unknown.",
     "Write the odd numbers as $2n - 1$, $2n + 1$ and $2n + 3$, and expand their product.",
     {"Even - odd = odd", "Odd - odd = odd", "Even - odd = even"},
     "8n^3+12n^2-2n-3",
     1},
    {"Prove that the product of two consecutive odd numbers is always odd. Use $n$ as the unknown.",
     "Write the odd numbers as $2n - 1$ and $2n + 1$, and expand their product.",
     {"Odd - odd = odd", "Even - odd = even", "Even - odd = odd"},
     "4n^2-1",
     3},
}};

void algebraicproof::setupquestion()
{
    // The upper end equals the number of rows. A larger draw would make at() throw in statement().
    question134var1 = randomInRange({1, 6});
    const ProofStatement& proof = statement();

    say(text(proof.question).named("question"));
    ask(text("{} Give the terms with the highest power first, and type {} for a power: {} for $n^2$.", proof.method,
             typed("^"), typed("n^2")),
        box("input1", proofFilter, 16))
        .equalsExpression({proof.expression})
        .shows(typesetForm(proof.expression).named("answerbox1"))
        .page(505);

    std::vector<Node> reasons;
    // The reasons keep their table order, which is what lets proof.reason serve directly as the
    // number of the right option. Shuffling them here would break the marking.
    for (int number = 1; number <= 3; ++number)
        reasons.push_back(
            atLeast({440, 0}, text(proof.reasons.at(number - 1)).named("reason" + std::to_string(number))));
    const Choice choice = Choice("dotselection", reasons).optionsNamed("dotword");
    ask(text("Which reason completes the proof?"), column(choice.options())).isOption(proof.reason).page(505);
}

REGISTER_QUESTION(algebraicproof);

} // namespace mp
