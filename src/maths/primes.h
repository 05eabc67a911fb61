#pragma once

#include <vector>

namespace mp {

bool isPrime(long long number);

// The primes that multiply to a whole number from 1 up, smallest first and each as often as it divides: 72 gives
// 2, 2, 2, 3, 3. 1 gives none.
std::vector<int> primeFactors(int number);

} // namespace mp
