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

// True when AddMulRow runs the assembly row.
bool HasAssemblyRows();

} // namespace tavlo::detail
