#include "uSignatureRoad.h"

#include "UMD5.h"
#include "Unit_RSA.h"
#include "uSignature.h"

#include <algorithm>

namespace tavlo {
namespace {

// Whether a token's value is at least n, without converting a long token: a numeral of more
// hexadecimal digits than n has decimal ones is larger.
bool AtLeast(std::string_view token, const DigitString& n) {
    const std::size_t first = std::min(token.find_first_not_of('0'), token.size());
    const std::string_view significant = token.substr(first);
    if (significant.empty()) {
        return false;
    }
    return significant.size() > n.size() || BigCompare(HexToDec(significant), n) >= 0;
}

} // namespace

SigningRoad ExplainSigning(std::string_view text, const DigitString& d, const DigitString& n) {
    return ExplainSigningDigest(Md5ToHex(Md5OfText(text)), d, n);
}

SigningRoad ExplainSigningDigest(std::string digestHex, const DigitString& d,
                                 const DigitString& n) {
    SigningRoad road;
    road.signatureBlock = SignatureBlockOfDigest(digestHex, d, n);
    road.digestHex = std::move(digestHex);
    road.codeDigits = TextToCodeDigits(road.digestHex);
    road.blockWidth = n.size() - 1;
    for (std::size_t position = 0; position < road.codeDigits.size(); position += road.blockWidth) {
        RoadBlock block;
        block.input = road.codeDigits.substr(position, road.blockWidth);
        block.output = BigModPow(block.input, d, n);
        block.token = DecToHex(block.output);
        road.blocks.push_back(std::move(block));
    }
    road.countToken = DecToHex(std::to_string(road.blocks.back().input.size()));
    return road;
}

VerifyingRoad ExplainVerifyingPart(std::string_view signaturePart, const DigitString& e,
                                   const DigitString& n,
                                   const std::function<std::string()>& documentDigestHex) {
    VerifyingRoad road;
    road.signaturePart = signaturePart;
    road.blockWidth = n.size() - 1;
    SignatureReading reading;
    road.check = CheckSignaturePart(
        signaturePart, e, n, documentDigestHex, &reading,
        [&](std::string_view token, const DigitString& value, const DigitString& digits) {
            road.blocks.push_back({token, value, AtLeast(token, n), digits});
        });
    road.tokenCount = reading.tokens.count;
    road.countToken = reading.tokens.countToken;
    road.lastBlockDigits = reading.tokens.lastBlockDigits;
    road.signedLastBlockDigits = SignedLastBlockDigits(road.blockWidth);
    road.refusal = road.check.Refusal;
    if (road.refusal != SignatureRefusal::None) {
        return road;
    }
    road.codeDigits = std::move(reading.digits);
    road.recovered = CodeDigitsToText(road.codeDigits);
    road.expected = road.check.DigestShaped ? std::move(reading.expected)
                                            : UpperCasedDigest(documentDigestHex());
    const auto [recoveredEnd, expectedEnd] = std::mismatch(
        road.recovered.begin(), road.recovered.end(), road.expected.begin(), road.expected.end());
    if (recoveredEnd != road.recovered.end() || expectedEnd != road.expected.end()) {
        road.firstDifference = static_cast<std::size_t>(recoveredEnd - road.recovered.begin());
    }
    return road;
}

VerifyingRoad ExplainVerifying(std::string_view signedText, const DigitString& e,
                               const DigitString& n) {
    return ExplainVerifyingPart(SignaturePartOf(signedText), e, n,
                                [&] { return Md5ToHex(Md5OfText(DocumentPartOf(signedText))); });
}

} // namespace tavlo
