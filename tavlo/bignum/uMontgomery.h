#pragma once

// Modular multiplication in Montgomery's form (Montgomery, "Modular multiplication without trial
// division", 1985) for an odd modulus m of n words, with R = 2^(64n): a value x is held as x·R mod
// m, padded to n words, and a product gives a·b·R^-1 mod m by adding the multiple of m that clears
// each low word, so no division is needed. The loops (uMontgomeryKernel.h) are chosen once per
// modulus: on x86-64 processors that have the product instruction mulx, loops unrolled for every
// length up to 24 words (moduli of up to about 460 digits); elsewhere unrolled ones for the common
// key lengths (8, 9, 16 and 17 words: moduli of 155 and 309 digits); and one loop over any other
// length.

#include "uLimbs.h"
#include "uMontgomeryKernel.h"

namespace tavlo::detail {

// Which loops a Montgomery object runs: the fastest this processor has, the portable ones (with the
// unrolled common lengths), or the portable loop over any length, which the others are tested
// against.
enum class MontgomeryLoops { Fastest, Portable, Reference };

class Montgomery {
public:
    // modulus: odd and trimmed.
    explicit Montgomery(const Words& modulus, MontgomeryLoops loops = MontgomeryLoops::Fastest);

    std::size_t Size() const { return modulus_.size(); }

    // x (below m) into Montgomery form, n words.
    Words Enter(Words x) const;
    // x of n words out of Montgomery form, trimmed.
    Words Leave(const Word* x) const;
    // R mod m, the form of 1.
    const Words& One() const { return one_; }

    // out := a·b·R^-1 mod m and out := a²·R^-1 mod m for a and b of n words below m; out may be a
    // or b.
    void Multiply(const Word* a, const Word* b, Word* out) const {
        kernels_.multiply(a, b, modulus_.data(), negInverse_, scratch_.data(), out, Size());
    }
    void Square(const Word* a, Word* out) const {
        kernels_.square(a, modulus_.data(), negInverse_, scratch_.data(), out, Size());
    }

private:
    Words modulus_;
    Word negInverse_;
    MontgomeryKernels kernels_;
    Words rSquared_;
    Words one_;
    mutable Words scratch_;
};

// -m^-1 mod 2^64 for an odd lowest word m0 of a modulus: the factor of Montgomery's reduction.
constexpr Word NegatedInverse(Word m0) {
    assert(m0 % 2 == 1);
    // Newton's iteration: each step doubles the correct low bits, from 3 (m0 · m0 = 1 mod 8).
    Word inverse = m0;
    for (int i = 0; i < 6; ++i)
        inverse *= 2 - m0 * inverse;
    return Word(0) - inverse;
}

// Whether this processor has the product instruction mulx (BMI2) of the fastest loops.
bool ProcessorHasMulx();

} // namespace tavlo::detail
