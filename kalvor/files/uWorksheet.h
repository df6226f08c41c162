#pragma once

// A worksheet of Kalvor's block cipher for one student: a key of eight letters, the shortest the
// program takes, and a plain text of two blocks, drawn from the student's seed by a generator of
// its own (never the system's random source that encryption uses), so that one seed gives the same
// sheet everywhere. The page renders the cipher's own roads of that text.

#include "uCipherRoad.h"

#include <cstdint>
#include <set>
#include <string>
#include <string_view>

namespace kalvor {

struct KalvorWorksheetInputs {
    std::uint64_t seed = 0;
    std::string key;
    std::string plain; // two blocks of the key's length
    ByteVector iv;
};

KalvorWorksheetInputs DrawKalvorWorksheet(std::uint64_t seed);

// The values that can be left blank: the XOR with the key, the rotation, the chaining.
inline constexpr std::string_view KalvorWorksheetBlanks[] = {"xor", "rotation", "chain"};

// codeBook: the road of encrypting the plain text in code-book mode; chaining: in chaining mode
// under the inputs' IV.
std::string KalvorWorksheetPage(const KalvorWorksheetInputs& inputs, const CipherRoad& codeBook,
                                const CipherRoad& chaining, const std::set<std::string>& blanks,
                                bool answers);

} // namespace kalvor
