/*
 * Builds the worked pages for surds: simplifying, collecting, dividing, multiplying, expanding and
 * rationalising. The functions work backwards from small whole numbers in the question, squaring
 * them to make numbers under the roots, so the roots come out exactly and no square root is
 * computed. Parts with a numbered name go through the small helpers at the top, which tie a name
 * to a value. The names are set by hand in each page, so a new part must not reuse one.
 */
#include "questions/number_c/surd1.h"
#include "questions/number_c/surd2.h"
#include "questions/number_c/surd3.h"
#include "worked/page.h"

namespace mp {
namespace {

constexpr Stem surd{"surd"};

Node rootOf(int number, int radicand)
{
    // The name goes on the number under the root, not on the root as a whole.
    return root(surd(number, radicand));
}

Node term(int first, int coefficient, int radicand)
{
    // A term takes up two names, first and the one after it, which is why callers go from 4 to 6
    // or from 11 to 13 after one.
    return surdTerm(surd, first, coefficient, radicand);
}

Page simplifying(int coefficient, int prime)
{
    // Coefficient 3 and prime 5 give √45, which leads back to 3√5. The square is the largest one
    // in that number because the other factor is a prime.
    const int square = coefficient * coefficient;
    return page("Simplifying a surd")
        .step(text("Find the largest square number that is a factor of {}. It is {}.", square * prime, square),
              maths("{} = {}", rootOf(1, square * prime), root(surd(2, maths("{} x {}", square, prime)))))
        .step("The root of a product is the product of the roots.",
              maths("{} x {}", rootOf(3, square), rootOf(4, prime)))
        .step(text("The square root of {} is {}. As {} is prime, its root cannot be simplified.", square, coefficient,
                   prime),
              maths("{} x {}", coefficient, root(prime)))
        .answer(term(5, coefficient, prime));
}

// first √prime, plus or minus the root that simplifies to second √prime; second is negative for a difference.
Page collecting(int first, int prime, int second)
{
    const bool adds = second > 0;
    // The sign is read from second because squaring loses it. With 5, 2 and -3 the page shows 5√2
    // - √18, splits the root into √9 x √2 and ends at 2√2.
    const char* sign = adds ? "+" : "-";
    const int square = second * second;
    return page(adds ? "Adding surds" : "Subtracting surds")
        .step("Surds can be collected only when they have the same number under the root.",
              maths("{} {} {}", term(1, first, prime), sign, rootOf(3, prime * square)))
        .step(text("Split the second root, using its square factor: ${} = {} x {}$.", prime * square, square, prime),
              maths("{} {} {} x {}", term(4, first, prime), sign, rootOf(6, square), rootOf(7, prime)))
        .step(text("The square root of {} is {}.", square, std::abs(second)),
              maths("{} {} {}", term(8, first, prime), sign, term(10, std::abs(second), prime)))
        .step(text("Now the roots match, so {} the numbers in front of them.", adds ? "add" : "subtract"),
              maths("({} {} {}){}", first, sign, std::abs(second), root(prime)))
        .answer(term(12, first + second, prime));
}

Page dividing(const surd2& q)
{
    // The first root is built so that the division leaves a perfect square: 3 and 5 give √45 ÷ √5
    // = √9 = 3.
    const int square = q.U2qu4n * q.U2qu4n;
    return page("Dividing surds")
        .step("To divide one root by another, divide the numbers under a single root.",
              maths("{} ÷ {} = {}", rootOf(1, square * q.U2qu4o), rootOf(2, q.U2qu4o),
                    root(maths("{} ÷ {}", square * q.U2qu4o, q.U2qu4o))))
        .step("Do the division.", rootOf(3, square))
        .step(text("{} is a square number, since ${} x {} = {}$.", square, q.U2qu4n, q.U2qu4n, square),
              maths("{} = {}", root(square), q.U2qu4n))
        .answer(surd(4, q.U2qu4n));
}

Page multiplying(const surd2& q)
{
    // The same number is under both roots, so 7 gives √49 and the answer is 7 itself.
    const int p = q.U2qu4p;
    return page("Multiplying surds")
        .step("To multiply two roots, multiply the numbers under a single root.",
              maths("{} x {} = {}", rootOf(1, p), rootOf(2, p), root(maths("{} x {}", p, p))))
        .step("Do the multiplication.", rootOf(3, p * p))
        .step("Take the square root. It is the number that was under each root.", maths("{} = {}", root(p * p), p))
        .answer(surd(4, p));
}

Page expanding(const surd2& q)
{
    // With 3 under the roots and 5 as the whole number, √3(5 + √3) becomes 5√3 + √9, and √9 turns
    // into 3.
    const int prime = q.U2qu4q;
    const int whole = q.U2qu4s;
    return page("Expanding a bracket with surds")
        .step("The root outside the bracket multiplies everything inside it.",
              maths("{}{}", rootOf(1, prime), bracketed(maths("{} + {}", surd(2, whole), rootOf(3, prime)))))
        .step("Multiply each term in turn.",
              maths("{} + {} x {}", term(4, whole, prime), rootOf(6, prime), rootOf(7, prime)))
        .step("To multiply two roots, multiply the numbers under a single root.",
              maths("{} + {}", term(8, whole, prime), rootOf(10, prime * prime)))
        .step(text("The square root of {} is {}.", prime * prime, prime), maths("{}{} + {}", whole, root(prime), prime))
        .step(text("The terms can be added in either order, so in the boxes this is {}.",
                   maths("{} + {}{}", prime, whole, root(prime))))
        .answer(maths("{} + {}", term(11, whole, prime), surd(13, prime)));
}

Page rationalising(const surd3& q)
{
    // For 7 the page goes from 1/√7 to √7/√49 and then √7/7. In surd(1, 1) the first 1 is the name
    // and the second the numerator.
    const int e = q.U2qu4e;
    return page("Rationalising the denominator")
        .step("Multiply the top and the bottom by the root. That is multiplying by 1, so the value stays the same.",
              maths("{} x {}", frac(surd(1, 1), rootOf(2, e)), frac(rootOf(3, e), rootOf(4, e)).inked(Ink::Accent)))
        .step("Multiply the numerators, and multiply the denominators.", frac(rootOf(5, e), rootOf(6, e * e)))
        .step(text("The square root of {} is {}, so no root is left in the denominator.", e * e, e),
              maths("{} = {}", root(e * e), e))
        .answer(frac(rootOf(7, e), surd(8, e)));
}

Page usingTheConjugate(const surd3& q)
{
    const int f = q.U2qu4f;
    const int g = q.U2qu4g;
    const int size = std::abs(g);
    // √f plus or minus a whole number, by the numbers of its three names.
    const auto binomial = [&](int whole, int rootName, int signName, int sizeName) {
        // The sign comes from whole, so passing g gives the denominator and passing -g its
        // conjugate; the number itself is written by its size. The sign has a name of its own.
        return maths("{} {} {}", rootOf(rootName, f), surd(signName, whole < 0 ? "-" : "+"), surd(sizeName, size));
    };
    // Top and bottom are the same expression, so the fraction is worth 1, but each copy needs its
    // own names.
    const Node conjugates = frac(binomial(-g, 4, 27, 5), binomial(-g, 6, 28, 7)).inked(Ink::Accent);
    // The middle terms are written minus first for either sign of g, and they cancel. With 7 and 2
    // this is √49 - 2√7 + 2√7 - 4, which leaves 7 - 4 = 3.
    const Node expanded =
        maths("{} - {} + {} - {}", rootOf(11, f * f), term(12, size, f), term(14, size, f), surd(16, g * g));

    Page steps = page("Rationalising with the conjugate");
    steps
        .step("Multiply the top and the bottom by the conjugate: the denominator with its middle sign changed.",
              maths("{} x {}", frac(surd(1, 1), binomial(g, 2, 26, 3)), conjugates))
        .step("Expand the denominator, multiplying each term by each term.", frac(binomial(-g, 8, 9, 10), expanded))
        .step(text("The two middle terms cancel, and the square root of {} is {}.", f * f, f),
              frac(binomial(-g, 17, 18, 19), maths("{} - {}", surd(20, f), surd(21, g * g))))
        .step(text("{} - {} = {}, so no root is left in the denominator.", f, g * g, f - g * g));
    // A positive g makes the conjugate a subtraction, so this step restates it as adding a
    // negative: with 2, the box holds -2.
    if (g > 0)
        steps.step(text("Subtracting {} is the same as adding {}, so the second box holds {}.", g, -g, -g));
    // The number under the root must differ from g squared, or this denominator would be 0.
    return steps.answer(frac(binomial(-g, 22, 23, 24), surd(25, f - g * g)));
}

} // namespace

REGISTER_PAGE(480, [](const surd1& q) { return simplifying(q.U2qu4a, q.U2qu4b); });
REGISTER_PAGE(481, [](const surd1& q) { return simplifying(q.U2qu4c, q.U2qu4d); });
REGISTER_PAGE(482, [](const surd1& q) { return simplifying(q.U2qu4e, q.U2qu4f); });
REGISTER_PAGE(483, [](const surd1& q) { return simplifying(q.U2qu4g, q.U2qu4h); });
REGISTER_PAGE(484, [](const surd2& q) { return collecting(q.U2qu4h, q.U2qu4i, q.U2qu4j); });
// The minus makes second negative, which is how collecting knows to subtract, so the field itself
// has to be positive.
REGISTER_PAGE(485, [](const surd2& q) { return collecting(q.U2qu4k, q.U2qu4l, -q.U2qu4m); });
REGISTER_PAGE(486, dividing);
REGISTER_PAGE(487, multiplying);
REGISTER_PAGE(488, expanding);
REGISTER_PAGE(489, rationalising);
REGISTER_PAGE(490, usingTheConjugate);

} // namespace mp
