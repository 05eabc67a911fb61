/*
 * Works out recipe amounts by the unitary method, and direct and inverse proportion by finding a
 * constant k. The two mix pages hand their own fields to patios. The proportion pages open with
 * proportionPage, take their signs from signsOf, and go from the known pair to k, to the equation,
 * to the wanted value; findA and findB share the steps up to the equation through aAndB. The
 * divisions here are on whole numbers, so the question's values must divide exactly.
 */
#include "questions/ratio/proportion_question.h"
#include "questions/ratio/ratio5.h"
#include "sheet/ratio_row.h"
#include "worked/page.h"

namespace mp {
namespace {

std::vector<Node> arrowsOf(std::size_t count, const Node& arrow)
{
    return std::vector<Node>(count, arrow);
}

Page patios(int made, int sand, int cement, int water, int wanted)
{
    // Labels, given amounts, one-patio amounts and needed amounts all keep the order patios, sand,
    // cement, water. The answer picks needed[1] to needed[3] by position, and the four arrows
    // match the four terms.
    const std::vector<Node> labels{text("patios"), text("sand"), text("cement"), text("water")};
    const std::vector<int> given{made, sand, cement, water};
    const std::vector<int> one{1, sand / made, cement / made, water / made};
    // The division runs before the multiplication, as in the steps on the page. If 4 patios take
    // 20, 8 and 12, one takes 5, 2 and 3, and 7 take 35, 14 and 21. Each amount must be a multiple
    // of made, which must not be 0.
    const std::vector<int> needed{wanted, sand / made * wanted, cement / made * wanted, water / made * wanted};
    return page("Scaling with the unitary method")
        .step("Write the patios and the kilograms of each ingredient as a ratio.",
              ratioRow(ratioTerms(given), labels).named("working1"))
        .step(text("Find out how much is needed to make 1 patio by dividing by {}", made).named("working2"),
              scaledRatio(ratioTerms(given), arrowsOf(4, maths("÷ {}", made)), ratioTerms(one), labels))
        .step(text("Multiply by {} since we require {} patios", wanted, wanted).named("working4"),
              scaledRatio(ratioTerms(one), arrowsOf(4, maths("× {}", wanted)), ratioTerms(needed), labels))
        .answer(text("sand {}kg, cement {}kg, water {}kg", needed[1], needed[2], needed[3]).named("working5"));
}

Page firstMix(const ratio5& q)
{
    // All five arguments are ints, so a wrong order would still compile: made, sand, cement,
    // water, wanted.
    return patios(q.U2fqu6f, q.U2fqu6g, q.U2fqu6h, q.U2fqu6i, q.U2fqu6jb);
}

Page secondMix(const ratio5& q)
{
    return patios(q.U2fqu26f, q.U2fqu26g, q.U2fqu26h, q.U2fqu26i, q.U2fqu26jb);
}

// The sign that puts k with the other quantity, and the one that undoes it.
struct Signs {
    const char* with;
    const char* undo;
};

Signs signsOf(const ProportionQuestion& q)
{
    // Direct is Y = k × X, so k comes back by dividing; inverse is Y = k ÷ X, so k comes back by
    // multiplying.
    return q.kind == Proportion::Direct ? Signs{"×", "÷"} : Signs{"÷", "×"};
}

Page proportionPage(const ProportionQuestion& q, const char* subject, const char* law, const char* direct,
                    const char* inverse)
{
    const bool isDirect = q.kind == Proportion::Direct;
    return page(isDirect ? "Direct proportion" : "Inverse proportion")
        .show(text("{} is {} proportional to {}, so {}.", subject, q.adverb(), law, isDirect ? direct : inverse));
}

Page yAndX(const ProportionQuestion& q)
{
    const auto [with, undo] = signsOf(q);
    const int k = q.kOfY();
    // If k is 24 and the new X is 4, direct gives 24 × 4 = 96 and inverse gives 24 ÷ 4 = 6.
    const int answer = q.kind == Proportion::Direct ? k * q.U2fqu6h : k / q.U2fqu6h;
    return proportionPage(q, "$Y$", "$X$", "$Y = kX$", "$Y$ = $k$ ÷ $X$")
        .step("Put in the pair of values that you know.", working(1, "{} = k {} {}", q.U2fqu6jb, with, q.U2fqu6f))
        .step(text("Undo the {} to find $k$.", with), working(2, "k = {} {} {} = {}", q.U2fqu6jb, undo, q.U2fqu6f, k))
        .step("Write the equation of proportionality with that $k$.", working(3, "Y = {} {} X", k, with))
        .step(text("Substitute $X$ = {} in to find $Y$", q.U2fqu6h).named("working4"),
              working(5, "Y = {} {} {} = {}", k, with, q.U2fqu6h, answer))
        .answer(maths("Y = {}", answer));
}

// The constant of A and B, found from the given pair; both of its pages start so.
Page aAndB(const ProportionQuestion& q)
{
    const auto [with, undo] = signsOf(q);
    // No answer is set here, and the working numbers stop at 3, so that the callers can go on from
    // 4.
    return proportionPage(q, "$A$", "$B$^2", "$A = kB$^2", "$A$ = $k$ ÷ $B$^2")
        .step("Put in the pair of values that you know. $B$ is squared.",
              working(1, "{} = k {} {}^2", q.U2fqu26jb, with, q.U2fqu26f))
        .step(text("Undo the {} to find $k$.", with),
              working(2, "k = {} {} {}^2 = {}", q.U2fqu26jb, undo, q.U2fqu26f, q.kOfA()))
        .step("Write the equation of proportionality with that $k$.", working(3, "A = {} {} B^2", q.kOfA(), with));
}

Page findA(const ProportionQuestion& q)
{
    const auto [with, undo] = signsOf(q);
    // Just B is squared, not the whole right-hand side: for k = 36 and B = 3, inverse gives 36 ÷ 9
    // = 4, not (36 ÷ 3)^2 = 144.
    const int square = q.U2fqu26h * q.U2fqu26h;
    const int answer = q.kind == Proportion::Direct ? q.kOfA() * square : q.kOfA() / square;
    return aAndB(q)
        .step(text("Substitute $B$ = {} in to find $A$", q.U2fqu26h).named("working4"),
              working(5, "A = {} {} {}^2", q.kOfA(), with, q.U2fqu26h))
        .step("Square first, then work out the rest.", working(6, "= {} {} {} = {}", q.kOfA(), with, square, answer))
        .answer(maths("A = {}", answer));
}

Page findB(const ProportionQuestion& q)
{
    const bool direct = q.kind == Proportion::Direct;
    const int k = q.kOfA();
    // Direct A = k × B^2 turns into B^2 = A ÷ k, and inverse A = k ÷ B^2 into B^2 = k ÷ A. With k
    // = 100 and A = 4, inverse gives 25. No root is taken in code: the page shows U2fqu26i as B,
    // so that field must be the root of this value, here 5.
    const int square = direct ? q.U2fqu26jb2 / k : k / q.U2fqu26jb2;
    return aAndB(q)
        .step(text("Substitute $A$ = {} and solve to find $B$", q.U2fqu26jb2).named("working4"),
              direct ? maths("{} = {} × B^2, so B^2 = {} ÷ {} = {}", q.U2fqu26jb2, k, q.U2fqu26jb2, k, square)
                     : maths("{} = {} ÷ B^2, so B^2 = {} ÷ {} = {}", q.U2fqu26jb2, k, k, q.U2fqu26jb2, square))
        .step("$B$ is positive, so take the positive square root.",
              working(5, "B = {} = {}",
                      root(direct ? maths("{} ÷ {}", q.U2fqu26jb2, k) : maths("{} ÷ {}", k, q.U2fqu26jb2)), q.U2fqu26i))
        .answer(maths("B = {}", q.U2fqu26i));
}

Page pAndQ(const ProportionQuestion& q)
{
    const auto [with, undo] = signsOf(q);
    const int k = q.kOfP();
    const int answer = q.kind == Proportion::Direct ? k * q.U2fqu36h : k / q.U2fqu36h;
    // U2fqu36f and U2fqu36h hold the square roots of the Q values, so they are squared to show Q:
    // 5 is printed as √25. The answer uses the root as it is, so k = 3 gives 3 × 5 = 15 in the
    // direct case.
    const auto rootOf = [](int value) { return root(maths("{}", value * value)); };
    return proportionPage(q, "$P$", "√$Q$", "$P = k$√$Q$", "$P$ = $k$ ÷ √$Q$")
        .step("Put in the pair of values that you know.",
              working(1, "{} = k {} {}", q.U2fqu36jb, with, rootOf(q.U2fqu36f)))
        .step(text("{} is {}. Undo the {} to find $k$.", rootOf(q.U2fqu36f), q.U2fqu36f, with),
              working(2, "k = {} {} {} = {}", q.U2fqu36jb, undo, q.U2fqu36f, k))
        .step("Write the equation of proportionality with that $k$.",
              working(3, "P = {} {} {}", k, with, root(maths("Q"))))
        .step(text("Substitute $Q$ = {} in to find $P$", q.U2fqu36h * q.U2fqu36h).named("working4"),
              working(5, "P = {} {} {} = {} {} {} = {}", k, with, rootOf(q.U2fqu36h), k, with, q.U2fqu36h, answer))
        .answer(maths("P = {}", answer));
}

} // namespace

REGISTER_PAGE(292, firstMix);
REGISTER_PAGE(293, secondMix);
REGISTER_PAGE(294, yAndX);
REGISTER_PAGE(295, findA);
REGISTER_PAGE(296, findB);
REGISTER_PAGE(297, pAndQ);
// The same four functions are registered again from here, since the heading, signs and arithmetic
// follow q.kind and not the page number.
REGISTER_PAGE(298, yAndX);
REGISTER_PAGE(299, findA);
REGISTER_PAGE(300, findB);
REGISTER_PAGE(301, pAndQ);

} // namespace mp
