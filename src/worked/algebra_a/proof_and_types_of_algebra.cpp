/*
 * Builds two pages whose reasoning is stored as text: one tells four kinds of algebraic statement
 * apart, the other proves one of six statements. In both, a number counted from 1 in the question
 * selects the prepared text, while the statement shown in the answer comes from the question's own
 * data. Text and data are matched by position, so a change of order in one has to be made in the
 * other.
 */
#include "questions/algebra_a/algebraicproof.h"
#include "questions/algebra_a/eefi.h"
#include "worked/page.h"

namespace mp {
namespace {

Page kindsOfStatement(const eefi& q)
{
    // Each sentence says "therefore", so the four meanings stand before it.
    static constexpr const char* sentences[] = {
        "$4x + 2 = 6$ is therefore an equation since the 2 expressions are equal and can be solved.",
        "$4(x + 2) ≡ 4x + 8$ is therefore an identity since for any value of $x$, the 2 expressions are the same.",
        "$4x + 8$ is therefore an expression since there is not an equals sign: it is terms joined by a sign, not a "
        "statement that two things are equal.",
        "$y = 4x + 8$ is therefore a formula since it gives instructions on how to find $y$ given $x$.",
    };
    // at() runs before the plain array sentences is read with the same index, so a number outside
    // the table stops here with an exception. The sentences and the four steps below both rely on
    // the order of eefi::kinds: equation, identity, expression, formula.
    const KindOfStatement& asked = eefi::kinds.at(q.U3fqu15e - 1);
    return page("Telling an equation, an identity, an expression and a formula apart")
        .step("An *equation* has an equals sign. It is true only for some values of its letter, which solving finds.",
              maths(eefi::kinds[0].statement))
        .step("An *identity* is true for every value of its letter: both sides are the same expression written "
              "another way. The sign ≡ says so.",
              maths(eefi::kinds[1].statement))
        .step("An *expression* is terms joined by signs, with no equals sign.", maths(eefi::kinds[2].statement))
        .step("A *formula* is a rule that gives one quantity from others, such as $y$ from $x$.",
              maths(eefi::kinds[3].statement))
        .step(text(sentences[q.U3fqu15e - 1]).named("working1"))
        .answer(maths(asked.statement), "Answer: " + std::string(asked.kind));
}

// One line of a proof: why, then the algebra that follows.
struct ProofLine {
    // Prose with its maths between dollar signs, unlike the working, which is maths throughout.
    const char* why;
    // Null when a step has words only. The lines that take out a factor leave it so, and the line
    // after them names the factorised form.
    const char* working = nullptr;
};

struct Proof {
    const char* heading;
    // Proofs differ in length, here from three to five lines. The last line has to complete the
    // argument, since only the answer follows it.
    std::vector<ProofLine> lines;
};

// The six proofs, in the order of the statements; each ends on the statement's expression.
const std::array<Proof, 6>& proofs()
{
    // Built once, on the first call, and kept until the program ends, so the returned reference
    // and references to its elements stay valid. The filled vectors inside rule out a constexpr
    // table.
    static const std::array<Proof, 6> all{{
        {"Proving that the sum of three consecutive integers is divisible by 3",
         {{"Each integer is one more than the one before, so call them $n$, $n + 1$ and $n + 2$, and add them.",
           "n + (n + 1) + (n + 2)"},
          {"Collect like terms: three lots of $n$, and 1 + 2 = 3.", "3n + 3"},
          {"3 is a factor of both terms, so take it out."},
          {"$n + 1$ is an integer, so $3(n + 1)$ is 3 times an integer: a multiple of 3, which is divisible by 3."}}},
        {"Proving that a difference of two squares is a multiple of 8",
         {{"Start with the difference as it is written.", "(n + 6)^2 - (n + 2)^2"},
          {"Expand each square: $(n + 6)^2 = n^2 + 12n + 36$ and $(n + 2)^2 = n^2 + 4n + 4$.",
           "n^2 + 12n + 36 - (n^2 + 4n + 4)"},
          {"Simplify: the $n^2$ terms cancel, $12n - 4n = 8n$ and 36 - 4 = 32.", "8n + 32"},
          {"8 is a factor of both terms, so take it out."},
          {"$n + 4$ is an integer, so $8(n + 4)$ is 8 times an integer: a multiple of 8."}}},
        {"Proving that the sum of two consecutive odd numbers is even",
         {{"$2n$ is always even, so the odd numbers either side of it, $2n - 1$ and $2n + 1$, are consecutive. "
           "Add them.",
           "(2n - 1) + (2n + 1)"},
          {"Collect like terms: the -1 and +1 cancel.", "4n"},
          {"Write $4n$ as 2 times $2n$."},
          {"$2n$ is an integer, so $2(2n)$ is 2 times an integer, which is even."}}},
        {"Proving that the product of two consecutive even numbers is even",
         {{"$2n$ is always even, and the next even number is 2 more, $2n + 2$. Multiply them.", "2n(2n + 2)"},
          {"Expand the bracket: multiply each term inside by $2n$.", "4n^2 + 4n"},
          {"2 is a factor of both terms, so take it out."},
          {"$2n^2 + 2n$ is an integer, so $2(2n^2 + 2n)$ is 2 times an integer, which is even."}}},
        {"Proving that the product of three consecutive odd numbers is odd",
         {{"$2n$ is always even, so $2n - 1$, $2n + 1$ and $2n + 3$ are three consecutive odd numbers. Multiply "
           "them.",
           "(2n - 1)(2n + 1)(2n + 3)"},
          {"Multiply the first two brackets: the terms $-2n$ and $+2n$ cancel.", "(4n^2 - 1)(2n + 3)"},
          {"Multiply each term of the first bracket by each term of the second, and collect like terms.",
           "8n^3 + 12n^2 - 2n - 3"},
          {"$8n^3 + 12n^2 - 2n$ is even, since each of its terms is a multiple of 2, and 3 is odd."}}},
        {"Proving that the product of two consecutive odd numbers is odd",
         {{"$2n$ is always even, so the odd numbers either side of it, $2n - 1$ and $2n + 1$, are consecutive. "
           "Multiply them.",
           "(2n - 1)(2n + 1)"},
          {"Expand: $2n × 2n = 4n^2$, the terms $-2n$ and $+2n$ cancel, and -1 × 1 = -1.", "4n^2 - 1"},
          {"$2n^2$ is an integer, so $4n^2 = 2 × 2n^2$ is 2 times an integer, which is even, and 1 is odd."}}},
    }};
    return all;
}

Page algebraicProof(const algebraicproof& q)
{
    const ProofStatement& statement = q.statement();
    // The proof is picked by question134var1, while the statement comes from q.statement(). Both
    // have to mean the same one, or the page would prove one thing and answer with another. A
    // number outside 1 to 6 makes at() throw.
    const Proof& proof = proofs().at(q.question134var1 - 1);
    Page steps = page(proof.heading);
    // The test on working keeps a null pointer from reaching maths(); such a line passes an empty
    // Node instead.
    for (const ProofLine& line : proof.lines)
        steps.step(text(line.why), line.working ? maths(line.working) : Node{});
    // statement.reason counts from 1 as well, so a reason of 2 takes element 1 of reasons.
    return steps.answer(
        column({typesetForm(statement.expression), text("Reason: {}", statement.reasons.at(statement.reason - 1))}, 8),
        "Expression and reason");
}

} // namespace

REGISTER_PAGE(91, kindsOfStatement);
REGISTER_PAGE(505, algebraicProof);

} // namespace mp
