#pragma once

// The attacks that break a long key when its primes or exponents were chosen badly, each a bounded
// search that says when it found nothing:
// - Fermat's method, for p and q close together;
// - Pollard's p - 1, for a p whose p - 1 is a product of small primes;
// - Wiener's attack, for a private exponent below n^(1/4) / 3.

#include "uCrackedKey.h"
#include "uFactor.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace tavlo {

// Fermat's method tries a = ceil(sqrt(n)), a + 1, ... steps times: it splits n = p * q at the first
// try when q - p is below about 2 * n^(1/4), and within 10^5 steps while q - p stays below about
// 900 * n^(1/4); each step costs a few word operations.
inline constexpr std::uint64_t DefaultFermatSteps = 100000;
std::optional<CrackedKey> CrackByFermat(const DigitString& n, const DigitString& e,
                                        std::uint64_t steps = DefaultFermatSteps);

// Pollard's p - 1 with bound B: a = 2^M mod n for M the product of every prime power up to B,
// then gcd(a - 1, n) is p when p - 1 divides M (all its prime powers are at most B) and q - 1 does
// not. The bound is at most MaxPMinusOneBound; watch is asked between batches of primes with the
// primes done so far.
inline constexpr std::uint64_t DefaultPMinusOneBound = 1000000;
inline constexpr std::uint64_t MaxPMinusOneBound = 100000000;
std::optional<CrackedKey> CrackByPMinusOne(const DigitString& n, const DigitString& e,
                                           std::uint64_t bound = DefaultPMinusOneBound,
                                           const FactorWatch& watch = {});

// One convergent k / d of the continued fraction of e / n, as Wiener's attack tries it: when
// e * d - 1 is a multiple of k, phi = (e * d - 1) / k gives p + q = n - phi + 1, and p and q are
// the roots of x^2 - (p + q) x + n when its discriminant is a square.
struct WienerRow {
    DigitString quotient; // the partial quotient of the continued fraction
    DigitString k;
    DigitString d;
    DigitString phi;    // empty when k is 0 or does not divide e * d - 1
    bool roots = false; // the discriminant is a square and its roots multiply to n
};
// Tries every convergent of e / n (n canonical, at least 2); rows, when given, receives one row a
// convergent up to the one that broke the key.
std::optional<CrackedKey> CrackByWiener(const DigitString& n, const DigitString& e,
                                        std::vector<WienerRow>* rows = nullptr);

// The primes up to bound, by the sieve of Eratosthenes.
std::vector<std::uint32_t> PrimesUpTo(std::uint32_t bound);

} // namespace tavlo
