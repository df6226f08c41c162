#pragma once

// The signing road without windows.
//
// A signed document is "<ds>", the signature text, "</ds>", CR LF, then the document text as it
// was signed. The digest is MD5 over the document's bytes, written as 32 hexadecimal digits,
// upper-cased and turned into 64 code digits; the signature is those digits under RSA with the
// private exponent.

#include "Unit_new_int.h"

#include <functional>
#include <string>
#include <string_view>

namespace tavlo {

// The document part: everything after the first "</ds>" and the two characters that follow it;
// the whole text when there is no "</ds>".
std::string EkstraksiDok(std::string_view text);
// The signature part: the characters from the fifth up to the first "</ds>"; empty when there is
// none or it starts at the fifth character or earlier.
std::string EkstraksiSign(std::string_view text);
// The same two parts as views into text, for a document too large to copy.
std::string_view DocumentPartOf(std::string_view text);
std::string_view SignaturePartOf(std::string_view text);

// "<ds>" + RsaEncrypt(d, n, TextToCodeDigits(Md5ToHex(Md5OfText(text)))) + "</ds>\r\n" + text.
std::string SignText(std::string_view text, const DigitString& d, const DigitString& n);
// What SignText puts in front of the text: "<ds>", the signature, "</ds>" and CR LF. A window
// shows it before the document it keeps, so that a large document is not copied.
std::string SignatureBlock(std::string_view text, const DigitString& d, const DigitString& n);
// The same for a document known by its digest, 32 hexadecimal digits (Md5ToHex), as one read in
// pieces is.
std::string SignatureBlockOfDigest(std::string_view digestHex, const DigitString& d,
                                   const DigitString& n);

struct SignatureCheck {
    // The signature part of the text decrypts under (e, n) to the digest of its document part.
    bool Holds = false;
    // It decrypts to something written as a digest is (32 upper-case hexadecimal digits). When not,
    // the key does not belong to the signature (another key, or a modulus written with a leading
    // zero, which changes the block length), rather than the document having changed.
    bool DigestShaped = false;
};
// The verdict and its kind. A malformed signature or key raises the error that RsaDecrypt raises.
// Time linear in the text's length: a signature too long to decrypt to a digest is not decrypted.
SignatureCheck CheckSignature(std::string_view signedText, const DigitString& e,
                              const DigitString& n);
// The same for a signature part and a document known only by its digest, asked for (as 32
// hexadecimal digits) only when the signature decrypts to something shaped like one.
SignatureCheck CheckSignaturePart(std::string_view signaturePart, const DigitString& e,
                                  const DigitString& n,
                                  const std::function<std::string()>& documentDigestHex);
bool VerifyText(std::string_view signedText, const DigitString& e, const DigitString& n);

} // namespace tavlo
