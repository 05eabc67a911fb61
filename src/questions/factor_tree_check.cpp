/*
 * Builds a test that walks down the tree, carrying the factor still to be split from one pair of
 * boxes to the next.
 */
#include "questions/factor_tree_check.h"

#include "maths/primes.h"
#include "maths/reading.h"

#include <cmath>

namespace mp {

EntryTest isPrimeFactorTree(int number)
{
    return [number](const Entry& entry) {
        // A reading has at most twelve digits, so every product below fits.
        const auto whole = [&](std::size_t input, long long& value) {
            // A reading that is NaN or has a fraction, such as 2.5, fails the whole tree.
            const double reading = entry.number(input);
            if (std::isnan(reading) || reading != std::floor(reading))
                return false;
            value = static_cast<long long>(reading);
            return true;
        };
        // For 12 with 2, 6, 2, 3 this goes 12, 6, 3.
        long long above = number;
        for (std::size_t input = 0; input + 1 < entry.values.size(); input += 2) {
            long long prime = 0;
            long long rest = 0;
            if (!whole(input, prime) || !whole(input + 1, rest) || !isPrime(prime) || prime * rest != above)
                return false;
            above = rest;
        }
        // The last rest is never split, so it must be prime itself.
        return isPrime(above);
    };
}

} // namespace mp
