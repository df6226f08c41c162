#pragma once

// Modular powers of magnitudes (uLimbs.h) by sliding windows over the exponent's bits. An odd
// modulus runs on Montgomery products (uMontgomery.h); an even one, m = odd · 2^k, is split into
// a power modulo its odd part and one modulo 2^k, which needs only the low words of each product,
// and the two are joined by the Chinese remainder theorem.

#include "uLimbs.h"

namespace tavlo::detail {

// base^exponent mod modulus, trimmed, for a modulus that is not zero; the base need not be below
// the modulus. An exponent of zero gives 1 mod modulus.
Nat ModPow(const Nat& base, const Nat& exponent, const Nat& modulus);
Words ModPowWords(const Words& base, const Words& exponent, const Words& modulus);

} // namespace tavlo::detail
