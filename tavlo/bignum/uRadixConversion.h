#pragma once

// Conversion of magnitudes between the decimal limbs and the 64-bit words of uLimbs.h, in both
// directions, by divide and conquer: a few products of the final size instead of the quadratic
// cost of converting limb by limb. Both directions keep the value and return trimmed results.

#include "uLimbs.h"

namespace tavlo::detail {

Words ToWords(const Nat& x);
Nat ToDecimal(const Words& x);

// The number of decimal digits of 16^k.
std::size_t DigitsOfPowerOf16(std::size_t k);

} // namespace tavlo::detail
