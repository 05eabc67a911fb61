/*
 * Builds worked pages that continue a sequence or find its rule. The rising and falling sequences
 * share nthTerm for the rule and hundredth for the 100th term, both working from the step and the
 * zeroth term. The remaining pages look for the next term, apart from the matchsticks, which go on
 * to diagram 5. Most pages print the sequence with firstTerms and work out the steps separately,
 * so the formula in each lambda and the numbers in the steps have to describe the same sequence.
 */
#include "questions/algebra_b/sequence_terms.h"
#include "questions/algebra_b/sequences1.h"
#include "questions/algebra_b/sequences2.h"
#include "questions/algebra_b/sequences3.h"
#include "sheet/machine.h"
#include "worked/page.h"

namespace mp {
namespace {

// "+3", or "-4" for a negative step.
std::string step(int by)
{
    // The sign is written by hand and the size follows without one, so -4 gives "-4" and not
    // "--4". A step of 0 gives "+0".
    return (by < 0 ? "-" : "+") + std::to_string(std::abs(by));
}

Page matchsticks(const sequences1& q)
{
    // Only the first step is measured, and it is then shown between all the diagrams, so the
    // pattern must grow by the same amount each time.
    const int difference = q.sticks(2) - q.sticks(1);
    std::vector<Node> counted, continued, steps, more;
    for (int diagram = 1; diagram <= 3; ++diagram) {
        counted.push_back(working(diagram, "{}", q.sticks(diagram)));
        continued.push_back(working(diagram + 5, "{}", q.sticks(diagram + 2)));
    }
    // Three terms have two gaps between them, so each row of steps is one shorter than its row of
    // terms.
    for (int line : {4, 5})
        steps.push_back(working(line, "{}", step(difference)));
    for (int line : {9, 10})
        more.push_back(working(line, "{}", step(difference)));
    return page("Continuing a pattern")
        .show(centred(q.diagrams()))
        .step("Count the matchsticks in each diagram, and the step from one diagram to the next.",
              termRow(counted, steps))
        .step(text("Each diagram adds {} matchsticks. Keep adding {} from diagram 3 to diagrams 4 and 5.", difference,
                   difference),
              termRow(continued, more))
        .answer(text("{} matchsticks", q.sticks(5)));
}

// The zeroth to fourth terms, with the steps between them, then the rule that they give.
Page nthTerm(const std::string& shown, int difference, int zeroth, int first)
{
    std::vector<Node> terms{working(1, "{}", zeroth)};
    std::vector<Node> steps;
    for (int n = 1; n <= 4; ++n) {
        terms.push_back(working(n + 1, "{}", zeroth + difference * n));
        steps.push_back(working(n + 5, "{}", step(difference)));
    }
    return page("The nth term of a linear sequence")
        .step("Start with the sequence as it is given.", working(0, shown))
        .step(text("The terms change by the same step each time, {}. Step back from the first term, {}, to find the "
                   "term before it: the zeroth term, {}.",
                   step(difference), first, zeroth),
              termRow(terms, steps))
        .step(text("The step is the number in front of $n$, and the zeroth term is the number on its own."))
        .answer(maths("{}n {}", working(10, "{}", difference),
                      working(11, "{} {}", zeroth < 0 ? "-" : "+", std::abs(zeroth))));
}

Page hundredth(const std::string& shown, int difference, int zeroth)
{
    // The zeroth term already lies one step before the first, so the 100th term is a full 100
    // steps on, not 99. A difference of 3 and a zeroth term of 2 give 300 + 2 = 302.
    return page("Using the nth term of a linear sequence")
        .step("Start with the sequence as it is given.", working(1, shown))
        .step(text("The step is {} and the zeroth term, one step before the first, is {}. So the nth term is",
                   difference, zeroth),
              working(2, "{}n + {}", difference, zeroth))
        .step(text("Put $n$ = 100 into it: multiply before you add."),
              working(3, "{} x 100 + {} = {}", difference, zeroth, difference * 100 + zeroth))
        .answer(maths("{}", difference * 100 + zeroth), "100th term");
}

Page risingRule(const sequences2& q)
{
    return nthTerm(firstTerms([&q](int n) { return q.rising(n); }, 4), q.U2qu11f, q.U2qu11g, q.rising(1));
}

Page rising100(const sequences2& q)
{
    return hundredth(firstTerms([&q](int n) { return q.rising(n); }, 4), q.U2qu11f, q.U2qu11g);
}

Page fallingRule(const sequences2& q)
{
    // The field holds the size of the drop, so it is negated to make the difference: a drop of 4
    // is passed as -4. The page for the 100th term has to do the same.
    return nthTerm(firstTerms([&q](int n) { return q.falling(n); }, 4), -q.U2qu11h, q.U2qu11i, q.falling(1));
}

Page falling100(const sequences2& q)
{
    return hundredth(firstTerms([&q](int n) { return q.falling(n); }, 4), -q.U2qu11h, q.U2qu11i);
}

Page nextTerm(const std::string& shown, Node rule, Node working2, int answer)
{
    return page("Continuing a sequence")
        .step("Start with the sequence as it is given.", working(1, shown))
        .step(std::move(rule), std::move(working2))
        .answer(maths("{}", answer), "Next term");
}

Page doubling(const sequences3& q)
{
    const int b = q.U2qu11b;
    // Shifting left by n - 1 doubles b that many times, so the four terms shown are b, 2b, 4b and
    // 8b, and the next is 16b. From b = 3 they are 3, 6, 12, 24, then 48.
    return nextTerm(firstTerms([b](int n) { return b << (n - 1); }, 4), text("Each term is double the one before."),
                    working(2, "{} x 2 = {}", 8 * b, 16 * b), 16 * b);
}

Page adding(const sequences3& q)
{
    const int c = q.U2qu11c, d = q.U2qu11d;
    // The fourth term is three steps after the first, hence c + 3 * d, and the answer is one step
    // more. With c = 5 and d = 4 the terms are 5, 9, 13, 17, then 21.
    return page("Continuing a sequence")
        .step("Start with the sequence as it is given.",
              working(1, firstTerms([c, d](int n) { return c + (n - 1) * d; }, 4)))
        .step(text("Add {} to the previous term to get the next", d).named("working2"),
              working(3, "{} + {} = {}", c + 3 * d, d, c + 4 * d))
        .answer(maths("{}", c + 4 * d), "Next term");
}

Page squares(const sequences3& q)
{
    // The multiplier has to be 1 or 2. The wording and the fixed sums cover just those two cases,
    // while the sequence and the answer multiply by the field itself: 25 x 1 = 25 or 25 x 2 = 50.
    const bool doubled = q.U2qu11e == 2;
    return page("Continuing a sequence of square numbers")
        .step(text(doubled ? "Looking at the sequence, this is based on the doubling of square numbers (the position "
                             "multiplied by itself × 2)."
                           : "Looking at the sequence, this is based on square numbers (the position multiplied by "
                             "itself).")
                  .named("working1"),
              working(2, firstTerms([&q](int n) { return q.U2qu11e * n * n; }, 4)))
        .step(text(doubled ? "We are after the 5th term so 5 squared × 2" : "We are after the 5th term so 5 squared")
                  .named("working3"),
              doubled ? working(4, "5 x 5 x 2 = 50") : working(4, "5 x 5 = 25"))
        .answer(maths("{}", 25 * q.U2qu11e), "Next term");
}

Page sumOfTwo(const sequences3& q)
{
    // Five terms are shown here, so the next is the sixth and needs the fourth and fifth: 8 and 13
    // would give 21.
    const int fourth = q.sumOfTwoBefore(4), fifth = q.sumOfTwoBefore(5);
    return page("Continuing a sequence")
        .step("Start with the sequence as it is given.",
              working(1, firstTerms([&q](int n) { return q.sumOfTwoBefore(n); }, 5)))
        .step(text("From the third term on, each term is the sum of the two before it. {}.",
                   text("Add {} and {} together", fourth, fifth).named("working2")),
              working(3, "{} + {} = {}", fourth, fifth, fourth + fifth))
        .answer(maths("{}", fourth + fifth), "Next term");
}

Page triangular(const sequences3&)
{
    // The triangular numbers are the same for every question, so the whole page is fixed text and
    // the parameter has no name. The terms, the steps and the sum 15 + 6 = 21 must be changed
    // together.
    return page("Continuing the triangular numbers")
        .step("Start with the sequence as it is given.", working(1, "1, 3, 6, 10, 15, ..."))
        // Across the whole width the named sentence stays on one line, so its full stop cannot come adrift.
        .step(text("The steps are 2, 3, 4, 5: each is one more than the last. {}.",
                   text("Add 6 to the previous term to get the next").named("working2")))
        .step("The next step is 6.", working(3, "15 + 6 = 21"))
        .answer(maths("21"), "Next term");
}

} // namespace

REGISTER_PAGE(339, matchsticks);
REGISTER_PAGE(340, risingRule);
REGISTER_PAGE(341, rising100);
REGISTER_PAGE(342, fallingRule);
REGISTER_PAGE(343, falling100);
REGISTER_PAGE(344, doubling);
REGISTER_PAGE(345, adding);
REGISTER_PAGE(346, squares);
REGISTER_PAGE(347, sumOfTwo);
REGISTER_PAGE(348, triangular);

} // namespace mp
