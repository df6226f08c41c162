#pragma once

// Modular powers of magnitudes (uLimbs.h): Montgomery products for an odd modulus, plain products
// reduced by division for an even one, both by sliding windows over the exponent's bits.

#include "uLimbs.h"

namespace tavlo::detail {

// base^exponent mod modulus, trimmed, for a modulus that is not zero; the base need not be below
// the modulus. An exponent of zero gives 1 mod modulus.
Nat ModPow(const Nat& base, const Nat& exponent, const Nat& modulus);

// -m^-1 mod 2^64 for an odd lowest word m0 of a modulus: the factor of Montgomery's reduction.
Word NegatedInverse(Word m0);

} // namespace tavlo::detail
