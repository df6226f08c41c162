#pragma once

// Products of magnitudes in either radix of uLimbs.h: schoolbook products for short operands,
// Karatsuba's method above a threshold, and for long products Toom's three-way split (binary words)
// and number-theoretic transforms (uTransformProduct.h: words of eighteen decimal digits, and
// binary words beyond Toom's split). Results are trimmed like their operands. A number times itself
// (the same vector for both operands) is squared, with about half the schoolbook products.

#include "uLimbs.h"

namespace tavlo::detail {

Nat Mul(const Nat& a, const Nat& b);
Words MulWords(const Words& a, const Words& b);
// out[0 .. na + nb) := a[0 .. na) · b[0 .. nb) as MulWords takes it, na, nb >= 1, into the
// caller's words, with scratch grown as the product needs and kept for the next: for the many
// products of one length that a modular power takes. out must not overlap a or b; a square passes
// the same words for both.
void MulWordsInto(const Word* a, std::size_t na, const Word* b, std::size_t nb, Word* out,
                  Words& scratch);
// The product of two numbers in words of eighteen decimal digits (WideDecimalRadix).
Words MulWideDecimal(const Words& a, const Words& b);

// out[0 .. na + nb) := a[0 .. na) · b[0 .. nb), schoolbook; out must not overlap a or b.
void MulBasecase(const Limb* a, std::size_t na, const Limb* b, std::size_t nb, Limb* out);
void MulBasecase(const Word* a, std::size_t na, const Word* b, std::size_t nb, Word* out);

} // namespace tavlo::detail
