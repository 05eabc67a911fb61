/*
 * Builds two pages that split a number into four primes on a factor tree and then write it as a
 * product of powers. Both hand their primes to factorTreePage, which multiplies them to get the
 * number, so the number is not stored apart from its primes. The order of the primes is the order
 * of the splits, in the drawing and in the steps alike.
 */
#include "maths/primes.h"
#include "questions/number_c/factormultiples2.h"
#include "worked/page.h"

#include <algorithm>
#include <fmt/format.h>

namespace mp {
namespace {

constexpr Stem w{"working"};

Page factorTreePage(std::array<int, 4> primes)
{
    const auto [a, b, c, d] = primes;
    // With 3, 2, 5, 2 the number is 60, rest is 20 and last is 10, which splits into 5 and 2. Both
    // divisions are exact, as each divisor is a factor of the product, but no prime may be 0.
    const int number = a * b * c * d;
    const int rest = number / a;
    const int last = rest / b;
    // A copy is sorted because the tree and its steps still need the order of the splits.
    std::array<int, 4> sorted = primes;
    std::ranges::sort(sorted);
    const auto listed = [](const std::array<int, 4>& each) {
        return fmt::format("{} x {} x {} x {}", each[0], each[1], each[2], each[3]);
    };
    Page steps = page("Prime factors on a factor tree");
    steps.show(factormultiples2::primeTree("factor", "", primes))
        .step(text("Split {} into two factors, one of them a prime. {} divides it: {} ÷ {} = {}.", w(1, number), a,
                   number, a, rest),
              maths("{} = {} x {}", number, w(2, a), w(6, rest)))
        .step(text("{} is not prime, so split it again.", rest), maths("{} = {} x {}", rest, w(3, b), w(7, last)))
        .step(text("{} is not prime either, so split it once more.", last),
              maths("{} = {} x {}", last, w(4, c), w(5, d)))
        .step(text("{} and {} are prime, so every branch now ends in a prime. To check a branch, multiply back: {}.", c,
                   d, w(10, text("notice that {} x {} = {}, the number it branches from", b, last, rest))))
        .step(w(8, text("Therefore {} can be written as a product of its prime factors, smallest first:", number)),
              maths("{} = {}", number, listed(sorted)));
    // Each prime that appears more than once, multiplied out as its power: 3 x 3 = 3^2.
    std::vector<std::string> powers;
    // Walks over runs of equal primes, which relies on the sorting above: 2, 2, 3, 5 gives "2 x 2
    // = 2^2" and nothing for 3 or 5.
    for (auto at = sorted.begin(); at != sorted.end();) {
        const auto next = std::ranges::find_if(at, sorted.end(), [&](int prime) { return prime != *at; });
        if (const auto count = next - at; count > 1)
            powers.push_back(fmt::format("{} = {}^{}", fmt::join(at, next, " x "), *at, count));
        // A prime that stands once must be passed over too, or the loop would not end.
        at = next;
    }
    if (!powers.empty())
        steps.step("Write a prime that appears more than once as a power of it.",
                   maths(fmt::format("{}", fmt::join(powers, ", "))));
    return steps.answer(w(9, maths("{} = {}", number, primePowers(number))));
}

Page firstTree(const factormultiples2& q)
{
    return factorTreePage({q.U2fqu3a, q.U2fqu3b, q.U2fqu3c, q.U2fqu3d});
}

Page secondTree(const factormultiples2& q)
{
    return factorTreePage({q.U2fqu3ab, q.U2fqu3bb, q.U2fqu3cb, q.U2fqu3db});
}

} // namespace

REGISTER_PAGE(115, firstTree);
REGISTER_PAGE(116, secondTree);

} // namespace mp
