#pragma once

// Long products of numbers in words of eighteen decimal digits (WideDecimalRadix) or in binary
// words by number-theoretic transforms: the words are the coefficients of two polynomials, whose
// product is taken modulo three primes just below 2^62 by transforms of a power-of-two length, in
// O(n log n) word products instead of the O(n^1.58) of Karatsuba's method or the O(n^1.46) of
// Toom's split; the Chinese remainder theorem gives each coefficient of the product exactly, and
// one carry pass in the words' own base turns the coefficients into words.

#include "uLimbs.h"

#include <bit>
#include <memory>

namespace tavlo::detail {

// Products of eighteen-digit words are faster by transforms from this many words of the shorter
// operand on; below it, by Karatsuba's method with its decimal carries.
constexpr std::size_t TransformThreshold = 900;
// The longest transform taken, in coefficients: its tables and values take 12 words a coefficient,
// so this bounds them to 384 MiB; longer products are split by Karatsuba's method first.
constexpr std::size_t MaxTransformLength = std::size_t(1) << 22;
// The cost of a product of na by nb words by the transforms, as the length transformed: a power
// of two, or one and the short product's length where the top coefficients wrap (below).
std::size_t TransformCost(std::size_t na, std::size_t nb);
// Whether a binary product of na >= nb words is faster by transforms than by Toom's split. The
// transforms' time grows with the length they take (TransformCost), a little faster than linearly,
// Toom's with the product's length to the power 1.46, so the longer the product the more room the
// transforms may take for it. Measured: they win from 8,000 words of product that take at most
// 1.25 times their length, from 20,000 words at 1.5 times, and from 40,000 words at any fill.
inline bool BinaryTransformPays(std::size_t na, std::size_t nb) {
    const std::size_t length = na + nb - 1;
    if (length > MaxTransformLength || length < 8000)
        return false;
    const std::size_t cost = TransformCost(na, nb);
    return 4 * cost <= 5 * length || (length >= 20000 && 2 * cost <= 3 * length) || length >= 40000;
}

// A factor held as its transforms modulo the three primes, for several products with it: each
// product then transforms only the other operand, and the factor's square only takes the inverse
// transforms.
//
// A product of a few coefficients more than a power of two N is not taken at length 2N: the
// transforms of length N give it modulo x^N - 1, where its top coefficients c[N + k] have wrapped
// onto c[k], and a short product of the operands' low words, at a length of a small power of two,
// gives the low coefficients c[k] on their own, so that c[N + k] is the difference (the
// coefficients' residues modulo each prime, before the Chinese remainder theorem joins them).
enum class WordBase { WideDecimal, Binary };

class TransformedFactor {
public:
    // factor[0 .. count) of words in base, count >= 1, for products with numbers of at most
    // maxOther words in the same base.
    TransformedFactor(const Word* factor, std::size_t count, std::size_t maxOther,
                      WordBase base = WordBase::WideDecimal);

    std::size_t Size() const { return count_; }
    std::size_t MaxOther() const { return maxOther_; }

    // out[0 .. na + Size()) := a[0 .. na) · factor, for 1 <= na <= maxOther; out must not overlap
    // a.
    void Multiply(const Word* a, std::size_t na, Word* out) const;
    // out[0 .. 2 Size()) := factor², for maxOther >= Size().
    void Square(Word* out) const;

private:
    // values[k] for k >= n_ from the wrapped values[k - n_] and low[k - n_], the low coefficients'
    // residues, for k < coefficients, and values[k] := low[k] below that.
    void Unwrap(std::size_t prime, const Word* low, Word* values, std::size_t coefficients) const;
    void Finish(const Word* values, std::size_t stride, std::size_t coefficients, Word* out) const;
    std::size_t TableStride() const { return 3 * n_ + shortLength_; }

    WordBase base_;
    std::size_t count_;
    std::size_t maxOther_;
    std::size_t n_;
    // The most coefficients that wrap (0 when the length n_ holds every product), and the length
    // of the short product that gives the low ones.
    std::size_t wrap_;
    std::size_t shortLength_;
    // For each prime in turn: its roots of unity, their inverses, the factor's transform and the
    // transform of its low wrap_ words at shortLength_.
    std::unique_ptr<Word[]> tables_;
};

// out[0 .. na + nb) := a[0 .. na) · b[0 .. nb) for words below 10^18 and na, nb >= 1; out must not
// overlap a or b. The same words for a and b are squared, with one transform fewer.
void MulWideDecimalByTransform(const Word* a, std::size_t na, const Word* b, std::size_t nb,
                               Word* out);
// The same for binary words.
void MulWordsByTransform(const Word* a, std::size_t na, const Word* b, std::size_t nb, Word* out);

} // namespace tavlo::detail
