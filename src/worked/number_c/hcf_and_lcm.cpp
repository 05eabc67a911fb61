/*
 * Builds pages that find the HCF or LCM of two or three numbers from their prime factors. They all
 * open with listingPrimes, which writes one numbered line for each number. The LCM of a pair
 * carries on from the finished HCF page, while the LCM of three numbers is gathered prime by
 * prime. The HCF and LCM themselves come from the question, so the products written beside them
 * are right only if those values fit the numbers.
 */
#include "maths/primes.h"
#include "questions/number_c/factormultiples3.h"
#include "sheet/arrange.h"
#include "sheet/stem.h"
#include "worked/page.h"

#include <algorithm>
#include <fmt/format.h>
#include <ranges>

namespace mp {
namespace {

constexpr Stem w{"working"};

// The primes of a number written out, smallest first, with no powers: 72 gives 2 x 2 x 2 x 3 x 3.
std::string productOf(const std::vector<int>& primes)
{
    // An empty list gives an empty string, so the HCF and pair LCM pages test for one first and
    // use other words.
    std::string product;
    for (const int prime : primes)
        product += (product.empty() ? "" : " x ") + std::to_string(prime);
    return product;
}

// The number as a product of its primes, with those that it shares with the others picked out.
Node factorised(int number, std::vector<int> shared)
{
    // The list of shared primes is this function's own copy, because each match is struck off once
    // used. For 72 with 2, 2, 3 shared, the first two 2s and the first 3 are picked out, and the
    // third 2 and second 3 stay plain.
    Node product;
    for (const int prime : primeFactors(number)) {
        const auto match = std::ranges::find(shared, prime);
        Node factor = prime;
        if (match != shared.end()) {
            factor = highlighted(factor);
            shared.erase(match);
        }
        product = product ? maths("{} x {}", product, factor) : factor;
    }
    return maths("{} = {}", number, product);
}

// Leaving shared empty also drops the sentence about picked out primes, which suits both an HCF of
// 1 and the LCM of three numbers.
Page listingPrimes(const char* heading, const std::vector<int>& numbers, const std::vector<int>& shared = {})
{
    std::vector<Node> lines;
    for (std::size_t i = 0; i < numbers.size(); ++i)
        lines.push_back(w(static_cast<int>(i) + 1, factorised(numbers[i], shared)));
    return page(heading).step(
        text("Write each number as a product of its prime factors, dividing by the smallest prime that goes into it "
             "until 1 is left.{}",
             shared.empty() ? "" : " The primes that every list shares are picked out."),
        column(lines, 10));
}

// The HCF is made of the primes that every list shares.
Page highestCommonFactor(const std::vector<int>& numbers, int hcf)
{
    // Factorising the HCF gives each shared prime exactly as often as all the lists have it: 72
    // and 60 have the HCF 12, so 2, 2, 3.
    const std::vector<int> shared = primeFactors(hcf);
    // The lists take the first numbers, so the HCF is number 3 for a pair and 4 for three numbers.
    const int line = static_cast<int>(numbers.size()) + 1;
    Page result = listingPrimes("Highest common factor from prime factors", numbers, shared);
    if (shared.empty())
        result.step(w(line, text("No prime appears in every list, so the only factor they share is 1.")));
    else
        result.step(text("Take the primes that appear in every list, each as often as it appears in all of them. "
                         "Multiply them to get the HCF."),
                    w(line, shared.size() == 1 ? maths("{}", hcf) : maths("{} = {}", productOf(shared), hcf)));
    return result.answer(maths("HCF = {}", hcf));
}

Page pairHcf(const factormultiples3& q)
{
    return highestCommonFactor({q.U2fqu3j, q.U2fqu3e}, q.U2fqu3k);
}

Page tripleHcf(const factormultiples3& q)
{
    return highestCommonFactor({q.U2fqu3jb, q.U2fqu3jc, q.U2fqu3eb}, q.U2fqu3kb);
}

Page pairLcm(const factormultiples3& q)
{
    const int hcf = q.U2fqu3k;
    // Dividing the LCM by the HCF leaves the primes outside the shared ones: for 72 and 60, 360 ÷
    // 12 = 30 gives 2, 3 and 5. Nothing is left when the LCM equals the HCF, which happens only
    // when both numbers are the same.
    const std::vector<int> leftOver = primeFactors(q.U2fqu3l / hcf);
    // This page comes back with the HCF's heading and answer already set, so the heading is
    // replaced here and answer is called again at the end.
    Page result = highestCommonFactor({q.U2fqu3j, q.U2fqu3e}, hcf);
    result.heading = "Lowest common multiple from prime factors";
    result.step(text("The LCM needs the shared primes once, and every prime that is left over in either list. So "
                     "multiply the HCF by the primes that are left over."));
    if (leftOver.empty())
        result.step(text("The two lists are the same, so no prime is left over: the LCM is the HCF itself."),
                    w(4, maths("{} = {}", hcf, q.U2fqu3l)));
    else
        result.step(text("Take the HCF's primes out of each list: {} are left.", productOf(leftOver)),
                    w(4, maths("{} x {} = {}", hcf, productOf(leftOver), q.U2fqu3l)));
    return result.answer(maths("LCM = {}", q.U2fqu3l));
}

// With three numbers, primes shared by two of them but not the third are no HCF's, so the LCM is built prime by prime.
Page tripleLcm(const factormultiples3& q)
{
    const std::vector numbers{q.U2fqu3jb, q.U2fqu3jc, q.U2fqu3eb};
    Page result = listingPrimes("Lowest common multiple from prime factors", numbers);
    result.step(text("The LCM must hold every list: take each prime as often as it appears in the list that has it "
                     "most."));
    std::vector<int> all;
    // Only these primes are looked for, so a number with another prime factor, such as 14, would
    // make the final product fall short of the LCM.
    for (const int prime : {2, 3, 5}) {
        const auto countIn = [&](int number) {
            return static_cast<int>(std::ranges::count(primeFactors(number), prime));
        };
        // For 90, 9 and 36 the highest counts are 2 for the prime 2, 2 for 3 and 1 for 5, so all
        // becomes 2, 2, 3, 3, 5, which multiplies to 180.
        const int most = std::ranges::max(numbers | std::views::transform(countIn));
        if (most == 0)
            continue;
        // Every number that has the prime most often, each once: 90, 9 and 36 each have 3 twice.
        std::vector<int> holders;
        for (const int number : numbers)
            if (countIn(number) == most && std::ranges::find(holders, number) == holders.end())
                holders.push_back(number);
        all.insert(all.end(), most, prime);
        const std::string often = most == 1 ? "once" : std::to_string(most) + " times";
        // At least one number reaches the highest count and there are three numbers, so holders
        // has one to three entries and these cases cover them.
        const Node why =
            holders.size() == 1
                ? text("{} appears most often in {}: {}.", prime, holders[0], often)
                : text("{} appears {} in each of {}, and no more often in any list.", prime, often,
                       holders.size() == 2 ? fmt::format("{} and {}", holders[0], holders[1])
                                           : fmt::format("{}, {} and {}", holders[0], holders[1], holders[2]));
        result.step(why, maths("{}", productOf(std::vector<int>(most, prime))));
    }
    return result.step("Multiply them all.", w(5, maths("{} = {}", productOf(all), q.U2fqu3lb)))
        .answer(maths("LCM = {}", q.U2fqu3lb));
}

} // namespace

REGISTER_PAGE(475, pairHcf);
REGISTER_PAGE(476, pairLcm);
REGISTER_PAGE(477, tripleHcf);
REGISTER_PAGE(478, tripleLcm);

} // namespace mp
