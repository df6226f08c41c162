#pragma once

// Keys made weak on purpose, each for the attack that breaks it, from the system's random source:
// the lessons of why long keys still fall.

#include "Unit_RSA.h"

#include <cstddef>
#include <vector>

namespace tavlo {

enum class WeakKind {
    Close,  // q is the next prime a few steps after p: Fermat's method
    Smooth, // p - 1 is 2 times distinct primes below SmoothPrimeLimit: Pollard's p - 1
    SmallD  // d is below n^(1/4) / 3 and e its inverse: Wiener's attack
};

inline constexpr std::uint32_t SmoothPrimeLimit = 10000;
// Below this a weak kind cannot be made as described (a small d needs room under n^(1/4) / 3).
inline constexpr int MinWeakDigits = 3;
inline constexpr int MaxWeakDigits = 300;
inline constexpr std::size_t MaxSharedKeys = 10000;

struct WeakKey {
    DigitString p;
    DigitString q;
    DigitString n;
    DigitString phi;
    DigitString e;
    DigitString d;
};

// Primes of `digits` digits (MinWeakDigits to MaxWeakDigits), the key and its inverse exponent;
// the exponent has `digits` digits as keygen gives it, but for a small d, whose e is as long as n.
WeakKey MakeWeakKey(WeakKind kind, int digits);

// count keys (2 to MaxSharedKeys) as a class would get them from a generator that repeats
// itself: each key after the first takes, one time in three, the first prime of an earlier key;
// at least one pair shares. sharedWith[i] is the index of the key whose prime key i took, or i.
struct SharedKeys {
    std::vector<WeakKey> keys;
    std::vector<std::size_t> sharedWith;
};
SharedKeys MakeSharedKeys(std::size_t count, int digits);

} // namespace tavlo
