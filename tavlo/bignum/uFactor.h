#pragma once

// Factoring of non-negative DigitStrings: trial division by the primes below 2^16, then Pollard's
// rho with Brent's cycle finding on what is left, and a Miller-Rabin test to tell when a part is
// prime. Numbers below 2^127 are computed in 128-bit Montgomery arithmetic; larger ones with the
// routines of Unit_new_int.

#include "Unit_new_int.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace tavlo {

// Asked between rounds of the search with the rho steps taken so far (one step is one evaluation
// of x -> x^2 + c); returning false stops the search.
using FactorWatch = std::function<bool(std::uint64_t steps)>;

// Miller-Rabin with the thirteen prime bases 2 to 41: certain below 3.3 * 10^24 (Sorenson and
// Webster, "Strong pseudoprimes to twelve prime bases", 2017); above that a strong probable-prime
// test, which no composite met by chance is known to pass. n must be a canonical non-negative
// DigitString.
bool IsPrimeMillerRabin(const DigitString& n);

// The floor of the square root of n (canonical, non-negative), by Newton's iteration from above:
// x -> (x + n / x) / 2 falls while x is above the root and stops at its floor.
DigitString IntegerSqrt(const DigitString& n);

struct Factorisation {
    std::vector<DigitString> primes; // ascending, with repetition; their product is n
    bool usedRho = false;            // false: trial division alone found every factor
    std::uint64_t rhoSteps = 0;
};

// The prime factors of n (canonical, at least 2); nothing when watch stopped the search.
std::optional<Factorisation> Factor(const DigitString& n, const FactorWatch& watch = {});

} // namespace tavlo
