#pragma once

// Quotients and remainders of magnitudes (uLimbs.h), both trimmed: quotient · b + remainder = a
// with remainder < b. A zero divisor raises DivisionByZero.

#include "uLimbs.h"

namespace tavlo::detail {

template <class L>
struct LimbsDivMod {
    std::vector<L> quotient;
    std::vector<L> remainder;
};

LimbsDivMod<Limb> DivMod(const Nat& a, const Nat& b);
LimbsDivMod<Word> DivModWords(const Words& a, const Words& b);

} // namespace tavlo::detail
