#pragma once

// One row of a product of words (uLimbs.h): rp[0 .. n) += up[0 .. n) · v, with the carry out of
// the top returned. The schoolbook products add their rows with it.
//
// On x86-64 processors that have BMI2 and ADX (checked once, at the first call), a row runs in
// assembly: mulx gives each product without touching the flags, and adcx and adox keep two
// independent carry chains in the flags, one for the low words of the products and one for the
// high words, so a word costs little more than its multiplication. Elsewhere, and where
// KT_PORTABLE_WIDE asks for the pair-of-words arithmetic, the rows are plain C++.

#include "uLimbs.h"

namespace tavlo::detail {

Word AddMulRow(Word* rp, const Word* up, std::size_t n, Word v);

// True when AddMulRow runs the assembly row.
bool HasAssemblyRows();

} // namespace tavlo::detail
