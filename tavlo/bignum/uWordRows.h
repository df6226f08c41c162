#pragma once

// The loops under the products of words (uLimbs.h). One row of a product: rp[0 .. n) +=
// up[0 .. n) · v, with the carry out of the top returned; the schoolbook products add their rows
// with it.
//
// On x86-64 processors that have BMI2 and ADX (checked once, at the first call), a row runs in
// assembly: mulx gives each product without touching the flags, and adcx and adox keep two
// independent carry chains in the flags, one for the low words of the products and one for the
// high words, so a word costs little more than its multiplication. Elsewhere, and where
// KT_PORTABLE_WIDE asks for the pair-of-words arithmetic, the rows are plain C++.

#include "uLimbs.h"

namespace tavlo::detail {

Word AddMulRow(Word* rp, const Word* up, std::size_t n, Word v);

// x[0 .. n) += y[0 .. ny) and x[0 .. n) -= y[0 .. ny), as AddInPlace and SubInPlace (uLimbs.h) in
// the binary radix; the returned carry or borrow is that of the top. On x86-64 with GCC or Clang,
// the words of y pass through the processor's add and subtract with carry.
Word AddWordsInPlace(Word* x, std::size_t n, const Word* y, std::size_t ny);
Word SubWordsInPlace(Word* x, std::size_t n, const Word* y, std::size_t ny);

// Montgomery's reduction of t[0 .. 2n) by an odd m[0 .. n), with negInverse = -m^-1 mod 2^64:
// row i adds the multiple q·m, q = t[i]·negInverse mod 2^64, that clears word i. The row's carry
// is owed to word i + n; no later row's factor reads a word that high, so it waits in the cleared
// word i, and all of them are added in one pass at the end. t[n .. 2n) then holds the low words of
// (t + the multiples) / 2^(64n), and the word above them is returned.
Word ReduceRows(Word* t, const Word* m, std::size_t n, Word negInverse);

// True when AddMulRow runs the assembly row.
bool HasAssemblyRows();

} // namespace tavlo::detail
