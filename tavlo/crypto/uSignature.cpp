#include "uSignature.h"

#include "UMD5.h"
#include "Unit_RSA.h"

#include <algorithm>
#include <cassert>

namespace tavlo {
namespace {

constexpr std::string_view OpeningTag = SignatureOpeningTag;
constexpr std::string_view ClosingTag = SignatureClosingTag;
constexpr std::string_view LineBreak = SignatureSeparator;

std::string DigestHex(std::string_view text) {
    return Md5ToHex(Md5OfText(text));
}

} // namespace

// Views into the text, so that verifying copies no part of a large document.
std::string_view DocumentPartOf(std::string_view text) {
    const std::size_t tag = text.find(ClosingTag);
    if (tag == std::string_view::npos) {
        return text;
    }
    // The tag and the two characters after it, whatever they are.
    const std::size_t documentStart = tag + ClosingTag.size() + LineBreak.size();
    return documentStart < text.size() ? text.substr(documentStart) : std::string_view();
}

std::string_view SignaturePartOf(std::string_view text) {
    const std::size_t tag = text.find(ClosingTag);
    if (tag == std::string_view::npos) {
        return {};
    }
    // The first four characters are taken to be the opening tag without looking at them.
    const SignatureStart start = FindSignatureStart(text, tag, [](std::size_t) { return 1; });
    return start.Empty ? std::string_view() : text.substr(start.Byte, tag - start.Byte);
}

namespace {

// 32 upper-case hexadecimal digits, as every digest is written before it is signed.
bool IsDigestShaped(std::string_view text) {
    return text.size() == 32 && std::all_of(text.begin(), text.end(), [](char c) {
               return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F');
           });
}

} // namespace

std::string EkstraksiDok(std::string_view text) {
    return std::string(DocumentPartOf(text));
}

std::string EkstraksiSign(std::string_view text) {
    return std::string(SignaturePartOf(text));
}

std::string SignatureBlock(std::string_view text, const DigitString& d, const DigitString& n) {
    return SignatureBlockOfDigest(DigestHex(text), d, n);
}

std::string SignatureBlockOfDigest(std::string_view digestHex, const DigitString& d,
                                   const DigitString& n) {
    return SignatureBlockAround(RsaEncrypt(d, n, TextToCodeDigits(digestHex)));
}

std::string SignatureBlockAround(std::string_view signature) {
    std::string block;
    block.reserve(OpeningTag.size() + signature.size() + ClosingTag.size() + LineBreak.size());
    block.append(OpeningTag).append(signature).append(ClosingTag).append(LineBreak);
    return block;
}

std::string SignText(std::string_view text, const DigitString& d, const DigitString& n) {
    std::string signedText = SignatureBlock(text, d, n);
    signedText.reserve(signedText.size() + text.size());
    signedText.append(text);
    return signedText;
}

std::string UpperCasedDigest(std::string digestHex) {
    std::transform(digestHex.begin(), digestHex.end(), digestHex.begin(), [](char c) {
        return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
    });
    return digestHex;
}

std::size_t SignedLastBlockDigits(std::size_t blockWidth) {
    assert(blockWidth > 0);
    return DigestCodeDigits - (DigestCodeDigits - 1) / blockWidth * blockWidth;
}

// The shape of the tokens is judged before any block is decrypted: a signature that decrypts to
// more than 64 code digits cannot hold, nor one whose count is not the one signing writes. One that
// decrypts to anything but a written digest cannot hold either, and the document is not hashed.
SignatureCheck CheckSignaturePart(std::string_view signaturePart, const DigitString& e,
                                  const DigitString& n,
                                  const std::function<std::string()>& documentDigestHex,
                                  SignatureReading* reading, const DecryptedBlockVisitor& visit) {
    SignatureReading read;
    SignatureReading& result = reading ? *reading : read;
    result = {};
    result.tokens = ReadSignatureTokens(e, n, signaturePart);
    const std::size_t blockWidth = n.size() - 1;
    if (DecryptedDigitsAtLeast(result.tokens, blockWidth) > DigestCodeDigits) {
        return {.Refusal = SignatureRefusal::TooManyTokens};
    }
    if (result.tokens.lastBlockDigits != SignedLastBlockDigits(blockWidth)) {
        return {.Refusal = SignatureRefusal::CountNotSigned};
    }
    result.digits = RsaDecryptTokens(e, n, signaturePart, result.tokens, visit);
    const std::string recovered = CodeDigitsToText(result.digits);
    if (!IsDigestShaped(recovered)) {
        return {.Holds = false, .DigestShaped = false};
    }
    result.expected = UpperCasedDigest(documentDigestHex());
    return {.Holds = recovered == result.expected, .DigestShaped = true};
}

SignatureCheck CheckSignature(std::string_view signedText, const DigitString& e,
                              const DigitString& n) {
    return CheckSignaturePart(SignaturePartOf(signedText), e, n,
                              [&] { return DigestHex(DocumentPartOf(signedText)); });
}

bool VerifyText(std::string_view signedText, const DigitString& e, const DigitString& n) {
    return CheckSignature(signedText, e, n).Holds;
}

} // namespace tavlo
