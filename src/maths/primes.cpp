/*
 * Tests and factorises whole numbers by trial division, and writes a factorisation as powers by
 * grouping equal neighbours in the ascending list.
 */
#include "maths/primes.h"

namespace mp {

bool isPrime(long long number)
{
    if (number < 2)
        return false;
    for (long long divisor = 2; divisor * divisor <= number; ++divisor)
        if (number % divisor == 0)
            return false;
    return true;
}

std::vector<int> primeFactors(int number)
{
    std::vector<int> factors;
    // The bound falls as factors are divided out. A composite divisor never divides, because its
    // own primes have already gone.
    for (int divisor = 2; number > 1 && divisor * divisor <= number; ++divisor)
        for (; number % divisor == 0; number /= divisor)
            factors.push_back(divisor);
    // What is left above 1 is itself prime: 14 leaves 7 after the 2.
    if (number > 1)
        factors.push_back(number);
    return factors;
}

std::string primePowers(int number)
{
    const std::vector<int> factors = primeFactors(number);
    std::string product;
    for (std::size_t at = 0; at < factors.size();) {
        std::size_t next = at;
        // For 2, 3, 3, 7 the run from the first 3 has length 2, so it is written 3^2.
        while (next < factors.size() && factors[next] == factors[at])
            ++next;
        product += (product.empty() ? "" : " x ") + std::to_string(factors[at]);
        if (next - at > 1)
            product += "^" + std::to_string(next - at);
        at = next;
    }
    return product;
}

} // namespace mp
