#include "uSignature.h"

#include "UMD5.h"
#include "Unit_RSA.h"

#include <algorithm>

namespace tavlo {
namespace {

constexpr std::string_view OpeningTag = "<ds>";
constexpr std::string_view ClosingTag = "</ds>";
constexpr std::string_view LineBreak = "\r\n";

std::string DigestHex(std::string_view text) {
    return Md5ToHex(Md5OfText(text));
}

} // namespace

std::string EkstraksiDok(std::string_view text) {
    const std::size_t tag = text.find(ClosingTag);
    if (tag == std::string_view::npos) {
        return std::string(text);
    }
    // The tag and the two characters after it, whatever they are.
    const std::size_t documentStart = tag + ClosingTag.size() + LineBreak.size();
    return documentStart < text.size() ? std::string(text.substr(documentStart)) : std::string();
}

std::string EkstraksiSign(std::string_view text) {
    const std::size_t tag = text.find(ClosingTag);
    // The first four characters are taken to be the opening tag without looking at them.
    if (tag == std::string_view::npos || tag <= OpeningTag.size()) {
        return {};
    }
    return std::string(text.substr(OpeningTag.size(), tag - OpeningTag.size()));
}

std::string SignText(std::string_view text, const DigitString& d, const DigitString& n) {
    const std::string signature = RsaEncrypt(d, n, TextToCodeDigits(DigestHex(text)));
    std::string signedText;
    signedText.reserve(OpeningTag.size() + signature.size() + ClosingTag.size() + LineBreak.size() +
                       text.size());
    signedText.append(OpeningTag)
        .append(signature)
        .append(ClosingTag)
        .append(LineBreak)
        .append(text);
    return signedText;
}

bool VerifyText(std::string_view signedText, const DigitString& e, const DigitString& n) {
    std::string expected = DigestHex(EkstraksiDok(signedText));
    std::transform(expected.begin(), expected.end(), expected.begin(), [](char c) {
        return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
    });
    const std::string recovered = CodeDigitsToText(RsaDecrypt(e, n, EkstraksiSign(signedText)));
    return recovered == expected;
}

} // namespace tavlo
