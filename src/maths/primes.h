#pragma once

#include <string>
#include <vector>

namespace mp {

bool isPrime(long long number);

// The primes that multiply to a whole number from 1 up, smallest first and each as often as it divides: 72 gives
// 2, 2, 2, 3, 3. 1 gives none.
std::vector<int> primeFactors(int number);

// A whole number from 2 up as a product of prime powers, smallest first, in the markup of maths(): 126 gives
// "2 x 3^2 x 7".
std::string primePowers(int number);

} // namespace mp
