#pragma once

// Keys that share a prime, found among many public keys at once: the lesson of a class whose key
// generator repeated itself.

#include "Unit_new_int.h"

#include <cstddef>
#include <optional>
#include <vector>

namespace tavlo {

// gcd(n_i, the product of all the other moduli) for every n_i (canonical, at least 2), by
// Bernstein's product and remainder trees ("How to find smooth parts of integers", 2004): the
// product tree multiplies the moduli in pairs up to their product P; the remainder tree reduces P
// modulo the square of each node on the way down, so that each leaf holds P mod n_i^2, and
// (P mod n_i^2) / n_i is the product of the others modulo n_i. The work is a few products and
// divisions of numbers as long as all the moduli together, where every pair's gcd would be
// n^2 / 2 of them.
std::vector<DigitString> BatchGcd(const std::vector<DigitString>& moduli);

// The primes of each modulus that shares one with another: p (the smaller) and q, or nothing for
// a modulus that shares no prime. A modulus whose batch gcd is itself (both its primes are shared,
// or it appears twice) is split by its gcd with each other sharing modulus; one that equals
// another modulus and nothing else gives nothing, since no gcd can tell its primes apart.
struct SharedSplit {
    DigitString p;
    DigitString q;
};
std::vector<std::optional<SharedSplit>> SplitSharedPrimes(const std::vector<DigitString>& moduli);

} // namespace tavlo
