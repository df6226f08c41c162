#pragma once

// A private key recovered from a public one, and how it was found.

#include "Unit_RSA.h"
#include "uCatalogue.h"

#include <cstdint>
#include <optional>
#include <string_view>

namespace tavlo {

inline constexpr kt::TText MsgNotTwoPrimes = kt::Tx(
    "TAVLO", "Nilai n bukan hasil kali dua bilangan prima, jadi kunci ini tidak dapat dipecahkan.");

// How a key was broken: by what its public key alone gives away (a factor shared with e, a square
// modulus), by a weakness of its primes or exponents (p and q close together, p - 1 of small
// factors, a small d), by factoring n (trial division, then rho), by replaying the clock generator
// that made it, or by a prime that another key shares.
enum class CrackMethod {
    SharedFactor,
    PerfectSquare,
    Fermat,
    PMinusOne,
    Wiener,
    TrialDivision,
    PollardRho,
    Clock,
    SharedPrime
};

struct CrackedKey {
    DigitString p; // the smaller prime
    DigitString q;
    DigitString phi; // (p - 1) * (q - 1), as key generation computes it
    DigitString d;   // the private exponent key generation gives for e and phi
    CrackMethod method = CrackMethod::TrialDivision;
    std::uint64_t rhoSteps = 0;
    std::uint64_t steps = 0; // Fermat: a past ceil(sqrt(n)); p - 1: primes; Wiener: convergents
};

// The key that the primes p and q (in either order) give with e, or nothing when one of them is
// not a prime or their product is not n (then n needs the full factoring to tell what it is).
// The errors of RsaMakePrivateKey when e does not fit phi.
std::optional<CrackedKey> KeyFromPrimes(DigitString p, DigitString q, const DigitString& n,
                                        const DigitString& e, CrackMethod method);

} // namespace tavlo
