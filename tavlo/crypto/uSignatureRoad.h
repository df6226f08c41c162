#pragma once

// The signing and verifying roads step by step, with the values of each step, for learners.
//
// Each road first runs the real SignText or VerifyText, so it refuses exactly what they refuse
// with the same errors, and its result is theirs; the steps beside it are computed with the same
// routines of the integer library, block by block.

#include "Unit_new_int.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tavlo {

// One block of the RSA transform: the digits that go in, the value that comes out, and that
// value as the signature writes it.
struct RoadBlock {
    DigitString input;  // signing: the slice of code digits; verifying: the token's value
    DigitString output; // input^exponent mod n; verifying: padded to the block's width
    std::string token;  // the hexadecimal token
};

struct SigningRoad {
    std::string digestHex;         // MD5 of the document, 32 lower-case hexadecimal digits
    DigitString codeDigits;        // two decimal digits per upper-cased digest character
    std::size_t blockWidth = 0;    // B: one digit fewer than n has
    std::vector<RoadBlock> blocks; // the full slices, then the last slice
    std::string countToken;        // the digit count of the last slice, in hexadecimal
    std::string signedText;        // what SignText returns
};

SigningRoad ExplainSigning(std::string_view text, const DigitString& d, const DigitString& n);

struct VerifyingRoad {
    std::string signaturePart;
    std::string documentPart;
    std::size_t blockWidth = 0;
    std::vector<RoadBlock> blocks; // the full blocks, then the last block
    std::string countToken;
    std::size_t lastBlockDigits = 0; // the count token's value
    DigitString codeDigits;          // the blocks' digits joined: what RsaDecrypt returns
    std::string recovered;           // the characters of those digits
    std::string expected;            // the digest of the document part, upper-cased
    std::optional<std::size_t> firstDifference; // the first position where the two differ
    bool holds = false;                         // what VerifyText returns
};

VerifyingRoad ExplainVerifying(std::string_view signedText, const DigitString& e,
                               const DigitString& n);

} // namespace tavlo
