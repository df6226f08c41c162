#include "uSignatureRoad.h"

#include "UMD5.h"
#include "Unit_RSA.h"
#include "uSignature.h"

#include <algorithm>

namespace tavlo {
namespace {

std::string UpperCased(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](char c) {
        return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
    });
    return text;
}

DigitString PaddedTo(DigitString digits, std::size_t width) {
    if (digits.size() < width) {
        digits.insert(0, width - digits.size(), '0');
    }
    return digits;
}

std::vector<std::string> Tokens(std::string_view text) {
    std::vector<std::string> tokens;
    std::size_t position = 0;
    while (true) {
        position = text.find_first_not_of(" \r\n", position);
        if (position == std::string_view::npos) {
            return tokens;
        }
        const std::size_t end = std::min(text.find_first_of(" \r\n", position), text.size());
        tokens.emplace_back(text.substr(position, end - position));
        position = end;
    }
}

} // namespace

SigningRoad ExplainSigning(std::string_view text, const DigitString& d, const DigitString& n) {
    SigningRoad road;
    road.signedText = SignText(text, d, n);
    road.digestHex = Md5ToHex(Md5OfText(text));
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

VerifyingRoad ExplainVerifying(std::string_view signedText, const DigitString& e,
                               const DigitString& n) {
    VerifyingRoad road;
    road.holds = VerifyText(signedText, e, n);
    road.signaturePart = EkstraksiSign(signedText);
    road.documentPart = EkstraksiDok(signedText);
    road.codeDigits = RsaDecrypt(e, n, road.signaturePart);
    road.recovered = CodeDigitsToText(road.codeDigits);
    road.expected = UpperCased(Md5ToHex(Md5OfText(road.documentPart)));
    road.blockWidth = n.size() - 1;

    std::vector<std::string> tokens = Tokens(road.signaturePart);
    road.countToken = tokens.back();
    tokens.pop_back();
    road.lastBlockDigits = std::stoul(HexToDec(road.countToken));
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        RoadBlock block;
        block.token = tokens[i];
        block.input = HexToDec(block.token);
        block.output = PaddedTo(BigModPow(block.input, e, n),
                                i + 1 < tokens.size() ? road.blockWidth : road.lastBlockDigits);
        road.blocks.push_back(std::move(block));
    }

    const auto [recoveredEnd, expectedEnd] = std::mismatch(
        road.recovered.begin(), road.recovered.end(), road.expected.begin(), road.expected.end());
    if (recoveredEnd != road.recovered.end() || expectedEnd != road.expected.end()) {
        road.firstDifference = static_cast<std::size_t>(recoveredEnd - road.recovered.begin());
    }
    return road;
}

} // namespace tavlo
