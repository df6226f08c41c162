#pragma once

// Hexadecimal text as magnitudes (uLimbs.h), whole or modulo m, as HexToDec and HexMod read it:
// each character counts 10 to 15 for "A" to "F" and its code minus 48 otherwise.

#include "uLimbs.h"

namespace tavlo::detail {

// The value of the characters h; a character below "0" raises InvalidInteger with whole, the text
// h was cut from.
Words HexWords(std::string_view h, std::string_view whole);
// The value of h modulo m (not zero), in time linear in the length of h and in memory that does
// not grow with it; the errors of HexWords.
Words HexModWords(std::string_view h, const Words& m);

} // namespace tavlo::detail
