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
    for (int divisor = 2; number > 1 && divisor * divisor <= number; ++divisor)
        for (; number % divisor == 0; number /= divisor)
            factors.push_back(divisor);
    if (number > 1)
        factors.push_back(number);
    return factors;
}

} // namespace mp
