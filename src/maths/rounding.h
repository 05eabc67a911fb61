#pragma once

namespace mp {

// The value to twelve significant digits, which turns 0.1 + 0.2 into 0.3 and sin 180° into 0.
double withoutNoise(double value);

// Equality that noise cannot decide. Not-a-number equals nothing.
bool sameValue(double a, double b);

// To the nearest value of that many decimals; an exact half goes towards plus infinity.
double roundHalfUp(double value, int decimals = 0);

// The value with its further decimals dropped.
double truncated(double value, int decimals = 0);

} // namespace mp
