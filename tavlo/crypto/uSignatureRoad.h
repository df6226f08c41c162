#pragma once

// The signing and verifying roads step by step, with the values of each step, for learners.
//
// The signing road runs the real SignatureBlock, so it refuses exactly what signing refuses with
// the same errors, and its result is signing's; the steps beside it are computed with the same
// routines of the integer library, block by block. The verifying road is the verification itself,
// told of each block as it decrypts it: it refuses what verification refuses, before the same work,
// and does no more work than verification but hash the document of a signature that decrypts to
// something that is no digest, so that the two digests stand side by side.

#include "Unit_new_int.h"
#include "uSignature.h"

#include <cstddef>
#include <functional>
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
    std::string signatureBlock;    // what SignatureBlock returns
};

SigningRoad ExplainSigning(std::string_view text, const DigitString& d, const DigitString& n);
// The same from the text's digest (32 lower-case hexadecimal digits), for a document read in
// pieces.
SigningRoad ExplainSigningDigest(std::string digestHex, const DigitString& d, const DigitString& n);

// One decrypted block of a signature. The token is a view into the signature part.
struct VerifiedBlock {
    std::string_view token;
    DigitString value;  // the token's value modulo n: the token's value for every token signing
                        // writes, since each is below n
    bool reduced;       // the token's value is n or more, so value is its remainder
    DigitString digits; // value^e mod n, padded to the block's width
};

struct VerifyingRoad {
    std::string_view signaturePart; // a view into the text verified
    std::size_t blockWidth = 0;
    std::size_t tokenCount = 0;
    std::string_view countToken;
    std::size_t lastBlockDigits = 0;       // the count token's value
    std::size_t signedLastBlockDigits = 0; // the count that signing writes
    SignatureRefusal refusal = SignatureRefusal::None;
    std::vector<VerifiedBlock> blocks; // the full blocks, then the last block; none when refused
    DigitString codeDigits;            // the blocks' digits joined: what RsaDecrypt returns
    std::string recovered;             // the characters of those digits
    std::string expected; // the digest of the document part, upper-cased; empty when refused
    std::optional<std::size_t> firstDifference; // the first position where the two differ
    SignatureCheck check;                       // the verdict of CheckSignaturePart
};

// The road of CheckSignaturePart, with its errors.
VerifyingRoad ExplainVerifyingPart(std::string_view signaturePart, const DigitString& e,
                                   const DigitString& n,
                                   const std::function<std::string()>& documentDigestHex);
// The road of CheckSignature over a signed text.
VerifyingRoad ExplainVerifying(std::string_view signedText, const DigitString& e,
                               const DigitString& n);

} // namespace tavlo
