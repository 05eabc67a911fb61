/*
 * Asks for two primes, tested by trial division.
 */
#include "questions/number_c/list_of_nine.h"

namespace mp {

// Prime numbers.
class arithmetic27 : public ListOfNine
{
    static bool isPrime(int numeracyprime)
    {
        // For 2 the loop has no divisor to try, so it counts as prime.
        for (int divisor = 2; divisor < numeracyprime; ++divisor)
            if (numeracyprime % divisor == 0)
                return false;
        // 0 and 1 also skip the loop and are turned away here.
        return numeracyprime > 1;
    }

    void setupquestion() override { askTwoOfAKind("Write two different prime numbers below 50.", isPrime, {2, 49}); }
};

REGISTER_QUESTION(arithmetic27);

} // namespace mp
