/*
 * Writes three worked pages about tossing a biased coin twice: the other outcome, one head and one
 * tail, and at least one head. All three start from coinOf, which turns the question's count of
 * tenths into two probabilities, and show them on the tree that the question type draws. Products
 * are rounded to two decimals as text, and the same text goes on the tree and into the steps.
 */
#include "maths/reading.h"
#include "questions/probability/probability6.h"
#include "worked/page.h"

namespace mp {
namespace {

struct Coin {
    double head;
    double tail;
};

// P(head) and P(tail) to one place, as the pages write them.
Coin coinOf(const probability6& q)
{
    // With tossed1 = 3 this gives 0.3 and 0.7; the tail is worked out in whole tenths before the
    // division.
    return {q.tossed1 / 10.0, (10 - q.tossed1) / 10.0};
}

Page tailFromHead(const probability6& q)
{
    const Coin coin = coinOf(q);
    // The six tree values are the first head and tail, then the head and tail after a head, then
    // those after a tail. Here the first tail is the unknown and the later tails stay blank.
    return page("The probability of the other outcome")
        .show(centred(probability6::tree({coin.head, "?", coin.head, {}, coin.head, {}})))
        .step("The tree gives the probability of a head.", maths("P(head) = {}", working(1, "{}", coin.head)))
        .step("A toss gives a head or a tail, so their probabilities add up to 1. Take P(head) away from 1.",
              maths("P(tail) = {}", working(2, "1 - {} = {}", coin.head, coin.tail)))
        .answer(maths("{}", coin.tail), "P(tail)");
}

Page oneOfEach(const probability6& q)
{
    const Coin coin = coinOf(q);
    // Tenths times tenths is a whole number of hundredths, so two places lose nothing: 0.3 x 0.7 =
    // 0.21. The sum is built from the printed value, so the line reads 0.21 + 0.21 = 0.42 and
    // agrees with the path above it.
    const std::string path = fixedText(coin.head * coin.tail, 2);
    const double sum = 2 * leadingNumber(path);
    const Node headThenTail = maths("{} = {}", working(5, "{} x {}", coin.head, coin.tail), working(6, "{}", path));
    const Node tailThenHead = maths("{} = {}", working(7, "{} x {}", coin.tail, coin.head), working(8, "{}", path));
    // The four end labels run head-head, head-tail, tail-head, tail-tail, so the two middle ones
    // carry the products.
    return page("Multiplying along the branches of a tree")
        .show(centred(probability6::tree({working(1, "{}", coin.head), working(2, "{}", coin.tail), coin.head,
                                          working(3, "{}", coin.tail), working(4, "{}", coin.head), coin.tail},
                                         {Node{}, headThenTail, tailThenHead, Node{}})))
        .step("A toss gives a head or a tail, so on each pair of branches P(tail) is 1 minus P(head). One head and "
              "one tail happens in two ways: a head then a tail, or a tail then a head. Multiply the probabilities "
              "along each of those paths.")
        .step("Either way will do, so add the two paths.",
              working(9, "{} + {} = {}", leadingNumber(path), leadingNumber(path), sum))
        .answer(maths("{}", fixedText(sum, 2)), "P(one head and one tail)");
}

Page atLeastOneHead(const probability6& q)
{
    const Coin coin = coinOf(q);
    const std::string bothTails = fixedText(coin.tail * coin.tail, 2);
    // With a tail of 0.7, bothTails is 0.49 and the result is 0.51.
    const std::string result = fixedText(1 - coin.tail * coin.tail, 2);
    return page("At least one: 1 minus none")
        .show(centred(
            probability6::tree({coin.head, coin.tail, coin.head, coin.tail, coin.head, coin.tail},
                               {Node{}, Node{}, Node{}, maths("{} x {} = {}", coin.tail, coin.tail, bothTails)})))
        .step("Every outcome has at least one head except a tail then a tail. So take P(tail, tail) away from 1.",
              working(1, "P(at least 1 head) = 1 - ({} x {})", coin.tail, coin.tail))
        .step("Multiply along the path of two tails.", working(2, "P(at least 1 head) = 1 - ({})", bothTails))
        .step("Subtract from 1.", working(3, "P(at least 1 head) = {}", result))
        .answer(maths("{}", result), "P(at least one head)");
}

} // namespace

REGISTER_PAGE(261, tailFromHead);
REGISTER_PAGE(262, oneOfEach);
REGISTER_PAGE(263, atLeastOneHead);

} // namespace mp
