#pragma once

// The signing road without windows.
//
// A signed document is "<ds>", the signature text, "</ds>", CR LF, then the document text as it
// was signed. The digest is MD5 over the document's bytes, written as 32 hexadecimal digits,
// upper-cased and turned into 64 code digits; the signature is those digits under RSA with the
// private exponent.

#include "Unit_RSA.h"
#include "Unit_new_int.h"

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace tavlo {

// The signed document's layout, here alone: the tags around the signature, and the separator
// between the closing tag and the document. The parts are read from the fifth character on and
// from the second character after the separator's start on, whatever those characters are.
inline constexpr std::string_view SignatureOpeningTag = "<ds>";
inline constexpr std::string_view SignatureClosingTag = "</ds>";
inline constexpr std::string_view SignatureSeparator = "\r\n";

// The document part: everything after the first "</ds>" and the two characters that follow it;
// the whole text when there is no "</ds>".
std::string EkstraksiDok(std::string_view text);
// The signature part: the characters from the fifth up to the first "</ds>"; empty when there is
// none or it starts at the fifth character or earlier.
std::string EkstraksiSign(std::string_view text);
// The same two parts as views into text, for a document too large to copy.
std::string_view DocumentPartOf(std::string_view text);
std::string_view SignaturePartOf(std::string_view text);

// Where the signature part begins among the bytes of a signed text, given where its first "</ds>"
// is (npos when the text read so far holds none) and width(i), how many characters byte i becomes
// once every line break is CR LF: 1 throughout a text whose breaks are CR LF already, 2 for a lone
// CR or LF in a file's bytes. The part begins at the fifth such character; should that be the
// second half of a lone line break, the rest of the break is a separator, which no token holds.
// Empty: the tag is at the fifth character or before, so that there is no signature part.
struct SignatureStart {
    std::size_t Byte = 0;
    bool Empty = false;
};
template <class Width>
SignatureStart FindSignatureStart(std::string_view text, std::size_t tag, Width width) {
    const std::size_t bound = tag < text.size() ? tag : text.size();
    SignatureStart start;
    for (std::size_t characters = 0; start.Byte < bound && characters < SignatureOpeningTag.size();
         ++start.Byte) {
        characters += width(start.Byte);
    }
    if (tag != std::string_view::npos) {
        std::size_t characters = 0;
        for (std::size_t i = 0; i < tag; ++i) {
            characters += width(i);
        }
        start.Empty = characters <= SignatureOpeningTag.size();
    }
    return start;
}

// "<ds>" + RsaEncrypt(d, n, TextToCodeDigits(Md5ToHex(Md5OfText(text)))) + "</ds>\r\n" + text.
std::string SignText(std::string_view text, const DigitString& d, const DigitString& n);
// What SignText puts in front of the text: "<ds>", the signature, "</ds>" and CR LF. A window
// shows it before the document it keeps, so that a large document is not copied.
std::string SignatureBlockAround(std::string_view signature);
std::string SignatureBlock(std::string_view text, const DigitString& d, const DigitString& n);
// The same for a document known by its digest, 32 hexadecimal digits (Md5ToHex), as one read in
// pieces is.
std::string SignatureBlockOfDigest(std::string_view digestHex, const DigitString& d,
                                   const DigitString& n);

// A digest as signing writes it before it takes the characters' codes: upper-cased.
std::string UpperCasedDigest(std::string digestHex);

// A digest is signed as its 64 code digits: ceil(64 / B) - 1 full blocks of the block width B, a
// last block of the rest, then the count token. Verification accepts no other count: the last
// block's value is the same under any count from 0 up to its digits, so a count that signing did
// not write would let a changed signature hold.
inline constexpr std::size_t DigestCodeDigits = 64;
std::size_t SignedLastBlockDigits(std::size_t blockWidth);

// Why verification refused a signature before decrypting any block; None when it decrypted them.
enum class SignatureRefusal {
    None,
    TooManyTokens,  // its blocks would give more digits than a digest's 64
    CountNotSigned, // its count token is not the one signing writes
};

struct SignatureCheck {
    // The signature part of the text decrypts under (e, n) to the digest of its document part.
    bool Holds = false;
    // It decrypts to something written as a digest is (32 upper-case hexadecimal digits). When not,
    // the key does not belong to the signature (another key, or a modulus written with a leading
    // zero, which changes the block length), rather than the document having changed.
    bool DigestShaped = false;
    SignatureRefusal Refusal = SignatureRefusal::None;
};
// The verdict and its kind. A malformed signature or key raises the error that RsaDecrypt raises.
// Time linear in the text's length: a signature too long to decrypt to a digest is not decrypted.
SignatureCheck CheckSignature(std::string_view signedText, const DigitString& e,
                              const DigitString& n);
// What a verification read and computed, for a road that shows it. The views point into the
// signature part.
struct SignatureReading {
    SignatureTokens tokens;
    DigitString digits;   // what the blocks decrypt to; empty when refused
    std::string expected; // the document's digest, upper-cased; empty when it was not needed
};
// The same for a signature part and a document known only by its digest, asked for (as 32
// hexadecimal digits) only when the signature decrypts to something shaped like one. reading, when
// given, receives what was read; visit is told of each block as it is decrypted.
SignatureCheck CheckSignaturePart(std::string_view signaturePart, const DigitString& e,
                                  const DigitString& n,
                                  const std::function<std::string()>& documentDigestHex,
                                  SignatureReading* reading = nullptr,
                                  const DecryptedBlockVisitor& visit = {});
bool VerifyText(std::string_view signedText, const DigitString& e, const DigitString& n);

} // namespace tavlo
