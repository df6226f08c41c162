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
constexpr std::size_t kTransformThreshold = 900;
// The longest transform taken, in coefficients: its tables and values take 12 words a coefficient,
// so this bounds them to 384 MiB; longer products are split by Karatsuba's method first.
constexpr std::size_t kMaxTransformLength = std::size_t(1) << 22;
// Whether a binary product of na >= nb words is faster by transforms than by Toom's split. A
// transform's length is the power of two at or above the product's, so its time doubles at each
// power of two while Toom's grows smoothly: measured, the transforms win for products of 12,000
// words that fill more than three quarters of the length, and from 20,000 words at any fill.
inline bool BinaryTransformPays(std::size_t na, std::size_t nb) {
    const std::size_t length = na + nb - 1;
    return length <= kMaxTransformLength &&
           (length >= 20000 || (length >= 12000 && 4 * length > 3 * std::bit_ceil(length)));
}

// A factor held as its transforms modulo the three primes, for several products with it: each
// product then transforms only the other operand, and the factor's square only takes the inverse
// transforms.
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
    void Finish(const Word* values, std::size_t coefficients, Word* out) const;

    WordBase base_;
    std::size_t count_;
    std::size_t maxOther_;
    std::size_t n_;
    // For each prime in turn: its roots of unity, their inverses, and the factor's transform.
    std::unique_ptr<Word[]> tables_;
};

// out[0 .. na + nb) := a[0 .. na) · b[0 .. nb) for words below 10^18 and na, nb >= 1; out must not
// overlap a or b. The same words for a and b are squared, with one transform fewer.
void MulWideDecimalByTransform(const Word* a, std::size_t na, const Word* b, std::size_t nb,
                               Word* out);
// The same for binary words.
void MulWordsByTransform(const Word* a, std::size_t na, const Word* b, std::size_t nb, Word* out);

} // namespace tavlo::detail
