#pragma once

#include "questions/part.h"

namespace mp {

// For the boxes of a factorTree, read a split at a time, prime before rest. Right when each split multiplies out to
// the factor above it and every branch ends in a prime, in whatever order the primes are taken.
EntryTest isPrimeFactorTree(int number);

} // namespace mp
