/*
 * Builds worked pages for quadratic sequences, geometric sequences, powers and a sequence with a
 * square root as its ratio. Both quadratic pages go through quadraticRule, which lays out the
 * terms with their first and second differences, then finds the rule from them. The pages compute
 * the terms from the known rule and present the steps as if working back to it, so the printed
 * steps have to lead to the same numbers.
 */
#include "maths/terms.h"
#include "questions/algebra_b/sequence_terms.h"
#include "questions/algebra_b/sequences4.h"
#include "questions/algebra_b/sequences5.h"
#include "sheet/machine.h"
#include "worked/page.h"

#include <cmath>

namespace mp {
namespace {

// A difference with its sign: "+2", "-3", and "0" with none.
Node difference(int line, int value)
{
    // std::to_string writes the minus itself, so only a positive value needs a sign added. A line
    // of 0 gives the same text without a line number.
    const std::string shown = value > 0 ? "+" + std::to_string(value) : std::to_string(value);
    return line > 0 ? working(line, "{}", shown) : maths("{}", shown);
}

// "+ 3", "- 3n" or "- n", a term that follows another.
Node following(int line, int value, const std::string& letter = {})
{
    return working(line, "{} {}", value < 0 ? "-" : "+", term(std::abs(value), letter));
}

Page quadraticRule(QuadraticRule r)
{
    std::vector<Node> terms{working(1, "{}", r.c)};
    std::vector<Node> firsts, seconds;
    for (int n = 1; n <= 4; ++n) {
        terms.push_back(working(n + 1, "{}", r.term(n)));
        firsts.push_back(difference(n + 5, r.term(n) - r.term(n - 1)));
    }
    // Four first differences leave three second differences, each twice the number of n^2: 4 in
    // the example above. Just the first two have line numbers, 10 and 11; the third is passed 0
    // and stays plain.
    for (int k = 0; k < 3; ++k)
        seconds.push_back(difference(k < 2 ? 10 + k : 0, 2 * r.a));
    // The value at n = 2 is what the steps solve for b. For 2n^2 + 3n + 1 it is 15, so 8 + 2b + 1
    // = 15, 2b = 6 and b = 3.
    const int second = r.term(2);
    return page("The nth term of a quadratic sequence")
        .step("Start with the sequence as it is given.", maths(firstTerms([r](int n) { return r.term(n); }, 5)))
        .step(text("Step back to the zeroth term, then write the differences between the terms, and the differences "
                   "between those. The second differences are all the same, so the rule has an $n^2$ term."),
              differenceRows({terms, firsts, seconds}))
        .step(text("The number of $n^2$ is half the second difference, sign and all."),
              maths("{} {}", working(12, "½ of {} =", 2 * r.a), working(13, "{}", r.a)))
        .step(text("The zeroth term, {}, is the number on its own. To find $b$, the number of $n$, use a term: {}", r.c,
                   text("When $n$ = 2, the term is {}.", second).named("working14")),
              // One n^2 is 2^2 itself, with nothing to multiply it by.
              working(15, "{}2^2 + b × 2{} = {}", r.a == 1 ? std::string() : std::to_string(r.a) + " × ",
                      signedTerm(r.c), second))
        .step(text("Work out what you know, and solve for $b$."),
              column({maths("{} + 2b{} = {}", 4 * r.a, signedTerm(r.c), second), maths("2b = {}", 2 * r.b),
                      maths("b = {}", r.b)},
                     6))
        .answer(maths("So b = {} and the rule is {} {} {}", r.b, working(17, term(r.a, "n^2")), following(18, r.b, "n"),
                      following(19, r.c))
                    .named("working16"));
}

Page firstRule(const sequences4& q)
{
    // The order is the number of n^2, the number of n, then the number on its own.
    return quadraticRule({q.U2qu11a, q.U2qu11b, q.U2qu11c});
}

Page secondRule(const sequences4& q)
{
    return quadraticRule({q.U2qu11d, q.U2qu11e, q.U2qu11f});
}

Page geometricRatio(const sequences5& q)
{
    const int b = q.U2qu11b;
    // The ratio is a double because it need not be whole: b = 8 with a ratio of 0.5 gives 8, 4, 2,
    // 1. The first term is b itself, since the power there is 0.
    const double r = q.ratio();
    // The text for a negative ratio is fixed at -3, in brackets so that the minus does not run
    // into the ×. Another negative ratio in the question would need this line changed as well.
    const std::string rule = r < 0 ? "× (-3)" : "× " + numberText(r);
    return page("The rule of a geometric sequence")
        .step("Start with the sequence as it is given.",
              maths(firstTerms([&q, b](int n) { return b * std::pow(q.ratio(), n - 1); }, 4)))
        .step("Each term is the one before times the same number. Divide the second term by the first to find it.",
              maths("{} = {}", frac(working(1, "{}", b * r), working(2, "{}", b)), r))
        .answer(text("The rule between terms is: {}", maths(rule)).named("working3"));
}

Page powers(const sequences5& q)
{
    // The products are plain ints, so c has to be small enough for its fourth power to fit. With c
    // = 3 the column and the row both reach 81, while the answer stops at the third term, 27.
    const int c = q.U2qu11c;
    return page("Powers of a number")
        .step(text("$n$ is the power: the number of {}s multiplied together.", c),
              column({maths("{}^1 = {}", working(1, "{}", c), working(9, "{}", c)),
                      maths("{}^2 = {}", working(2, "{}", c), working(10, "{} x {} = {}", c, c, c * c)),
                      maths("{}^3 = {}", working(3, "{}", c), working(11, "{} x {} x {} = {}", c, c, c, c * c * c)),
                      maths("{}^4 = {}", working(4, "{}", c),
                            working(12, "{} x {} x {} x {} = {}", c, c, c, c, c * c * c * c))},
                     6))
        .step(text("The terms go up by multiplying by {} each time.", working(5, "{}", c)),
              // The row starts from the first power, so that every step it shows is the same multiplication.
              termRow({maths("{}", c), working(6, "{}", c * c), working(7, "{}", c * c * c),
                       working(8, "{}", c * c * c * c)},
                      {maths("x {}", c), maths("x {}", c), maths("x {}", c)}))
        .answer(maths("{}, {}, {}", c, c * c, c * c * c), "First three terms");
}

Page surds(const sequences5& q)
{
    // The root stays a symbol, and whole numbers carry the rest, so nothing is rounded. Two steps
    // multiply by d exactly, which makes every second term whole: d = 5 gives 5, 5√5, 25, 25√5,
    // 125. The third and fifth are the missing terms, d * d and d * d * d.
    const int d = q.U2qu11d;
    const Node rootD = root(Node(d));
    std::vector<Node> steps;
    for (int line = 4; line <= 7; ++line)
        steps.push_back(working(line, "× {}", rootD));
    return page("A sequence whose ratio is a square root")
        .step(text("Each term is the one before times {}, and {} x {} = {}.", rootD, rootD, rootD, d),
              termRow({working(1, "{}", d), working(2, "{}{}", d, rootD), maths("{}", d * d),
                       working(3, "{}{}", d * d, rootD), maths("{}", d * d * d)},
                      steps))
        .step(text("The third term is {}{} x {} = {}", d, rootD, rootD, d * d).named("working8"))
        .step(text("The fifth term is {}{} x {} = {}", d * d, rootD, rootD, d * d * d).named("working9"))
        .answer(maths("{}, {}", d * d, d * d * d), "Missing terms");
}

} // namespace

REGISTER_PAGE(349, firstRule);
REGISTER_PAGE(350, secondRule);
REGISTER_PAGE(351, geometricRatio);
REGISTER_PAGE(352, powers);
REGISTER_PAGE(353, surds);

} // namespace mp
