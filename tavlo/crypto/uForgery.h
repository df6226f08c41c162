#pragma once

// Signatures made without the private key, against the scheme's own weakness: it signs slices of
// the digest's code digits with raw RSA, with no padding, so a slice always gives the same token
// (a codebook of slices fills from the documents a key has signed) and tokens multiply (the token
// of a product of slices is the product of their tokens). Padding with randomness and structure,
// as PKCS#1 v1.5 and PSS do, takes both away.

#include "Unit_new_int.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tavlo {

// slice value (canonical) -> its token, under one key.
struct Codebook {
    std::map<DigitString, std::string> tokens;
    std::size_t documents = 0; // signed documents whose every token the public key confirmed
    std::size_t refused = 0;   // signed documents that did not verify under it
};

// Adds what one signed document (as the editor reads it) teaches: the slices of its document
// part's digest and the tokens its signature gives them, each token checked with the public key
// (token^e mod n is its slice). A document that does not verify adds nothing and counts as
// refused. modulus is the key file's text: its length gives the block width, as in signing.
void LearnFromSignedText(Codebook& codebook, std::string_view signedText, const DigitString& e,
                         const DigitString& modulus);

// The text of variant number i of a document: the document followed by i written in binary with
// a blank for 0 and a tab for 1 (most significant first, so the tail starts with a tab and no
// two variants are equal); nothing for 0. Trailing blanks and tabs are invisible on screen and on
// paper.
std::string DocumentVariant(std::string_view document, std::uint64_t i);

struct Forgery {
    std::string signedText;    // "<ds>", the signature, "</ds>", CR LF, the variant
    std::uint64_t variant = 0; // which variant's every slice was in the codebook
    std::uint64_t tried = 0;   // variants looked at
};
// Looks at variants 0, 1, ... up to maxVariants for one whose every digest slice has a token in
// the codebook, and writes its signed document; nothing when none had.
std::optional<Forgery> ForgeFromCodebook(const Codebook& codebook, std::string_view document,
                                         const DigitString& modulus, std::uint64_t maxVariants);

// The slices a document's digest is cut into under a modulus of that text: what its signature
// signs, and what the codebook must hold.
std::vector<DigitString> DigestSlices(std::string_view document, const DigitString& modulus);

// About how many values one slice of width B can take: each code is one of the 16 two-digit codes
// of "0" to "9" and "A" to "F", so a slice of B digits spans about B / 2 of them.
double SliceValuesLog10(std::size_t blockWidth);

// Two tokens t1, t2 of slices m1, m2 under (e, n): (t1 * t2 mod n)^e mod n is m1 * m2 mod n.
struct ProductOfTokens {
    DigitString t1, t2, m1, m2;
    DigitString product;      // t1 * t2 mod n
    DigitString productSlice; // m1 * m2 mod n
    DigitString recovered;    // product^e mod n
    bool holds = false;       // recovered == productSlice
};
ProductOfTokens MultiplyTokens(const std::string& token1, const std::string& token2,
                               const DigitString& e, const DigitString& n);

} // namespace tavlo
